// The tick's fast paths (records written in words, cross-fades mixed in words through a
// profile plan) against the channel-by-channel rule: over a table of shows, every output
// universe of every tick must be what the plain rule gives. The shows mix ordinary
// scenes in several areas with highest- and latest-takes-precedence programs, cut and
// cross-faded steps with holds between them, 16-bit pan/tilt (some inverted), profiles
// too short or too wide for a plan, short records, fixtures crossing channel 511, raw
// channels, and the live dimmer and colour (switched on or off halfway). One show edits its
// patch and steps while it plays: fixtures moved, records pointed at other fixtures,
// reordered, added and deleted, their levels written in place and cut short, a program's
// activ channels switched: the tick's copies of the records and their activ marks must
// follow.

#include <gtest/gtest.h>

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "support/OrbenaShowKit.h"

namespace orbena {

namespace {

const int kUniverses = 3;

struct SLevelShow
{
    const char* name;
    unsigned seed;
    int areas;
    int programs;
    bool liveDimmer;    // the live board dims to 30
    bool liveColor;
    bool edits = false;     // the patch and the steps change while the show plays
};

const SLevelShow kShows[] = {
    {"one area, cuts and fades", 1, 1, 0, false, false},
    {"areas and programs", 2, 3, 6, false, false},
    {"programs only", 3, 1, 8, false, false},
    {"many areas", 4, 5, 4, false, false},
    {"live dimmer", 5, 3, 5, true, false},
    {"live colour", 6, 2, 5, false, true},
    {"live dimmer and colour", 7, 4, 6, true, true},
    {"patch and steps edited while playing", 8, 3, 5, false, false, true},
};

int Pick(std::mt19937& random, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(random);
}

// Edits made between two ticks, the same in both runs: at 100 every fifth fixture moves;
// at 130 one record per step is pointed at another fixture of its profile; at 160 each
// step's records are reversed and one is added; at 190 one is deleted; at 200 steps trade
// records; from 220 on levels and activ channels are written where they lie.
void EditWhilePlaying(CShow& show, const QList<CFixture*>& fixtures, int tick, std::mt19937& random)
{
    if (tick == 100)
        for (int i = 0; i < fixtures.size(); i += 5) {
            if (!fixtures.at(i)->profile)
                continue;
            fixtures.at(i)->address = Pick(random, 0, 440);
            fixtures.at(i)->universe = Pick(random, 0, kUniverses - 1);
        }
    const auto everyStep = [&](auto edit) {
        QList<CScene*> scenes = show.programs;
        for (const QList<CScene*>& area : show.areas)
            scenes += area;
        for (CScene* scene : scenes)
            for (CStep* step : scene->steps)
                if (!step->fixtLevels.isEmpty())
                    edit(scene, step);
    };
    if (tick == 130)
        everyStep([&](CScene*, CStep* step) {
            CFixtureLevels* record = step->fixtLevels.at(Pick(random, 0, step->fixtLevels.size() - 1));
            for (CFixture* other : fixtures)
                if (other != record->fixture && other->profile == record->fixture->profile) {
                    record->fixture = other;
                    break;
                }
        });
    if (tick == 160)
        everyStep([&](CScene* scene, CStep* step) {
            std::reverse(step->fixtLevels.begin(), step->fixtLevels.end());
            auto* record = new CFixtureLevels(fixtures.at(Pick(random, 0, fixtures.size() - 1)), scene, false, false);
            for (int c = 0; c < record->nbChannels; ++c)
                record->SetLevel(c, static_cast<unsigned char>(Pick(random, 0, 255)));
            step->fixtLevels.insert(Pick(random, 0, step->fixtLevels.size()), record);
        });
    if (tick == 190)
        everyStep([&](CScene*, CStep* step) {
            delete step->fixtLevels.takeAt(Pick(random, 0, step->fixtLevels.size() - 1));
        });
    // Two steps of a scene trade a record: neither list changes size, no record is made.
    if (tick == 200)
        everyStep([&](CScene* scene, CStep* step) {
            CStep* other = scene->steps.at((scene->steps.indexOf(step) + 1) % scene->steps.size());
            if (other != step && !other->fixtLevels.isEmpty())
                std::swap(step->fixtLevels[0], other->fixtLevels[other->fixtLevels.size() - 1]);
        });
    // Levels written in place, through an element and through the bytes; then a program's
    // activ channels switched off and on under its records; then records cut short.
    const auto someRecord = [&](CStep* step) {
        return step->fixtLevels.at(Pick(random, 0, step->fixtLevels.size() - 1));
    };
    if (tick == 220 || tick == 230)
        everyStep([&](CScene*, CStep* step) {
            CFixtureLevels* record = someRecord(step);
            if (record->levels.size() < 2)
                return;
            if (tick == 220)
                record->levels[1] = static_cast<unsigned char>(Pick(random, 0, 255));
            else
                std::memset(record->levels.data(), Pick(random, 0, 255), 2);
        });
    if (tick == 250 || tick == 270)
        everyStep([&](CScene* scene, CStep* step) {
            if (!scene->program)
                return;
            for (int k = 0; k < 3; ++k) {
                const CFixture* fixture = someRecord(step)->fixture;
                const int c = fixture->address + Pick(random, 0, 3);
                if (scene->HasChannel(fixture->universe, c))
                    scene->activChannels[fixture->universe][c] = tick == 250 ? 0 : 1;
            }
        });
    if (tick == 290)
        everyStep([&](CScene*, CStep* step) {
            CFixtureLevels* record = someRecord(step);
            record->levels.resize(record->levels.size() / 2);
        });
}

// The show of `spec`, started, ticked for 8 s; every output universe of every tick.
std::vector<QByteArray> Play(const SLevelShow& spec, bool plainRule)
{
    CFixtureLevels::plainRule = plainRule;
    std::mt19937 random(spec.seed);
    COrbenaTestShow t(kUniverses);
    CShow& show = t.show;
    show.nbSaAreas = spec.areas;
    while (show.areas.size() < spec.areas)
        show.CreateArea();
    show.liveOpts.live = true;
    show.liveOpts.dimmer = spec.liveDimmer ? 30 : 50;
    show.liveOpts.liveColor = spec.liveColor;
    show.liveOpts.color = COBColor(200, 40, 90, 10);

    // An 8-channel head with 16-bit pan and tilt, an RGBW bar, a 3-channel RGB (too short
    // for a plan) and a 70-channel one (too wide).
    QList<CFixtureProfile*> profiles;
    {
        auto* head = new CFixtureProfile();
        for (obChannelType type : {CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
            AddTestChannel(head->modes[0], type);
        AddTestChannel(head->modes[0], CHANNEL_PAN, {}, true);
        AddTestChannel(head->modes[0], CHANNEL_TILT, {}, true);
        head->Update();
        show.profiles.append(head);
        profiles.append(head);
    }
    profiles.append(t.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE, CHANNEL_DIMMER}));
    profiles.append(t.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}));
    {
        QList<obChannelType> wide;
        for (int i = 0; i < 70; ++i)
            wide.append(i % 5 == 0 ? CHANNEL_DIMMER : CHANNEL_GOBO_WHEEL);
        profiles.append(t.AddProfile(wide));
    }
    QList<CFixture*> fixtures;
    for (int i = 0; i < 60; ++i) {
        CFixtureProfile* profile = profiles.at(i % 7 == 6 ? 3 : i % 3);
        const int u = Pick(random, 0, kUniverses - 1);
        // Some cross channel 511, and fixtures overlap one another.
        const int a = i % 11 == 0 ? 512 - Pick(random, 1, 6) : Pick(random, 0, 440);
        const bool invert = i % 4 == 0;
        auto* fixture = new CFixture(a, u, i + 1, -1, QStringLiteral("F%1").arg(i), profile, invert, invert, 0);
        show.fixtArray.append(fixture);
        if (invert)
            show.invPanTiltFixtures.append(fixture);
        fixtures.append(fixture);
    }
    show.hasInvPanTilt = true;
    show.UpdateShow(true);
    for (int r = 0; r < 4; ++r)
        fixtures.append(show.GetVirtualFixture(Pick(random, 0, kUniverses - 1), Pick(random, 0, 511)));

