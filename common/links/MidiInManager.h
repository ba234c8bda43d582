#ifndef MIDIINMANAGER_H
#define MIDIINMANAGER_H

#include "links/MidiManagerBase.h"
#include "links/MtcDecoder.h"

#include <mutex>

// The MIDI input ports: decodes every incoming channel message into a signal and
// assembles MIDI time code into a time of day.
//
// Threads: the library calls midiCallback on its own input thread, one per open port;
// the signals then reach receivers on the GUI thread as queued calls. The time-code
// decoder is shared by all ports and updated under a lock. Everything else runs on the
// GUI thread.
class CMidiInManager : public CMidiManagerBase
{
    Q_OBJECT
public:
    // `backend` null: the machine's ports through RtMidi. Not owned.
    explicit CMidiInManager(QObject* parent = nullptr, IMidiBackend* backend = nullptr);
    ~CMidiInManager() override;

    // Opens the listed port `index`; `isVirtual` creates a port of this program named after
    // the entry instead. False on a library error (GetLastError()).
    bool OpenPort(int index, bool isVirtual);
    // Appends an entry and opens it as a virtual port of that name.
    bool AddVirtualPort(const QString& name);

    // Decodes one message of the library and emits its signal.
    void Decode(const std::vector<unsigned char>& message);

    // Emit the signal of the same name.
    void NoteOn(unsigned char channel, unsigned char note, unsigned char vel);
    void NoteOff(unsigned char channel, unsigned char note, unsigned char vel);
    void PolyKeyPress(unsigned char channel, unsigned char note, unsigned char val);
    void ControlChange(unsigned char channel, unsigned char ctl, unsigned char val);
    void ProgramChange(unsigned char channel, unsigned char val);
    void ChannelKeyPress(unsigned char channel, unsigned char val);
    void PitchWheel(unsigned char channel, int val);
    // Emits midiTimeCode with the frames as milliseconds; nothing without a frame rate.
    void MidiTimeCode(int hours, int minutes, int seconds, int frames, int frameRate);

signals:
    void noteOn(unsigned char channel, unsigned char note, unsigned char vel);
    // Also a note on with velocity 0.
    void noteOff(unsigned char channel, unsigned char note, unsigned char vel);
    void polyKeyPress(unsigned char channel, unsigned char note, unsigned char val);
    void controlChange(unsigned char channel, unsigned char ctl, unsigned char val);
    void programChange(unsigned char channel, unsigned char val);
    void channelKeyPress(unsigned char channel, unsigned char val);
    // -8192 to 8191.
    void pitchWheel(unsigned char channel, int val);
    void midiTimeCode(int nHour, int nMin, int nSec, int nMSec);

protected:
    std::unique_ptr<IMidiPort> CreatePort(QString& error) override;
    QString LocalPortName() const override;
    void PreparePort(IMidiPort& port) override;
    bool ConnectPort(IMidiPort& port) override;
    bool DisconnectPort(IMidiPort& port) override;
    QStringList* SettingsNames() const override;
    QList<bool>* SettingsFlags() const override;

private:
    void QuarterFrame(unsigned char data);

    std::mutex m_mtcLock;
    CMtcDecoder m_mtc;
};

// The input callback of every open port, with the manager as user data.
void midiCallback(double stamp, std::vector<unsigned char>* message, void* user);

#endif
