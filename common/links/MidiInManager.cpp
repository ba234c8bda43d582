/*
 * Turns the bytes of MIDI messages into Qt signals. OpenEntry() of the base class calls the hooks
 * here in the order CreatePort(), PreparePort(), ConnectPort(); from then on midiCallback() passes
 * each message to Decode(), which checks it and calls the function that emits its signal. Time
 * code takes a detour through m_mtc, which gathers several messages into one time.
 */
#include "links/MidiInManager.h"

#include "frame/IniFile.h"
#include "links/RtMidiBackend.h"

namespace {
// Messages a port keeps while the callback is busy.
const unsigned QUEUE_SIZE = 100;
}

// `user` must be the CMidiInManager that ConnectPort() registered, as it is cast back unchecked.
void midiCallback(double stamp, std::vector<unsigned char>* message, void* user)
{
    Q_UNUSED(stamp)
    if (message && user)
        static_cast<CMidiInManager*>(user)->Decode(*message);
}

CMidiInManager::CMidiInManager(QObject* parent, IMidiBackend* backend)
    : CMidiManagerBase(backend ? backend : &CRtMidiBackend::Default(), parent)
{
}

CMidiInManager::~CMidiInManager()
{
    // This must happen here and not in the base destructor, where DisconnectPort() would no longer
    // reach this class. It also cancels the callbacks while the decoder and its lock still exist.
    Release();
}

std::unique_ptr<IMidiPort> CMidiInManager::CreatePort(QString& error)
{
    return Backend().CreateInput(QStringLiteral("RtMidi Input Client"), QUEUE_SIZE, error);
}

QString CMidiInManager::LocalPortName() const
{
    return QStringLiteral("RtMidi Input");
}

void CMidiInManager::PreparePort(IMidiPort& port)
{
    // Time code passes; system exclusive and active sensing are of no use here.
    static_cast<IMidiInPort&>(port).IgnoreTypes(true, false, true);
}

bool CMidiInManager::ConnectPort(IMidiPort& port)
{
    // The cast holds because CreatePort() makes only input ports.
    return static_cast<IMidiInPort&>(port).SetCallback(&midiCallback, this);
}

bool CMidiInManager::DisconnectPort(IMidiPort& port)
{
    return static_cast<IMidiInPort&>(port).CancelCallback();
}

QStringList* CMidiInManager::SettingsNames() const
{
    return pIniFile ? &pIniFile->m_lstMidiIn : nullptr;
}

QList<bool>* CMidiInManager::SettingsFlags() const
{
    return pIniFile ? &pIniFile->m_lstMidiInOn : nullptr;
}

bool CMidiInManager::OpenPort(int index, bool isVirtual)
{
    return OpenEntry(index, isVirtual);
}

bool CMidiInManager::AddVirtualPort(const QString& name)
{
    // The entry is added first to obtain its index, and it stays listed, closed, if opening fails.
    return OpenEntry(AddEntry(name), true);
}

void CMidiInManager::Decode(const std::vector<unsigned char>& message)
{
    if (message.empty())
        return;
    // The low half of the status is the channel, counted from 0, and the high half the kind: 0x93
    // is a note on for channel 3.
    const unsigned char status = message[0];
    const unsigned char channel = status & 0x0F;
    const size_t size = message.size();
    // A data byte with its top bit set is a status byte: the message is malformed.
    for (size_t i = 1; i < size && i < 3; ++i) {
        if (message[i] >= 0x80)
            return;
    }
    switch (status & 0xF0) {
    case 0x80:
        if (size >= 3)
            NoteOff(channel, message[1], message[2]);
        break;
    case 0x90:
        if (size >= 3) {
            if (message[2] != 0)
                NoteOn(channel, message[1], message[2]);
            else
                NoteOff(channel, message[1], 0);
        }
        break;
    case 0xA0:
        if (size >= 3)
            PolyKeyPress(channel, message[1], message[2]);
        break;
    case 0xB0:
        if (size >= 3)
            ControlChange(channel, message[1], message[2]);
        break;
    case 0xC0:
        if (size >= 2)
            ProgramChange(channel, message[1]);
        break;
    case 0xD0:
        if (size >= 2)
            ChannelKeyPress(channel, message[1]);
        break;
    case 0xE0:
        // The low seven bits come first. Bytes 0 and 64 give 0 + 8192 - 8192 = 0, the centre; 127
        // and 127 give 8191.
        if (size >= 3)
            PitchWheel(channel, message[1] + message[2] * 128 - 8192);
        break;
    default:
        // System messages carry no channel, so the whole status is compared. Those other than 0xF1
        // are ignored.
        if (status == 0xF1 && size >= 2)
            QuarterFrame(message[1]);
        break;
    }
}

void CMidiInManager::QuarterFrame(unsigned char data)
{
    CMtcTime time;
    int rate = -1;
    bool report;
    {
        // The lock covers only the decoder. The signal is emitted after its release, so no
        // directly connected receiver runs while other ports wait.
        std::lock_guard<std::mutex> guard(m_mtcLock);
        report = m_mtc.QuarterFrame(data, time, rate);
    }
    if (report)
        MidiTimeCode(time.hours, time.minutes, time.seconds, time.frames, rate);
}

void CMidiInManager::NoteOn(unsigned char channel, unsigned char note, unsigned char vel)
{
    emit noteOn(channel, note, vel);
}

void CMidiInManager::NoteOff(unsigned char channel, unsigned char note, unsigned char vel)
{
    emit noteOff(channel, note, vel);
}

void CMidiInManager::PolyKeyPress(unsigned char channel, unsigned char note, unsigned char val)
{
    emit polyKeyPress(channel, note, val);
}

void CMidiInManager::ControlChange(unsigned char channel, unsigned char ctl, unsigned char val)
{
    emit controlChange(channel, ctl, val);
}

void CMidiInManager::ProgramChange(unsigned char channel, unsigned char val)
{
    emit programChange(channel, val);
}

void CMidiInManager::ChannelKeyPress(unsigned char channel, unsigned char val)
{
    emit channelKeyPress(channel, val);
}

void CMidiInManager::PitchWheel(unsigned char channel, int val)
{
    emit pitchWheel(channel, val);
}

void CMidiInManager::MidiTimeCode(int hours, int minutes, int seconds, int frames, int frameRate)
{
    // Also keeps the division from a zero rate. At 25 frames a second, frame 12 becomes 480 ms.
    if (frameRate >= 1)
        emit midiTimeCode(hours, minutes, seconds, frames * 1000 / frameRate);
}
