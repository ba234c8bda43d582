#ifndef ORBENA_LIVEPAGE_H
#define ORBENA_LIVEPAGE_H

#include <QString>

#include "options/OptionPage.h"

class CPasswordField;
class COBTrigger;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orbena {

class COrbenaIniFile;

// Orbena's options page of the live board: its lock, what it plays when it opens, the tools
// and button size it shows, its six shortcuts and the pictures behind its buttons. The
// settings change in Apply(), except the trigger edits (kept as soon as the trigger dialog
// says OK) and the always-on-top flag an active lock forces on at once.
class CLivePage : public COptionPage
{
    Q_OBJECT
public:
    enum { NB_GROUPS = 7, NB_DISPLAY = 5, NB_SIZES = 3, NB_STARTS = 3 };
    // The two picture groups.
    enum { BACK_SCENES, BACK_PROGRAMS, NB_BACKS };

    CLivePage(COrbenaIniFile& ini, QWidget* parent = nullptr);

    void Apply() override;
    void UpdateLanguage() override;

    // Opens the main window's trigger dialog on `trigger`; an accepted edit shows on `button`.
    void SetTrigger(COBTrigger& trigger, QPushButton* button);

    // The folders the picture browses last took a file from, for the run (empty at start).
    static QString s_backFolders[NB_BACKS];

    QCheckBox* m_pOnTop;
    QCheckBox* m_pAtStart;
    QCheckBox* m_pLock;
    QLineEdit* m_pPassword;
    QRadioButton* m_pStarts[NB_STARTS];        // default, the first scene, the last scenes
    QCheckBox* m_pDisplay[NB_DISPLAY];         // colour, bar, BPM, dimmer, speed
    QCheckBox* m_pInfo;
    QRadioButton* m_pSizes[NB_SIZES];          // small, default, big
    QPushButton* m_pTriggers[6];               // by COrbenaIniFile::eLiveTrigger
    QCheckBox* m_pBack[NB_BACKS];
    QComboBox* m_pBackMode[NB_BACKS];
    QPushButton* m_pBackBrowse[NB_BACKS];
    QLineEdit* m_pBackPath[NB_BACKS];

public slots:
    void OnCheckLockBoard(int state);
    void OnTrigBlackOut();
    void OnTrigBeamOn();
    void OnTrigNext();
    void OnTrigPause();
    void OnTrigDimmer();
    void OnTrigSpeed();
    void OnCheckImageScene(int state);
    void OnBrowseImageScene();
    void OnCheckImageProg(int state);
    void OnBrowseImageProg();

private:
    QGroupBox* MakeBackGroup(int back, bool on, const QString& path, int mode);
    void EnableBack(int back, bool on);
    void BrowseBack(int back);
    void OnTrig(int trigger);

    COrbenaIniFile& m_ini;
    CPasswordField* m_pPasswordField;
    QGroupBox* m_pGroups[NB_GROUPS];
    QLabel* m_pPasswordLabel;
    QLabel* m_pTriggerLabels[6];
};

} // namespace orbena

#endif
