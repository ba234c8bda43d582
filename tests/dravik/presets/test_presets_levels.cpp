#include <gtest/gtest.h>

#include "playback/EffectScene.h"
#include "presets/ChannelPresetCtrl.h"
#include "presets/ColorPresetCtrl.h"
#include "presets/PanTiltPresetCtrl.h"
#include "support/windows/PresetsPanelKit.h"
#include "widgets/DrvSlider.h"
#include "widgets/PresetModeCtrl.h"

// The panel reads back the levels of the first selected fixture and, on the mode buttons,
// what the current edit target holds of each control's channels.
namespace {

constexpr int ON = CPresetModeCtrl::MODE_ON;
constexpr int OFF = CPresetModeCtrl::MODE_OFF;
constexpr int MIXED = CPresetModeCtrl::MODE_ON_OFF;
constexpr int LIVE = CPresetModeCtrl::MODE_LIVE;

class PresetsLevels : public CPresetsPanelTest
{
protected:
    static int Mode(CChannelPresetCtrl* ctrl) { return ctrl->GetModeButton()->m_nMode; }
    static QList<int> Modes(CColorPresetCtrl* ctrl)
    {
        QList<int> list;
        for (int i = 0; i < 3; i++)
            list << ctrl->GetModeButton(i)->m_nMode;
        return list;
    }
    // The profile's channels in the order of `OneBeam`: R G B dimmer gobo.
    enum { R = 0, G = 1, B = 2, DIMMER = 3, GOBO = 4 };
    void Refresh()
    {
        Panel()->UpdateDmxLevels();
        Panel()->UpdateActivChannels();
    }
};

} // namespace

TEST_F(PresetsLevels, ModesFollowTheEditTarget)
{
    CFixture* a = OneBeam();
    Select({a});
    CChannelPresetCtrl* dimmer = Panel()->ChannelCtrls()[0];
    CChannelPresetCtrl* gobo = Panel()->ChannelCtrls()[1];
    CColorPresetCtrl* color = Panel()->ColorCtrls().first();

    // No scene edited: the live layer.
    show().SetLiveValue(0, a->address + DIMMER, 120);
    show().SetLiveValue(0, a->address + G, 10);
    Refresh();
    EXPECT_EQ(LIVE, Mode(dimmer));
    EXPECT_EQ(OFF, Mode(gobo));
    EXPECT_EQ((QList<int>{OFF, LIVE, OFF}), Modes(color));

    // The masks view: on exactly where the mask holds the channel.
    links.pagesWnd.mode = IPagesWnd::MODE_MASK_EDIT;
    show().maskFlags[0][a->address + GOBO] = 1;
    Refresh();
    EXPECT_EQ(OFF, Mode(dimmer));
    EXPECT_EQ(ON, Mode(gobo));
    links.pagesWnd.mode = IPagesWnd::MODE_NORMAL;

    // An edited effect scene: its static channels.
    auto* fx = AddEffectScene(show(), {});
    fx->AddStaticLevel(a, a->profile->GetCurrentMode()->channels[GOBO], 50);
    show().editScene = fx;
    Refresh();
    EXPECT_EQ(OFF, Mode(dimmer));
    EXPECT_EQ(ON, Mode(gobo));

    // A plain scene edited while the effects window is open: the effect-edit flags; with
    // the window closed, the scene's own channels.
    CScene* scene = AddPageScene(show().curPage, {QPoint(0, a->address + DIMMER)}, false);
    show().editScene = scene;
    show().effectFlags[0][a->address + R] = 1;
    show().effectWndShown = true;
    Refresh();
    EXPECT_EQ(OFF, Mode(dimmer));
    EXPECT_EQ((QList<int>{ON, OFF, OFF}), Modes(color));
    show().effectWndShown = false;
    Refresh();
    EXPECT_EQ(ON, Mode(dimmer));
    EXPECT_EQ((QList<int>{OFF, OFF, OFF}), Modes(color));
    show().editScene = nullptr;
}

TEST_F(PresetsLevels, TwoFixturesDifferingShowMixed)
{
    CFixture* a = OneBeam();
    CFixture* b = kit.Patch(a->profile, 0, 20);
    Select({a, b});
    ASSERT_EQ(1, show().selection.profiles.size());
    show().editScene = AddPageScene(show().curPage, {QPoint(0, a->address + DIMMER), QPoint(0, a->address + R),
                                                     QPoint(0, b->address + R)},
                                    false);
    Refresh();
    EXPECT_EQ(MIXED, Mode(Panel()->ChannelCtrls()[0])) << "recorded for one fixture only";
    EXPECT_EQ((QList<int>{ON, OFF, OFF}), Modes(Panel()->ColorCtrls().first())) << "recorded for both";
    show().editScene = nullptr;
}

