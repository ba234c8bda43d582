#ifndef PROFILEKIT_H
#define PROFILEKIT_H

// Builders for profiles in tests.

#include <QList>

#include "fixtures/FixtureProfile.h"
#include "frame/OBOem.h"

// Sets the program kind for a scope and restores the kind before it afterwards (Dravik
// outside every scope), so a scope inside an Orbena test leaves it Orbena.
struct ScopedSoftwareType {
    explicit ScopedSoftwareType(eSoftwareType kind) : old(GetSoftwareType()) { SetSoftwareType(kind); }
    ~ScopedSoftwareType() { SetSoftwareType(old); }
    eSoftwareType old;
};

// Appends a channel to `mode`; with `fine` its fine byte follows it as a 16-bit pair
// (linked by index; the profile's UpdateChannelsPtrs links the pointers).
inline COBChannel* AddTestChannel(COBMode* mode, obChannelType type, QList<int> beams = {},
                                  bool fine = false)
{
    COBChannel* c = new COBChannel;
    c->type = type;
    c->name = GetChannelName(type);
    c->beams = beams;
    c->index = mode->channels.size();
    mode->channels.append(c);
    if (fine) {
        COBChannel* f = new COBChannel;
        f->type = type;
        f->name = QStringLiteral("u %1").arg(c->name);
        f->beams = beams;
        f->lsb = true;
        f->index = c->index + 1;
        f->partnerIndex = c->index;
        c->msb = true;
        c->partnerIndex = f->index;
        mode->channels.append(f);
    }
    return c;
}

inline COBPreset* AddTestPreset(COBChannel* channel, obPresetType type, int start, int end)
{
    COBPreset* p = new COBPreset;
    p->type = type;
    p->name = GetPresetName(type);
    p->dmxStart = static_cast<unsigned char>(start);
    p->dmxEnd = static_cast<unsigned char>(end);
    p->index = channel->presets.size();
    channel->presets.append(p);
    return p;
}

// A profile whose beams lie in one row (none for a single beam).
inline void SetTestBeams(COBProfile* profile, int beams)
{
    profile->beamPos.clear();
    if (beams > 1) {
        for (int i = 0; i < beams; i++)
            profile->beamPos.append(COBProfile::obBeamPos{static_cast<float>(i), 0.0f});
    }
    profile->beamNumber = beams;
    profile->UpdateBeamPosMax();
}

#endif
