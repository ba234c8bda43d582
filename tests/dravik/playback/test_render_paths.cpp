// The tick's fast paths against plain references, on randomised shows: every step render
// (whole records, plain records, whole live records, live records, the record writer) must
// put out what the record writer puts out record by record, and every fade blend (word
// blocks, planned modes, mode channels, raw channels, empty steps, masks) what a plain
// per-channel fade puts out. A failure names the seed; OB_RENDER_SEED=<seed> runs that
// show alone.

#include <gtest/gtest.h>

#include <QByteArray>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBMode.h"
#include "playback/FixtureLevels.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Mask.h"
#include "show/Page.h"
#include "support/ProgrammerKit.h"
#include "support/SceneKit.h"

namespace {

const int kUniverses = 3;
const int kChannels = 512;

using CRandom = std::mt19937;

int Pick(CRandom& random, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(random);
}
bool Chance(CRandom& random, int percent)
{
    return Pick(random, 0, 99) < percent;
}

// A profile of random channels: with or without a dimmer, RGB, RGBW, CMY or HSV colour
// groups (one or two beams), 16-bit colours, other channels, sometimes wider than 64.
CFixtureProfile* RandomProfile(CShow& show, CRandom& random, int n)
{
    const int beams = Pick(random, 1, 2);
    const int kind = Pick(random, 0, 4);
    const bool fine = Chance(random, 25);
    const bool wide = Chance(random, 15);
    const bool dimmer = Chance(random, 60);
    return AddBuiltProfile(show, QStringLiteral("random%1.dpf").arg(n), beams, [&](COBMode* mode) {
        if (dimmer)
            AddTestChannel(mode, CHANNEL_DIMMER);
        for (int b = 0; b < beams; ++b) {
            const QList<int> beam = beams > 1 ? QList<int>{b} : QList<int>{};
            switch (kind) {
            case 0:     // no colour at all
                break;
            case 1:
            case 2:
                for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
                    AddTestChannel(mode, type, beam, fine);
                if (kind == 2)
                    AddTestChannel(mode, CHANNEL_WHITE, beam);
                break;
            case 3:
                for (obChannelType type : {CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW})
                    AddTestChannel(mode, type, beam, fine);
                break;
            default:
                for (obChannelType type : {CHANNEL_HUE, CHANNEL_SATURATION, CHANNEL_VALUE})
                    AddTestChannel(mode, type, beam);
                break;
            }
        }
        if (Chance(random, 40))
            AddTestChannel(mode, CHANNEL_PAN, {}, Chance(random, 50));
        if (Chance(random, 40))
            AddTestChannel(mode, CHANNEL_SHUTTER);
        const int extra = wide ? Pick(random, 50, 70) : Pick(random, 0, 3);
        for (int i = 0; i < extra; ++i)
            AddTestChannel(mode, i % 2 ? CHANNEL_GOBO_WHEEL : CHANNEL_FOCUS);
    });
}

// A randomised show: fixtures of a few profiles (some at the ends of universes, some raw
// channels), one scene of a few steps over them with random active and snapped channels,
// masks and live options.
struct SRandomShow {
    explicit SRandomShow(unsigned seed) : random(seed)
    {
        CShow& s = kit.show();
        std::vector<CFixtureProfile*> profiles;
        for (int p = Pick(random, 1, 4); p > 0; --p)
            profiles.push_back(RandomProfile(s, random, int(profiles.size())));
        for (int u = 0; u < kUniverses; ++u) {
            int address = Pick(random, 0, 8);
            while (address < kChannels) {
                if (Chance(random, 12)) {
                    fixtures.push_back(s.GetVirtualFixture(u, address));
                    address += Pick(random, 1, 4);
                    continue;
                }
                CFixtureProfile* profile = profiles[size_t(Pick(random, 0, int(profiles.size()) - 1))];
                const int width = profile->GetNbChannels();
                // Now and then one that ends at the universe's end, or runs past it.
                int at = address;
                if (address + width > kChannels)
                    at = Chance(random, 50) ? kChannels - width : address;
                if (at < 0)
                    break;
                fixtures.push_back(kit.Patch(profile, u, at));
                address = at + width + Pick(random, 0, 6);
            }
        }
        for (CFixture* fixture : fixtures)
            if (fixture && fixture->profile)
                fixture->selectedBeam.SelectAll();
        scene = std::make_unique<CScene>(QStringLiteral("random"));
        for (int k = Pick(random, 1, 4); k > 0; --k) {
            auto* step = new CStep(scene.get(), false, false);
            for (CFixture* fixture : fixtures) {
                if (!fixture || Chance(random, 10))
                    continue;
                CRecordRef record = step->AddRecord(fixture);
                // Some records shorter than their fixture (an edited profile).
                if (fixture->profile && Chance(random, 5))
                    step->ResizeRecord(record->index(), Pick(random, 0, CFixtureLevels::ChannelCount(fixture)));
            }
            scene->steps.append(step);
        }
        // Some records made with another profile than their fixture's has now.
        if (profiles.size() > 1 && Chance(random, 30)) {
            CFixture* moved = nullptr;
            for (CFixture* fixture : fixtures)
                if (fixture && fixture->profile && (!moved || Chance(random, 20)))
                    moved = fixture;
            if (moved && moved->address + profiles[0]->GetNbChannels() <= kChannels)
                moved->profile = profiles[0];
        }
        for (int m = Pick(random, 0, 2); m > 0; --m) {
            auto* mask = new CMask();
            for (int i = Pick(random, 1, 6); i > 0; --i)
                mask->levels.append(
                    {Pick(random, 0, kUniverses - 1), Pick(random, 0, kChannels - 1), (unsigned char)Pick(random, 0, 255)});
            masks.emplace_back(mask);
            scene->masks.append(mask);
        }
    }

