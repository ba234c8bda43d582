/*
 * Plays a colour effect's precomputed frames by blending the current step into the next and
 * passing each beam's colour to a writer callback. A tick first moves the position, then reads
 * each record's colour tables at that position and writes the result. The frames belong to the
 * generator, so whatever rebuilds or rescales them stops the player first and restarts it
 * afterwards, when the position is checked against the new step count.
 */
#include "effects/TrichroEffectManager.h"

#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "effects/EffectSpeed.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/OBOem.h"

namespace {

// Blends linearly and drops the fraction: from 100 to 200 at ratio 0.25 gives 125. Without fade
// the current value holds for the whole step.
unsigned char Channel(const QByteArray& table, int current, int next, float ratio, bool fade)
{
    const auto a = static_cast<unsigned char>(table.at(current));
    if (!fade)
        return a;
    const auto b = static_cast<unsigned char>(table.at(next));
    if (a == b)
        return a;
    return static_cast<unsigned char>(float(b) * ratio + float(a) * (1.0f - ratio));
}

bool HasWhite(const CFixture* fixture)
{
    return fixture && fixture->profile && fixture->profile->hasWhite;
}

// The function-local static is built on first use, so it exists however early a manager is
// constructed. Each manager copies it, so a later SetProgramWriter does not reach existing
// managers.
CTrichroEffectManager::Writer& ProgramWriter()
{
    static CTrichroEffectManager::Writer write;
    return write;
}

} // namespace

CTrichroEffectManager::CTrichroEffectManager(CEffectGenerator* gen) : generator(gen), writer(ProgramWriter())
{
}

void CTrichroEffectManager::SetProgramWriter(const Writer& write)
{
    ProgramWriter() = write;
}

void CTrichroEffectManager::StartPlaying(bool reset)
{
    // A running player ignores even `reset`, which is why Recompute and Rescale stop it first.
    if (playing)
        return;
    const int count = generator->stepCount;
    // Orbena's editors also start again when the step after this one is gone.
    const bool nextGone = IsOrbena() && nextStep >= count;
    if (reset || curStep >= count || nextGone) {
        curStep = 0;
        timeInStep = 0;
        // With a single step, next equals current and the blend stays on that step.
        nextStep = count > 1 ? 1 : 0;
    }
    playing = true;
}

void CTrichroEffectManager::Recompute(bool reset)
{
    StopPlaying();
    generator->ComputeEffect();
    StartPlaying(reset);
}

void CTrichroEffectManager::Rescale()
{
    StopPlaying();
    generator->UpdateEffectIntensity();
    StartPlaying(false);
}

void CTrichroEffectManager::SetCurStep(int step, int time)
{
    PlacePlayStep(generator->stepCount, step, time, curStep, nextStep, timeInStep);
}

bool CTrichroEffectManager::Advance(int elapsed)
{
    const int count = generator->stepCount;
    if (!playing || count < 1)
        return false;
    timeInStep += elapsed;
    // Time beyond the step is dropped: with stepTime 40, 30 ms plus 25 ms starts the next step at
    // 0, not 15.
    if (timeInStep >= stepTime) {
        timeInStep = 0;
        curStep = (curStep + 1) % count;
        nextStep = (curStep + 1) % count;
        m_ratio = 0.0f;
    } else {
        m_ratio = float(timeInStep) / float(stepTime);
    }
    return true;
}

int CTrichroEffectManager::RecordCount() const
{
    return generator->colorFixtures.size();
}

const CColorEffectFixture* CTrichroEffectManager::Record(int index) const
{
    return generator->colorFixtures.value(index);
}

COBColor CTrichroEffectManager::RecordColor(const CColorEffectFixture* record) const
{
    const int count = generator->stepCount;
    // A step the tables do not reach yet (a recomputation pending) reads as dark.
    if (curStep >= count || nextStep >= count || record->outRed.size() < count || record->outGreen.size() < count
        || record->outBlue.size() < count)
        return COBColor(0, 0, 0, 0);
    // A missing or short white table only zeroes white; the other three channels still play.
    const unsigned char white = HasWhite(record->fixture) && record->outWhite.size() >= count
                                    ? Channel(record->outWhite, curStep, nextStep, m_ratio, fade)
                                    : 0;
    return COBColor(Channel(record->outRed, curStep, nextStep, m_ratio, fade),
                    Channel(record->outGreen, curStep, nextStep, m_ratio, fade),
                    Channel(record->outBlue, curStep, nextStep, m_ratio, fade), white);
}

void CTrichroEffectManager::WriteRecord(const CColorEffectFixture* record, const COBColor& color, bool write,
                                        bool selectedOnly) const
{
    CFixture* fixture = record->fixture;
    // An empty std::function throws when called, so a manager without a writer stops here.
    if (!write || !fixture || record->beam < 0 || !writer)
        return;
    if (selectedOnly && !fixture->selectedBeam.IsBeamSelected(record->beam))
        return;
    auto* effect = dynamic_cast<CColorEffect*>(generator->effect);
    if (!effect)
        return;
    writer(effect, fixture, record->beam, color);
}

void CTrichroEffectManager::OnTimer(bool write, int elapsed)
{
    // The position advances even when `write` is false; only the output is held back.
    if (!Advance(elapsed))
        return;
    const int count = RecordCount();
    for (int i = 0; i < count; ++i)
        if (const CColorEffectFixture* record = Record(i))
            WriteRecord(record, RecordColor(record), write, false);
}
