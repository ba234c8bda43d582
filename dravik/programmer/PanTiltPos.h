#ifndef PANTILTPOS_H
#define PANTILTPOS_H

#include <QList>
#include <QPoint>

class CFixture;
class CShow;

// A pan/tilt memory: where each stored fixture points. The three lists stay parallel.
class CPanTiltPos
{
public:
    // Stores where the fixture points now (CShow::GetStoredPanTilt): a new fixture goes to
    // the end, a stored one keeps its place. Nothing for a fixture without pan/tilt.
    void SavePos(CFixture* fixture, const CShow& show);
    // Drops the fixture with its id and position.
    void RemoveFixture(CFixture* fixture);
    // The entry of the fixture, -1 when it has none.
    int IndexOf(const CFixture* fixture) const;

    QList<CFixture*> fixtures;  // not owned; null until a read project resolves its ids
    QList<int> fixtureIds;      // ids as read from the project, or of the fixture stored
    QList<QPoint> positions;    // x pan, y tilt: coarse * 256 + fine
};

#endif
