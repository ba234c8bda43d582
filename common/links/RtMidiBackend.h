#ifndef RTMIDIBACKEND_H
#define RTMIDIBACKEND_H

#include "links/MidiBackend.h"

// MIDI system interfaces the library can be asked for.
enum eMidiApi {
    MIDI_API_DEFAULT = 0,   // the first one that works, the sequencer first
    MIDI_API_ALSA = 1,      // the kernel's sequencer
    MIDI_API_JACK = 2       // a JACK server; ports open only while one runs
};

// The real ports, through RtMidi. The library reports failures by exceptions and by its
// error callback; this wrapper turns both into false results with the library's text, so
// neither leaves it.
class CRtMidiBackend : public IMidiBackend
{
public:
    explicit CRtMidiBackend(eMidiApi api = MIDI_API_DEFAULT) : m_api(api) {}

    std::unique_ptr<IMidiInPort> CreateInput(const QString& client, unsigned queueSize,
                                             QString& error) override;
    std::unique_ptr<IMidiOutPort> CreateOutput(const QString& client, QString& error) override;

    // The back-end the managers use unless they are given another one.
    static IMidiBackend& Default();

private:
    eMidiApi m_api;
};

#endif
