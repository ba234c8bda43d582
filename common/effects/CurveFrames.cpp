// Curve frames of the effect generator: one period of a channel's waveform cut into coarse
// and fine bytes and spread over the effect's fixtures, phased, fanned out in level or run
// across a matrix in one of eight directions.

#include "effects/EffectGenerator.h"
#include "effects/FrameBytes.h"

#include <QtGlobal>

#include "effects/CurveEffect.h"
#include "frame/OBOem.h"

using namespace FrameBytes;

namespace {

// The level spread of n fixtures: d between neighbours over `offset2` from the first to the
// last, and the first fixture's shift, so that the fixtures centre on the curve.
int SpreadStep(int offset2, int n)
{
    return n > 1 ? offset2 / (n - 1) : 0;
}

int SpreadStart(int n, int d)
{
    return -(n / 2) * d + (n % 2 == 0 ? d >> 1 : 0);
}

} // namespace

void CEffectGenerator::AddCurveEffectFixtures(CCurveEffect* curve)
{
    curve->ReleaseEffectFixtures();
    const bool orbena = IsOrbena();
    for (int c = 0; c < curve->params.size(); c++) {
        QList<CEffectFixture*> records;
        // Orbena's records follow the effects window's targets, Dravik's the effect's fixtures.
        for (int i = 0; i < cellCount; i++)
            records.append(orbena ? new CEffectFixture(targetFixtures.value(i), targetBeams.value(i))
                                  : new CEffectFixture(curve->fixtures.value(i)));
        curve->effectFixtures.append(records);
    }
}

void CEffectGenerator::ComputeCurveEffect()
{
    auto* curve = dynamic_cast<CCurveEffect*>(effect);
    if (!curve)
        return;
    const float intensity = static_cast<float>(curve->intensity) / 100.0f;
    curveGenerator.intensityFactor = intensity >= 0.0f && intensity <= 1.0f ? intensity : 1.0f;
    if (!curve->recomputeAll) {
        for (int channel : curve->selectedEntries)
            ComputeCurveEffectChannel(curve, channel);
        return;
    }
    for (int channel = 0; channel < curve->params.size(); channel++) {
        if (curve->activeChannels.value(channel) || curve->selectedEntries.contains(channel))
            ComputeCurveEffectChannel(curve, channel);
    }
    curve->recomputeAll = false;
}

void CEffectGenerator::ComputeCurveEffectChannel(CCurveEffect* curve, int channel)
{
    // The per-entry lists of an effect read from a file need not run parallel.
    if (channel < 0 || channel >= curve->effectFixtures.size() || channel >= curve->params.size()
        || channel >= curve->samples.size())
        return;
    QVector<unsigned int>& samples = curve->samples[channel];
    if (samples.size() != CCurveEffect::SAMPLE_COUNT)
        samples.resize(CCurveEffect::SAMPLE_COUNT);
    curveEffectParam& param = curve->params[channel];
    curveGenerator.buffer = samples.data();
    curveGenerator.Update(param.curveType, param.amplitude, param.phase, param.offset, param.ratio);
    curveGenerator.buffer = nullptr;

    FillCurveSteps(curve, channel);
    if (curve->matrixMode)
        FillCurveMatrixBuffers(param.phi, param.direction, param.fine);
    else
        // Orbena's curves phase their targets and have no level spread.
        FillCurveBuffers(param.phi, IsOrbena() ? 0 : param.offset2, param.fine);

    const QList<CEffectFixture*>& records = curve->effectFixtures.at(channel);
    const int n = qMin(records.size(), channelFixtures.size());
    for (int i = 0; i < n; i++) {
        records.at(i)->coarse = channelFixtures.at(i)->coarse;
        if (param.fine)
            records.at(i)->fine = channelFixtures.at(i)->fine;
    }
}

void CEffectGenerator::FillCurveSteps(CCurveEffect* curve, int channel)
{
    AllocateEffectMemory(CCurveEffect::SAMPLE_COUNT);
    const unsigned int* samples = curve->samples.at(channel).constData();
    unsigned char* c = Bytes(coarse);
    for (int s = 0; s < stepCount; s++)
        c[s] = static_cast<unsigned char>(samples[s] >> 8);
    if (curve->params.at(channel).fine) {
        unsigned char* f = Bytes(fine);
        for (int s = 0; s < stepCount; s++)
            f[s] = static_cast<unsigned char>(samples[s] & 255);
    }
}

void CEffectGenerator::FillCurveBuffers(int phi, int offset2, bool withFine)
{
    if (phi != 0)
        FillCurvePhasingBuffers(phi, offset2, withFine);
    else
        FillCurveClassicBuffers(offset2, withFine);
}

void CEffectGenerator::FillCurveClassicBuffers(int offset2, bool withFine)
{
    const int n = channelFixtures.size();
    if (offset2 < 1) {
        for (CEffectFixture* f : channelFixtures) {
            f->coarse = coarse;
            if (withFine)
                f->fine = fine;
        }
        return;
    }
    const int d = SpreadStep(offset2, n);
    const int first = SpreadStart(n, d);
    const unsigned char* master = Bytes(coarse);
    for (int i = 0; i < n; i++) {
        CEffectFixture* f = channelFixtures.at(i);
        unsigned char* out = Bytes(f->coarse);
        const int shift = first + i * d;
        for (int s = 0; s < stepCount; s++)
            out[s] = Limit(master[s] + shift);
        if (withFine)
            f->fine = fine;
    }
}

