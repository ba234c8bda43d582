#ifndef MIDIPAGE_H
#define MIDIPAGE_H

#include <QList>

#include "options/OptionPage.h"

class CIniFile;
class CMidiManagerBase;
class COBSlider;
class COBTrigger;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// The Audio / Midi options page: the sound devices, the MIDI ports with time code, and the
// tempo detection. The sound devices, the tempo mode, level, switch and bindings act at once
// and survive Cancel; the ports, the time code and the fader range wait for Apply().
// Orbena sends no MIDI and plays no time code: its build has the input column alone.
class CMidiPage : public COptionPage
{
    Q_OBJECT
public:
    // The time-code settings live in the program's own settings, so they are handed in.
    CMidiPage(CIniFile& ini, bool& mtcIn, bool& mtcOut, int& mtcRate, QWidget* parent = nullptr);
    // A program without time code (Orbena) has no such settings to hand in.
    explicit CMidiPage(CIniFile& ini, QWidget* parent = nullptr);

    void Apply() override;
    void UpdateLanguage() override;

    void FillMidiDevices();
    // Edits `trigger` through the main window; the button follows only an accepted edit.
    void SetTrigger(COBTrigger& trigger, QPushButton* button);

    // One MIDI column's controls.
    struct SMidiColumn {
        QLabel* pLabel = nullptr;
        QPushButton* pRefresh = nullptr;
        QPushButton* pHelp = nullptr;
        QVBoxLayout* pPorts = nullptr;
        QWidget* pNotice = nullptr;
        QList<QCheckBox*> boxes;
        QCheckBox* pMtc = nullptr;
    };
    enum { BPM_ONOFF, BPM_X4, BPM_ON, BPM_FADER, NB_BPM_TRIGGERS };

    QComboBox* m_pAudioIn;
    QComboBox* m_pAudioOut;
    QPushButton* m_pAudioHelp;
    SMidiColumn m_in;
    SMidiColumn m_out;               // Orbena: none of its controls exists
    QComboBox* m_pMtcRate = nullptr;
    COBSlider* m_pLevel;
    QRadioButton* m_pAuto;
    QRadioButton* m_pThreshold;
    QRadioButton* m_pManual;
    QPushButton* m_pOnOff;
    QPushButton* m_pTriggers[NB_BPM_TRIGGERS];
    QLineEdit* m_pFaderMin;
    QLineEdit* m_pFaderMax;

public slots:
    void OnHelpAudioInput();
    void OnInputDeviceChanged(int index);
    void OnOutputDeviceChanged(int index);
    void RefreshMidi();
    void OnHelpMidi();
    void OnBPMAuto();
    void OnBPMThreshold();
    void OnBPMManual();
    void OnBPMOnOff();
    void OnTriggerOnOff();
    void OnTriggerManual();
    void OnTriggerPress();
    void OnTriggerFader();
    void OnSliderLevelMoved(int value);
    // Shows the tempo detection's on/off state on its button.
    void UpdateOnOffButton();

private:
    void Build();
    QGroupBox* BuildSound();
    QWidget* BuildMidiColumn(SMidiColumn& column, CMidiManagerBase* manager, bool input);
    QGroupBox* BuildBpm();
    void FillColumn(SMidiColumn& column, CMidiManagerBase* manager);
    // Opens or closes the ports as checked; the names of those that would not open are
    // appended to `errors`.
    void ApplyPorts(SMidiColumn& column, CMidiManagerBase* manager, QString& errors);
    void SetMode(int mode);

    CIniFile& m_ini;
    // The program's time-code settings; null for a program without them.
    bool* m_pMtcInSetting;
    bool* m_pMtcOutSetting;
    int* m_pMtcRateSetting;
    // Orbena's build: the input column only, no time code, no MIDI feedback.
    const bool m_bInputOnly;
    QGroupBox* m_pSoundGroup;
    QLabel* m_pAudioInLabel;
    QLabel* m_pAudioOutLabel;
    QGroupBox* m_pMidiGroup;
    QGroupBox* m_pBpmGroup;
    QLabel* m_pTriggerLabels[NB_BPM_TRIGGERS];
    QLabel* m_pFaderMinLabel;
    QLabel* m_pFaderMaxLabel;
};

#endif