    const int scenes = spec.areas + spec.programs;
    for (int s = 0; s < scenes; ++s) {
        const bool program = s >= spec.areas;
        CScene* scene = program ? show.AddProgram(show.programs.size(), QStringLiteral("P%1").arg(s))
                                : show.AddScene(s, 0, QStringLiteral("S%1").arg(s));
        scene->loops = 0;
        scene->htp = Pick(random, 0, 1) == 1;
        const int steps = Pick(random, 1, 3);
        for (int k = 0; k < steps; ++k) {
            auto* step = new CStep(scene, false);
            step->fade = Pick(random, 0, 2) == 0 ? 0 : Pick(random, 300, 2000);
            step->wait = Pick(random, 0, 800);
            for (int f = 0; f < 14; ++f) {
                CFixture* fixture = fixtures.at(Pick(random, 0, fixtures.size() - 1));
                auto* record = new CFixtureLevels(fixture, scene, false, false);
                // In a program the levels set are its activ channels: some records set
                // only a few, and some are shorter than their fixture.
                const int n = record->nbChannels;
                for (int c = 0; c < n; ++c)
                    if (!program || Pick(random, 0, 3) != 0)
                        record->SetLevel(c, static_cast<unsigned char>(Pick(random, 0, 255)));
                if (Pick(random, 0, 5) == 0)
                    record->levels.resize(size_t(Pick(random, 0, n)));
                step->fixtLevels.append(record);
            }
            scene->steps.append(step);
        }
        scene->UpdateLen();
    }

