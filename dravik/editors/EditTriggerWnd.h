#ifndef EDITTRIGGERWND_H
#define EDITTRIGGERWND_H

#include <QList>

#include "frame/OBTrigger.h"
#include "frame/TimeTrigger.h"
#include "pages/PageEditors.h"

class CColorLabel;
class CHMSMsTimeEdit;
class CPage;
class CScene;
class CShow;
class CStartStopCheckBox;
class CTimeMarker;
class CTriggerButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

// The editor of a page's trigger button, in the pages window's place of the grid: its name,
// colour, size, mode, picture and display options, its binding and schedule, the scenes of
// every page it starts or stops, and whether it sends the time line to a time or a marker.
// Only the trigger dialog writes into the button before OK; Cancel puts its schedule back.
//
// Sources: EditTriggerWnd.cpp (widgets, layout, words), EditTriggerFill.cpp (filling from
// the button, the summaries), EditTriggerScenes.cpp (the scene tables), EditTriggerClose.cpp
// (OK, Cancel, keys) and EditTriggerSlots.cpp (colour, binding, picture, time line, help).
class CEditTriggerWnd : public CEditTriggerWndBase
{
    Q_OBJECT

public:
    CEditTriggerWnd(CShow& show, QWidget* parent);

    // CEditTriggerWndBase
    void SetTrigger(CTriggerButton* button) override;
    void UpdateLanguage() override;

    // Return is OK, Escape is Cancel; nothing else (the keypad's Enter neither) acts.
    void KeyPressEvent(int nKey);
    void UpdateScenesSummary();
    void UpdateTimeSummary();
    // The fields differ from the button in what Cancel asks about.
    bool IsModified() const;

    CTriggerButton* m_pButton = nullptr;
    // The schedule as the button had it: the trigger dialog writes the button's own.
    CTimeTrigger m_timeTrigger;
    // Parallel, in the order of checking: the chosen scenes, their pages, start or stop.
    QList<CPage*> m_pages;
    QList<CScene*> m_scenes;
    QList<bool> m_startFlags;
    // One per page of the show when the editor was made, in show order.
    QList<QTableWidget*> m_tables;

    QLabel* pNameLabel = nullptr;
    QLineEdit* pNameEdit = nullptr;
    CColorLabel* pColorLabel = nullptr;
    QPushButton* pDefaultColorBtn = nullptr;
    QLabel* pTriggerLabel = nullptr;
    QPushButton* pTriggerBtn = nullptr;
    QCheckBox* pCurrentTabCheck = nullptr;
    QLabel* pSizeLabel = nullptr;
    QComboBox* pSizeCombo = nullptr;
    QLabel* pModeLabel = nullptr;
    QComboBox* pModeCombo = nullptr;
    QCheckBox* pReleaseAllCheck = nullptr;
    QCheckBox* pDisplayInfoCheck = nullptr;
    QCheckBox* pDefaultPicCheck = nullptr;
    QPushButton* pBrowseBtn = nullptr;
    QLineEdit* pPicturePath = nullptr;
    QPushButton* pHelpBtn = nullptr;
    QTabWidget* pSceneTabs = nullptr;
    QGroupBox* pScenesGroup = nullptr;
    QLabel* pScenesSummary = nullptr;
    QGroupBox* pTimeGroup = nullptr;
    QLabel* pTimePictures[5] = {};
    QLabel* pTimeTexts[5] = {};
    QGroupBox* pGoGroup = nullptr;
    QCheckBox* pGoCheck = nullptr;
    CHMSMsTimeEdit* pGoTimeEdit = nullptr;
    QCheckBox* pMarkerCheck = nullptr;
    QComboBox* pMarkerCombo = nullptr;
    QPushButton* pOkBtn = nullptr;
    QPushButton* pCancelBtn = nullptr;

public slots:
    void OnOk();
    void OnCancel();
    void OnHelp();
    void OnColor();
    void OnDefaultColor();
    void OnTriggers();
    void OnCheckDefaultButPic(int state);
    void OnBrowseButtonPic();
    void OnCheckScene(int state);
    void OnCheckStart(bool bStart);
    void OnCheckGo(int state);
    void OnCheckMarker(int state);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildLeftGrid(QGridLayout* grid);
    void BuildRightGrid(QGridLayout* grid);
    QGroupBox* BuildTimeGroup();
    QGroupBox* BuildGoGroup();
    QTableWidget* NewSceneTable(const QString& pageName);
    // A grid row: its 16-pixel picture (none in skin 2), its label, its field.
    void AddRow(QGridLayout* grid, int row, int icon, QWidget* label, QWidget* field, class QLayout* fields);
    void FillSceneTables();
    // The time line's markers of its current tab, none without a time line.
    QList<CTimeMarker*> Markers() const;
    // The marker list on the button's marker: item 1 + its place, or the empty item.
    void SelectButtonMarker();
    // The page of the scene table shown and the scene of `row` there, or null.
    CPage* CurrentPage() const;
    CScene* SceneAt(CPage* page, int row) const;
    int ChosenIndex(const CScene* scene) const;

    CShow& m_show;
    // Set while the editor fills its own widgets: the boxes' handlers then do nothing.
    bool m_bBusy = false;
};

#endif
