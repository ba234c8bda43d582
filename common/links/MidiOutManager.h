#ifndef MIDIOUTMANAGER_H
#define MIDIOUTMANAGER_H

#include "links/MidiManagerBase.h"
#include "links/MtcEncoder.h"

class COBTrigger;

// The MIDI output ports: sends channel messages, MIDI time code and the MIDI feedback of
// triggers to every open port. GUI thread only.
//
// Data bytes are clamped to 0..127 and channels taken modulo 16: a byte of 128 or more
// would be read as the status byte of another message.
class CMidiOutManager : public CMidiManagerBase
{
    Q_OBJECT
public:
    // `backend` null: the machine's ports through RtMidi. Not owned.
    explicit CMidiOutManager(QObject* parent = nullptr, IMidiBackend* backend = nullptr);
    ~CMidiOutManager() override;

    // Opens the listed port `index`. False on a library error (GetLastError()).
    bool OpenPort(int index);

    // Sends the bytes to every open port, in port order.
    void SendMidiCommand(const std::vector<unsigned char>* message);

    void NoteOn(unsigned char channel, unsigned char note, unsigned char velocity);
    void NoteOff(unsigned char channel, unsigned char note, unsigned char velocity);
    void PolyKeyPress(unsigned char channel, unsigned char note, unsigned char pressure);
    void ControlChange(unsigned char channel, unsigned char controller, unsigned char value);
    void ProgramChange(unsigned char channel, unsigned char program);
    void ChannelKeyPress(unsigned char channel, unsigned char pressure);
    // -8192 to 8191; beyond is clamped.
    void PitchWheel(unsigned char channel, int value);

    // 0 24 fps, 1 25 fps, anything else 30 fps.
    void SetMTCFrameRate(int rate);
    int GetMTCRateCode() const { return m_mtc.GetRateCode(); }
    int GetMTCFrameRate() const { return m_mtc.GetFrameRate(); }
    // Sends the time-code quarter frames due at the play position `ms` since the last call
    // (about four per frame); call it at least once a frame while playing.
    void MidiTimeCode(int ms);

    // The trigger's feedback: through its MIDI input binding when MIDI feedback is on (the
    // controller gets back what it sends), else its MIDI output binding.
    void TriggerOut(COBTrigger& trigger, bool on);
    // A control change scaled from `value` within low..high onto the binding's range.
    void TriggerOut(COBTrigger& trigger, int value, int low, int high);

protected:
    std::unique_ptr<IMidiPort> CreatePort(QString& error) override;
    QString LocalPortName() const override;
    QStringList* SettingsNames() const override;
    QList<bool>* SettingsFlags() const override;

private:
    void Send(std::initializer_list<int> bytes);

    CMtcEncoder m_mtc;
};

#endif
