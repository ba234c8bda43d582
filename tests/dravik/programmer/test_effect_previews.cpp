/*
 * Checks how a colour effect is previewed while it is edited. The effect's selector decides which
 * channels of a fixture follow the colour, and writing a beam's colour puts levels into the edit
 * layer without raising flags. Entering the edit mode is the separate step that flags the driven
 * channels of the selected fixtures, sets the effect edit flags and switches the preset and
 * channel panels. Fixtures are patched one behind another, so the expected positions are running
 * addresses in universe 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "effects/Effect.h"
#include "support/FakeShowLinks.h"
#include "support/PanTiltKit.h"

namespace {
// A colour effect driving the channels its selector names.
std::unique_ptr<CColorEffect> Effect(int channel)
{
    auto effect = std::make_unique<CColorEffect>(EFFECT_TRICHRO);
    // The selector: -1 drives the colours, -2 the dimmers, -3 the colour dimmers, and 0 or more is
    // an index into the fixture's other channels. Another negative value drives nothing.
    effect->channel = channel;
    return effect;
}

// A dimmer whose Dimmer preset spans start..end.
CFixture* RangedDimmer(CPanTiltKit& k, int start, int end)
{
    // The range is part of the profile name, which tells the different dimmers apart.
    return k.Add(QStringLiteral("dim%1-%2").arg(start).arg(end), 1, [=](COBMode* m) {
        AddTestPreset(AddTestChannel(m, CHANNEL_DIMMER), PRESET_DIMMER, start, end);
    });
}
}

TEST(EffectPreviews, ColourModelsWriteEditLevelsWithoutFlags)
{
    CPanTiltKit k;
    CFixture* rgbw = k.Add("rgbw", 1, [](COBMode* m) {
        for (obChannelType t : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE})
            AddTestChannel(m, t);
    });
    CFixture* cmy = k.Add("cmy", 1, [](COBMode* m) {
        for (obChannelType t : {CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW})
            AddTestChannel(m, t);
    });
    auto effect = Effect(-1);
    k.show().WriteBeamColor(effect.get(), rgbw, 0, 255, 128, 0, 40);
    k.show().WriteBeamColor(effect.get(), cmy, 0, 255, 128, 0, 40);
    // Points into the edit layer itself, so the checks further down see later writes without
    // reading it again.
    const unsigned char* levels = k.show().editLevels[0];
    EXPECT_EQ((QList<int>{levels[0], levels[1], levels[2], levels[3]}), (QList<int>{255, 128, 0, 40}));
    // The CMY fixture starts at 4 and gets the complements 255 - 255 = 0, 255 - 128 = 127 and 255
    // - 0 = 255. It has no white, so address 7 behind it stays 0 and the 40 is lost.
    EXPECT_EQ((QList<int>{levels[4], levels[5], levels[6], levels[7]}), (QList<int>{0, 127, 255, 0}));
    // Only the edit mode sets flags; a beam beyond the groups writes nothing.
    EXPECT_EQ(k.EditLayer(rgbw, 7), (QList<int>{-1, -1, -1, -1, -1, -1, -1}));
    k.show().WriteBeamColor(effect.get(), rgbw, 1, 9, 9, 9, 9);
    EXPECT_EQ(levels[0], 255);
}

TEST(EffectPreviews, DimmerPreviewUsesTheStepMappingHeldInsideThePreset)
{
    CPanTiltKit k;
    auto effect = Effect(-2);
    struct Case {
        int start, end, r, g, b, expected;
    };
    // A colour brighter than a narrow range drives the dimmer full, not back to dark.
    const Case cases[] = {{0, 255, 90, 60, 30, 60}, {10, 10, 0, 0, 0, 255}, {10, 10, 200, 0, 0, 255},
                          {0, 127, 63, 63, 63, 126}, {0, 127, 255, 255, 255, 255}, {100, 200, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        CFixture* dimmer = RangedDimmer(k, c.start, c.end);
        k.show().WriteBeamColor(effect.get(), dimmer, 0, c.r, c.g, c.b, 0);
        EXPECT_EQ(k.show().editLevels[0][dimmer->address], c.expected) << c.start << "-" << c.end << " " << c.r;
        // Compares the preview with the fixture's own mapping, fed with the same whole-number
        // average, so that the two cannot drift apart unnoticed.
        EXPECT_EQ(k.show().editLevels[0][dimmer->address],
                  CFixture::DimmerFromAverage((c.r + c.g + c.b) / 3, dimmer->profile->dimmerPresets.first()));
    }
}

TEST(EffectPreviews, OtherChannelAndColourDimmersFollowTheBeamSelection)
{
    CPanTiltKit k;
    // Two beams: a colour dimmer per beam, then gobo (other channel 2 counts the dimmers).
    CFixture* bar = k.Add("bar", 2, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_COLOR_DIMMER, {0});
        AddTestChannel(m, CHANNEL_COLOR_DIMMER, {1});
        AddTestChannel(m, CHANNEL_GOBO_WHEEL, {1});
    });
    CFixture* small = k.Add("two", 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_GOBO_WHEEL);
        AddTestChannel(m, CHANNEL_GOBO_ROT);
    });
    // Selects beam 1 only. That decides which of the two colour dimmers may follow the effect.
    bar->selectedBeam.SetBeams({false, true});
    auto dimmers = Effect(-3);
    // The average (30 + 60 + 90) / 3 = 60 goes to beam 1's colour dimmer at address 1. The call
    // for beam 0 must leave address 0 dark.
    k.show().WriteBeamColor(dimmers.get(), bar, 1, 30, 60, 90, 0);
    k.show().WriteBeamColor(dimmers.get(), bar, 0, 30, 60, 90, 0);  // beam 0 not selected
    auto other = Effect(2);
    // The two colour dimmers are other channels 0 and 1, which makes the gobo wheel number 2, at
    // address 2.
    k.show().WriteBeamColor(other.get(), bar, 1, 3, 3, 3, 0);
    k.show().WriteBeamColor(other.get(), small, 0, 7, 7, 7, 0);     // only two other channels
    k.show().WriteBeamColor(other.get(), small, 0, 7, 7, 7, 0);
    const unsigned char* levels = k.show().editLevels[0];
    // Addresses 3 and 4 belong to the small fixture. Its other channels end at index 1, so
    // selector 2 finds none there.
    EXPECT_EQ((QList<int>{levels[0], levels[1], levels[2], levels[3], levels[4]}), (QList<int>{0, 60, 3, 0, 0}));
    // Any other negative selector writes nothing.
    auto none = Effect(-7);
    k.show().WriteBeamColor(none.get(), small, 0, 7, 7, 7, 0);
    EXPECT_EQ(levels[3], 0);
}

TEST(EffectPreviews, EditModeFlagsDrivenChannelsAndSwitchesThePanels)
{
    CPanTiltKit k;
    CFakeShowLinks fake(k.show());
    // Four 16-bit colours take addresses 0 to 7 and the colour dimmer is at 8, so the even
    // addresses up to 6 are the coarse bytes.
    CFixture* rgbw = k.Add("rgbw16", 1, [](COBMode* m) {
        for (obChannelType t : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE})
            AddTestChannel(m, t, {}, true);
        AddTestChannel(m, CHANNEL_COLOR_DIMMER);
    });
    CFixture* small = k.Add("two", 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_GOBO_WHEEL);
        AddTestChannel(m, CHANNEL_GOBO_ROT);
    });

    // No selection: nothing changes, the panels keep their mode.
    auto colours = Effect(-1);
    k.show().UpdateTrichroEditChannels(colours.get());
    EXPECT_TRUE(fake.log.calls.isEmpty());

    k.Select({rgbw, small});
    k.show().UpdateTrichroEditChannels(colours.get());
    // Coarse colour channels only; no fine byte, no colour dimmer.
    const unsigned char* flags = k.show().editFlags[0];
    EXPECT_EQ((QList<int>{flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], flags[6], flags[7], flags[8]}),
              (QList<int>{1, 0, 1, 0, 1, 0, 1, 0, 0}));
    // The order matters: both panels first leave their previous effect mode and only then enter
    // the new one.
    EXPECT_EQ(fake.log.Names(), (QStringList{"SelPresetsWnd.RestoreEffectMode", "DmxChannelsWnd.RestoreEffectMode",
                                             "SelPresetsWnd.SetTrichroEffectMode",
                                             "DmxChannelsWnd.SetTrichroEffectMode"}));
    EXPECT_FALSE(k.show().dimmerEffectEdit);

    fake.log.Clear();
    auto colourDimmers = Effect(-3);
    k.show().UpdateTrichroEditChannels(colourDimmers.get());
    // Moving to the colour dimmers flags address 8 and raises their own edit flag, while the plain
    // dimmer flag stays down.
    EXPECT_EQ(flags[8], 1);
    EXPECT_TRUE(k.show().colorDimmerEffectEdit);
    EXPECT_FALSE(k.show().dimmerEffectEdit);
    EXPECT_EQ(fake.log.Count("SelPresetsWnd.SetColorDimmerEffectMode"), 1);

    // Selector 2: the first fixture's third other channel does not exist, the second has two.
    fake.log.Clear();
    // Flags raised by the two modes before are wiped by hand, so the check below sees just what
    // selector 2 does.
    std::fill_n(k.show().editFlags[0], 16, 0);
    auto other = Effect(2);
    k.show().UpdateTrichroEditChannels(other.get());
    EXPECT_TRUE(std::all_of(flags, flags + 16, [](unsigned char f) { return f == 0; }));
    // The panels are switched to index 2 even though no selected fixture has a channel for it.
    EXPECT_EQ(fake.log.Args("DmxChannelsWnd.SetChannelIndexEffectMode"), (QVariantList{2}));

    fake.log.Clear();
    auto dimmers = Effect(-2);
    k.show().UpdateTrichroEditChannels(dimmers.get());
    // Neither fixture has a plain dimmer, yet the mode is entered: it depends on the selector and
    // a selection, not on finding a channel.
    EXPECT_TRUE(k.show().dimmerEffectEdit);
    EXPECT_EQ(fake.log.Count("DmxChannelsWnd.SetDimmerEffectMode"), 1);
}
