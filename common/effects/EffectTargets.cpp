// Orbena's side of the effect generator: the effect carries no fixtures, so the records
// follow the targets the effects window chose, and the generator owns the effect it was
// given until it is released.

#include "effects/EffectGenerator.h"
#include "effects/FrameBytes.h"

#include <QtGlobal>

#include "effects/CurveEffect.h"
#include "effects/Effect.h"

using namespace FrameBytes;

bool CEffectGenerator::SetEffect(CEffect* newEffect, int kind, bool withWhite)
{
    if (!newEffect || newEffect->targetCount != targetCount)
        return false;
    if (newEffect != effect)
        Release();
    else
        Release(false);  // the same effect again: only its records are rebuilt
    stepCount = 0;
    effect = newEffect;
    tableKind = kind;
    white = withWhite;
    cellCount = targetCount;
    const auto fixtureOf = [this](int k) { return targetFixtures.value(k, nullptr); };
    const auto beamOf = [this](int k) { return targetBeams.value(k, 0); };

    if (kind == 1) {
        for (int k = 0; k < targetCount; k++)
            colorFixtures.append(new CColorEffectFixture(fixtureOf(k), beamOf(k)));
    } else if (kind == 2) {
        if (effect->type == EFFECT_PANTILT)
            panTiltGenerator.SetEffect(dynamic_cast<CPanTiltEffect*>(effect));
        for (int k = 0; k < targetCount; k++)
            panTiltFixtures.append(new CPanTiltEffectFixture(fixtureOf(k), beamOf(k)));
    } else {
        for (int k = 0; k < targetCount; k++)
            channelFixtures.append(new CEffectFixture(fixtureOf(k), beamOf(k)));
    }

    if (auto* curve = dynamic_cast<CCurveEffect*>(effect)) {
        AddCurveEffectFixtures(curve);
        curve->recomputeAll = true;
    } else if (auto* matrixEffect = dynamic_cast<CMatrixColorEffect*>(effect)) {
        rows = matrixEffect->rows;
        cols = matrixEffect->cols;
    }
    return true;
}

void CEffectGenerator::Release()
{
    Release(true);
}

void CEffectGenerator::FillPanTiltShapeBuffers(CPanTiltEffect* panTilt)
{
    // The start is read round the figure, whatever a file held; no points, no figure.
    if (panTilt->pointCount >= 1)
        FillPanTiltMasters(panTilt, panTilt->finePanTilt);
}

void CEffectGenerator::FillTargetPanTiltBuffers(int phase, bool withFine)
{
    const int steps = stepCount;
    if (steps < 1)
        return;
    // Target k runs `delay` steps behind target k - 1; a phase outside 0..100 (from a file)
    // wraps round the figure.
    const qint64 delay = static_cast<qint64>(phase) * steps / 100;
    const unsigned char* p = Bytes(pan);
    const unsigned char* pf = Bytes(panFine);
    const unsigned char* t = Bytes(tilt);
    const unsigned char* tf = Bytes(tiltFine);
    for (int k = 0; k < panTiltFixtures.size(); k++) {
        CPanTiltEffectFixture* f = panTiltFixtures.at(k);
        unsigned char* outP = Bytes(f->pan);
        unsigned char* outT = Bytes(f->tilt);
        unsigned char* outPf = withFine ? Bytes(f->panFine) : nullptr;
        unsigned char* outTf = withFine ? Bytes(f->tiltFine) : nullptr;
        const int lag = Wrap(k * delay, steps);
        for (int s = 0; s < steps; s++) {
            const int j = s >= lag ? s - lag : s - lag + steps;
            outP[s] = p[j];
            outT[s] = t[j];
            if (withFine) {
                outPf[s] = pf[j];
                outTf[s] = tf[j];
            }
        }
    }
}
