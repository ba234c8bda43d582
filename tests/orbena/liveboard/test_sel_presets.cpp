// Orbena's preset selector panels: building a channel panel and a row, picking presets,
// fader moves into the selection, the activ mode controls, the merged dimmer panels, the
// colour preview and the channel triggers.

#include <gtest/gtest.h>

#include <QLabel>

#include <memory>

#include "SelPresetsKit.h"
#include "engine/Scene.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "frame/OBTrigger.h"
#include "liveboard/ColorPreview.h"
#include "liveboard/DimmerPresetWnd.h"
#include "liveboard/SelPresetsWnd.h"
#include "support/OrbenaFakeLinks.h"
#include "support/windows/RecordingTriggerHost.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

namespace orbena {

namespace {

// Channel 0 a colour wheel with three colour presets, 1 a plain channel, 2-3 a 16-bit focus with two
// presets, 4 a colour dimmer from (255, 0, 40) to (255, 200, 40).
CFixtureProfile* PanelProfile(COrbenaSelPresetsKit& kit)
{
    return kit.Profile([](COBMode* m) {
        COBChannel* wheel = AddTestChannel(m, CHANNEL_COLOR_WHEEL);
        // Each row is start, end and default, so the middle preset covers 64 to 127 with default
        // 90. The defaults lie strictly inside their ranges, so a test can tell a default from a
        // range limit.
        const int ranges[3][3] = {{0, 63, 30}, {64, 127, 90}, {128, 255, 200}};
        const QColor colours[3] = {Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < 3; ++i) {
            COBPreset* preset = AddTestPreset(wheel, PRESET_COLOR, ranges[i][0], ranges[i][1]);
            preset->dmxDefault = static_cast<unsigned char>(ranges[i][2]);
            preset->colors[0] = colours[i];
        }
        AddTestChannel(m, CHANNEL_SPEED);
        COBChannel* focus = AddTestChannel(m, CHANNEL_FOCUS, {}, true);
        // The two presets leave 201 to 255 uncovered, and their defaults 50 and 150 differ from
        // the halfway value the fine fader gets.
        AddTestPreset(focus, PRESET_UNDEF, 0, 99)->dmxDefault = 50;
        AddTestPreset(focus, PRESET_UNDEF, 100, 200)->dmxDefault = 150;
        COBChannel* dimmer = AddTestChannel(m, CHANNEL_COLOR_DIMMER);
        // Only green differs between the two colours, so a preview must blend one component and
        // leave the other two alone.
        dimmer->colorMin = QColor(255, 0, 40);
        dimmer->colorMax = QColor(255, 200, 40);
    });
}

std::unique_ptr<CSelPresetWnd> Panel(CFixtureProfile* profile, int index, bool percent = false)
{
    // Builds one panel outside any row. It has no parent, so the returned pointer is its only
    // owner.
    return std::make_unique<CSelPresetWnd>(profile->GetChannel(index), profile, false, percent, nullptr);
}

int Value(const CSliderCtrl* fader)
{
    // In the fader's own units: 0 to 255, or 0 to 100 for a panel built in percent.
    return fader->m_pSlider->value();
}

} // namespace

TEST(OrbenaSelPresetWnd, PanelsAreBuiltForTheirChannel)
{
    COrbenaSelPresetsKit kit;
    CFixtureProfile* profile = PanelProfile(kit);

    auto plain = Panel(profile, 1);
    EXPECT_EQ(plain->m_pPresetsList, nullptr);
    // A panel without presets has no list and is narrower: 58 here against 111 for the wheel
    // below.
    EXPECT_EQ(plain->width(), 58);
    EXPECT_EQ(plain->m_pFineSlider, nullptr);
    // Numbers are shown from one, so index 1 reads #2 and the 16-bit channel at index 2 reads #3 /
    // #4.
    EXPECT_EQ(plain->m_pNumberLabel->text(), QStringLiteral("#2"));
    EXPECT_EQ(plain->m_pValueSlider->m_pMaxLabel->text(), QStringLiteral("255"));

    auto gobo = Panel(profile, 0);
    ASSERT_NE(gobo->m_pPresetsList, nullptr);
    EXPECT_EQ(gobo->width(), 111);
    ASSERT_EQ(gobo->m_pPresetsList->count(), 3);
    // The top entry is the last preset.
    EXPECT_EQ(gobo->m_pPresetsList->item(0)->toolTip(), profile->GetChannel(0)->presets.last()->name);
    // The exact set of flags: an entry can be picked, but not edited, dragged or checked.
    EXPECT_EQ(gobo->m_pPresetsList->item(0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    EXPECT_FALSE(gobo->m_pPresetsList->item(0)->icon().isNull());
    // The wheel shows its colours as icons in the list; the preview strip belongs to the colour
    // dimmer.
    EXPECT_EQ(gobo->m_pColorPreview, nullptr);

    auto focus = Panel(profile, 2);
    ASSERT_NE(focus->m_pFineSlider, nullptr);
    EXPECT_EQ(focus->m_pValueSlider->m_pLabel->text(), QStringLiteral("MSB"));
    EXPECT_EQ(focus->m_pFineSlider->m_pLabel->text(), QStringLiteral("LSB"));
    EXPECT_EQ(focus->m_pNumberLabel->text(), QStringLiteral("#3 / #4"));

    auto colour = Panel(profile, 4);
    EXPECT_EQ(colour->m_pNameLabel->text(), QStringLiteral("Dimmer"));
    // The name is drawn in the channel's colorMax.
    EXPECT_EQ(colour->m_pNameLabel->styleSheet(), QStringLiteral("QLabel { color: rgb(255, 200, 40) }"));
    ASSERT_NE(colour->m_pColorPreview, nullptr);
    EXPECT_EQ(colour->m_pColorPreview->size(), QSize(57, 24));

    auto percent = Panel(profile, 1, true);
    EXPECT_EQ(percent->m_pValueSlider->m_pSlider->maximum(), 100);
    EXPECT_EQ(percent->m_pValueSlider->m_pMaxLabel->text(), QStringLiteral("100"));
    EXPECT_EQ(percent->m_pValueSlider->m_pMinLabel->text(), QStringLiteral("0"));
    // The mode control waits for the programs tab.
    EXPECT_TRUE(plain->m_pModeCtrl->isHidden());
}

TEST(OrbenaSelPresetWnd, PickingPresetsConfinesAndWritesTheFader)
{
    COrbenaSelPresetsKit kit;
    CFixtureProfile* profile = PanelProfile(kit);
    kit.SelectTwo(profile);
    auto gobo = Panel(profile, 0);
    CSliderCtrl* fader = gobo->m_pValueSlider;

    // At 0: the preset's default (row 1 is the middle preset, 64..127).
    COrbenaSelPresetsKit::Press(*gobo, 1);
    // The fader stood at 0, outside 64 to 127, so it jumps to the default. It is then confined to
    // the preset's range, and the new level reaches both fixtures.
    EXPECT_EQ(Value(fader), 90);
    EXPECT_EQ(fader->m_pSlider->minimum(), 64);
    EXPECT_EQ(fader->m_pSlider->maximum(), 127);
    EXPECT_EQ(fader->m_pMaxLabel->text(), QStringLiteral("127"));
    EXPECT_EQ(kit.Layer(kit.a, 0), 90);
    EXPECT_EQ(kit.Layer(kit.b, 0), 90);

    // Pressed again: unpicked, the full range back and the channel at 0.
    COrbenaSelPresetsKit::Press(*gobo, 1);
    // A second press on the same entry undoes the pick; without the full range back the fader
    // could not reach 0.
    EXPECT_EQ(gobo->GetSelectedItem(), nullptr);
    EXPECT_EQ(fader->m_pSlider->minimum(), 0);
    EXPECT_EQ(fader->m_pSlider->maximum(), 255);
    EXPECT_EQ(Value(fader), 0);
    EXPECT_EQ(kit.Layer(kit.b, 0), 0);

    // Inside the preset's range: the level stays, and is written again to every fixture.
    COrbenaSelPresetsKit::Move(fader, 140);
    // Overwrites fixture b, at address 100, behind the panel's back. The fader already stands at
    // 140 and does not move on the press, so a write tied to a change of value would leave the 7
    // there.
    kit.t.show.sceneDmxLevels[0][100] = 7;
    COrbenaSelPresetsKit::Press(*gobo, 0);
    EXPECT_EQ(Value(fader), 140);
    EXPECT_EQ(kit.Layer(kit.a, 0), 140);
    EXPECT_EQ(kit.Layer(kit.b, 0), 140);
    EXPECT_EQ(kit.StepLevel(kit.b, 0), 140);

    // Percent display: 128..255 confines the fader to 50..100.
    auto percent = Panel(profile, 0, true);
    COrbenaSelPresetsKit::Press(*percent, 0);
    // 128 * 100 / 255 gives 50 and 255 gives 100.
    EXPECT_EQ(percent->m_pValueSlider->m_pSlider->minimum(), 50);
    EXPECT_EQ(percent->m_pValueSlider->m_pSlider->maximum(), 100);
    // The default 200 becomes 78. The layer still holds 140, which would be 54 and inside the
    // range, so the new panel evidently starts at 0 and not at the layer's level.
    EXPECT_EQ(Value(percent->m_pValueSlider), 200 * 100 / 255);

    // 16-bit: the LSB halfway, written to the fine channel.
    for (bool inPercent : {false, true}) {
        auto focus = Panel(profile, 2, inPercent);
        // Entry 0 is the last preset, 100 to 200 with default 150. The new panel stands at 0,
        // outside it, so the default is taken.
        COrbenaSelPresetsKit::Press(*focus, 0);
        EXPECT_EQ(Value(focus->m_pFineSlider), inPercent ? 50 : 127);
        EXPECT_EQ(kit.Layer(kit.b, 3), inPercent ? 127 : 127);
        // Percent loses precision on the way back: 150 becomes 58, and 58 * 255 / 100 is 147. The
        // fine level comes out the same in both displays, since 50 * 255 / 100 is 127.
        EXPECT_EQ(kit.Layer(kit.b, 2), inPercent ? 150 * 100 / 255 * 255 / 100 : 150);
    }
}

TEST(OrbenaSelPresetWnd, FaderMovesWriteTheSelectionAndMarkActiv)
{
    COrbenaSelPresetsKit kit;
    CFixtureProfile* profile = PanelProfile(kit);
    kit.SelectTwo(profile);
    auto focus = Panel(profile, 2);
    // Set off by hand, so the change to on below can only come from the fader moves.
    focus->m_pModeCtrl->m_nMode = CPresetModeCtrl::MODE_OFF;
    COrbenaSelPresetsKit::Move(focus->m_pValueSlider, 33);
    COrbenaSelPresetsKit::Move(focus->m_pFineSlider, 44);
    for (CFixture* fixture : {kit.a, kit.b}) {
        // The coarse fader writes offset 2 and the fine one offset 3, each to the layer and to the
        // step of both fixtures.
        EXPECT_EQ(kit.Layer(fixture, 2), 33);
        EXPECT_EQ(kit.Layer(fixture, 3), 44);
        EXPECT_EQ(kit.StepLevel(fixture, 2), 33);
        EXPECT_EQ(kit.StepLevel(fixture, 3), 44);
    }
    EXPECT_EQ(focus->m_pModeCtrl->m_nMode, CPresetModeCtrl::MODE_ON);

    // While a scene is current the mode control never changes.
    kit.t.show.CreateArea();
    CScene* scene = kit.t.show.AddScene(0, 0, QStringLiteral("S"));
    AddTestStep(scene, 0, 1000);
    kit.t.show.curScene = scene;
    // Off again first; otherwise the control would still be on from the moves above and the check
    // would say nothing.
    focus->m_pModeCtrl->m_nMode = CPresetModeCtrl::MODE_OFF;
    COrbenaSelPresetsKit::Move(focus->m_pValueSlider, 80);
    EXPECT_EQ(focus->m_pModeCtrl->m_nMode, CPresetModeCtrl::MODE_OFF);

    // The colour dimmer's preview follows its fader: between the two colours, shared
    // components kept.
    kit.t.show.curScene = kit.program;
    auto colour = Panel(profile, 4);
    // Fader value and expected green: 200 * 128 / 255 gives 100. The 0 comes last, when the fader
    // really has to move to get there.
    const int expected[][2] = {{128, 100}, {255, 200}, {0, 0}};
    for (const auto& e : expected) {
        COrbenaSelPresetsKit::Move(colour->m_pValueSlider, e[0]);
        EXPECT_EQ(colour->m_pColorPreview->GetColor(), QColor(255, e[1], 40)) << e[0];
    }
}

TEST(OrbenaSelPresetWnd, ModeControlOffClearsOnRewrites)
{
    COrbenaSelPresetsKit kit;
    CFixtureProfile* profile = PanelProfile(kit);
    kit.SelectTwo(profile);
    auto focus = Panel(profile, 2);
    COrbenaSelPresetsKit::Move(focus->m_pValueSlider, 60);
    COrbenaSelPresetsKit::Move(focus->m_pFineSlider, 70);
    // Address 102 is fixture b at 100 plus the coarse focus channel. It must be activ before the
    // click for the clearing to mean anything.
    ASSERT_TRUE(kit.program->IsActiv(0, 102));
    // The mode control starts hidden, so it is shown explicitly; showing the panel alone would
    // leave it hidden and the click without a visible target.
    focus->m_pModeCtrl->show();
    focus->show();

    QTest::mouseClick(focus->m_pModeCtrl, Qt::LeftButton);  // on -> off
    // Switching off takes the faders to 0, clears the activ marks and zeroes the layer for both
    // fixtures.
    EXPECT_EQ(Value(focus->m_pValueSlider), 0);
    EXPECT_EQ(Value(focus->m_pFineSlider), 0);
    for (CFixture* fixture : {kit.a, kit.b}) {
        EXPECT_FALSE(kit.program->IsActiv(0, fixture->address + 2));
        EXPECT_EQ(kit.Layer(fixture, 2), 0);
    }
    // The step keeps its levels: the faders wrote nothing.
    EXPECT_EQ(kit.StepLevel(kit.b, 2), 60);

    COrbenaSelPresetsKit::Move(focus->m_pValueSlider, 0);
    // With the signals blocked the fader stands at 25 without writing anything, so the 25 found in
    // the layer below must come from switching the control on.
    focus->m_pValueSlider->m_pSlider->blockSignals(true);
    focus->m_pValueSlider->m_pSlider->setValue(25);
    focus->m_pValueSlider->m_pSlider->blockSignals(false);
    QTest::mouseClick(focus->m_pModeCtrl, Qt::LeftButton);  // off -> on
    EXPECT_EQ(kit.Layer(kit.b, 2), 25);
    // The fine fader is at 0 and is written along with the coarse one.
    EXPECT_EQ(kit.Layer(kit.b, 3), 0);
    EXPECT_TRUE(kit.program->IsActiv(0, 102));
}

TEST(OrbenaSelPresetsWnd, ActivChannelsFollowTheSelection)
{
    COrbenaSelPresetsKit kit;
    CFixtureProfile* profile = PanelProfile(kit);
    kit.SelectTwo(profile);
    // The row takes its channels from fixture a, while the state of its mode controls is worked
    // out over the whole selection.
    CSelPresetsWnd row(kit.a, nullptr);
    // Five channel slots but four panels, because the 16-bit focus has both its bytes in one
    // panel.
    ASSERT_EQ(row.GetPanels().size(), 4);  // gobo, speed, focus, colour dimmer
    CSelPresetWnd* speed = row.GetPanels().at(1);
    ASSERT_EQ(speed->GetChannel()->index, 1);
    // Only fixture a's speed channel is activ, so the control shows the mixed state. Address 101
    // below is the same channel of fixture b and completes it to on.
    kit.program->activChannels[0][1] = 1;
    row.UpdateActivChannels();
    EXPECT_EQ(speed->m_pModeCtrl->m_nMode, CPresetModeCtrl::MODE_ON_OFF);
    kit.program->activChannels[0][101] = 1;
    row.UpdateActivChannels();
    EXPECT_EQ(speed->m_pModeCtrl->m_nMode, CPresetModeCtrl::MODE_ON);
    EXPECT_EQ(row.GetPanels().at(0)->m_pModeCtrl->m_nMode, CPresetModeCtrl::MODE_OFF);
    // The list is emptied directly in the show and the row reads it at the next update. An empty
    // selection counts as off, although both channels are still marked activ.
    kit.t.show.selFixtures.clear();
    row.UpdateActivChannels();
    EXPECT_EQ(speed->m_pModeCtrl->m_nMode, CPresetModeCtrl::MODE_OFF);
    row.ShowActivMode();
    EXPECT_FALSE(speed->m_pModeCtrl->isHidden());
    row.HideActivMode();
    EXPECT_TRUE(speed->m_pModeCtrl->isHidden());
}

TEST(OrbenaSelPresetsWnd, DisplayModeWritesNoLevelAndRefreshShowsTheLayer)
{
    COrbenaSelPresetsKit kit;
    CFixtureProfile* profile = PanelProfile(kit);
    kit.SelectTwo(profile);
    CSelPresetsWnd row(kit.a, nullptr);
    CSelPresetWnd* speed = row.GetPanels().at(1);
    COrbenaSelPresetsKit::Move(speed->m_pValueSlider, 200);
    // Makes the layer disagree with the fader. If rescaling the fader wrote its level, this 9
    // would be lost.
    kit.t.show.sceneDmxLevels[0][1] = 9;
    row.SetDisplayMode(true);
    EXPECT_EQ(kit.Layer(kit.a, 1), 9);
    EXPECT_EQ(speed->m_pValueSlider->m_pSlider->maximum(), 100);
    // The refresh shows the layer in percent, the picked preset forgotten.
    CSelPresetWnd* gobo = row.GetPanels().at(0);
    // The pick confines the wheel's fader to 50 to 100, so the refresh has something to undo.
    COrbenaSelPresetsKit::Press(*gobo, 0);
    kit.t.show.sceneDmxLevels[0][0] = 255;
    // 51 * 100 / 255 is 20. The other two levels are 255 and must read 100, one of them on the
    // focus panel's fine fader at offset 3.
    kit.t.show.sceneDmxLevels[0][1] = 51;
    kit.t.show.sceneDmxLevels[0][3] = 255;
    row.UpdateDmxLevels(kit.a);
    EXPECT_EQ(Value(speed->m_pValueSlider), 20);
    EXPECT_EQ(gobo->GetSelectedItem(), nullptr);
    // The pick is forgotten together with its confinement; left in place, it would keep the fader
    // from showing levels below 50.
    EXPECT_EQ(gobo->m_pValueSlider->m_pSlider->minimum(), 0);
    EXPECT_EQ(Value(gobo->m_pValueSlider), 100);
    EXPECT_EQ(Value(row.GetPanels().at(2)->m_pFineSlider), 100);
    // Fixture b still has the 200 from the first move, so neither the mode switch nor the refresh
    // wrote to it.
    EXPECT_EQ(kit.Layer(kit.b, 1), 200);
}

TEST(OrbenaSelPresetsWnd, DimmersMergeWhereTheyShareTheirPresets)
{
    // Beam dimmers on beams 0 and 1 (two beams), master dimmers over both.
    struct Case {
        const char* what;
        int beamRanges[2][2];    // the dimmer range of each beam dimmer (of its two presets 0..127, 128..255)
        int masterRanges[2][2];  // the same for the master dimmers; {-1, -1}: none
        bool differentPresets;
        QStringList panels;      // "merged <channel index or dimmer>" or "own <index>"
    };
    // "merged 0" stands on the real channel 0, which works when all ranges are equal. Where the
    // ranges differ, the panel stands on the row's own dimmer. In the third case the masters alone
    // differ, yet the beams' panel uses that dimmer too.
    const Case cases[] = {
        {"same presets and ranges", {{0, 127}, {0, 127}}, {{-1, -1}, {-1, -1}}, false, {"merged 0"}},
        {"same presets, other ranges", {{0, 127}, {128, 255}}, {{-1, -1}, {-1, -1}}, false, {"merged dimmer"}},
        {"masters differ, beams equal", {{0, 127}, {0, 127}}, {{0, 127}, {128, 255}}, false,
         {"merged dimmer", "merged dimmer"}},
        {"different presets", {{0, 127}, {0, 127}}, {{-1, -1}, {-1, -1}}, true, {"own 0", "own 1"}},
    };
    for (const Case& c : cases) {
        COrbenaSelPresetsKit kit;
        CFixtureProfile* profile = kit.Profile(
            [&c](COBMode* m) {
                // A range starting at 0 puts the dimmer preset on 0 to 127 and strobe above; a
                // range starting at 128 swaps them. The extra preset at 255 makes the preset lists
                // unequal, which prevents the merge.
                const auto dimmer = [m](QList<int> beams, const int range[2], bool extra) {
                    COBChannel* channel = AddTestChannel(m, CHANNEL_DIMMER, beams);
                    // The same two ranges on every dimmer; the dimmer preset is the one
                    // starting at range[0], strobe the other.
                    const bool first = range[0] == 0;
                    AddTestPreset(channel, first ? PRESET_DIMMER : PRESET_STROBE, 0, 127);
                    AddTestPreset(channel, first ? PRESET_STROBE : PRESET_DIMMER, 128, 255);
                    if (extra)
                        AddTestPreset(channel, PRESET_UNDEF, 255, 255);
                };
                // The beam dimmers become channels 0 and 1 and the masters, if present, 2 and 3.
                // The master dimmers are given an empty beam list.
                dimmer({0}, c.beamRanges[0], false);
                dimmer({1}, c.beamRanges[1], c.differentPresets);
                if (c.masterRanges[0][0] >= 0) {
                    dimmer({}, c.masterRanges[0], false);
                    dimmer({}, c.masterRanges[1], false);
                }
            },
            2);
        kit.SelectTwo(profile);
        CSelPresetsWnd row(kit.a, nullptr);
        QStringList panels;
        for (CSelPresetWnd* panel : row.GetPanels()) {
            // The row's own dimmer is compared by pointer because its index says nothing about the
            // fixtures' channels. Without such a dimmer the pointer is null and no panel matches.
            const bool synthetic = panel->GetChannel() == row.GetDimmerChannel();
            const QString channel = synthetic ? QStringLiteral("dimmer") : QString::number(panel->GetChannel()->index);
            panels << (qobject_cast<CDimmerPresetWnd*>(panel) ? QStringLiteral("merged ") : QStringLiteral("own "))
                          + channel;
        }
        EXPECT_EQ(panels, c.panels) << c.what;
        // Holds for the two cases whose ranges differ. The common dimmer has a single preset over
        // the full fader range, and its panel hides the trigger control.
        if (row.GetDimmerChannel()) {
            EXPECT_EQ(row.GetDimmerChannel()->presets.size(), 1) << c.what;
            CSelPresetWnd* merged = row.GetPanels().first();
            EXPECT_EQ(merged->m_pValueSlider->m_pSlider->maximum(), 255) << c.what;
            EXPECT_TRUE(merged->m_pTrigger->isHidden()) << c.what;
        }
        // Master panels are highlighted, the others not.
        if (c.masterRanges[0][0] >= 0)
            EXPECT_TRUE(row.GetPanels().first()->IsHighlighted()) << c.what;
        // Master panels come before beam panels, so with masters present the last panel is still
        // an ordinary one.
        EXPECT_FALSE(row.GetPanels().last()->IsHighlighted()) << c.what;
    }
}

TEST(OrbenaSelPresetsWnd, MergedPanelShowsTheLevelInItsRange)
{
    COrbenaSelPresetsKit kit;
    // Points at the dimmer range of the first dimmer, which the profile keeps, so that the range
    // can be changed after the row is built.
    COBPreset* range = nullptr;
    // Two dimmers of a one-beam fixture, each a strobe range before its dimmer range.
    CFixtureProfile* profile = kit.Profile([&range](COBMode* m) {
        for (int i = 0; i < 2; ++i) {
            COBChannel* channel = AddTestChannel(m, CHANNEL_DIMMER);
            AddTestPreset(channel, PRESET_STROBE, 0, 99);
            COBPreset* p = AddTestPreset(channel, PRESET_DIMMER, 100, 200);
            p->dmxDefault = 200;
            if (!range)
                range = p;
        }
    });
    kit.SelectTwo(profile);
    CSelPresetsWnd row(kit.a, nullptr);
    ASSERT_EQ(row.GetPanels().size(), 1);
    auto* merged = qobject_cast<CDimmerPresetWnd*>(row.GetPanels().first());
    ASSERT_NE(merged, nullptr);
    // Layer level and expected fader value. Within 100 to 200 the level is stretched to 0 to 255:
    // (150 - 100) * 255 / 100 gives 127. Levels outside are held at the ends, 20 at 0 and 250 at
    // 255.
    const int cases[][2] = {{150, 127}, {100, 0}, {200, 255}, {20, 0}, {250, 255}};
    for (const auto& c : cases) {
        kit.t.show.sceneDmxLevels[0][0] = static_cast<unsigned char>(c[0]);
        row.UpdateDmxLevels(kit.a);
        EXPECT_EQ(Value(merged->m_pValueSlider), c[1]) << c[0];
    }
    // A range of one value has no width to divide by. The level is still 250 from the last case
    // and has to read as full.
    range->dmxStart = range->dmxEnd = 200;
    row.UpdateDmxLevels(kit.a);
    EXPECT_EQ(Value(merged->m_pValueSlider), 255);

    // Its fader sets every selected fixture's dimmers through the common dimmer.
    range->dmxStart = 100;
    COrbenaSelPresetsKit::Move(merged->m_pValueSlider, 128);
    // The way back: 100 + 128 * 100 / 255 gives 150, written to both dimmers of fixture b.
    EXPECT_EQ(kit.Layer(kit.b, 0), 150);
    EXPECT_EQ(kit.Layer(kit.b, 1), 150);
    // A pick, whichever entry, gives the range's default where the fader stands outside.
    COrbenaSelPresetsKit::Move(merged->m_pValueSlider, 0);
    COrbenaSelPresetsKit::Press(*merged, 1);
    EXPECT_EQ(Value(merged->m_pValueSlider), 200);
    COrbenaSelPresetsKit::Press(*merged, 1);
    // The second press undoes the pick and takes the fader to 0, as on an unmerged panel.
    EXPECT_EQ(Value(merged->m_pValueSlider), 0);
}

TEST(OrbenaSelPresetsWnd, MergedPanelModeActsOnTheDimmersItMerges)
{
    // A speed channel at 0, then two dimmers whose Dimmer ranges differ: the panel stands on
    // the row's own "Dimmer", whose index is no channel of the fixtures.
    COrbenaSelPresetsKit kit;
    // Speed is channel 0, the dimmers are 1 and 2. Speed is there as the channel that must not be
    // touched when the panel acts on its dimmers.
    CFixtureProfile* profile = kit.Profile([](COBMode* m) {
        AddTestChannel(m, CHANNEL_SPEED);
        for (int i = 0; i < 2; ++i) {
            COBChannel* dimmer = AddTestChannel(m, CHANNEL_DIMMER);
            AddTestPreset(dimmer, i == 0 ? PRESET_DIMMER : PRESET_STROBE, 0, 127);
            AddTestPreset(dimmer, i == 0 ? PRESET_STROBE : PRESET_DIMMER, 128, 255);
        }
    });
    kit.SelectTwo(profile);
    CSelPresetsWnd row(kit.a, nullptr);
    auto* merged = qobject_cast<CDimmerPresetWnd*>(row.GetPanels().first());
    ASSERT_NE(merged, nullptr);
    ASSERT_EQ(merged->GetChannel(), row.GetDimmerChannel());
    // All three channels of both fixtures, at 0 and at 100, start activ, so whatever is cleared
    // below shows exactly which channels the panel acted on.
    for (int address : {0, 1, 2, 100, 101, 102})
        kit.program->activChannels[0][address] = 1;
    row.UpdateActivChannels();
    EXPECT_EQ(merged->m_pModeCtrl->m_nMode, CPresetModeCtrl::MODE_ON);

    // The handler is called directly, so the mode control need not be shown and clicked.
    merged->OnActivModeChanged(false);
    for (int address : {1, 2, 101, 102})
        EXPECT_FALSE(kit.program->IsActiv(0, address)) << address;
    EXPECT_TRUE(kit.program->IsActiv(0, 0));
    EXPECT_TRUE(kit.program->IsActiv(0, 100));

    // On again: the fader's level through the common dimmer, each dimmer in its range.
    merged->m_pValueSlider->m_pSlider->blockSignals(true);
    // Set silently, so the layer can change only through OnActivModeChanged().
    merged->m_pValueSlider->m_pSlider->setValue(255);
    merged->m_pValueSlider->m_pSlider->blockSignals(false);
    merged->OnActivModeChanged(true);
    // A full fader means the top of each dimmer's own range: 127 for the first, 255 for the
    // second. Speed stays at 0.
    EXPECT_EQ(kit.Layer(kit.b, 1), 127);
    EXPECT_EQ(kit.Layer(kit.b, 2), 255);
    EXPECT_EQ(kit.Layer(kit.b, 0), 0);
}

TEST(OrbenaSelPresetWnd, TriggersAreCopiedToTheSelection)
{
    COrbenaSelPresetsKit kit;
    CFixtureProfile* profile = PanelProfile(kit);
    kit.SelectTwo(profile);
    COrbenaFakeLinks fake(kit.t.show);
    // The faked window shows universe 0 with 512 channels, so both fixtures' speed channels, 1 and
    // 101, are on view for the marks.
    fake.dmxChannelsWnd.shownUniverse = 0;
    fake.dmxChannelsWnd.shownCount = 512;
    CRecordingTriggerHost host;
    auto speed = Panel(profile, 1);

    // Cancelled on a channel without trigger: none left.
    host.editTrigger = [](COBTrigger&) { return false; };
    speed->OnTriggerPressed();
    EXPECT_TRUE(kit.t.show.channelTriggers.isEmpty());

    // MIDI and DMX to both fixtures' channel; the key stays on the first.
    host.editTrigger = [](COBTrigger& trigger) {
        trigger.midiTrigger.eType = MIDI_CMD_NOTE;
        trigger.midiTrigger.ucValue = 40;
        trigger.dmxTrigger.nMode = 2;
        trigger.dmxTrigger.nDmxChannel = 9;
        trigger.nKey = Qt::Key_K;
        trigger.strShortCut = QStringLiteral("K");
        return true;
    };
    speed->OnTriggerPressed();
    ASSERT_EQ(kit.t.show.channelTriggers.size(), 2);
    for (int address : {1, 101}) {
        COBTrigger* trigger = kit.t.show.GetChannelTrigger(address, 0);
        ASSERT_NE(trigger, nullptr) << address;
        EXPECT_EQ(trigger->midiTrigger.ucValue, 40);
        EXPECT_EQ(trigger->dmxTrigger.nDmxChannel, 9);
        // True for exactly one of the two: the shortcut is present at address 1 and empty at 101.
        EXPECT_EQ(trigger->strShortCut.isEmpty(), address != 1);
    }
    EXPECT_TRUE(speed->m_pTrigger->m_bMidi);
    EXPECT_TRUE(speed->m_pTrigger->m_bDmx);
    // The log has been running since the fake was made, so the count includes the cancelled press.
    EXPECT_EQ(fake.log.Count(QStringLiteral("DmxChannelsWnd.SetTriggerMarks")), 4);
    EXPECT_EQ(fake.log.Args(QStringLiteral("DmxChannelsWnd.SetTriggerMarks")), QVariantList({0, 101, true, true}));

    // The row's refresh reads the first fixture's binding.
    CSelPresetsWnd row(kit.a, nullptr);
    // A new row shows bindings made elsewhere: speed is marked, while the wheel at index 0 was
    // never bound.
    row.UpdateTriggers();
    EXPECT_TRUE(row.GetPanels().at(1)->m_pTrigger->m_bMidi);
    EXPECT_FALSE(row.GetPanels().at(0)->m_pTrigger->m_bMidi);

    // A key alone binds no channel: the binding goes from both.
    host.editTrigger = [](COBTrigger& trigger) {
        // The key from the previous edit is not touched here, but without MIDI or DMX the binding
        // is dropped for both fixtures.
        trigger.midiTrigger = CMidiTrigger();
        trigger.dmxTrigger = CDmxTrigger();
        return true;
    };
    speed->OnTriggerPressed();
    EXPECT_TRUE(kit.t.show.channelTriggers.isEmpty());
    EXPECT_FALSE(speed->m_pTrigger->m_bMidi);
    // Three presses, two accepted edits: the cancelled one is not reported as a modification.
    EXPECT_EQ(host.triggersModified, 2);
}

} // namespace orbena
