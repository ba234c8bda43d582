/*
 * Plays a pan/tilt effect tick by tick: a position moves through the generator's steps, the byte
 * tables of the beam entries are blended between the current and the next step, and the resulting
 * channel levels go out through a callback. Values travel as 16-bit numbers with the coarse byte
 * on top until WriteAxis splits them again. The position belongs to the caller and carries over
 * between ticks; nothing is stored here.
 */
#include "effects/PanTiltPreview.h"

#include "effects/EffectGenerator.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"

namespace {

// A 16-bit value between two frames; equal frames are not interpolated.
int Between(int current, int next, float f)
{
    // Equal values return before the float arithmetic, whose rounding and truncation could land
    // one below a held value and make a resting beam twitch.
    if (current == next)
        return next;
    // Truncates: from 1000 to 2000 at f = 0.25 this is 750 + 500 = 1250.
    return int((1.0f - f) * float(current) + f * float(next));
}

// Joins the bytes of one step: 0x12 and 0x34 give 0x1234. A fine table too short for the step
// counts as 0, but the coarse table must reach it, so callers check its size first.
int Value16(const QByteArray& coarse, const QByteArray& fine, int step)
{
    const int c = (unsigned char)coarse.at(step);
    return fine.size() > step ? (c << 8) | (unsigned char)fine.at(step) : c << 8;
}

// One axis of a fixture entry between two steps, as a 16-bit value; an 8-bit fixture
// interpolates its coarse bytes alone.
int Interpolate(const QByteArray& coarse, const QByteArray& fine, bool b16Bit, int current, int next, float f)
{
    if (b16Bit)
        return Between(Value16(coarse, fine, current), Value16(coarse, fine, next), f);
    // Bytes 10 and 20 at f = 0.5 give 15, returned as 15 << 8 = 3840, so the low byte stays 0.
    return Between((unsigned char)coarse.at(current), (unsigned char)coarse.at(next), f) << 8;
}

void WriteLevel(const PanTiltLevelWriter& writer, const CFixture* fixture, const COBChannel* channel,
                unsigned char level)
{
    if (channel)
        writer(fixture->universe, fixture->address + channel->index, level);
}

void WriteAxis(const PanTiltLevelWriter& writer, const CFixture* fixture, const QList<COBChannel*>& coarse,
               const QList<COBChannel*>& fine, const QList<COBPreset*>& presets, int value, bool b16Bit)
{
    const unsigned char high = (unsigned char)(value >> 8);
    // The fine channels and presets are read with value(), which yields null past the end of a
    // shorter list; WriteLevel then skips a null channel.
    for (int k = 0; k < coarse.size(); k++) {
        WriteLevel(writer, fixture, coarse.at(k), CFixture::MapToRange(high, presets.value(k)));
        if (b16Bit)
            WriteLevel(writer, fixture, fine.value(k), (unsigned char)(value & 255));
    }
}

// Record `entry` at fraction `f` into (pan, tilt); false when it is skipped.
bool RecordPosition(const CPanTiltEffectFixture* entry, const SPanTiltPreviewPos& pos, float f, QPoint& value,
                    const obPanTiltGroup** group, bool& b16)
{
    const CFixture* fixture = entry->fixture;
    if (!fixture || entry->beam < 0 || !fixture->profile)
        return false;
    const CFixtureProfile* profile = fixture->profile;
    // At the wrap the current step is the higher one (7 against 0 with eight steps), so the size
    // test needs the maximum of both.
    const int last = qMax(pos.curStep, pos.nextStep);
    if (entry->beam >= profile->panTiltBeams.size() || entry->pan.size() <= last || entry->tilt.size() <= last)
        return false;
    b16 = profile->panTilt16Bit;
    value = QPoint(Interpolate(entry->pan, entry->panFine, b16, pos.curStep, pos.nextStep, f),
                   Interpolate(entry->tilt, entry->tiltFine, b16, pos.curStep, pos.nextStep, f));
    *group = &profile->panTiltBeams.at(entry->beam);
    return true;
}

} // namespace

bool TickPanTiltPreview(const CEffectGenerator& generator, SPanTiltPreviewPos& pos, int stepDuration, int elapsedMs,
                        const PanTiltLevelWriter* writer, ePanTiltPlayMark markRule, QPoint& mark)
{
    const int steps = generator.stepCount;
    if (steps < 1)
        return false;
    pos.timeInStep += elapsedMs;
    float f;
    // A tick moves on by one step at most, however long it was: 100 ms against a 40 ms step still
    // advances once. A duration of 0 also ends here when the time is not negative, which keeps it
    // out of the division below.
    if (pos.timeInStep >= stepDuration) {
        pos.timeInStep = 0;
        pos.curStep = (pos.curStep + 1) % steps;
        pos.nextStep = (pos.curStep + 1) % steps;
        f = 0.0f;
    } else {
        f = float(pos.timeInStep) / float(stepDuration);
    }
    // With a one-step generator a fresh position has nextStep 1 and stops here until the first
    // step change sets both steps to 0. A step count that shrank between ticks is caught too.
    if (pos.curStep >= steps || pos.nextStep >= steps)
        return false;
    bool marked = false;
    for (int k = 0; k < generator.panTiltFixtures.size(); k++) {
        const CPanTiltEffectFixture* entry = generator.panTiltFixtures.at(k);
        QPoint value;
        const obPanTiltGroup* group = nullptr;
        bool b16 = false;
        const bool computed = RecordPosition(entry, pos, f, value, &group, b16);
        // Taken before the skip below, so the mark also moves when no writer is given. With no
        // entries, marked stays false.
        if (k == 0 && markRule == PLAY_MARK_FIRST_RECORD) {
            mark = value;  // (0, 0) for a skipped record
            marked = true;
        }
        if (!computed || !writer)
            continue;
        WriteAxis(*writer, entry->fixture, group->pans, group->finePans, group->panPresets, value.x(), b16);
        WriteAxis(*writer, entry->fixture, group->tilts, group->fineTilts, group->tiltPresets, value.y(), b16);
    }
    if (markRule == PLAY_MARK_FIRST_RECORD)
        return marked;
    // The levels have already been written by now; short generator tables only withhold the mark.
    if (generator.pan.size() < steps || generator.tilt.size() < steps)
        return false;
    mark = QPoint(Between(Value16(generator.pan, generator.panFine, pos.curStep),
                          Value16(generator.pan, generator.panFine, pos.nextStep), f),
                  Between(Value16(generator.tilt, generator.tiltFine, pos.curStep),
                          Value16(generator.tilt, generator.tiltFine, pos.nextStep), f));
    return true;
}
