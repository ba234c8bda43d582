#include "programmer/PanTiltPos.h"

void CPanTiltPos::RemoveFixture(CFixture* fixture)
{
    if (!fixture)
        return;
    for (int i = fixtures.size() - 1; i >= 0; --i) {
        if (fixtures.at(i) != fixture)
            continue;
        fixtures.removeAt(i);
        if (i < fixtureIds.size())
            fixtureIds.removeAt(i);
        if (i < positions.size())
            positions.removeAt(i);
    }
}