    // New levels, flags and live options: one tick's worth of change.
    void Shuffle()
    {
        CScene& sc = *scene;
        for (CStep* step : sc.steps)
            for (int r = 0; r < step->RecordCount(); ++r)
                for (int i = 0; i < step->Slot(r).size; ++i)
                    step->Bytes(r)[i] = static_cast<unsigned char>(Pick(random, 0, 255));
        const int activeShare = Pick(random, 0, 1) == 0 ? 100 : Pick(random, 40, 95);
        for (int u = 0; u < kUniverses; ++u)
            for (int a = 0; a < kChannels; ++a)
                sc.SetActivChannel(u, a, Chance(random, activeShare));
        sc.priority = Pick(random, 0, 1);
        const int dimmers[] = {50, 50, 0, 10, 30, 49, 51, 75, 100};
        sc.dimmer = dimmers[Pick(random, 0, 8)];
        sc.liveColor = Chance(random, 30);
        sc.color = COBColor((unsigned char)Pick(random, 0, 255), (unsigned char)Pick(random, 0, 255),
                            (unsigned char)Pick(random, 0, 255), (unsigned char)Pick(random, 0, 255));
        sc.blackout = Chance(random, 8);
        sc.beamOn = !sc.blackout && Chance(random, 8);
        sc.phasing = Chance(random, 15) ? Pick(random, 1, 100) : 0;
        // Mostly no snap flag, as when no live option was on; else a few in some universes.
        snaps.assign(size_t(kUniverses * kChannels), 0);
        if (Chance(random, 40))
            for (int u = 0; u < kUniverses; ++u)
                if (Chance(random, 50))
                    for (int a = 0; a < kChannels; ++a)
                        snaps[size_t(u * kChannels + a)] = Chance(random, 3);
        for (std::vector<unsigned char>* layer : {&before, &page, &from})
            RandomLevels(*layer);
    }
    void RandomLevels(std::vector<unsigned char>& layer)
    {
        layer.resize(size_t(kUniverses * kChannels));
        for (unsigned char& level : layer)
            level = static_cast<unsigned char>(Pick(random, 0, 255));
    }
    // The scene's snap flags as the shuffle left them.
    void ResetSnaps()
    {
        for (int u = 0; u < kUniverses; ++u)
            for (int a = 0; a < kChannels; ++a)
                scene->snapChannels.Set(u, a, snaps[size_t(u * kChannels + a)]);
    }
    std::vector<unsigned char> Snaps() const
    {
        std::vector<unsigned char> flags;
        for (int u = 0; u < kUniverses; ++u)
            for (int a = 0; a < kChannels; ++a)
                flags.push_back(scene->snapChannels[u][a] ? 1 : 0);
        return flags;
    }

