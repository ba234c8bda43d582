#ifndef COMMANDSPAGE_H
#define COMMANDSPAGE_H

#include "options/OptionPage.h"

class CDravikIniFile;
class COBTrigger;
class QGroupBox;
class QLabel;
class QPushButton;

// The options page of the global command bindings. A button shows its binding and opens
// the main window's trigger editor on it; the editor changes the binding in the settings
// in place, so there is nothing to apply and Cancel of the dialog does not undo it.
// "Release live commands" is deliberately not offered here.
class CCommandsPage : public COptionPage
{
    Q_OBJECT
public:
    enum { NB_GROUPS = 5, NB_COMMANDS = 25 };

    explicit CCommandsPage(CDravikIniFile& ini, QWidget* parent = nullptr);

    void UpdateLanguage() override;

    // Edits `trigger` through the main window; the button follows only an accepted edit.
    void SetTrigger(COBTrigger& trigger, QPushButton* button);

    QPushButton* GetButton(int command) const { return m_pButtons[command]; }
    QLabel* GetLabel(int command) const { return m_pLabels[command]; }
    QGroupBox* GetGroup(int group) const { return m_pGroups[group]; }
    // The binding of a command of the table, in the settings object.
    COBTrigger& Trigger(int command) const;

public slots:
    void OnTrigReleaseScenes();
    void OnTrigReleaseEffects();
    void OnTrigReleaseLive();
    void OnTrigReleaseAll();
    void OnTrigDmxMute();
    void OnTrigBlackOut();
    void OnTrigBeamOn();
    void OnTrigPause();
    void OnTrigDimmer();
    void OnTrigSpeed();
    void OnTrigPhasing();
    void OnTrigCommonBlackOut();
    void OnTrigCommonBeamOn();
    void OnTrigCommonNext();
    void OnTrigCommonPause();
    void OnTrigCommonDimmer();
    void OnTrigCommonSpeed();
    void OnTrigPlayFading();
    void OnTrigStopFading();
    void OnTrigCursorFading();
    void OnTrigPlayTimeLine();
    void OnTrigStopTimeLine();
    void OnTrigGoTimeLine();
    void OnTrigPrevTimeLine();
    void OnTrigNextTimeLine();

private:
    void OnCommand(int command);

    CDravikIniFile& m_ini;
    QGroupBox* m_pGroups[NB_GROUPS];
    QLabel* m_pLabels[NB_COMMANDS];
    QPushButton* m_pButtons[NB_COMMANDS];
};

#endif
