#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "support/FakeShowLinks.h"
#include "support/FixtureKit.h"
#include "support/SceneKit.h"
#include "playback/PlayScene.h"
#include "show/CustomChannel.h"
#include "show/Mask.h"
#include "show/Page.h"

// A tick whose scenes all hold takes the layer the last rendered tick wrote. Whatever
// changes between two ticks, the layers and the output must be those of a show that renders
// every tick: each case runs one scenario twice, once as it plays and once with the kept
// layer dropped before every tick, and compares them tick by tick.

namespace {
const int kChannels = CUniverseTable<unsigned char>::CHANNELS;

// Four scenes over four universes (the last one unused): overwrite holds on dimmers with a
// mask, highest-takes-precedence cross-fades over the same channels, a live-colour scene
// with a dimmer and a phased chase; a master over part of universe 0.
struct SKeepRig
{
    // One step: its times and the levels its records take in turn.
    struct SStepDef
    {
        int fade;
        int wait;
        QList<int> levels;
    };

    SKeepRig()
    {
        page = show().AddPage(QStringLiteral("Live"));
        dimmers = kit.Patch(6, 0, 0);
        ProfileBuilder builder;
        for (obChannelType type : {CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
            builder.Add(type);
        colour = builder.Sort();
        show().profiles.append(builder.profile.release());
        lamp = kit.Patch(colour, 1, 10);
        chase = {kit.Patch(2, 2, 0), kit.Patch(2, 2, 2), kit.Patch(2, 2, 4)};
        hidden = kit.Patch(3, 3, 0);
        std::fill(show().universeUsed.begin(), show().universeUsed.end(), 1);
        show().universeUsed[3] = 0;

        hold = AddScene({{0, 500, {200, 10, 0, 90, 5, 60}}, {0, 400, {20, 110, 250, 0, 5, 61}}}, {dimmers, hidden});
        mask = new CMask(QStringLiteral("M"));
        mask->levels.append({0, 20, 77});
        show().masks.append(mask);
        hold->masks.append(mask);
        fades = AddScene({{300, 600, {120, 40, 40, 0, 200, 1}}, {300, 600, {0, 220, 90, 10, 0, 2}}}, {dimmers});
        fades->priority = 0;
        live = AddScene({{0, 2000, {150, 100, 50, 25}}}, {lamp});
        live->dimmer = 75;
        live->liveColor = true;
        live->color = COBColor(255, 128, 0, 0);
        phased = AddScene({{0, 700, {10, 20}}, {0, 700, {100, 200}}, {0, 700, {255, 0}}}, chase);
        phased->phasing = 34;
        // Started after the cross-fades, over their channels by the higher level: the levels
        // a cross-fade starts from are the layer as it stands after the scene's own render.
        over = AddScene({{0, 350, {130, 60, 130, 60, 130, 60}}, {0, 450, {30, 160, 30, 160, 30, 160}}}, {dimmers});
        over->priority = 0;
        spare = AddScene({{0, 300, {9, 8, 7, 6, 5, 4}}}, {dimmers});
        spare->fadeInTime = 200;
        spare->fadeOutTime = 300;

        master = new CCustomChannel(CC_MASTER);
        master->value = 30;
        master->universes.append(0);
        master->addresses.append(QList<int>{0, 1, 2});
        show().customChannels.append(master);
        for (CScene* scene : {hold, fades, live, phased, over})
            page->StartPlaying(scene, -1, -1, false, false, false);
    }

    CShow& show() { return kit.show(); }

    // A scene whose steps hold `levels` (one list per fixture, cut to its channel count) of
    // each fixture, every level's channel active.
    CScene* AddScene(std::initializer_list<SStepDef> steps, const std::vector<CFixture*>& fixtures)
    {
        CScene* scene = page->AddScene(QStringLiteral("S%1").arg(page->scenes.size()), false);
        for (const SStepDef& def : steps) {
            auto* step = new CStep(scene, false, false);
            step->fadeTime = def.fade;
            step->waitTime = def.wait;
            int k = 0;
            for (CFixture* fixture : fixtures) {
                CRecordRef record = step->AddRecord(fixture);
                for (int i = 0; i < record->nbChannels; ++i)
                    record->SetLevel(i, static_cast<unsigned char>(def.levels.value((k + i) % def.levels.size())));
                k += record->nbChannels;
            }
            scene->steps.append(step);
        }
        scene->UpdateLen();
        return scene;
    }

    CSceneKit kit;
    CFakeShowLinks fake{kit.show()};
    CPage* page = nullptr;
    CFixture* dimmers = nullptr;
    CFixture* lamp = nullptr;
    CFixture* hidden = nullptr;
    std::vector<CFixture*> chase;
    CFixtureProfile* colour = nullptr;
    CMask* mask = nullptr;
    CCustomChannel* master = nullptr;
    CScene* hold = nullptr;
    CScene* fades = nullptr;
    CScene* live = nullptr;
    CScene* phased = nullptr;
    CScene* over = nullptr;
    CScene* spare = nullptr;
};

// What one tick left: the scene layer and the output of every universe.
using Frame = std::vector<unsigned char>;

Frame Capture(CShow& show)
{
    Frame frame;
    for (const CUniverseTable<unsigned char>* table : {&show.sceneLevels, &show.outputLevels})
        for (int u = 0; u < table->Count(); ++u)
            frame.insert(frame.end(), (*table)[u], (*table)[u] + kChannels);
    return frame;
}

using Change = std::function<void(SKeepRig&, int tick)>;

// The scenario with `change` made after each of the ticks in `at` (holds, fades and the
// ticks right after them), for 240 ticks of 25 ms: every tick's frame, and how many ticks
// took the kept layer.
std::vector<Frame> RunScenario(const Change& change, const std::vector<int>& at, bool keep, int& kept)
{
    SKeepRig rig;
    std::vector<Frame> frames;
    kept = 0;
    for (int tick = 0; tick < 240; ++tick) {
        if (!keep)
            rig.show().sceneLayerKeep.Invalidate();
        rig.show().OnTimer(25);
        kept += rig.show().sceneLayerKeep.Kept() ? 1 : 0;
        rig.show().WriteDmxLevels();
        frames.push_back(Capture(rig.show()));
        if (std::find(at.begin(), at.end(), tick) != at.end())
            change(rig, tick);
    }
    return frames;
}

unsigned char Byte(int tick)
{
    return static_cast<unsigned char>(tick * 37 + 11);
}
} // namespace

TEST(SceneLayerKeepTest, EveryChangeBetweenTicksReachesTheLayerAsAFreshRenderWrites)
{
    struct Case
    {
        const char* name;
        Change change;
    };
    const Case cases[] = {
        {"nothing", [](SKeepRig&, int) {}},
        {"an edited level", [](SKeepRig& r, int t) { r.hold->curStep->fixtLevels.first()->SetLevel(1, Byte(t)); }},
        {"a level written in the record's bytes",
         [](SKeepRig& r, int t) { r.hold->curStep->fixtLevels.first()->levels[3] = char(Byte(t)); }},
        {"a level of the live-colour scene",
         [](SKeepRig& r, int t) { r.live->curStep->fixtLevels.first()->SetLevel(0, Byte(t)); }},
        {"a level of another step of the phased scene",
         [](SKeepRig& r, int t) { r.phased->steps.at(2)->fixtLevels.at(1)->SetLevel(0, Byte(t)); }},
        {"the step's levels reset", [](SKeepRig& r, int) { r.hold->curStep->ResetDmxLevels(); }},
        {"a scene dimmer", [](SKeepRig& r, int t) { r.live->dimmer = 20 + t % 60; }},
        {"a dimmer on a plain scene", [](SKeepRig& r, int t) { r.hold->dimmer = 30 + t % 40; }},
        {"a master", [](SKeepRig& r, int t) { r.master->value = t % 100; }},
        {"the live colour", [](SKeepRig& r, int t) { r.live->color = COBColor(Byte(t), 3, Byte(t + 1), 0); }},
        {"live colour off and on", [](SKeepRig& r, int) { r.live->liveColor = !r.live->liveColor; }},
        {"blackout", [](SKeepRig& r, int) { r.hold->blackout = !r.hold->blackout; }},
        {"beam on", [](SKeepRig& r, int) { r.live->beamOn = !r.live->beamOn; }},
        {"a patched address", [](SKeepRig& r, int t) { r.dimmers->address = 30 + t % 7; }},
        {"a fixture moved to another universe", [](SKeepRig& r, int t) { r.lamp->universe = t % 2 == 0 ? 0 : 1; }},
        {"a profile's channels",
         [](SKeepRig& r, int t) {
             r.colour->GetCurrentMode()->channels.at(1)->type = t % 2 == 0 ? CHANNEL_DIMMER : CHANNEL_RED;
             r.colour->InitChannels();
         }},
        {"a scene stopped", [](SKeepRig& r, int) { r.page->StopPlaying(r.hold, false, false, false, false, true); }},
        {"a scene faded in and out",
         [](SKeepRig& r, int) {
             if (r.page->GetPlayingScene(r.spare))
                 r.page->StopPlaying(r.spare, false, false, false, true, true);
             else
                 r.page->StartPlaying(r.spare, -1, -1, false, false, false);
         }},
        {"a step change", [](SKeepRig& r, int) { r.hold->UpdateCurStep(); }},
        {"an active channel", [](SKeepRig& r, int t) { r.hold->SetActivChannel(0, 4, t % 2 != 0); }},
        {"a mask level", [](SKeepRig& r, int t) { r.mask->levels.first().level = Byte(t); }},
        {"a mask added", [](SKeepRig& r, int t) { r.mask->levels.append({0, 21 + t % 5, Byte(t)}); }},
        {"phasing", [](SKeepRig& r, int t) { r.phased->phasing = t % 3 * 30; }},
        {"the phased scene's steps reordered", [](SKeepRig& r, int) {
             if (r.phased->steps.size() > 2)
                 r.phased->steps.move(0, r.phased->steps.size() - 1);
         }},
        {"priority", [](SKeepRig& r, int) { r.hold->priority = 1 - r.hold->priority; }},
        {"speed", [](SKeepRig& r, int t) { r.hold->speed = t % 2 == 0 ? 100 : 10; }},
        {"pause", [](SKeepRig& r, int) { r.hold->pause = !r.hold->pause; }},
        {"the scene layer written in a used universe", [](SKeepRig& r, int t) { r.show().sceneLevels[0][1] = Byte(t); }},
        {"the scene layer written in an unused universe",
         [](SKeepRig& r, int t) { r.show().sceneLevels[3][t % 3 * 50] = Byte(t); }},
        {"a universe taken out of use and back", [](SKeepRig& r, int t) {
             // Out of use, what was written into it stays; back in use, the tick clears it.
             std::vector<unsigned char>& used = r.show().universeUsed;
             for (int u : {2, 3}) {
                 if (used[size_t(u)])
                     r.show().sceneLevels[u][200] = Byte(t);
                 used[size_t(u)] = !used[size_t(u)];
             }
         }},
        {"a record added to the held step", [](SKeepRig& r, int t) {
             r.hold->curStep->AddRecord(r.chase[size_t(t % 3)])->SetLevel(0, Byte(t));
         }},
        {"a record taken out of the held step", [](SKeepRig& r, int) {
             if (r.hold->curStep->RecordCount() > 1)
                 r.hold->curStep->RemoveRecord(0);
         }},
        {"the held step's wait", [](SKeepRig& r, int t) { r.hold->curStep->waitTime = 100 + t * 13 % 700; }},
        {"a jump to the next step", [](SKeepRig& r, int) { r.hold->JumpToNextStep(); }},
        {"a mask taken off and put back", [](SKeepRig& r, int) {
             if (r.hold->masks.isEmpty())
                 r.hold->masks.append(r.mask);
             else
                 r.hold->masks.clear();
         }},
        {"the edited scene", [](SKeepRig& r, int) {
             r.show().editScene = r.show().editScene ? nullptr : r.hold;
         }},
    };
    // Ticks in holds of every scene, inside the cross-fades and at their ends.
    const std::vector<int> at = {5, 13, 21, 30, 37, 44, 47, 60, 75, 88, 101, 118, 140, 151, 170, 195, 212};
    for (const Case& c : cases) {
        int keptFresh = 0;
        int kept = 0;
        const std::vector<Frame> fresh = RunScenario(c.change, at, false, keptFresh);
        const std::vector<Frame> played = RunScenario(c.change, at, true, kept);
        ASSERT_EQ(keptFresh, 0) << c.name;
        ASSERT_EQ(played.size(), fresh.size()) << c.name;
        int differs = -1;   // the first tick whose frame is not the fresh render's
        for (size_t tick = 0; tick < fresh.size() && differs < 0; ++tick)
            if (played[tick] != fresh[tick])
                differs = int(tick);
        EXPECT_EQ(differs, -1) << c.name;
        // Holds took the kept layer: the comparison tested something.
        EXPECT_GT(kept, 20) << c.name;
    }
}