    CRandom random;
    CSceneKit kit{kUniverses};
    std::vector<CFixture*> fixtures;
    std::unique_ptr<CScene> scene;
    std::vector<std::unique_ptr<CMask>> masks;
    std::vector<unsigned char> snaps, before, page, from;
};

// Universe rows over a flat copy of levels.
struct SRows {
    explicit SRows(std::vector<unsigned char> levels) : bytes(std::move(levels))
    {
        for (int u = 0; u < kUniverses; ++u)
            rows[u] = bytes.data() + u * kChannels;
    }
    std::vector<unsigned char> bytes;
    unsigned char* rows[kUniverses];
};

// The reference render: the record writer on every record in turn (the step i x shift
// places back with phasing), then the masks.
void ReferenceRender(CStep& step, unsigned char** universes, bool live)
{
    CScene* scene = step.scene;
    const int count = scene->steps.size();
    const int current = std::max(scene->steps.indexOf(&step), 0);
    const int shift = live && scene->phasing > 0 ? scene->phasing * count / 100 : 0;
    for (int i = 0; i < step.RecordCount(); ++i) {
        int index = (current - i * shift) % count;
        if (index < 0)
            index += count;
        // Read as a const step: the reference writes no level.
        const CStep* source = live && scene->phasing > 0 ? scene->steps.at(index) : &step;
        if (i < source->RecordCount())
            CFixtureLevels::WriteDmxLevels(source->Slot(i), source->Bytes(i), scene, universes, live);
    }
    for (const CMask* mask : scene->masks)
        for (const channelLevel& c : mask->levels)
            universes[c.universe][c.address] = c.level;
}

int Mix(int target, int from, float ratio)
{
    return target == from ? target : static_cast<int>(float(target) * ratio + (1.0f - ratio) * float(from));
}

// The reference fade: every channel of each record's fixture, in its profile's current
// mode, by the plain rule (a snapped channel jumps, an active one fades by priority, a
// 16-bit pair as one value by its coarse channel's flags), then the masks.
void ReferenceFade(const CScene& scene, const CStep* step, const std::vector<unsigned char>& page, float ratio,
                   const std::vector<unsigned char>& from, std::vector<unsigned char>& to)
{
    const bool highest = scene.priority == 0;
    auto put = [highest](unsigned char& out, int v) {
        out = highest ? std::max<unsigned char>(out, static_cast<unsigned char>(v)) : static_cast<unsigned char>(v);
    };
    auto at = [](int u, int a) { return size_t(u * kChannels + a); };
    auto channel = [&](int u, int a) {
        if (scene.snapChannels[u][a])
            to[at(u, a)] = page[at(u, a)];
        else if (scene.activChannels[u][a])
            put(to[at(u, a)], Mix(page[at(u, a)], from[at(u, a)], ratio));
    };
    if (!step || step->RecordCount() == 0) {
        for (int u = 0; u < kUniverses; ++u)
            for (int a = 0; a < kChannels; ++a) {
                if (scene.snapChannels[u][a])
                    to[at(u, a)] = page[at(u, a)];
                else if (scene.activChannels[u][a] && from[at(u, a)] != 0)
                    put(to[at(u, a)], static_cast<int>((1.0f - ratio) * float(from[at(u, a)])));
            }
    } else {
        for (int r = 0; r < step->RecordCount(); ++r) {
            const CFixture* fixture = step->Slot(r).fixture;
            if (!fixture)
                continue;
            const int u = fixture->universe;
            if (u < 0 || u >= kUniverses)
                continue;
            if (!fixture->profile) {
                if (fixture->address >= 0 && fixture->address < kChannels)
                    channel(u, fixture->address);
                continue;
            }
            const COBMode* mode = fixture->profile->GetCurrentMode();
            for (int i = 0; mode && i < mode->channels.size(); ++i) {
                const COBChannel* c = mode->channels.at(i);
                const int a = fixture->address + i;
                if (a < 0 || a >= kChannels || (c->lsb && c->partner))
                    continue;
                const COBChannel* fine = c->GetFineChannel();
                const int f = fine ? fixture->address + fine->index : -1;
                if (f < 0 || f >= kChannels) {
                    channel(u, a);
                } else if (scene.snapChannels[u][a]) {
                    to[at(u, a)] = page[at(u, a)];
                    to[at(u, f)] = page[at(u, f)];
                } else if (scene.activChannels[u][a]) {
                    const int target = page[at(u, a)] * 256 + page[at(u, f)];
                    const int start = from[at(u, a)] * 256 + from[at(u, f)];
                    const int v = Mix(target, start, ratio);
                    put(to[at(u, a)], v / 256);
                    put(to[at(u, f)], v % 256);
                }
            }
        }
    }
    for (const CMask* mask : scene.masks)
        for (const channelLevel& c : mask->levels) {
            if (scene.snapChannels[c.universe][c.address])
                to[at(c.universe, c.address)] = page[at(c.universe, c.address)];
            else
                put(to[at(c.universe, c.address)], Mix(c.level, from[at(c.universe, c.address)], ratio));
        }
}

// The first differing byte, as "universe.address: fast vs reference", or empty.
std::string FirstDifference(const std::vector<unsigned char>& fast, const std::vector<unsigned char>& reference)
{
    for (size_t i = 0; i < fast.size(); ++i)
        if (fast[i] != reference[i])
            return std::to_string(i / kChannels) + "." + std::to_string(i % kChannels) + ": " +
                   std::to_string(fast[i]) + " vs " + std::to_string(reference[i]);
    return std::string();
}

// The step rendered over the show's levels by the tick's paths and by the reference, from the
// same snap flags: where the levels first differ, or "snap flags" where only those do; empty
// when they agree.
std::string RenderDifference(SRandomShow& show, CStep& step, bool live)
{
    show.ResetSnaps();
    SRows fast(show.before);
    step.WriteDmxLevels(fast.rows, live);
    const std::vector<unsigned char> fastSnaps = show.Snaps();

    show.ResetSnaps();
    SRows reference(show.before);
    ReferenceRender(step, reference.rows, live);
    const std::string difference = FirstDifference(fast.bytes, reference.bytes);
    if (!difference.empty())
        return difference;
    return fastSnaps == show.Snaps() ? std::string() : std::string("snap flags");
}

std::vector<unsigned> Seeds()
{
    if (const char* given = std::getenv("OB_RENDER_SEED"))
        return {unsigned(std::strtoul(given, nullptr, 10))};
    std::vector<unsigned> seeds;
    for (unsigned s = 1; s <= 100; ++s)
        seeds.push_back(s * 7919u);
    return seeds;
}

}  // namespace

