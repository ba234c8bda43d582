#ifndef PANTILTPOS_H
#define PANTILTPOS_H

#include <QList>
#include <QPoint>

class CFixture;

// A pan/tilt memory: where each stored fixture points. The three lists stay parallel.
class CPanTiltPos
{
public:
    // Drops the fixture with its id and position.
    void RemoveFixture(CFixture* fixture);

    QList<CFixture*> fixtures;  // not owned; null until a read project resolves its ids
    QList<int> fixtureIds;      // ids as read from the project
    QList<QPoint> positions;    // x pan, y tilt: coarse * 256 + fine
};

#endif
