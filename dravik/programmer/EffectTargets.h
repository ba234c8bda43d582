#ifndef EFFECTTARGETS_H
#define EFFECTTARGETS_H

#include <QList>

#include "fixtures/FixtureProfile.h"

// The entries an effect drives in one profile, each by the channel that stands for it. The
// entry's position in the list is the index the effect cells carry.
namespace EffectTargets {

// A colour effect's entries by its channel selector: -1 the beam colour groups (their
// component-0 channel, null for a group without one), -2 the dimmer beams, -3 the colour
// dimmers, any other value the other channels.
inline QList<COBChannel*> ColorEntries(const CFixtureProfile* profile, int selector)
{
    QList<COBChannel*> entries;
    if (!profile)
        return entries;
    switch (selector) {
    case -1:
        for (const obColorGroup& group : profile->colorBeams)
            entries.append(group.channels[0]);
        return entries;
    case -2:
        return profile->dimmers;
    case -3:
        return profile->colorDimmers;
    default:
        return profile->otherChannels;
    }
}

// Curve and preset effects: every channel of the current mode, in mode order.
inline QList<COBChannel*> ModeEntries(const CFixtureProfile* profile)
{
    QList<COBChannel*> entries;
    if (!profile)
        return entries;
    for (int i = 0; i < profile->GetNbChannels(); ++i)
        entries.append(profile->GetChannel(i));
    return entries;
}

}

#endif
