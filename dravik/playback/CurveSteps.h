#ifndef CURVESTEPS_H
#define CURVESTEPS_H

#include <algorithm>
#include <vector>

#include "effects/CurveEffect.h"
#include "effects/EffectGenerator.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"

// What the frames of a computed curve effect are made of, shared by the build in place
// and the worker's.

// The frames in order: `frame(time, sample)` for each, the frame's time in ms and the
// sample it shows. Whole tick steps only: the remainder carries into the next frame.
template <typename Frame>
void ForCurveFrames(const CCurveEffect& curve, Frame frame)
{
    const int n = curve.nbSteps;
    const float d = curve.stepTime;
    const float stride = float(CCurveEffect::SAMPLE_COUNT) / float(std::max(n, 1));
    float accumulated = 0.0f;
    float position = 0.0f;
    int emitted = 0;
    for (int i = 0; i < n; ++i) {
        accumulated += d;
        int t = int(accumulated - float(emitted));
        t -= t % CEffectGenerator::STEP_TIME;
        if (t >= 1)
            frame(t, std::min(int(position), int(CCurveEffect::SAMPLE_COUNT) - 1));
        emitted += t;
        position += stride;
    }
}

// The channels the curve's active entries drive on a fixture: `visit(entry, channel,
// fine)`, `fine` the channel's fine half when the entry writes one, else null.
template <typename Visit>
void ForCurveChannels(const CCurveEffect& curve, const CFixture& fixture, Visit visit)
{
    if (!fixture.profile)
        return;
    for (int e = 0; e < curve.params.size(); ++e) {
        if (!curve.activeChannels.value(e))
            continue;
        const COBChannel* channel = fixture.profile->HasChannel(static_cast<obChannelType>(curve.channelTypes.value(e)),
                                                                curve.channelNumbers.value(e));
        if (!channel)
            continue;
        const COBChannel* fine = channel->GetFineChannel();
        visit(e, channel, fine && curve.params.at(e).fine ? fine : nullptr);
    }
}

// Entry e's levels for the fixture at `fixtureIndex` in the curve's list at `sample`: the
// per-fixture tables when the generator made them, else the entry's own samples.
inline void CurveLevels(const CCurveEffect& curve, int e, int fixtureIndex, int sample, unsigned char& coarse,
                        unsigned char& fine)
{
    static const QList<CEffectFixture*> none;
    const QList<CEffectFixture*>& tables = e >= 0 && e < curve.effectFixtures.size() ? curve.effectFixtures.at(e) : none;
    if (fixtureIndex >= 0 && fixtureIndex < tables.size() && tables.at(fixtureIndex)) {
        const QByteArray& c = tables.at(fixtureIndex)->coarse;
        const QByteArray& f = tables.at(fixtureIndex)->fine;
        coarse = sample >= 0 && sample < c.size() ? static_cast<unsigned char>(c.at(sample)) : 0;
        fine = sample >= 0 && sample < f.size() ? static_cast<unsigned char>(f.at(sample)) : 0;
        return;
    }
    const unsigned int value = curve.samples.value(e).value(sample);
    coarse = static_cast<unsigned char>((value >> 8) & 0xFF);
    fine = static_cast<unsigned char>(value & 0xFF);
}

// One byte a fixture's frames take from the curve: entry `entry`'s coarse or fine level,
// at `at` (the record position until placed, then the block position).
struct SCurveWrite {
    int at;
    int entry;
    bool fine;
};

// One fixture of a curve effect on its way into the frames (`fixture` its index in the
// curve's list).
struct SCurveCell {
    int record;
    int fixture;
    std::vector<SCurveWrite> writes;
};

#endif
