/*
 * Moves a playhead over a curve effect's computed frames as time passes and writes the levels
 * blended between the current and the next frame. Play runs one whole tick: Tick updates the
 * position, Fraction turns the time left over into a blend factor, and WriteLevels and CursorPos
 * both use that factor. The order matters, because those two only read the position that Tick
 * leaves in the members.
 */
#include "effects/CurvePreview.h"

#include "effects/CurveEffect.h"
#include "effects/EffectFixture.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"

namespace {

int Blend(int a, int b, float fraction)
{
    // Equal ends skip the float sum, whose truncation could land one below the level.
    return a == b ? b : int(float(b) * fraction + (1.0f - fraction) * float(a));
}

} // namespace

bool CCurvePreview::Tick(int elapsed, int frames, float stepTime, int points)
{
    if (frames < 1 || stepTime <= 0.0f)
        return false;
    timeInStep += float(elapsed);
    if (timeInStep >= stepTime) {
        // With a step time of 100 and 250 gathered, k is 2 and 50 stays for the blend, a fraction
        // of 0.5.
        const int k = int(timeInStep / stepTime);
        timeInStep -= float(k) * stepTime;
        const float increment = (200.0f / float(points)) * float(k);
        playPos += increment;
        // Running past the end restarts at exactly 0; the excess is dropped, not carried over.
        if (playPos >= float(frames)) {
            playPos = 0.0f;
            curFrame = 0;
        } else {
            curFrame = int(playPos);
        }
        const int next = int(playPos + increment);
        // Past the last frame the blend heads back to frame 0, which closes the loop.
        nextFrame = next < frames ? next : 0;
    }
    return true;
}

bool CCurvePreview::Play(const CCurveEffect& effect, int frames, int elapsed, const LevelWriter* write, int& cursor)
{
    const float stepTime = effect.stepTime;
    if (!Tick(elapsed, frames, stepTime, effect.nbSteps))
        return false;
    const float fraction = Fraction(stepTime);
    if (write)
        WriteLevels(effect, fraction, *write);
    cursor = CursorPos(fraction);
    return true;
}

int CCurvePreview::CursorPos(float fraction) const
{
    // A next frame of 0 means the wrap, so 200 stands in and the cursor keeps moving right: from
    // 175 at fraction 0.5 it is 187.
    const int n = nextFrame > 0 ? nextFrame : 200;
    return int(float(curFrame) + float(n - curFrame) * fraction);
}

void CCurvePreview::WriteLevels(const CCurveEffect& effect, float fraction, const LevelWriter& write) const
{
    for (int c = 0; c < effect.params.size(); c++) {
        if (!effect.activeChannels.value(c))
            continue;
        // A const copy: walking a temporary would detach it, an allocation per entry and tick.
        const QList<CEffectFixture*> records = effect.effectFixtures.value(c);
        for (const CEffectFixture* record : records) {
            const CFixture* fixture = record ? record->fixture : nullptr;
            if (!fixture || !fixture->profile || record->coarse.isEmpty() || !fixture->selectedBeam.IsSelected())
                continue;
            const COBChannel* channel = fixture->profile->HasChannel(obChannelType(effect.channelTypes.value(c)),
                                                                     effect.channelNumbers.value(c));
            // Both frames are read below, so a record too short for either one is skipped whole.
            if (!channel || curFrame >= record->coarse.size() || nextFrame >= record->coarse.size())
                continue;
            const int a0 = (unsigned char)record->coarse.at(curFrame);
            const int b0 = (unsigned char)record->coarse.at(nextFrame);
            const COBChannel* fine = channel->GetFineChannel();
            if (fine && record->fine.size() > qMax(curFrame, nextFrame)) {
                // The bytes are joined before blending so that carries work: midway from 10/255 to
                // 11/0 gives 2815, written as 10 and 255, where the fine byte blended alone would
                // give 127.
                const int a = a0 * 256 + (unsigned char)record->fine.at(curFrame);
                const int b = b0 * 256 + (unsigned char)record->fine.at(nextFrame);
                const int v = Blend(a, b, fraction);
                write(fixture, channel, (unsigned char)(v >> 8));
                write(fixture, fine, (unsigned char)(v & 255));
            } else {
                write(fixture, channel, (unsigned char)Blend(a0, b0, fraction));
            }
        }
    }
}