TEST(RenderPaths, EveryStepRenderPutsOutWhatTheRecordWriterDoes)
{
    for (unsigned seed : Seeds()) {
        SRandomShow show(seed);
        for (int tick = 0; tick < 12; ++tick) {
            show.Shuffle();
            const bool live = tick % 4 != 3;
            CStep* step = show.scene->steps.at(Pick(show.random, 0, show.scene->steps.size() - 1));

            const std::string difference = RenderDifference(show, *step, live);
            ASSERT_TRUE(difference.empty()) << "seed " << seed << " tick " << tick << " at " << difference;
        }
    }
}

// A step keeps its records' levels as a dimmer and live colour leave them from one render to
// the next: rendered again after any one thing those levels come from changed, it must put
// out what the record writer puts out now.
TEST(RenderPaths, AStepRenderedAgainAfterOneChangePutsOutWhatTheRecordWriterDoes)
{
    struct SChange
    {
        const char* name;
        std::function<void(SRandomShow&, CStep&)> apply;
    };
    const auto anyFixture = [](SRandomShow& show) -> CFixture* {
        std::vector<CFixture*> patched;
        for (CFixture* fixture : show.fixtures)
            if (fixture && fixture->profile)
                patched.push_back(fixture);
        return patched.empty() ? nullptr : patched[size_t(Pick(show.random, 0, int(patched.size()) - 1))];
    };
    const SChange changes[] = {
        {"nothing", [](SRandomShow&, CStep&) {}},
        {"the dimmer", [](SRandomShow& show, CStep&) { show.scene->dimmer = show.scene->dimmer == 75 ? 20 : 75; }},
        {"live colour", [](SRandomShow& show, CStep&) { show.scene->liveColor = !show.scene->liveColor; }},
        {"the colour",
         [](SRandomShow& show, CStep&) {
             show.scene->color = COBColor((unsigned char)Pick(show.random, 0, 255), 7, (unsigned char)Pick(show.random, 0, 255), 9);
         }},
        {"a level",
         [](SRandomShow& show, CStep& step) {
             if (step.RecordCount() > 0)
                 step.fixtLevels.at(Pick(show.random, 0, step.RecordCount() - 1))
                     ->SetLevel(0, (unsigned char)Pick(show.random, 0, 255));
         }},
        {"a fixture's address",
         [&anyFixture](SRandomShow& show, CStep&) {
             if (CFixture* fixture = anyFixture(show))
                 fixture->address = Pick(show.random, 0, kChannels - fixture->profile->GetNbChannels());
         }},
        {"a profile's channels",
         [&anyFixture](SRandomShow& show, CStep&) {
             if (CFixture* fixture = anyFixture(show)) {
                 COBChannel* first = fixture->profile->GetCurrentMode()->channels.first();
                 first->type = first->type == CHANNEL_DIMMER ? CHANNEL_RED : CHANNEL_DIMMER;
                 fixture->profile->InitChannels();
             }
         }},
        {"the active flags",
         [](SRandomShow& show, CStep&) {
             for (int i = 0; i < 40; ++i)
                 show.scene->SetActivChannel(Pick(show.random, 0, kUniverses - 1), Pick(show.random, 0, kChannels - 1),
                                             Chance(show.random, 50));
         }},
        {"the priority", [](SRandomShow& show, CStep&) { show.scene->priority = 1 - show.scene->priority; }},
    };
    std::vector<unsigned> seeds = Seeds();
    seeds.resize(std::min<size_t>(seeds.size(), 40));
    for (unsigned seed : seeds) {
        SRandomShow show(seed);
        show.Shuffle();
        show.scene->dimmer = 75;
        show.scene->blackout = show.scene->beamOn = false;
        show.scene->phasing = 0;
        CStep* step = show.scene->steps.first();
        for (const SChange& change : changes) {
            show.ResetSnaps();
            SRows first(show.before);
            step->WriteDmxLevels(first.rows, true);
            change.apply(show, *step);

            const std::string difference = RenderDifference(show, *step, true);
            ASSERT_TRUE(difference.empty()) << "seed " << seed << ", " << change.name << " at " << difference;
        }
    }
}

