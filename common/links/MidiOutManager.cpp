/*
 * Turns channel messages, time code and trigger feedback into raw MIDI bytes and hands them to the
 * open output ports. The channel methods and the scaled TriggerOut build their message through
 * Send, which limits the data bytes; Send and MidiTimeCode both end in SendMidiCommand, which
 * writes to one port after another. The port list lives in the base class; the overrides here
 * supply its output side: how a port is created, its local name and its settings lists.
 */
#include "links/MidiOutManager.h"

#include "frame/IniFile.h"
#include "frame/OBTrigger.h"
#include "links/RtMidiBackend.h"

#include <QDebug>

#include <algorithm>

namespace {

unsigned char DataByte(int value)
{
    return static_cast<unsigned char>(std::min(std::max(value, 0), 127));
}

unsigned char Status(int kind, unsigned char channel)
{
    // Channel 17 with kind 0x90 gives 0x91: the mask keeps a large channel from changing the
    // message kind.
    return static_cast<unsigned char>(kind | (channel & 0x0F));
}

} // namespace

CMidiOutManager::CMidiOutManager(QObject* parent, IMidiBackend* backend)
    : CMidiManagerBase(backend ? backend : &CRtMidiBackend::Default(), parent)
{
}

CMidiOutManager::~CMidiOutManager()
{
    // Virtual calls made from the base destructor would no longer reach this class's overrides, so
    // the ports are released while the object is still whole.
    Release();
}

std::unique_ptr<IMidiPort> CMidiOutManager::CreatePort(QString& error)
{
    return Backend().CreateOutput(QStringLiteral("RtMidi Output Client"), error);
}

QString CMidiOutManager::LocalPortName() const
{
    return QStringLiteral("RtMidi Output");
}

QStringList* CMidiOutManager::SettingsNames() const
{
    return pIniFile ? &pIniFile->m_lstMidiOut : nullptr;
}

QList<bool>* CMidiOutManager::SettingsFlags() const
{
    return pIniFile ? &pIniFile->m_lstMidiOutOn : nullptr;
}

bool CMidiOutManager::OpenPort(int index)
{
    return OpenEntry(index, false);
}

void CMidiOutManager::SendMidiCommand(const std::vector<unsigned char>* message)
{
    if (!message || message->empty())
        return;
    for (const auto& port : Ports()) {
        // The cast relies on the entries coming from CreatePort, which creates outputs. A port
        // that fails is logged and the ones after it still get the message.
        if (port && !static_cast<IMidiOutPort&>(*port).SendMessage(*message))
            qWarning("MIDI: %s", qUtf8Printable(port->Error()));
    }
}

void CMidiOutManager::Send(std::initializer_list<int> bytes)
{
    std::vector<unsigned char> message;
    message.reserve(bytes.size());
    // The first byte is the status byte and must pass unlimited, since DataByte would turn 0x90
    // into 127.
    for (int b : bytes)
        message.push_back(message.empty() ? static_cast<unsigned char>(b) : DataByte(b));
    SendMidiCommand(&message);
}

void CMidiOutManager::NoteOn(unsigned char channel, unsigned char note, unsigned char velocity)
{
    Send({Status(0x90, channel), note, velocity});
}

void CMidiOutManager::NoteOff(unsigned char channel, unsigned char note, unsigned char velocity)
{
    Send({Status(0x80, channel), note, velocity});
}

void CMidiOutManager::PolyKeyPress(unsigned char channel, unsigned char note,
                                   unsigned char pressure)
{
    Send({Status(0xA0, channel), note, pressure});
}

void CMidiOutManager::ControlChange(unsigned char channel, unsigned char controller,
                                    unsigned char value)
{
    Send({Status(0xB0, channel), controller, value});
}

void CMidiOutManager::ProgramChange(unsigned char channel, unsigned char program)
{
    Send({Status(0xC0, channel), program});
}

void CMidiOutManager::ChannelKeyPress(unsigned char channel, unsigned char pressure)
{
    Send({Status(0xD0, channel), pressure});
}

void CMidiOutManager::PitchWheel(unsigned char channel, int value)
{
    // The centre is 8192: value 0 goes out as 0, 64 and value 8191 as 127, 127, the low seven bits
    // first.
    const int v = std::min(std::max(value + 8192, 0), 16383);
    Send({Status(0xE0, channel), v % 128, v / 128});
}

void CMidiOutManager::SetMTCFrameRate(int rate)
{
    m_mtc.SetFrameRate(rate);
}

void CMidiOutManager::MidiTimeCode(int ms)
{
    std::vector<unsigned char> data;
    m_mtc.QuarterFrames(ms, data);
    for (unsigned char d : data) {
        // Each piece is a message of its own. The encoder's bytes stay below 0x80, as a piece
        // number is at most 7, so they need no limiting by Send.
        const std::vector<unsigned char> message{0xF1, d};
        SendMidiCommand(&message);
    }
}

void CMidiOutManager::TriggerOut(COBTrigger& trigger, bool on)
{
    const CMidiTrigger& midi = trigger.bMidiFeedBack ? trigger.midiTrigger
                                                     : trigger.midiOutTrigger;
    switch (midi.eType) {
    case MIDI_CMD_NOTE:
        // A velocity of 0 would read as a note off.
        NoteOn(midi.ucChannel, midi.ucValue, on ? std::max<unsigned char>(midi.ucMin, 1) : 0);
        break;
    case MIDI_CMD_CONTROL:
        ControlChange(midi.ucChannel, midi.ucValue, on ? midi.ucMax : 0);
        break;
    case MIDI_CMD_PROGRAM:
        ProgramChange(midi.ucChannel, midi.ucValue);
        break;
    default:
        break;
    }
}

void CMidiOutManager::TriggerOut(COBTrigger& trigger, int value, int low, int high)
{
    const CMidiTrigger& midi = trigger.bMidiFeedBack ? trigger.midiTrigger
                                                     : trigger.midiOutTrigger;
    if (midi.eType != MIDI_CMD_CONTROL)
        return;
    int c = 0;
    // An empty span would divide by zero; the controller then gets 0.
    if (high != low) {
        // With a binding range of 0..127, value 50 within 0..100 gives 63.5, cut to 63. A binding
        // whose minimum exceeds its maximum runs downwards. A value outside low..high overshoots
        // the binding's range and is limited only to 0..127, in Send.
        const int span = (int(midi.ucMax) - int(midi.ucMin)) * (value - low);
        c = int(float(midi.ucMin) + float(span) / float(high - low));
    }
    Send({Status(0xB0, midi.ucChannel), midi.ucValue, c});
}
