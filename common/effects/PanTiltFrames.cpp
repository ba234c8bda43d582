// Pan/tilt frames of the effect generator: the figure's path read as one step per point,
// from the effect's start and in its direction, then spread over the beams, fanned out by
// the offsets and phased.

#include "effects/EffectGenerator.h"
#include "effects/FrameBytes.h"

#include <QtGlobal>

#include "effects/Effect.h"
#include "frame/OBOem.h"

using namespace FrameBytes;

namespace {

// Shift of the first beam of the offset order, so that the beams fan out symmetrically
// around the figure.
int FanStart(int n, int offset)
{
    return -(n / 2) * offset + (n % 2 == 0 ? offset / 2 : 0);
}

} // namespace

void CEffectGenerator::ComputePanTiltEffect()
{
    auto* panTilt = dynamic_cast<CPanTiltEffect*>(effect);
    if (!panTilt || panTilt->pointCount < 1)
        return;
    AllocateEffectMemory(panTilt->pointCount);
    if (IsOrbena()) {
        FillPanTiltShapeBuffers(panTilt);
        FillTargetPanTiltBuffers(panTilt->phase, panTilt->finePanTilt);
        return;
    }
    FillPanTiltShape(panTilt);
    FillPanTiltBuffers(panTilt->phase, panTilt->offsetX, panTilt->offsetY, panTilt->offsetRef);
}

void CEffectGenerator::FillPanTiltShape(CPanTiltEffect* panTilt)
{
    FillPanTiltMasters(panTilt, true);
}

void CEffectGenerator::FillPanTiltMasters(CPanTiltEffect* panTilt, bool withFine)
{
    const int n = stepCount;
    if (n < 1)
        return;
    // A start from a file may lie outside the path, and the path may be shorter than the
    // point count: both are read round the path, missing points as 0.
    const qint64 start = panTilt->start;
    const qint64 back = static_cast<qint64>(panTilt->pointCount) - start - 1;
    const QVector<int>& shapePan = panTilt->shapePan;
    const QVector<int>& shapeTilt = panTilt->shapeTilt;
    unsigned char* p = Bytes(pan);
    unsigned char* pf = Bytes(panFine);
    unsigned char* t = Bytes(tilt);
    unsigned char* tf = Bytes(tiltFine);
    for (int s = 0; s < n; s++) {
        const int i = panTilt->sens ? n - 1 - Wrap(back + s, n) : Wrap(start + s, n);
        const int x = qBound(0, shapePan.value(i), 65535);
        const int y = qBound(0, shapeTilt.value(i), 65535);
        p[s] = static_cast<unsigned char>(x >> 8);
        t[s] = static_cast<unsigned char>(y >> 8);
        if (withFine) {
            pf[s] = static_cast<unsigned char>(x & 255);
            tf[s] = static_cast<unsigned char>(y & 255);
        }
    }
}

void CEffectGenerator::FillPanTiltBuffers(int phase, int offsetX, int offsetY, int offsetRef)
{
    if (phase != 0)
        FillPhasingPanTiltBuffers(phase, offsetX, offsetY, offsetRef);
    else
        FillClassicPanTiltBuffers(offsetX, offsetY, offsetRef);
}

void CEffectGenerator::FillClassicPanTiltBuffers(int offsetX, int offsetY, int offsetRef)
{
    FillPhasingPanTiltBuffers(0, offsetX, offsetY, offsetRef);
}

void CEffectGenerator::FillPhasingPanTiltBuffers(int phase, int offsetX, int offsetY, int offsetRef)
{
    const int n = panTiltFixtures.size();
    const int steps = stepCount;
    if (n == 0 || steps < 1)
        return;
    if (phase == 0 && offsetX == 0 && offsetY == 0) {
        for (CPanTiltEffectFixture* f : panTiltFixtures) {
            f->pan = pan;
            f->panFine = panFine;
            f->tilt = tilt;
            f->tiltFine = tiltFine;
        }
        return;
    }
    // Each beam of the offset order runs `delay` steps behind the one before; a phase
    // outside 0..100 (from a file) wraps round the figure instead of reading past it.
    const qint64 delay = static_cast<qint64>(phase) * steps / 100;
    // Without offsets the beams phase in record order; the reference beam only starts the fan.
    const int ref = offsetX == 0 && offsetY == 0 ? 0 : offsetRef;
    const int firstX = FanStart(n, offsetX);
    const int firstY = FanStart(n, offsetY);
    const unsigned char* p = Bytes(pan);
    const unsigned char* pf = Bytes(panFine);
    const unsigned char* t = Bytes(tilt);
    const unsigned char* tf = Bytes(tiltFine);
    for (int i = 0; i < n; i++) {
        CPanTiltEffectFixture* f = panTiltFixtures.at(Wrap(static_cast<qint64>(ref) + i, n));
        unsigned char* outP = Bytes(f->pan);
        unsigned char* outPf = Bytes(f->panFine);
        unsigned char* outT = Bytes(f->tilt);
        unsigned char* outTf = Bytes(f->tiltFine);
        const int lag = Wrap(i * delay, steps);
        const int shiftX = firstX + i * offsetX;
        const int shiftY = firstY + i * offsetY;
        for (int s = 0; s < steps; s++) {
            const int j = s >= lag ? s - lag : s - lag + steps;
            outP[s] = Limit(p[j] + shiftX);
            outT[s] = Limit(t[j] + shiftY);
            outPf[s] = pf[j];
            outTf[s] = tf[j];
        }
    }
}
