/*
 * Keeps the levels a playing scene fades from and does the time arithmetic of its fades. The
 * constructor sizes the rows, memorises the current levels and prepares the plans of the steps.
 * MemDmxLevels later replaces the rows, which raises their write count and so makes PackedStart
 * pack again on its next call.
 */
#include "playback/PlayScene.h"

#include <algorithm>

#include "fixtures/PatchValue.h"
#include "playback/LivePlans.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Show.h"

// With 25 ms, speed 75 gives 25 + 180 = 205 and speed 25 gives 25 * 52 / 100 = 13. The part added
// above 50 is per call, whatever `elapsed` is.
int GetSpeedTime(int elapsed, int speed)
{
    if (speed > 50)
        return elapsed + (speed - 50) * 360 / 50;
    if (speed < 50)
        return elapsed * (speed * 95 / 50 + 5) / 100;
    return elapsed;
}

float GetFadeRatio(int time, int duration)
{
    if (duration <= 0)
        return 1.0f;
    return std::clamp(float(time) / float(duration), 0.0f, 1.0f);
}

CPlayScene::CPlayScene(CPage* playPage, CScene* playScene) : page(playPage), scene(playScene)
{
    memLevels.Allocate(scene ? scene->nbUniverses : 0);
    MemDmxLevels();
    // Each step's render plan is made now, with the scene's other memory, rather than on
    // the tick that first renders the step: a playing scene's ticks allocate nothing.
    // So is the room for the levels a scene with a dimmer or live colour keeps.
    if (scene) {
        const bool live = CLivePlans::Apply(*scene, true);
        size_t block = 0;
        for (CStep* step : qAsConst(scene->steps)) {
            step->Plan(scene->activChannels);
            if (live)
                step->ReserveLiveBake();
            // Room for the largest block lets PackedStart refill `m_packed` for any of these steps
            // without allocating.
            block = std::max(block, size_t(step->BlockSize()));
        }
        m_packed.reserve(block);
    }
}

void CPlayScene::MemDmxLevels()
{
    if (!pShow)
        return;
    CUniverseTable<unsigned char>& source =
        scene && scene == pShow->editScene ? pShow->editLevels : pShow->sceneLevels;
    // Rows beyond the smaller count keep their previous levels.
    const int universes = std::min(memLevels.Count(), source.Count());
    for (int u = 0; u < universes; ++u)
        std::copy_n(source[u], CUniverseTable<unsigned char>::CHANNELS, memLevels[u]);
}

void CPlayScene::MemDmxLevels(unsigned char** levels)
{
    if (!levels)
        return;
    for (int u = 0; u < memLevels.Count(); ++u)
        if (levels[u])
            std::copy_n(levels[u], CUniverseTable<unsigned char>::CHANNELS, memLevels[u]);
}

// The returned bytes hold until a call with another key repacks the shared buffer.
const unsigned char* CPlayScene::PackedStart(const CStep& step)
{
    const CStepPlan& plan = step.Plan();
    SPackKey key;
    key.step = &step;
    key.plan = &plan;
    key.patch = PatchGeneration();
    key.levels = StepLevelsGeneration();
    key.writes = memLevels.Writes();
    if (key == m_packKey)
        return m_packed.data();
    m_packKey = key;
    m_packed.assign(size_t(step.BlockSize()), 0);
    // Read through a const view: a read counts as no write.
    const CMemorisedLevels& levels = memLevels;
    const int universes = levels.Count();
    const SRenderSlot* records = plan.Records();
    for (int r = 0; r < plan.RecordCount(); ++r) {
        const SRenderSlot& record = records[r];
        // Skipped records keep the zeros from assign. Otherwise address 100, count 4, offset 12
        // copies row bytes 100 to 103 into 12 to 15.
        if ((record.flags & (CStepPlan::NO_FIXTURE | CStepPlan::UNPLANNED | CStepPlan::NOT_PLAIN | CStepPlan::EMPTY)) ||
            record.address < 0 || record.universe < 0 || record.universe >= universes ||
            record.offset + record.count > step.BlockSize())
            continue;
        std::copy_n(levels[record.universe] + record.address, record.count, m_packed.data() + record.offset);
    }
    return m_packed.data();
}