TEST(RenderPaths, EveryFadeBlendPutsOutWhatThePlainFadeDoes)
{
    for (unsigned seed : Seeds()) {
        SRandomShow show(seed);
        CPage* page = show.kit.show().pages.first();
        for (int tick = 0; tick < 12; ++tick) {
            show.Shuffle();
            show.ResetSnaps();
            CStep* step = tick % 6 == 5 ? nullptr : show.scene->steps.at(Pick(show.random, 0, show.scene->steps.size() - 1));
            const float ratios[] = {0.0f, 1.0f, 0.5f, 0.37f, 0.999f};
            const float ratio = tick < 5 ? ratios[tick] : float(Pick(show.random, 0, 1000)) / 1000.0f;
            for (int u = 0; u < kUniverses; ++u)
                std::copy_n(show.page.data() + u * kChannels, kChannels, page->pageLevels[u]);

            SRows from(show.from);
            SRows fast(show.before);
            page->WriteFadingDmxLevels(show.scene.get(), step, ratio, from.rows, fast.rows);

            std::vector<unsigned char> reference = show.before;
            ReferenceFade(*show.scene, step, show.page, ratio, show.from, reference);

            const std::string difference = FirstDifference(fast.bytes, reference);
            ASSERT_TRUE(difference.empty()) << "seed " << seed << " tick " << tick << " ratio " << ratio << " at "
                                            << difference;
        }
    }
}
