#ifndef TRIGGEROUTPUTTAB_H
#define TRIGGEROUTPUTTAB_H

#include <QWidget>

class COBTrigger;
class CTriggerMidiGroup;
class QLineEdit;

// The trigger dialog's "Output" tab: the MIDI message and the serial text a binding sends
// as its feedback.
class CTriggerOutputTab : public QWidget
{
    Q_OBJECT

public:
    CTriggerOutputTab(COBTrigger* pTrigger, QWidget* parent);

    void Apply();
    // Off while the input binding is echoed as the feedback ("Feedback" on the Input tab).
    void EnableMidi(bool on);
    void MidiEvent(int type, int channel, int number, int value);
    void RS232Event(const QString& text);
    void GetMidiChannels(QList<int>& list) const;

    COBTrigger* pTrigger;
    CTriggerMidiGroup* pMidi;
    QLineEdit* pEditRS232;
};

#endif
