/*
 * Checks how a curve effect fills, edits and walks its entries, which are stored as parallel
 * lists: one index means the same entry in the parameters, active flags, channel types, channel
 * numbers and samples. The update tests build a profile, let the effect list its channels and
 * compare the type and number pairs with literal tables. The remaining tests fill the lists by
 * hand or through a profile, then add, remove, edit or visit entries. Per-fixture records form an
 * optional further list, so an effect without them is also valid.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "effects/CurveEffect.h"
#include "effects/EffectFixture.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "support/FixtureKit.h"

namespace {

using Entry = std::pair<int, int>;  // channel type, number

// Zips the two lists into pairs so that one comparison covers both content and order. The loop is
// bounded by the types alone, so the numbers must be at least as many.
QList<Entry> Entries(const CCurveEffect& curve)
{
    QList<Entry> entries;
    for (int i = 0; i < curve.channelTypes.size(); ++i)
        entries.append({curve.channelTypes[i], curve.channelNumbers[i]});
    return entries;
}

// Takes the parameter count as the reference length for the other lists. The fixture records may
// be absent altogether, but once present they need one list per entry.
void ExpectParallel(const CCurveEffect& curve)
{
    const int n = curve.params.size();
    EXPECT_EQ(curve.activeChannels.size(), n);
    EXPECT_EQ(curve.channelTypes.size(), n);
    EXPECT_EQ(curve.channelNumbers.size(), n);
    EXPECT_EQ(curve.samples.size(), n);
    EXPECT_TRUE(curve.effectFixtures.isEmpty() || curve.effectFixtures.size() == n);
}

} // namespace

// Numbers count up per channel type across the whole listing, not per pass. A single red channel
// therefore appears as 25/0 in the colour pass and as 25/1 when all channels are listed again.
TEST(CurveEffectUpdate, ListsTheProfilesChannelsInItsNumbering)
{
    const struct {
        const char* what;
        std::function<void(ProfileBuilder&)> build;
        QList<Entry> expected;
        QList<bool> fine;
    } cases[] = {
        {"one dimmer", [](ProfileBuilder& b) { b.Add(CHANNEL_DIMMER); }, {{7, 0}}, {false}},
        {"grouped RGB: the colour pass, then every channel again",
         [](ProfileBuilder& b) {
             b.Add(CHANNEL_RED);
             b.Add(CHANNEL_GREEN);
             b.Add(CHANNEL_BLUE);
         },
         {{25, 0}, {26, 0}, {27, 0}, {25, 1}, {26, 1}, {27, 1}},
         {false, false, false, false, false, false}},
        {"16-bit pan without tilt: its fine byte is not listed",
         [](ProfileBuilder& b) { b.Add(CHANNEL_PAN, {}, true); }, {{1, 0}}, {true}},
        {"two RGBW beams and a 16-bit pan/tilt: components across the beams, whites last",
         [](ProfileBuilder& b) {
             // Gives 21 entries: 8 colour components taken across both beams, one pan and one
             // tilt, then all 11 channels in profile order. The last pass continues the counts, so
             // the first beam's red is 25/2 and the second's 25/3.
             b.SetBeams({{0, 0}, {1, 0}});
             b.Add(CHANNEL_DIMMER);
             for (int beam = 0; beam < 2; ++beam) {
                 b.Add(CHANNEL_RED, {beam});
                 b.Add(CHANNEL_GREEN, {beam});
                 b.Add(CHANNEL_BLUE, {beam});
                 b.Add(CHANNEL_WHITE, {beam});
             }
             b.Add(CHANNEL_PAN, {}, true);
             b.Add(CHANNEL_TILT, {}, true);
         },
         {{25, 0}, {25, 1}, {26, 0}, {26, 1}, {27, 0}, {27, 1}, {31, 0}, {31, 1},
          {1, 0}, {2, 0},
          {7, 0}, {25, 2}, {26, 2}, {27, 2}, {31, 2}, {25, 3}, {26, 3}, {27, 3}, {31, 3}, {1, 1}, {2, 1}},
         {false, false, false, false, false, false, false, false, true, true,
          false, false, false, false, false, false, false, false, false, true, true}},
        {"two pans and two tilts: every pan of the groups before their tilts",
         [](ProfileBuilder& b) {
             // The group pass uses up numbers 0 and 1 of both types, so the pass in profile order
             // starts with 1/2 and 2/2.
             b.Add(CHANNEL_PAN);
             b.Add(CHANNEL_TILT);
             b.Add(CHANNEL_PAN);
             b.Add(CHANNEL_TILT);
         },
         {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}},
         {false, false, false, false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProfileBuilder builder;
        c.build(builder);
        CFixtureProfile* profile = builder.Sort();

        CCurveEffect curve(4000);
        curve.AppendEntry(curveEffectParam(), true, CHANNEL_ZOOM, 0);  // replaced
        // A stale selection pointing past a one-entry listing; the update has to bring it back to
        // the first entry.
        curve.selectedEntries = {3, 4};
        curve.Update(profile);

        ExpectParallel(curve);
        EXPECT_EQ(Entries(curve), c.expected);
        EXPECT_EQ(curve.selectedEntries, QList<int>{0});
        for (int i = 0; i < curve.params.size(); ++i) {
            EXPECT_FALSE(curve.activeChannels[i]) << i;
            // Reading past the end of the expected flags yields false instead of failing, so a
            // wrong entry count is reported by the pair comparison above.
            EXPECT_EQ(curve.params[i].fine, c.fine.value(i)) << i;
            EXPECT_EQ(curve.params[i].amplitude, 255) << i;
            EXPECT_EQ(curve.params[i].offset, 127) << i;
            EXPECT_EQ(curve.samples[i], QVector<unsigned int>(CCurveEffect::SAMPLE_COUNT, 0)) << i;
            // Each entry finds its own channel back through the profile.
            const COBChannel* channel =
                profile->HasChannel(obChannelType(curve.channelTypes[i]), curve.channelNumbers[i]);
            // Has to be an assertion that stops the test, because the next line dereferences the
            // channel.
            ASSERT_TRUE(channel) << i;
            EXPECT_EQ(channel->msb, curve.params[i].fine) << i;
        }
    }
}

TEST(CurveEffectUpdate, WithoutAProfileNothingChanges)
{
    CCurveEffect curve;
    curve.AppendEntry(curveEffectParam(), true, CHANNEL_DIMMER, 0);
    curve.Update(nullptr);
    EXPECT_EQ(Entries(curve), (QList<Entry>{{7, 0}}));
    EXPECT_TRUE(curve.activeChannels[0]);
}

// An entry counts as present when both its type and number match. The number is passed by
// reference and moves on either way, so a caller numbering channels in sequence stays in step.
TEST(CurveEffectChannels, AddChannelSkipsAnEntryItHasButAdvancesTheNumber)
{
    COBChannel pan;
    pan.type = CHANNEL_PAN;
    pan.msb = true;
    CCurveEffect curve;
    unsigned char number = 2;
    curve.AddChannel(&pan, number);
    EXPECT_EQ(number, 3);
    number = 2;
    curve.AddChannel(&pan, number);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(Entries(curve), (QList<Entry>{{1, 2}}));
    EXPECT_TRUE(curve.params[0].fine);
    // The number is now 3, so the same channel is accepted a second time under a new pair.
    curve.AddChannel(&pan, number);
    EXPECT_EQ(Entries(curve), (QList<Entry>{{1, 2}, {1, 3}}));
    ExpectParallel(curve);
}

TEST(CurveEffectChannels, RemoveChannelTakesTheEntryFromEveryList)
{
    CCurveEffect curve;
    // Each entry carries its own index in its amplitude, number and first sample, so a list that
    // dropped the wrong element would show. Only entry 1 is active.
    for (int i = 0; i < 3; ++i) {
        curveEffectParam p;
        p.amplitude = i;
        curve.AppendEntry(p, i == 1, CHANNEL_DIMMER, static_cast<unsigned char>(i));
        curve.samples[i][0] = i;
        curve.effectFixtures.append(QList<CEffectFixture*>{new CEffectFixture(), new CEffectFixture()});
    }

    // The nearest invalid indices on either side of 0 to 2 must leave the lists alone.
    for (int index : {-1, 3}) {
        curve.RemoveChannel(index);
        EXPECT_EQ(curve.params.size(), 3) << index;
        EXPECT_EQ(curve.effectFixtures.size(), 3) << index;
    }

    curve.RemoveChannel(1);  // the records of entry 1 are deleted (the leak check sees it)
    ExpectParallel(curve);
    EXPECT_EQ(Entries(curve), (QList<Entry>{{7, 0}, {7, 2}}));
    // The only active flag went with entry 1, and former entry 2 now sits at index 1.
    EXPECT_EQ(curve.activeChannels, (QList<bool>{false, false}));
    EXPECT_EQ(curve.params[1].amplitude, 2);
    EXPECT_EQ(curve.samples[1][0], 2u);
    EXPECT_EQ(curve.effectFixtures.size(), 2);

    // Without generator records only the entry lists shrink.
    curve.ReleaseEffectFixtures();
    curve.RemoveChannel(0);
    EXPECT_EQ(Entries(curve), (QList<Entry>{{7, 2}}));
    EXPECT_TRUE(curve.effectFixtures.isEmpty());
}

TEST(CurveEffectEdits, ValuesGoIntoTheSelectedCurvesBelowTheCount)
{
    CCurveEffect curve;
    for (int i = 0; i < 4; ++i)
        curve.AppendEntry(curveEffectParam(), false, CHANNEL_DIMMER, static_cast<unsigned char>(i));
    // 3 lies past the count the editor shows, 9 past the entries, -1 before them.
    curve.selectedEntries = {0, 2, 3, 9, -1};

    // The final argument is the count: selected indices at or above 3 are ignored, leaving entries
    // 0 and 2 to change.
    const bool raised = curve.SetSelected({{CURVE_PARAM_TYPE, 3}, {CURVE_PARAM_AMPLITUDE, 100},
                                           {CURVE_PARAM_PHASE, 45}, {CURVE_PARAM_RATIO, 7},
                                           {CURVE_PARAM_OFFSET, 60}, {CURVE_PARAM_PHI, 30},
                                           {CURVE_PARAM_LAG, 12}},
                                          3);
    // No direction is among the values, so no phasing is raised.
    EXPECT_FALSE(raised);
    for (int c : {0, 2}) {
        const curveEffectParam& p = curve.params[c];
        EXPECT_EQ(p.curveType, 3) << c;
        EXPECT_EQ(p.amplitude, 100) << c;
        EXPECT_EQ(p.phase, 45) << c;
        EXPECT_FLOAT_EQ(p.ratio, 7.0f) << c;
        EXPECT_EQ(p.offset, 60) << c;
        EXPECT_EQ(p.phi, 30) << c;
        // The lag value is stored in the second offset.
        EXPECT_EQ(p.offset2, 12) << c;
    }
    const curveEffectParam untouched;
    // Entry 1 was not selected; entry 3 was, but lies beyond the count.
    for (int c : {1, 3}) {
        EXPECT_EQ(curve.params[c].amplitude, untouched.amplitude) << c;
        EXPECT_FLOAT_EQ(curve.params[c].ratio, untouched.ratio) << c;
    }
}

// Setting a direction other than the centre lifts a phasing below 20 to exactly 20 and reports it.
// The cases sit on the boundary: 19 becomes 20 and returns true, while 20 stays and returns false.
TEST(CurveEffectEdits, ADirectionRaisesAPhasingUnderTwenty)
{
    const struct {
        int phi;
        int direction;
        int phiAfter;
        bool raised;
    } cases[] = {
        {0, FDIR_LEFT, 20, true},   {19, FDIR_DOWN, 20, true}, {20, FDIR_LEFT, 20, false},
        {35, FDIR_UP, 35, false},   {0, FDIR_CENTER, 0, false},
    };
    for (const auto& c : cases) {
        CCurveEffect curve;
        curveEffectParam p;
        p.phi = c.phi;
        curve.AppendEntry(p, true, CHANNEL_DIMMER, 0);
        // No selection is made here, so the edit relies on entry 0 already being selected.
        EXPECT_EQ(curve.SetSelected({{CURVE_PARAM_DIRECTION, c.direction}}, 1), c.raised) << c.phi << " " << c.direction;
        EXPECT_EQ(curve.params[0].direction, c.direction);
        EXPECT_EQ(curve.params[0].phi, c.phiAfter) << c.phi << " " << c.direction;
    }
}

TEST(CurveEffectChannels, AnEntryDrivesItsChannelAndItsFineByteOnEveryRecord)
{
    ProfileBuilder builder;
    builder.Add(CHANNEL_DIMMER);
    builder.Add(CHANNEL_PAN, {}, true);
    CFixtureProfile* profile = builder.Sort();
    // The third argument is the id that the visits below report, so the two fixtures appear as 1
    // and 2.
    CFixture first(1, 0, 1, -1, QStringLiteral("A"), profile, false, false, 0);
    CFixture second(20, 0, 2, -1, QStringLiteral("B"), profile, false, false, 0);
    CFixture bare(40, 0);   // a raw channel has no profile to drive

    CCurveEffect curve;
    curve.Update(profile);
    const int panEntry = curve.channelTypes.indexOf(CHANNEL_PAN);
    const int dimmerEntry = curve.channelTypes.indexOf(CHANNEL_DIMMER);
    // A type that is missing gives index -1, which must not reach the visits below.
    ASSERT_GE(panEntry, 0);
    ASSERT_GE(dimmerEntry, 0);
    // Every entry gets the same four records, with a null and a fixture without a profile between
    // the two usable ones, to show that both are skipped and the walk carries on.
    for (int entry = 0; entry < curve.params.size(); ++entry)
        curve.effectFixtures.append(
            QList<CEffectFixture*>{new CEffectFixture(&first), nullptr, new CEffectFixture(&bare),
                                   new CEffectFixture(&second)});

    const auto visited = [&curve](int entry) {
        QList<std::pair<int, int>> seen;  // fixture id, channel index
        curve.ForEachDrivenChannel(entry, [&seen](const CFixture* f, const COBChannel* c) {
            seen.append(std::make_pair(f->id, c->index));
        });
        return seen;
    };
    const int pan = profile->HasChannel(CHANNEL_PAN, 0)->index;
    const int fine = profile->HasChannel(CHANNEL_PAN, 0)->GetFineChannel()->index;
    const int dimmer = profile->HasChannel(CHANNEL_DIMMER, 0)->index;
    // Record order is kept, and within each fixture the coarse channel comes before its fine byte.
    // The dimmer has no fine byte, so it is visited once per fixture.
    EXPECT_EQ(visited(panEntry), (QList<std::pair<int, int>>{{1, pan}, {1, fine}, {2, pan}, {2, fine}}));
    EXPECT_EQ(visited(dimmerEntry), (QList<std::pair<int, int>>{{1, dimmer}, {2, dimmer}}));
    // The index just past the last entry must produce no visits.
    EXPECT_TRUE(visited(curve.params.size()).isEmpty());
}
