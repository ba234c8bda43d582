/*
 * Keeps a pan/tilt memory as three lists joined by index, so each entry is added and removed in
 * all of them together.
 */
#include "programmer/PanTiltPos.h"

#include "fixtures/Fixture.h"
#include "show/Show.h"

void CPanTiltPos::SavePos(CFixture* fixture, const CShow& show)
{
    QPoint position;
    if (!fixture || !show.GetStoredPanTilt(fixture, position))
        return;
    const int found = IndexOf(fixture);
    if (found >= 0) {
        positions[found] = position;
        return;
    }
    fixtures.append(fixture);
    // The project writer names each entry by this id.
    fixtureIds.append(fixture->id);
    positions.append(position);
}

int CPanTiltPos::IndexOf(const CFixture* fixture) const
{
    for (int i = 0; i < fixtures.size(); ++i)
        if (fixtures.at(i) == fixture)
            return i;
    return -1;
}

void CPanTiltPos::RemoveFixture(CFixture* fixture)
{
    if (!fixture)
        return;
    // Walking backwards keeps the indexes still to visit valid after a removal.
    for (int i = fixtures.size() - 1; i >= 0; --i) {
        if (fixtures.at(i) != fixture)
            continue;
        fixtures.removeAt(i);
        // The id and position lists are checked separately because they may be shorter than the
        // fixture list.
        if (i < fixtureIds.size())
            fixtureIds.removeAt(i);
        if (i < positions.size())
            positions.removeAt(i);
    }
}