TEST_F(PresetsLevels, LevelsOfTheFirstFixture)
{
    // CMY and HSV profiles: their levels shown as RGB.
    const struct {
        const char* name;
        obChannelType types[3];
        int levels[3];
        QList<int> rgb;
    } models[] = {{"cmy", {CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW}, {55, 155, 255}, {200, 100, 0}},
                  {"hsv", {CHANNEL_HUE, CHANNEL_SATURATION, CHANNEL_VALUE}, {0, 255, 255}, {255, 0, 0}}};
    for (const auto& model : models) {
        CFixture* f = kit.Add(model.name, 1, [&](COBMode* m) {
            for (obChannelType type : model.types)
                AddTestChannel(m, type);
        });
        Select({f});
        ASSERT_EQ(1, Panel()->ColorCtrls().size()) << model.name;
        for (int i = 0; i < 3; i++)
            show().SetLiveValue(0, f->address + i, static_cast<unsigned char>(model.levels[i]));
        Panel()->UpdateDmxLevels();
        const COBColor shown = Panel()->ColorCtrls().first()->GetWheel()->GetOBColor();
        EXPECT_EQ(model.rgb, (QList<int>{shown.r, shown.g, shown.b})) << model.name;
    }

    // Live flags: a level not held reads 0, whatever the layer holds.
    CFixture* rgb = OneBeam();
    Select({rgb});
    show().liveLevels[0][rgb->address + R] = 200;
    show().SetLiveValue(0, rgb->address + G, 90);
    show().SetLiveValue(0, rgb->address + DIMMER, 70);
    Panel()->UpdateDmxLevels();
    const COBColor shown = Panel()->ColorCtrls().first()->GetWheel()->GetOBColor();
    EXPECT_EQ((QList<int>{0, 90, 0}), (QList<int>{shown.r, shown.g, shown.b}));
    EXPECT_EQ(70, Panel()->ChannelCtrls()[0]->GetMsbDmxLevel());

    // A scene edited (the DMX edit mode): the edit layer's levels, flags or not.
    show().editLevels[0][rgb->address + R] = 33;
    show().editLevels[0][rgb->address + DIMMER] = 44;
    show().editScene = AddPageScene(show().curPage, {}, false);
    Panel()->UpdateDmxLevels();
    EXPECT_EQ(33, Panel()->ColorCtrls().first()->GetWheel()->GetOBColor().r);
    EXPECT_EQ(44, Panel()->ChannelCtrls()[0]->GetMsbDmxLevel());
    show().editScene = nullptr;
}

TEST_F(PresetsLevels, PickToolGoesBackInsteadOfShowingTheColour)
{
    CFixture* rgb = OneBeam();
    Select({rgb});
    CColorPresetCtrl* color = Panel()->ColorCtrls().first();
    color->GetWheel()->SetOBColor(COBColor(10, 20, 30, 0), true);
    color->SelectPaintTool(PAINT_LINE);
    color->SelectPaintTool(PAINT_PICK);
    show().SetLiveValue(0, rgb->address + R, 250);
    Panel()->UpdateDmxLevels();
    EXPECT_EQ(PAINT_LINE, color->GetPaintTool());
    EXPECT_EQ(10, color->GetWheel()->GetOBColor().r) << "the colour stays";
    Panel()->UpdateDmxLevels();
    EXPECT_EQ(250, color->GetWheel()->GetOBColor().r);
    color->SelectPaintTool(PAINT_LINE);
}

TEST_F(PresetsLevels, PanTiltWithSubChannels)
{
    // Two pans and a tilt on one beam, 16-bit: the second pan is a sub-pan of the group.
    CFixture* head = kit.Add("twopan", 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_PAN, {}, true);
        AddTestChannel(m, CHANNEL_TILT, {}, true);
        AddTestChannel(m, CHANNEL_PAN, {}, true);
    });
    Select({head});
    ASSERT_EQ(1, Panel()->PanTiltCtrls().size());
    CPanTiltPresetCtrl* pt = Panel()->PanTiltCtrls().first();
    ASSERT_EQ(2, pt->Axis(CPanTiltPresetCtrl::PAN).nChans);
    const int levels[6] = {100, 1, 150, 2, 60, 3};  // pan, fine, tilt, fine, pan 2, fine
    for (int i = 0; i < 6; i++)
        show().SetLiveValue(0, head->address + i, static_cast<unsigned char>(levels[i]));
    Refresh();
    EXPECT_EQ(100, pt->GetPad()->GetPan());
    EXPECT_EQ(150, pt->GetPad()->GetTilt());
    const CPanTiltPresetCtrl::SAxis& pan = pt->Axis(CPanTiltPresetCtrl::PAN);
    EXPECT_EQ((QList<unsigned char>{1, 3}), pan.fineLevels);
    EXPECT_EQ(60, pan.sliders[1]->GetValue());
    EXPECT_EQ(LIVE, pan.modes[1]->m_nMode);
}

// The controls follow the first profile: a second profile with fewer beams gives nothing
// to the controls past its beams, and is never read past them.
TEST_F(PresetsLevels, ShorterProfileStopsAtItsGroups)
{
    CFixture* four = Beams(4, "four");
    CFixture* two = Beams(2, "two");
    SetCommon(four, CHANNEL_RED, false);
    SetCommon(two, CHANNEL_RED, false);
    Select({four, two});
    ASSERT_EQ(4, Panel()->ColorCtrls().size());
    // The second profile's beams are all held live, the first one's none.
    for (int i = 0; i < two->profile->GetNbChannels(); i++)
        show().SetLiveValue(0, two->address + i, 5);
    Refresh();
    for (int i = 0; i < 4; i++)
        EXPECT_EQ((i < 2 ? QList<int>{MIXED, MIXED, MIXED} : QList<int>{OFF, OFF, OFF}),
                  Modes(Panel()->ColorCtrls()[i]))
            << i;
}
