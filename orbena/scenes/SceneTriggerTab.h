#ifndef ORBENA_SCENETRIGGERTAB_H
#define ORBENA_SCENETRIGGERTAB_H

#include <QWidget>

#include <memory>

class CTriggerDmxGroup;
class CTriggerKeyRow;
class CTriggerMidiGroup;
class QCheckBox;
class QComboBox;

namespace orbena {

class CScene;

// The "Triggers" tab of the scene properties dialog: the scene's shortcut, MIDI, DMX-input
// and stand-alone bindings, each learnt from the next event while the tab is shown, and
// its auto-release and on/off flags (for a program also its release with identical
// channels). The scene changes only in Apply.
class CSceneTriggerTab : public QWidget
{
    Q_OBJECT

public:
    CSceneTriggerTab(CScene* scene, QWidget* parent);
    ~CSceneTriggerTab() override;

    // The learning events, as the dialog hands them over.
    void MidiEvent(int type, int channel, int number, int value);
    void DmxInEvent(int universe);
    // A stand-alone report: the input it learnt from (or skipped as held) is consumed (set
    // to 0); `polled` set means a byte repeating the last learnt one is a held button.
    void StandAloneTrigger(unsigned char& button, unsigned char& remote, unsigned char& contact, bool polled);
    // The text of a key typed into the dialog names the shortcut.
    void OnKeyPressed(const QString& text);
    void Apply();

    CScene* pScene;
    std::unique_ptr<CTriggerKeyRow> pKeyRow;
    CTriggerMidiGroup* pMidi = nullptr;
    CTriggerDmxGroup* pDmx = nullptr;
    QComboBox* pComboSaButton = nullptr;
    QComboBox* pComboSaRemote = nullptr;
    QComboBox* pComboSaContact = nullptr;
    QCheckBox* pCheckSaTriggers = nullptr;
    QCheckBox* pCheckAutoRelease = nullptr;
    QCheckBox* pCheckOnOff = nullptr;
    // Programs only (null otherwise).
    QCheckBox* pCheckReleaseProg = nullptr;

    // The last learnt stand-alone button, remote button and contact (0 none), for every
    // tab of the run: a held button keeps reporting.
    static unsigned char s_lastButton;
    static unsigned char s_lastRemote;
    static unsigned char s_lastContact;

public slots:
    void OnCheckSaTriggers(int state);

private:
    QWidget* NewSaGroup();
};

} // namespace orbena

#endif
