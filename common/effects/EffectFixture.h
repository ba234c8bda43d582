#ifndef EFFECTFIXTURE_H
#define EFFECTFIXTURE_H

#include <QByteArray>

class CFixture;

// One fixture's frame tables of one channel: the coarse byte per step and, for a 16-bit
// channel, the fine byte.
class CEffectFixture
{
public:
    explicit CEffectFixture(CFixture* fixture = nullptr) : fixture(fixture) {}

    CFixture* fixture;  // not owned
    QByteArray coarse;
    QByteArray fine;
};

#endif
