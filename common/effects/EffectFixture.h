#ifndef EFFECTFIXTURE_H
#define EFFECTFIXTURE_H

#include <QByteArray>

class CFixture;

// One fixture's frame tables of one channel: the coarse byte per step and, for a 16-bit
// channel, the fine byte.
class CEffectFixture
{
public:
    explicit CEffectFixture(CFixture* fixture = nullptr, int beam = 0) : fixture(fixture), beam(beam) {}

    CFixture* fixture;  // not owned
    int beam;           // beam index within the fixture (Orbena's targets)
    QByteArray coarse;
    QByteArray fine;
};

#endif