    for (int a = 0; a < spec.areas; ++a) {
        show.curScene = show.areas[a].first();
        show.StartPlaying(false, true);
    }
    for (CScene* program : show.programs) {
        show.curScene = program;
        show.StartPlaying(true, true);
    }
    // Playing only reads the records and the activ flags: were either counted as written,
    // every tick would copy the steps again.
    const auto generations = [&] {
        std::vector<std::uint64_t> g{RecordChanges()};
        for (const QList<CScene*>& area : show.areas)
            for (const CScene* scene : area)
                g.push_back(scene->activChannels.Generation());
        for (const CScene* program : show.programs)
            g.push_back(program->activChannels.Generation());
        return g;
    };
    const std::vector<std::uint64_t> before = generations();
    std::vector<QByteArray> frames;
    for (int tick = 0; tick < 320; ++tick) {
        // The live colour switched halfway: its channels jump, then fade again. Not where
        // the show is edited: the render's fast paths would be left for the rest.
        if (tick == 160 && !spec.edits)
            show.liveOpts.liveColor = !show.liveOpts.liveColor;
        if (spec.edits)
            EditWhilePlaying(show, fixtures, tick, random);
        show.OnTimer(25);
        show.WriteDmxLevels();
        QByteArray frame;
        for (int u = 0; u < kUniverses; ++u)
            frame.append(reinterpret_cast<const char*>(show.outDmxLevels[u]), 512);
        frames.push_back(frame);
    }
    if (!spec.edits)
        EXPECT_TRUE(generations() == before) << spec.name << ": playing wrote records or activ flags";
    CFixtureLevels::plainRule = false;
    return frames;
}

} // namespace

TEST(OrbenaLevelPaths, FastPathsGiveWhatThePlainRuleGives)
{
    for (const SLevelShow& spec : kShows) {
        const std::vector<QByteArray> plain = Play(spec, true);
        const std::vector<QByteArray> fast = Play(spec, false);
        ASSERT_EQ(fast.size(), plain.size());
        bool lit = false;
        for (size_t tick = 0; tick < plain.size(); ++tick) {
            lit = lit || plain[tick].count('\0') != plain[tick].size();
            if (fast[tick] == plain[tick])
                continue;
            int at = 0;
            while (fast[tick].at(at) == plain[tick].at(at))
                ++at;
            ADD_FAILURE() << spec.name << ": tick " << tick << ", universe " << at / 512 << " channel " << at % 512
                          << ": " << int(static_cast<unsigned char>(fast[tick].at(at))) << " where the plain rule gives "
                          << int(static_cast<unsigned char>(plain[tick].at(at)));
            break;
        }
        EXPECT_TRUE(lit) << spec.name << ": nothing reached the output";
    }
}

} // namespace orbena
