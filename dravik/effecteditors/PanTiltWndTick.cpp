#include "effecteditors/PanTiltWnd.h"
#include "effects/EffectGenerator.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "show/Show.h"
#include "widgets/PanTiltGrid.h"

namespace {

// A 16-bit value between two frames; equal frames are not interpolated.
int Between(int current, int next, float f)
{
    if (current == next)
        return next;
    return int((1.0f - f) * float(current) + f * float(next));
}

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
    return Between((unsigned char)coarse.at(current), (unsigned char)coarse.at(next), f) << 8;
}

// Only the level: the composition decides from its own flags what reaches the output.
void WriteEditLevel(CShow& show, const CFixture* fixture, const COBChannel* channel, unsigned char level)
{
    if (!channel)
        return;
    const int universe = fixture->universe, address = fixture->address + channel->index;
    if (universe >= 0 && universe < show.editLevels.Count() && address >= 0 && address < 512)
        show.editLevels[universe][address] = level;
}

void WriteAxis(CShow& show, const CFixture* fixture, const QList<COBChannel*>& coarse,
               const QList<COBChannel*>& fine, const QList<COBPreset*>& presets, int value, bool b16Bit)
{
    const unsigned char high = (unsigned char)(value >> 8);
    for (int k = 0; k < coarse.size(); k++) {
        WriteEditLevel(show, fixture, coarse.at(k), CFixture::MapToRange(high, presets.value(k)));
        if (b16Bit)
            WriteEditLevel(show, fixture, fine.value(k), (unsigned char)(value & 255));
    }
}

} // namespace

void CPanTiltWnd::OnTimer(bool writeLevels, int elapsedMs)
{
    const int steps = generator->stepCount;
    if (!playing || steps < 1)
        return;
    timeInStep += elapsedMs;
    float f;
    if (timeInStep >= stepDuration) {
        timeInStep = 0;
        curStep = (curStep + 1) % steps;
        nextStep = (curStep + 1) % steps;
        f = 0.0f;
    } else {
        f = float(timeInStep) / float(stepDuration);
    }
    if (curStep >= steps || nextStep >= steps)
        return;
    if (writeLevels)
        WriteFixtureLevels(f);
    if (generator->pan.size() < steps || generator->tilt.size() < steps)
        return;
    const int pan = Between(Value16(generator->pan, generator->panFine, curStep),
                            Value16(generator->pan, generator->panFine, nextStep), f);
    const int tilt = Between(Value16(generator->tilt, generator->tiltFine, curStep),
                             Value16(generator->tilt, generator->tiltFine, nextStep), f);
    grid->UpdatePlayPos(pan >> 8, tilt >> 8, pan & 255, tilt & 255);
}

void CPanTiltWnd::WriteFixtureLevels(float f)
{
    if (!pShow)
        return;
    for (const CPanTiltEffectFixture* entry : generator->panTiltFixtures) {
        const CFixture* fixture = entry->fixture;
        if (!fixture || entry->beam < 0 || !fixture->profile)
            continue;
        const CFixtureProfile* profile = fixture->profile;
        if (entry->beam >= profile->panTiltBeams.size() || entry->pan.size() <= qMax(curStep, nextStep) ||
            entry->tilt.size() <= qMax(curStep, nextStep))
            continue;
        const bool b16 = profile->panTilt16Bit;
        const int pan = Interpolate(entry->pan, entry->panFine, b16, curStep, nextStep, f);
        const int tilt = Interpolate(entry->tilt, entry->tiltFine, b16, curStep, nextStep, f);
        const obPanTiltGroup& group = profile->panTiltBeams.at(entry->beam);
        WriteAxis(*pShow, fixture, group.pans, group.finePans, group.panPresets, pan, b16);
        WriteAxis(*pShow, fixture, group.tilts, group.fineTilts, group.tiltPresets, tilt, b16);
    }
}
