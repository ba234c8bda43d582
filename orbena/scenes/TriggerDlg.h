#ifndef ORBENA_TRIGGERDLG_H
#define ORBENA_TRIGGERDLG_H

#include <QList>

#include <memory>

#include "widgets/LearnDialog.h"
#include "triggers/TriggerDlgRun.h"

class CTriggerDmxGroup;
class CTriggerKeyRow;
class CTriggerMidiGroup;
class COBTrigger;
class QCheckBox;

namespace orbena {

// Orbena's editor of one binding that is not a scene's: a shortcut, a MIDI message and a
// DMX-input channel on one page, the MIDI and DMX parts learnt from the next event while it
// runs. The record changes only on OK. For a channel fader's binding it also collects the
// further channels to bind alike, which the caller reads after an accepted run.
class CTriggerDlg : public CLearnDialog, public ITriggerDlg
{
    Q_OBJECT

public:
    CTriggerDlg(COBTrigger* trigger, QWidget* parent);
    ~CTriggerDlg() override;

    QDialog* Dialog() override { return this; }
    void MidiEvent(int type, int channel, int number, int value) override;
    void DmxInEvent(int universe) override;
    // Stand-alone buttons are not learnt here.
    void CheckSaTriggers(unsigned char, unsigned char, unsigned char) override {}

    // The channel lists (0-based), channel fader bindings only.
    void GetMidiChannels(QList<int>& list) const;
    void GetDmxChannels(QList<int>& list) const;

    COBTrigger* pTrigger;
    std::unique_ptr<CTriggerKeyRow> pKeyRow;
    CTriggerMidiGroup* pMidi = nullptr;
    QCheckBox* pCheckNoteAutoRelease = nullptr;
    CTriggerDmxGroup* pDmx = nullptr;
    QCheckBox* pCheckAutoRelease = nullptr;

protected:
    void Apply() override;
    // Any other key names the shortcut.
    void OtherKey(const QString& text) override;
};

} // namespace orbena

#endif
