/*
 * Checks which panel the presets window shows for the fixtures selected, and that what its
 * controls send reaches the show. A test patches fixtures with the kit and selects them; the
 * window then gives a panel for that list of profiles, kept from before or newly built, and
 * Panel() returns it. Levels changed on the controls land in the show's live layer, read back with
 * kit.Live, where -1 marks a channel not held. Because panels are kept, a test that changes a
 * profile's common flags by hand calls wnd.Release() before it selects again.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include <QAction>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "fixtures/OBChannel.h"
#include "presets/ChannelPresetCtrl.h"
#include "presets/ColorPresetCtrl.h"
#include "presets/PanTiltPresetCtrl.h"
#include "presets/PresetsWnd.h"
#include "presets/SelPresetsWnd.h"
#include "programmer/PanTiltPos.h"
#include "support/windows/PaintKit.h"
#include "frame/OBTranslate.h"
#include "support/windows/PresetsPanelKit.h"
#include "widgets/DrvSlider.h"
#include "widgets/PresetModeCtrl.h"
#include "support/windows/WholeLookKit.h"

namespace {

// Adds nothing to the base class: it names the suite, and the window, show, kit and faked links
// come from CPresetsPanelTest.
class PresetsWnd : public CPresetsPanelTest
{
};

} // namespace

// The key of a panel is the ordered list of selected profiles, so the two fixtures are given
// different names to get different profiles.
TEST_F(PresetsWnd, PanelsAreKeptPerProfileList)
{
    CFixture* a = OneBeam("a");
    CFixture* b = OneBeam("b");
    Select({a});
    CSelPresetsWnd* first = Panel();
    ASSERT_NE(nullptr, first);
    CColorPresetCtrl* color = first->ColorCtrls().first();
    // The display type serves as a mark: reading it back after the detour through b shows that the
    // control kept its state.
    color->SetDisplayType(CPresetCtrl::DISPLAY_CURSOR);
    Select({b});
    EXPECT_NE(first, Panel());
    EXPECT_TRUE(first->isHidden());
    Select({a});
    EXPECT_EQ(first, Panel());
    // An ASSERT, because color is dereferenced next and would be a stale pointer if the panel had
    // built its controls again.
    ASSERT_EQ(color, first->ColorCtrls().first()) << "its controls kept";
    EXPECT_EQ(CPresetCtrl::DISPLAY_CURSOR, color->GetDisplayType());

    Select({a, b});
    CSelPresetsWnd* ab = Panel();
    Select({b, a});
    EXPECT_NE(ab, Panel()) << "another order, another panel";
    // The four are {a}, {b}, {a, b} and {b, a}; going back to {a} added none.
    EXPECT_EQ(4, wnd.GetNbPanels());

    // An empty selection has no current panel, yet the four panels stay for later selections.
    Select({});
    EXPECT_EQ(nullptr, Panel());
    EXPECT_EQ(4, wnd.GetNbPanels());

    // The engine reaches the window and the current panel through its links.
    EXPECT_EQ(static_cast<IPresetsWnd*>(&wnd), show().links.presetsWnd);
    // Selecting a again makes its panel the current one, which the link must then return. The
    // casts are there because the links hold interface pointers.
    Select({a});
    EXPECT_EQ(static_cast<ISelPresetsWnd*>(first), show().links.SelPresetsWnd());
    // Release drops the panels and leaves no current one, so first and color must not be used from
    // here on.
    wnd.Release();
    EXPECT_EQ(0, wnd.GetNbPanels());
    EXPECT_EQ(nullptr, show().links.SelPresetsWnd());
}

TEST_F(PresetsWnd, BuildingByProfiles)
{
    // One beam: colour, then one single control per remaining channel.
    CFixture* one = OneBeam();
    Select({one});
    EXPECT_EQ(1, Panel()->ColorCtrls().size());
    // Of the five channels R G B dimmer gobo, three go into the colour control, which leaves two.
    ASSERT_EQ(2, Panel()->ChannelCtrls().size());
    EXPECT_EQ(CHANNEL_DIMMER, Panel()->ChannelCtrls()[0]->GetChannelType());
    EXPECT_FALSE(Panel()->ChannelCtrls()[0]->IsCommon());

    // Four beams: merged colour and dimmers, or one colour control per beam.
    CFixture* four = FourBeams();
    Select({four});
    ASSERT_EQ(1, Panel()->ColorCtrls().size());
    EXPECT_TRUE(Panel()->IsColorMerged());
    ASSERT_EQ(2, Panel()->ChannelCtrls().size()) << "the beam dimmers merged, the master dimmer apart";
    EXPECT_TRUE(Panel()->ChannelCtrls()[0]->IsCommon());
    // The window would otherwise find the panel it keeps for this profile, built while the reds
    // were still common. The flag is changed between the Release and the next Select for that
    // reason.
    wnd.Release();
    SetCommon(four, CHANNEL_RED, false);
    Select({four});
    ASSERT_EQ(4, Panel()->ColorCtrls().size());
    // Ids count up from -2000 in beam order, so the four beams have -2000, -1999, -1998 and -1997.
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(-2000 + i, Panel()->ColorCtrls()[i]->GetId());
    EXPECT_FALSE(Panel()->IsColorMerged());

    // The dimmers of one beam kept apart: single controls after the common one.
    wnd.Release();
    SetCommon(four, CHANNEL_DIMMER, false);
    Select({four});
    const QList<CChannelPresetCtrl*>& ctrls = Panel()->ChannelCtrls();
    // Four beam dimmers and the master dimmer make five controls, and none of them is common.
    ASSERT_EQ(5, ctrls.size());
    for (CChannelPresetCtrl* c : ctrls)
        EXPECT_FALSE(c->IsCommon());

    // Two profiles: what both have is shared, a gobo on one only is left out.
    CFixture* dimmerOnly = kit.Add("dim", 1, [](COBMode* m) {
        // R G B are on this profile alone and the gobo wheel on the other alone. Dimmer and
        // shutter are on both, which gives the two shared controls expected below.
        AddTestChannel(m, CHANNEL_RED);
        AddTestChannel(m, CHANNEL_GREEN);
        AddTestChannel(m, CHANNEL_BLUE);
        AddTestPreset(AddTestChannel(m, CHANNEL_DIMMER), PRESET_DIMMER, 0, 255);
        AddTestChannel(m, CHANNEL_SHUTTER);
    });
    CFixture* withShutter = kit.Add("dim2", 1, [](COBMode* m) {
        AddTestPreset(AddTestChannel(m, CHANNEL_DIMMER), PRESET_DIMMER, 0, 255);
        AddTestChannel(m, CHANNEL_SHUTTER);
        AddTestChannel(m, CHANNEL_GOBO_WHEEL);
    });
    Select({dimmerOnly, withShutter});
    EXPECT_TRUE(Panel()->ColorCtrls().isEmpty()) << "colour on only one profile";
    ASSERT_EQ(2, Panel()->ChannelCtrls().size());
    // The types are gathered first, so the checks do not depend on the order of the shared
    // controls.
    QList<obChannelType> types;
    for (CChannelPresetCtrl* c : Panel()->ChannelCtrls()) {
        types << c->GetChannelType();
        EXPECT_TRUE(c->IsCommon());
    }
    EXPECT_FALSE(types.contains(CHANNEL_GOBO_WHEEL));
    EXPECT_TRUE(types.contains(CHANNEL_DIMMER));
}

// A profile counts as the same when both its file and its current mode match. Three fixtures are
// added from one name, and the third is then switched to another mode.
TEST_F(PresetsWnd, ModesOfOneProfileFileAreTwoProfiles)
{
    const auto build = [](COBMode* m) { AddTestChannel(m, CHANNEL_DIMMER); };
    CFixture* first = kit.Add("dual", 1, build);
    CFixture* again = kit.Add("dual", 1, build);
    CFixture* other = kit.Add("dual", 1, build);
    CFixtureProfile* p = other->profile;
    // The new mode is a copy of mode 0, so the channels are alike and the mode index alone tells
    // the profiles apart. Update() comes last because the mode list and currentMode must be in
    // place before it runs.
    p->modes.append(new COBMode(*p->modes[0]));
    p->currentMode = 1;
    p->Update();
    Select({first, again});
    EXPECT_EQ(1, show().selection.profiles.size()) << "same file, same mode";
    CSelPresetsWnd* one = Panel();
    Select({first, other});
    EXPECT_EQ(2, show().selection.profiles.size());
    // The selection's profile list has grown from one entry to two, so the panel built for the
    // first pair does not serve here.
    EXPECT_NE(one, Panel());
}

TEST_F(PresetsWnd, BuildingEdgeCases)
{
    // Colour on both profiles, master colour on one: no master colour control.
    CFixture* master = MasterColour();
    CFixture* one = OneBeam();
    Select({master, one});
    EXPECT_FALSE(Panel()->ColorCtrls().isEmpty());
    EXPECT_TRUE(Panel()->MasterColorCtrls().isEmpty());

    // Two profiles whose zooms share no preset: a common control without presets; with
    // one preset alike, a common control listing it.
    const auto zoom = [this](const QString& name, int start) {
        return kit.Add(name, 1, [start](COBMode* m) {
            COBChannel* c = AddTestChannel(m, CHANNEL_ZOOM);
            // A negative start leaves the zoom without a preset; 0 gives it one preset covering 0
            // to 255.
            if (start >= 0)
                AddTestPreset(c, PRESET_ZOOM, start, 255);
            // The focus gives each pair a second channel in common. With a single shareable
            // channel the panel makes no common control, as the pair of master and bare shows
            // further down.
            AddTestChannel(m, CHANNEL_FOCUS);
        });
    };
    CFixture* bare = zoom("bare", -1);
    CFixture* zoomy = zoom("zoomy", 0);
    CFixture* sharing = zoom("sharing", 0);
    const struct {
        CFixture* a;
        CFixture* b;
        // The number of presets the common control must list, counting those alike in both
        // profiles: zoomy and bare have none, zoomy and sharing have the one from 0 to 255.
        int presets;
    } pairs[] = {{zoomy, bare, 0}, {zoomy, sharing, 1}};
    for (const auto& pair : pairs) {
        Select({pair.a, pair.b});
        const std::string name = pair.b->profile->path.toStdString();
        // Stays null when the panel has no zoom control. The ASSERT after the loop then ends the
        // whole test before the pointer is used.
        CChannelPresetCtrl* shared = nullptr;
        for (CChannelPresetCtrl* c : Panel()->ChannelCtrls())
            if (c->GetChannelType() == CHANNEL_ZOOM)
                shared = c;
        ASSERT_NE(nullptr, shared) << name;
        EXPECT_TRUE(shared->IsCommon()) << name;
        EXPECT_EQ(pair.presets, shared->GetPresets().size()) << name;
    }
    Select({master, bare});
    EXPECT_TRUE(Panel()->ChannelCtrls().isEmpty()) << "one shareable channel is not a group";

    // A multi-beam profile's merged channel that is alone and has no preset: a single control.
    Select({master});
    ASSERT_EQ(1, Panel()->ChannelCtrls().size());
    EXPECT_FALSE(Panel()->ChannelCtrls().first()->IsCommon());
}

// RGB pars and a moving head share no control: the panel says so in one line, in the
// language shown; a selection with a control in common has no such line.
TEST_F(PresetsWnd, NothingInCommonIsSaid)
{
    CFixture* par = kit.Add("par", 1, [](COBMode* m) {
        for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
            AddTestChannel(m, type);
    });
    CFixture* head = kit.Add("head", 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_PAN);
        AddTestChannel(m, CHANNEL_TILT);
        AddTestPreset(AddTestChannel(m, CHANNEL_GOBO_WHEEL), PRESET_GOBO, 0, 127);
    });
    Select({par, head});
    EXPECT_TRUE(Panel()->PlacedCtrls().isEmpty());
    // Found by object name, so renaming the label in the panel breaks this test and makes the two
    // null checks at its end pass for the wrong reason.
    auto* note = Panel()->findChild<QLabel*>(QStringLiteral("noCommonControl"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), GetOBWord(1108));
    EXPECT_FALSE(note->text().isEmpty());
    // The language is held statically, outside the window, so it is saved here and put back below;
    // otherwise later tests would run in language 1. The checks between are EXPECTs, which do not
    // return early, so the restore is reached even when one fails.
    const int language = COBTranslate::GetLanguage();
    COBTranslate::SetLanguage(1);
    Panel()->UpdateLanguage();
    EXPECT_EQ(note->text(), GetOBWord(1108));
    // Needed beside the check above: if the switch changed nothing, label and GetOBWord would
    // still agree, both in English.
    EXPECT_NE(note->text(), QStringLiteral("No control common to the fixtures selected"));
    COBTranslate::SetLanguage(language);
    Panel()->UpdateLanguage();
    SaveLook(wnd.grab().toImage(), QStringLiteral("presets nothing in common"));

    CFixture* other = OneBeam();
    Select({par, other});
    // Searched again in the new current panel, since note belongs to the earlier one. Null means
    // that the label is not there at all, not merely hidden.
    EXPECT_EQ(Panel()->findChild<QLabel*>(QStringLiteral("noCommonControl")), nullptr);
    Select({head});
    EXPECT_EQ(Panel()->findChild<QLabel*>(QStringLiteral("noCommonControl")), nullptr);
}

TEST_F(PresetsWnd, ColourRoutingIntoTheShow)
{
    // Four beams of R G B D: beam b's red at 4b.
    CFixture* four = FourBeams();
    // Reads the red of beams 0 to 3 at offsets 0, 4, 8 and 12 of the fixture's first 16 channels.
    const auto reds = [&] {
        QList<int> list;
        for (int b = 0; b < 4; b++)
            list << kit.Live(four, 16)[4 * b];
        return list;
    };
    Select({four});
    ASSERT_TRUE(Panel()->IsColorMerged());
    // Slider 0 is the red one. One move on the merged control has to write four channels.
    Panel()->ColorCtrls().first()->GetSlider(0)->SetValue(90, true);
    EXPECT_EQ((QList<int>{90, 90, 90, 90}), reds()) << "merged: every beam";

    wnd.Release();
    // Clears the 90s written above, so that a beam the split control leaves alone reads -1.
    show().ReleaseLiveChannels();
    SetCommon(four, CHANNEL_RED, false);
    Select({four});
    ASSERT_EQ(4, Panel()->ColorCtrls().size());
    CColorPresetCtrl* third = Panel()->ColorCtrls()[2];
    third->GetSlider(0)->SetValue(70, true);
    EXPECT_EQ((QList<int>{-1, -1, 70, -1}), reds()) << "control 2: beam 2 only";
    // The mode buttons: off releases the beam's red, on holds it again at the control's
    // level, the whole colour writes every component.
    emit third->modeChanged(CColorPresetCtrl::RED, false);
    EXPECT_EQ((QList<int>{-1, -1, -1, -1}), reds());
    emit third->modeChanged(CColorPresetCtrl::RED, true);
    EXPECT_EQ((QList<int>{-1, -1, 70, -1}), reds());
    // The index -1 stands for the whole colour. Green and blue were not held until now and are
    // written at their control's level, 0.
    emit third->modeChanged(-1, true);
    // Beam 2 starts at offset 2 * 4 = 8, so mid(8, 3) picks its red, green and blue.
    EXPECT_EQ((QList<int>{70, 0, 0}), kit.Live(four, 12).mid(8, 3));
    // A call from no control goes to the first group.
    Panel()->OnColorChannelChanged(CColorPresetCtrl::RED, 33, 0);
    EXPECT_EQ((QList<int>{33, -1, 70, -1}), reds());

    // A master colour group (both beams) apart from the beams' own colour.
    CFixture* master = MasterColour();
    Select({master});
    ASSERT_EQ(1, Panel()->MasterColorCtrls().size());
    Panel()->MasterColorCtrls().first()->GetSlider(0)->SetValue(120, true);
    // The master red is at offset 0. The other eight channels, the beams' own colours among them,
    // must stay unheld.
    EXPECT_EQ((QList<int>{120, -1, -1, -1, -1, -1, -1, -1, -1}), kit.Live(master, 9));
}

TEST_F(PresetsWnd, PanTiltRoutingIntoTheShow)
{
    // A pad position lands on the head.
    CFixture* head = kit.Head(true);
    Select({head});
    ASSERT_EQ(1, Panel()->PanTiltCtrls().size());
    CPanTiltPresetCtrl* pt = Panel()->PanTiltCtrls().first();
    QTest::mousePress(pt->GetPad(), Qt::RightButton, {}, QPoint(100, 50));
    QTest::mouseRelease(pt->GetPad(), Qt::RightButton, {}, QPoint(100, 50));
    // Each axis takes two bytes, coarse then fine: 99 * 256 + 255 = 25599 for the pan, one below
    // 100 * 256, and 206 * 256 = 52736 for the tilt, which is (256 - 50) * 256.
    EXPECT_EQ((QList<int>{99, 255, 206, 0}), kit.Live(head, 4));

    // A memory recalled: merged on both beams' groups, unmerged on the sender's.
    CFixture* twin = kit.TwinHead();
    CPanTiltPos* memory = show().GetPanTiltPos(1);
    // The three lists run in parallel: entry 0 of each describes the same fixture, so they must be
    // filled together.
    memory->fixtures = {twin};
    memory->fixtureIds = {twin->id};
    // Positions are 16-bit with pan in x and tilt in y. The coarse bytes are 0x40 = 64 and 0x80 =
    // 128, and these are the values that the twin's 8-bit channels receive.
    memory->positions = {QPoint(0x4000, 0x8000)};
    Select({twin});
    ASSERT_TRUE(Panel()->IsPanTiltMerged());
    emit Panel()->PanTiltCtrls().first()->presetPos(1);
    EXPECT_EQ((QList<int>{64, 128, 64, 128}), kit.Live(twin, 4));
    wnd.Release();
    // Without this the 64 and 128 recalled before would still be held on the first beam and hide
    // whether the second control wrote there.
    show().ReleaseLiveChannels();
    SetCommon(twin, CHANNEL_PAN, false);
    Select({twin});
    ASSERT_EQ(2, Panel()->PanTiltCtrls().size());
    emit Panel()->PanTiltCtrls()[1]->presetPos(1);
    EXPECT_EQ((QList<int>{-1, -1, 64, 128}), kit.Live(twin, 4));
}

TEST_F(PresetsWnd, MergeBuildsAFreshPanel)
{
    // Two profiles selected: the flag flips in both.
    CFixture* four = FourBeams();
    CFixture* two = Beams(2, "two");
    Select({four, two});
    CSelPresetsWnd* old = Panel();
    // A QPointer turns null when its object is destroyed, so the old panel's lifetime can be
    // checked without touching the panel.
    QPointer<CSelPresetsWnd> oldAlive(old);
    // The user's menu entry: the merge runs inside the control's own signal.
    old->ColorCtrls().first()->GetMergeAction()->trigger();
    // The old panel is still alive at this point, so its address cannot have been reused and
    // differing pointers do mean a new panel.
    EXPECT_NE(old, Panel());
    EXPECT_TRUE(oldAlive) << "never deleted under its control's signal";
    // Four although the second profile has two beams: the controls follow the first profile of the
    // selection.
    EXPECT_EQ(4, Panel()->ColorCtrls().size());
    // Just the red channels are tested, in both profiles; a channel of another type passes
    // whatever its flag.
    for (CFixture* f : {four, two})
        for (COBChannel* c : f->profile->GetCurrentMode()->channels)
            EXPECT_TRUE(c->type != CHANNEL_RED || !c->common);
    // The common flag is part of the profile, so flipping it from the menu must mark the document
    // as changed.
    EXPECT_TRUE(host.docModified);
    EXPECT_EQ(2, wnd.GetNbPanels()) << "the old panel waits for the next merge";
    // The same menu entry now flips the flag back, sent from a control of the split panel. That
    // panel is the one to be kept alive this time, while the first one can go.
    Panel()->ColorCtrls()[1]->GetMergeAction()->trigger();
    EXPECT_EQ(1, Panel()->ColorCtrls().size());
    EXPECT_FALSE(oldAlive) << "gone at the next merge";
    // Still two: the new merged panel and the split panel whose control has just sent the signal.
    EXPECT_EQ(2, wnd.GetNbPanels());

    // Released before the show is replaced: no control of any panel is left.
    wnd.Release();
    // findChildren searches the whole tree below the window, so controls of a retired panel would
    // be found too.
    EXPECT_TRUE(wnd.findChildren<CPresetCtrl*>().isEmpty());
}

// The window lends the effect editor a colour picker. It shows one of its own when the selection
// offers no colour control, and otherwise leaves the job to the panel's first one.
TEST_F(PresetsWnd, EffectColourPicker)
{
    wnd.DisplayEffectColorPicker();
    ASSERT_NE(nullptr, wnd.GetEffectPicker());
    EXPECT_TRUE(wnd.GetEffectPicker()->isVisible());
    EXPECT_TRUE(wnd.GetFiller()->isVisible()) << "no selection: the filler beside it";
    EXPECT_EQ(wnd.GetEffectPicker()->GetPickerFace(), effects.picker);
    // Looks at the second argument of the logged call to the effects window, which must be false.
    EXPECT_EQ(false, links.log.Args("EffectsWnd.SetEffectColorPicker").value(1).toBool())
        << "the editor gives the picker its own colour";
    EXPECT_EQ(effects.picker, wnd.GetEffectColorPicker());
    wnd.ReleaseEffectColorPicker();
    EXPECT_FALSE(wnd.GetEffectPicker()->isVisible());
    EXPECT_FALSE(wnd.GetFiller()->isVisible());
    // The picker widget still exists after the release, but it is no longer offered as the effect
    // picker.
    EXPECT_EQ(nullptr, wnd.GetEffectColorPicker());

    CFixture* head = kit.Head(false);
    Select({head});
    // Emptied so that the comparison below proves a new hand-over and not the pointer left from
    // the first part.
    effects.picker = nullptr;
    wnd.DisplayEffectColorPicker();
    EXPECT_TRUE(wnd.GetEffectPicker()->isVisible());
    // The head's panel already takes up the place beside the picker, so no filler is needed.
    EXPECT_FALSE(wnd.GetFiller()->isVisible());
    EXPECT_EQ(wnd.GetEffectPicker()->GetPickerFace(), effects.picker);
    wnd.ReleaseEffectColorPicker();

    CFixture* one = OneBeam();
    Select({one});
    effects.picker = nullptr;
    wnd.DisplayEffectColorPicker();
    EXPECT_FALSE(wnd.IsEffectPickerShown()) << "the panel's own colour control serves";
    EXPECT_FALSE(wnd.GetEffectPicker()->isVisible());
    EXPECT_EQ(Panel()->ColorCtrls().first()->GetPickerFace(), Panel()->GetFirstColorPicker());
    // While an effect is edited, the selection's first colour control goes to the editor.
    links.pagesWnd.mode = IPagesWnd::MODE_EFFECT_EDIT;
    // One is selected already; the detour through a head without colour makes choosing it a real
    // change of selection, now in effect-edit mode.
    Select({kit.Head(false)});
    Select({one});
    EXPECT_EQ(Panel()->ColorCtrls().first()->GetPickerFace(), effects.picker);
    links.pagesWnd.mode = IPagesWnd::MODE_NORMAL;

    CColorPresetCtrl* picker = wnd.GetEffectPicker();
    wnd.Release();
    // The picker belongs to the window and not to a panel, so Release must leave it in place.
    EXPECT_EQ(picker, wnd.GetEffectPicker()) << "the picker stays";
}

TEST_F(PresetsWnd, Look)
{
    CFixture* one = OneBeam();
    CFixture* four = FourBeams();
    CFixture* head = kit.Add("moving", 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_PAN, {}, true);
        AddTestChannel(m, CHANNEL_TILT, {}, true);
        COBChannel* gobo = AddTestChannel(m, CHANNEL_GOBO_WHEEL);
        AddTestPreset(gobo, PRESET_GOBO, 0, 127);
        AddTestPreset(gobo, PRESET_GOBO, 128, 255);
    });
    const struct {
        const char* name;
        CFixture* f;
    } looks[] = {{"one", one}, {"four_merged", four}, {"moving", head}};
    for (const auto& look : looks) {
        Select({look.f});
        // Lets pending layout and paint events run, so that the picture shows the finished panel.
        QCoreApplication::processEvents();
        ExpectWholeLook(&wnd, QStringLiteral("presets_panel_%1").arg(look.name));
    }
    Select({four});
    // Splits the colour directly, without the menu. The window replaces its panel, so the picture
    // below shows the new one.
    Panel()->MergeChannels(CHANNEL_RED, false);
    QCoreApplication::processEvents();
    ExpectWholeLook(&wnd, "presets_panel_four_split");
}

TEST_F(PresetsWnd, EffectModesMarkTheControlsAndRestoreFreesThem)
{
    Select({OneBeam()});
    CSelPresetsWnd* panel = Panel();
    ASSERT_EQ(2, panel->ChannelCtrls().size());
    CChannelPresetCtrl* dimmer = panel->ChannelCtrls()[0];
    CChannelPresetCtrl* gobo = panel->ChannelCtrls()[1];
    CColorPresetCtrl* color = panel->ColorCtrls().first();
    const auto mode = [](CChannelPresetCtrl* ctrl) { return ctrl->GetModeButton()->m_nMode; };
    const int fx = CPresetModeCtrl::MODE_EFFECT;

    panel->SetDimmerEffectMode();
    EXPECT_EQ(fx, mode(dimmer));
    // The gobo is checked as well, to show that the dimmer call marks no more than it should.
    EXPECT_NE(fx, mode(gobo));
    panel->SetChannelEffectMode(CHANNEL_GOBO_WHEEL);
    EXPECT_EQ(fx, mode(gobo));
    panel->SetTrichroEffectMode();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fx, color->GetModeButton(i)->m_nMode) << i;

    // One call undoes the three markings above. No channel is held in this test, so off is the
    // mode expected on the freed controls.
    panel->RestoreEffectMode();
    for (CChannelPresetCtrl* ctrl : {dimmer, gobo}) {
        EXPECT_EQ(CPresetModeCtrl::MODE_OFF, mode(ctrl));
        EXPECT_FALSE(ctrl->IsDisabledByEffect());
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CPresetModeCtrl::MODE_OFF, color->GetModeButton(i)->m_nMode) << i;

    // By position among the profile's remaining channels: the gobo is the second.
    panel->SetChannelIndexEffectMode(1);
    // The index counts the controls left after the colour: dimmer 0, gobo 1. Counted over the
    // whole profile, 1 would be the green.
    EXPECT_EQ(fx, mode(gobo));
    EXPECT_NE(fx, mode(dimmer));
    panel->RestoreEffectMode();
}

TEST_F(PresetsWnd, TriggerValuesReachTheAddressedControl)
{
    Select({OneBeam()});
    CSelPresetsWnd* panel = Panel();
    // The arguments are the byte (0 for the coarse one), the channel type, the place among the
    // controls of that type, and the level.
    panel->SetTriggerValue(0, CHANNEL_DIMMER, 0, 200);
    EXPECT_EQ(200, panel->ChannelCtrls()[0]->GetMsbDmxLevel());
    EXPECT_EQ(200, panel->GetTriggerValue(0, CHANNEL_DIMMER, 0));
    // Green has no control of its own here; the value goes to that component of the colour
    // control.
    panel->SetTriggerValue(0, CHANNEL_GREEN, 0, 90);
    EXPECT_EQ(90, panel->GetTriggerValue(0, CHANNEL_GREEN, 0));
    // No control at that place, and the types without a control of their own.
    const struct {
        obChannelType type;
        int index;
    } dropped[] = {{CHANNEL_GREEN, 1}, {CHANNEL_UNDEF, 0}, {CHANNEL_CYAN, 0}, {CHANNEL_HUE, 0},
                   {CHANNEL_PAN, 0}, {CHANNEL_DIMMER, 1}};
    for (const auto& c : dropped) {
        panel->SetTriggerValue(0, c.type, c.index, 77);
        // Reading gives 0 and not 77, so a value for an absent control is dropped without being
        // remembered.
        EXPECT_EQ(0, panel->GetTriggerValue(0, c.type, c.index)) << c.type << " " << c.index;
    }
    // The two values set at the start are read again to show that none of the dropped 77s landed
    // on an existing control.
    EXPECT_EQ(200, panel->ChannelCtrls()[0]->GetMsbDmxLevel());
    EXPECT_EQ(90, panel->GetTriggerValue(0, CHANNEL_GREEN, 0));
}

// Byte 0 is the coarse half of the 16-bit pan and byte 1 the fine half. They arrive in separate
// calls, so setting one must keep the other, whichever comes first.
TEST_F(PresetsWnd, PanTriggerKeepsTheOtherByte)
{
    Select({kit.Head(true)});
    CSelPresetsWnd* panel = Panel();
    ASSERT_EQ(1, panel->PanTiltCtrls().size());
    panel->SetTriggerValue(1, CHANNEL_PAN, 0, 33);
    // Written after the fine byte on purpose: the 33 has to survive it. The later 44 tests the
    // opposite order against the 120.
    panel->SetTriggerValue(0, CHANNEL_PAN, 0, 120);
    EXPECT_EQ(120, panel->GetTriggerValue(0, CHANNEL_PAN, 0));
    EXPECT_EQ(33, panel->GetTriggerValue(1, CHANNEL_PAN, 0));
    panel->SetTriggerValue(1, CHANNEL_PAN, 0, 44);
    EXPECT_EQ(120, panel->GetTriggerValue(0, CHANNEL_PAN, 0));
    EXPECT_EQ(44, panel->GetTriggerValue(1, CHANNEL_PAN, 0));
    // The tilt shares the control with the pan but was not addressed, so it still reads 0.
    EXPECT_EQ(0, panel->GetTriggerValue(0, CHANNEL_TILT, 0));
}
