#ifndef ADDCHANNELDLG_H
#define ADDCHANNELDLG_H

#include <functional>

#include <QDialog>
#include <QList>

#include "frame/OBTrigger.h"
#include "show/CustomChannel.h"
#include "widgets/SpinBoxDelegate.h"

class CColorLabel;
class CPage;
class CScene;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

// Creates or edits a custom channel of the live commands: its name, colour, icon, binding,
// kind and range, and either the DMX channels it drives (per universe) or the scenes it
// controls (per page, with start and stop marks and a threshold). Every edit goes to
// working copies; the channel changes, or a new one is made, only by OK.
class CAddChannelDlg : public QDialog
{
    Q_OBJECT

public:
    // The open-file dialog of the icon's browse button: title, the folder to start in
    // (set to the chosen file's folder), filter; the chosen path, or "" when cancelled.
    using OpenFileHook = std::function<QString(QWidget* parent, const QString& title, QString& dir,
                                               const QString& filter)>;
    // Replaces the file chooser (an empty hook puts the standard one back).
    static void SetOpenFileHook(OpenFileHook hook);
    // The folder the browse button starts in, remembered between dialogs ("Media" at first).
    static QString& IconFolder();

    // A null channel makes a new one at OK, which then belongs to the caller.
    CAddChannelDlg(CCustomChannel* pChannel, QWidget* parent);

    CCustomChannel* pChannel;
    QString strIcon;
    COBTrigger trigger;
    int iCurUniverse = 0;
    QList<int> universes;
    QList<QList<int>> channelLists;
    QList<CPage*> scenePages;
    QList<CScene*> scenes;
    QList<bool> startFlags;
    QList<bool> stopFlags;
    QList<int> thresholds;

    QLabel* pIconLabel;
    QLineEdit* pNameEdit;
    CColorLabel* pColorLabel;
    QPushButton* pDefaultColorButton;
    QPushButton* pBrowseButton;
    QPushButton* pTriggersButton;
    QRadioButton* pRadioDmx;
    QRadioButton* pRadioDynamic;
    QRadioButton* pRadioSpeed;
    QRadioButton* pRadioDimmer;
    QSpinBox* pMinSpin;
    QSpinBox* pMaxSpin;
    QCheckBox* pNoOverDimming;
    QComboBox* pUniverseCombo;
    QLineEdit* pChannelsEdit;
    QPushButton* pHelpButton;
    QGroupBox* pChannelsGroup;
    QGroupBox* pScenesGroup;
    QTabWidget* pSceneTabs;
    QList<QTableWidget*> sceneTables;
    CSpinBoxDelegate thresholdDelegate;
    QPushButton* pOkButton;
    QPushButton* pCancelButton;

public slots:
    void OnBrowseIcon();
    void OnTriggers();
    void OnColor();
    void OnDefaultColor();
    void OnRadioPressed();
    void OnCheckNoOverDimming(int state);
    void OnUniverseChanged(int nIndex);
    void OnHelp();
    void OnCheckScene(int state);
    void OnCheckStart(bool bChecked);
    void OnCheckStop(bool bChecked);
    void OnThresholdChanged(int value);
    void OnOk();

public:
    void UpdateMinMax();
    // The current universe's channel list into the channel text.
    void UpdateChannels();
    // The channel text into the current universe's list (an empty text drops the universe).
    void GetChannels();
    void CreateTables();
    void AddScene(int nPage, int nRow, CScene* pScene);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildWidgets(CCustomChannel* pSource);
    void BuildLayout();
    void ShowIcon();
    // The kind of the checked radio, DMX levels when none is.
    eCCType Kind() const;
    // The page and scene of the current tab's row `nRow`; false when either is missing.
    bool FindScene(int nRow, CPage*& pPage, CScene*& pScene) const;
    // The row of the current tab that sent the signal, -1 without one.
    int SenderRow() const;
    void SetMark(bool bStart, bool bChecked);
};

#endif