void CEffectGenerator::FillCurvePhasingBuffers(int phi, int offset2, bool withFine)
{
    const int n = channelFixtures.size();
    const int steps = stepCount;
    if (steps < 1)
        return;
    // Each fixture runs `delay` steps behind the one before; a phasing outside 0..100
    // (from a file) wraps round the period instead of reading past it.
    const qint64 delay = static_cast<qint64>(phi) * steps / 100;
    const int d = offset2 >= 1 ? SpreadStep(offset2, n) : 0;
    const int first = offset2 >= 1 ? SpreadStart(n, d) : 0;
    const unsigned char* masterCoarse = Bytes(coarse);
    const unsigned char* masterFine = Bytes(fine);
    for (int i = 0; i < n; i++) {
        CEffectFixture* f = channelFixtures.at(i);
        unsigned char* outCoarse = Bytes(f->coarse);
        unsigned char* outFine = withFine ? Bytes(f->fine) : nullptr;
        const int lag = Wrap(i * delay, steps);
        const int shift = first + i * d;
        for (int s = 0; s < steps; s++) {
            const int j = s >= lag ? s - lag : s - lag + steps;
            outCoarse[s] = Limit(masterCoarse[j] + shift);
            if (outFine)
                outFine[s] = masterFine[j];
        }
    }
}

void CEffectGenerator::FillCurveMatrixBuffers(int phi, int direction, bool withFine)
{
    const qint64 delay = static_cast<qint64>(phi) * qMax(rows, cols) / 100;
    const int d = static_cast<int>(qBound<qint64>(INT_MIN, delay, INT_MAX));
    switch (direction) {
    case 1: FillCurveMatrixBufferLeft(d, withFine); break;
    case 2: FillCurveMatrixBufferLeftUp(d, withFine); break;
    case 3: FillCurveMatrixBufferUp(d, withFine); break;
    case 4: FillCurveMatrixBufferRightUp(d, withFine); break;
    case 5: FillCurveMatrixBufferRight(d, withFine); break;
    case 6: FillCurveMatrixBufferRightDown(d, withFine); break;
    case 7: FillCurveMatrixBufferDown(d, withFine); break;
    case 8: FillCurveMatrixBufferLeftDown(d, withFine); break;
    default: FillCurveBuffers(d, 0, withFine); break;
    }
}

// Cell (r, c) runs k = rowStep * r + colStep * c + base periods of `delay` samples ahead,
// so the wave travels toward the cells of smaller k.
void CEffectGenerator::FillCurveMatrixLine(int delay, bool withFine, int rowStep, int colStep, int base)
{
    const int steps = stepCount;
    if (steps < 1)
        return;
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < cols; c++) {
            const qint64 k = static_cast<qint64>(rowStep) * r + static_cast<qint64>(colStep) * c + base;
            const int lead = Wrap(k * delay, steps);
            for (int s = 0; s < steps; s++)
                SetCurveMatrixLevel(cols * r + c, s, s + lead < steps ? s + lead : s + lead - steps, withFine);
        }
    }
}

void CEffectGenerator::FillCurveMatrixBufferLeft(int delay, bool withFine)
{
    FillCurveMatrixLine(delay, withFine, 0, 1, 0);
}

void CEffectGenerator::FillCurveMatrixBufferLeftUp(int delay, bool withFine)
{
    FillCurveMatrixLine(delay, withFine, 1, 1, 0);
}

void CEffectGenerator::FillCurveMatrixBufferUp(int delay, bool withFine)
{
    FillCurveMatrixLine(delay, withFine, 1, 0, 0);
}

void CEffectGenerator::FillCurveMatrixBufferRightUp(int delay, bool withFine)
{
    FillCurveMatrixLine(delay, withFine, 1, -1, 0);
}

void CEffectGenerator::FillCurveMatrixBufferRight(int delay, bool withFine)
{
    FillCurveMatrixLine(delay, withFine, 0, -1, cols - 1);
}

void CEffectGenerator::FillCurveMatrixBufferRightDown(int delay, bool withFine)
{
    FillCurveMatrixLine(delay, withFine, -1, -1, rows + cols - 2);
}

void CEffectGenerator::FillCurveMatrixBufferDown(int delay, bool withFine)
{
    FillCurveMatrixLine(delay, withFine, -1, 0, rows - 1);
}

void CEffectGenerator::FillCurveMatrixBufferLeftDown(int delay, bool withFine)
{
    FillCurveMatrixLine(delay, withFine, -1, 1, 0);
}

void CEffectGenerator::SetCurveMatrixLevel(int record, int step, int source, bool withFine)
{
    // A matrix grown since the effect was bound has cells without a record.
    if (record < 0 || record >= channelFixtures.size())
        return;
    CEffectFixture* f = channelFixtures.at(record);
    Bytes(f->coarse)[step] = Bytes(coarse)[source];
    if (withFine)
        Bytes(f->fine)[step] = Bytes(fine)[source];
}

void CEffectGenerator::UpdateCurveEffectIntensity()
{
    auto* curve = dynamic_cast<CCurveEffect*>(effect);
    if (!curve)
        return;
    curve->recomputeAll = true;
    ComputeCurveEffect();
}
