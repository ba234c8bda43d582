#ifndef COLORGROUPPICK_H
#define COLORGROUPPICK_H

#include <QList>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"

// The colour channels a colour edit reaches in a fixture: group `group` of the beam family
// (or, with `master`, of the master family) and its component 0..3, where 3 is the white
// that only a profile with white in every group offers.
namespace ColorGroupPick {

inline const QList<obColorGroup>* Family(const CFixture* fixture, bool master)
{
    if (!fixture || !fixture->profile)
        return nullptr;
    return master ? &fixture->profile->masterColors : &fixture->profile->colorBeams;
}

inline int Count(const CFixture* fixture, bool master)
{
    const QList<obColorGroup>* family = Family(fixture, master);
    return family ? family->size() : 0;
}

// Null when the fixture lacks the group.
inline const obColorGroup* Group(const CFixture* fixture, int group, bool master)
{
    const QList<obColorGroup>* family = Family(fixture, master);
    if (!family || group < 0 || group >= family->size())
        return nullptr;
    return &family->at(group);
}

// The coarse channel of a component; null for a component outside 0..3 or a white the
// profile does not offer.
inline const COBChannel* Coarse(const CFixture* fixture, const obColorGroup& group, int component)
{
    if (component < 0 || component > 3 || (component == 3 && !fixture->profile->hasWhite))
        return nullptr;
    return group.channels[component];
}

// Its fine partner, only on a 16-bit-colour profile.
inline const COBChannel* Fine(const CFixture* fixture, const obColorGroup& group, int component)
{
    if (!fixture->profile->color16Bit || !Coarse(fixture, group, component))
        return nullptr;
    return group.fines[component];
}

}

#endif
