// Orbena's colour control: what its sliders, wheel, white-auto box and mode buttons report,
// its two builds' sizes and pictures, and the channel triggers it binds on the selection.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include "ColorPresetKit.h"
#include "effects/EffectColorPicker.h"
#include "frame/ChannelTrigger.h"
#include "support/OrbenaFakeLinks.h"
#include "support/windows/RecordingTriggerHost.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SkinManager.h"
#include "widgets/SliderTriggerCtrl.h"

namespace orbena {

namespace {

// The control is built without a parent, so the caller owns it, and the tests hold it in a
// unique_ptr. The fixed arguments choose the slider build, with white, and not the master variant
// that the trigger test asks for.
CColorPresetCtrl* SliderBuild(obColorType model, bool percent = false, bool is16Bit = false)
{
    return new CColorPresetCtrl(true, model, true, is16Bit, false, percent, nullptr);
}

} // namespace

TEST(OrbenaColorPresetCtrl, SlidersTurnTheWheelInEachModel)
{
    COrbenaColorKit kit;
    struct Case {
        obColorType model;
        int slider, value;
        int red, hue;  // -1: not checked
        // Expected log entry: the slider number, its level and its fine level, which stays 0 in a
        // build without fine sliders.
        const char* report;
    };
    // A cyan of 200 leaves red at 255 - 200 = 55. A hue byte of 128 is 128 * 360 / 255 = 180.7,
    // cut to 180 degrees. In the last row the white slider moves, so red keeps the 255 a new
    // control starts with.
    const Case cases[] = {
        {COLOR_RGB, 0, 200, 200, -1, "channel 0 200 0"},
        {COLOR_CMY, 0, 200, 55, -1, "channel 0 200 0"},
        {COLOR_HSV, 0, 128, -1, 180, "channel 0 128 0"},
        {COLOR_RGB, 3, 90, 255, -1, "channel 3 90 0"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CColorPresetCtrl> ctrl(SliderBuild(c.model));
        CColorLog log(*ctrl);
        MoveSlider(ctrl->m_pSliders[c.slider], c.value);
        if (c.red >= 0)
            EXPECT_EQ(ctrl->GetColorWheel()->GetColor().red(), c.red) << c.model;
        if (c.hue >= 0)
            EXPECT_EQ(ctrl->GetColorWheel()->GetHSV().h, c.hue) << c.model;
        EXPECT_EQ(log.Take(), QStringList{c.report}) << c.model;
    }
    // Switching cyan off gives the wheel's red its CMY off level.
    std::unique_ptr<CColorPresetCtrl> cmy(SliderBuild(COLOR_CMY));
    // A current program with a step must exist before the slider moves, because the move marks its
    // component on only under that condition. The click below then has an MODE_ON to switch off.
    kit.CurrentProgram(1);
    cmy->m_pModes[0]->show();
    MoveSlider(cmy->m_pSliders[0], 200);
    ASSERT_EQ(cmy->m_pModes[0]->m_nMode, CPresetModeCtrl::MODE_ON);
    CColorLog log(*cmy);
    // The off level of cyan is 0, so red goes from 255 - 200 = 55 back to 255 - 0 = 255. The log
    // holds the mode change alone: the wheel follows without a channel report of its own.
    QTest::mouseClick(cmy->m_pModes[0], Qt::LeftButton);
    EXPECT_EQ(cmy->GetColorWheel()->GetColor().red(), 255);
    EXPECT_EQ(log.Take(), QStringList{"mode 0 0"});
}

TEST(OrbenaColorPresetCtrl, PercentDisplayReportsLevels)
{
    COrbenaColorKit kit;
    // Percent display together with fine sliders: the sliders run from 0 to 100 while the reports
    // stay in bytes.
    std::unique_ptr<CColorPresetCtrl> ctrl(SliderBuild(COLOR_RGB, true, true));
    CColorLog log(*ctrl);
    EXPECT_EQ(ctrl->m_pSliders[0]->m_pSlider->maximum(), 100);
    EXPECT_EQ(ctrl->m_pSliders[0]->m_pMaxLabel->text(), QStringLiteral("100"));
    // Half of the range is 50 * 255 / 100 = 127.5, reported as 127. The fine slider converts in
    // the same way, and its report repeats the coarse level next to the fine one.
    MoveSlider(ctrl->m_pSliders[0], 50);
    EXPECT_EQ(log.Take(), QStringList{"channel 0 127 0"});
    MoveSlider(ctrl->m_pFineSliders[0], 50);
    EXPECT_EQ(log.Take(), QStringList{"channel 0 127 127"});
    // Whole-colour mode reports the colour, fine bytes beside their components.
    ctrl->SetWholeColor(true);
    // 20 percent is 51. The eight numbers are red, green, blue and white, each followed by its
    // fine byte. Red keeps 127 and 127 from the moves above, and blue is still at the 255 of the
    // starting white.
    MoveSlider(ctrl->m_pSliders[1], 20);
    EXPECT_EQ(log.Take(), QStringList{"color 127 127 51 0 255 0 0 0"});

    // Back to 0-255 with the fine slider at 50: the display changes, no level is sent.
    MoveSlider(ctrl->m_pSliders[2], 100);
    // Whatever the move reported is dropped here, so the empty log at the end speaks for the two
    // display changes alone.
    log.Take();
    ctrl->SetDisplayMode(false);
    EXPECT_EQ(ctrl->m_pSliders[0]->m_pSlider->maximum(), 255);
    EXPECT_EQ(ctrl->m_pSliders[0]->m_pMaxLabel->text(), QStringLiteral("255"));
    // The range changes and the position does not: a slider standing at 100 of 100 stands at 100
    // of 255 afterwards.
    EXPECT_EQ(ctrl->m_pSliders[2]->m_pSlider->value(), 100);
    ctrl->SetDisplayMode(true);
    EXPECT_TRUE(log.Take().isEmpty());
}

TEST(OrbenaColorPresetCtrl, WheelMovesTheSlidersAndReportsOnce)
{
    COrbenaColorKit kit;
    std::unique_ptr<CColorPresetCtrl> ctrl(SliderBuild(COLOR_CMY, false, true));
    // The marks start as off so that a pick that turned one on would show in the check further
    // down.
    for (CPresetModeCtrl* mode : ctrl->m_pModes)
        if (mode)
            mode->m_nMode = CPresetModeCtrl::MODE_OFF;
    CColorLog log(*ctrl);
    // A fine level of 9 on magenta is set before the pick, to show that the pick leaves it alone
    // and still sends it along.
    MoveSlider(ctrl->m_pFineSliders[1], 9);
    log.Take();
    // A pick: the sliders follow in the model, one colorChanged, no channelChanged.
    ctrl->GetColorWheel()->SetOBColor(COBColor(255, 0, 100, 0), false);
    // The picked colour in CMY is 255 - 255 = 0, 255 - 0 = 255 and 255 - 100 = 155. The report
    // carries these model values and not the RGB ones, with the fine 9 behind magenta.
    EXPECT_EQ(ctrl->m_pSliders[0]->m_pSlider->value(), 0);
    EXPECT_EQ(ctrl->m_pSliders[1]->m_pSlider->value(), 255);
    EXPECT_EQ(ctrl->m_pSliders[2]->m_pSlider->value(), 155);
    // The whole log is compared, without emptying it, so an additional channel report from a
    // slider that follows the wheel would fail here.
    EXPECT_EQ(log.log, QStringList{"color 0 0 255 9 155 0 0 0"});
    // The fine sliders never follow the wheel.
    EXPECT_EQ(ctrl->m_pFineSliders[1]->m_pSlider->value(), 9);
    EXPECT_EQ(ctrl->m_pFineSliders[0]->m_pSlider->value(), 0);
    // No activ condition (no current item): the marks stay.
    EXPECT_EQ(ctrl->m_pModes[0]->m_nMode, CPresetModeCtrl::MODE_OFF);
    log.Take();
    // Silently: the sliders follow and nothing is sent.
    ctrl->GetColorWheel()->SetOBColor(COBColor(0, 0, 0, 0), true);
    // Black is full cyan, 255 - 0, so the slider shows that the silent change did arrive.
    EXPECT_EQ(ctrl->m_pSliders[0]->m_pSlider->value(), 255);
    EXPECT_TRUE(log.Take().isEmpty());
}

TEST(OrbenaColorPresetCtrl, WheelMarksActivOnlyUnderTheActivCondition)
{
    struct Case {
        const char* what;
        bool program;
        int steps;
        bool busy;
        bool marks;
    };
    // The first row meets the whole condition: the current item is a program, it has a step, and
    // the show is not busy. The other rows each break one part of it, and then neither the wheel
    // nor a slider may touch the marks.
    const Case cases[] = {
        {"program with steps", true, 1, false, true},
        {"scene", false, 1, false, false},
        {"program without steps", true, 0, false, false},
        {"show busy", true, 1, true, false},
    };
    for (const Case& c : cases) {
        // A new kit for each case keeps the current item and the lock of one row out of the next.
        // It is declared before the control, so it also outlives it.
        COrbenaColorKit kit;
        if (c.program) {
            kit.CurrentProgram(c.steps);
        } else {
            // The scene gets a step as well, so it differs from the first row by its kind and not
            // by being empty.
            kit.t.show.CreateArea();
            CScene* scene = kit.t.show.AddScene(0, 0, QStringLiteral("S"));
            AddTestStep(scene, 0, 1000);
            kit.t.show.curScene = scene;
        }
        kit.t.show.locked = c.busy;
        std::unique_ptr<CColorPresetCtrl> ctrl(SliderBuild(COLOR_RGB));
        for (CPresetModeCtrl* mode : ctrl->m_pModes)
            mode->m_nMode = CPresetModeCtrl::MODE_OFF;
        // A pick changes the whole colour, so under the condition it marks all components. The
        // marks are set to off first, so an on can come only from this call.
        ctrl->GetColorWheel()->SetOBColor(COBColor(1, 2, 3, 4), false);
        for (CPresetModeCtrl* mode : ctrl->m_pModes)
            EXPECT_EQ(mode->m_nMode, c.marks ? int(CPresetModeCtrl::MODE_ON) : int(CPresetModeCtrl::MODE_OFF)) << c.what;
        // A slider marks its own component only.
        for (CPresetModeCtrl* mode : ctrl->m_pModes)
            mode->m_nMode = CPresetModeCtrl::MODE_OFF;
        // After the reset, slider 1 must leave mark 0 off in all four rows, even where its own
        // mark turns on.
        MoveSlider(ctrl->m_pSliders[1], 40);
        EXPECT_EQ(ctrl->m_pModes[1]->m_nMode, c.marks ? int(CPresetModeCtrl::MODE_ON) : int(CPresetModeCtrl::MODE_OFF))
            << c.what;
        EXPECT_EQ(ctrl->m_pModes[0]->m_nMode, int(CPresetModeCtrl::MODE_OFF)) << c.what;
    }
}

TEST(OrbenaColorPresetCtrl, WhiteAutoLastsTheRun)
{
    COrbenaColorKit kit;
    std::unique_ptr<CColorPresetCtrl> ctrl(SliderBuild(COLOR_RGB));
    CColorLog log(*ctrl);
    ASSERT_NE(ctrl->m_pWChanAuto, nullptr);
    EXPECT_EQ(ctrl->m_pWChanAuto->text(), GetOBWord(63));
    // Ticking the box does four things at once: the wheel computes white in linear mode, the white
    // slider is disabled, the mode is reported, and the setting is kept in the ini object, where
    // the next control finds it.
    ctrl->m_pWChanAuto->setChecked(true);
    EXPECT_EQ(ctrl->GetColorWheel()->GetWMode(), WCHAN_LINEAR);
    EXPECT_FALSE(ctrl->m_pSliders[3]->isEnabled());
    EXPECT_EQ(log.Take(), QStringList{"wmode 1"});
    EXPECT_EQ(kit.ini.m_ucWChanAuto, 1);
    // A control built later starts automatic; the settings file forgets it (its reader).
    std::unique_ptr<CColorPresetCtrl> later(SliderBuild(COLOR_RGB));
    EXPECT_TRUE(later->m_pWChanAuto->isChecked());
    EXPECT_EQ(later->GetColorWheel()->GetWMode(), WCHAN_LINEAR);
    ctrl->m_pWChanAuto->setChecked(false);
    EXPECT_TRUE(ctrl->m_pSliders[3]->isEnabled());
    EXPECT_EQ(kit.ini.m_ucWChanAuto, 0);
}

TEST(OrbenaColorPresetCtrl, BuildsHaveTheirSizesAndPictures)
{
    COrbenaColorKit kit;
    CColorPresetCtrl withWhite(true, COLOR_RGB, true, false, false, false, nullptr);
    CColorPresetCtrl noWhite(true, COLOR_RGB, false, false, false, false, nullptr);
    // The white slider takes 476 - 398 = 78 pixels. Without white, its slot and the white-auto box
    // are null, so code that walks the sliders has to allow for that.
    EXPECT_EQ(withWhite.width(), 476);
    EXPECT_EQ(noWhite.width(), 398);
    EXPECT_EQ(noWhite.m_pSliders[3], nullptr);
    EXPECT_EQ(noWhite.m_pWChanAuto, nullptr);
    for (CPresetModeCtrl* mode : withWhite.m_pModes)
        EXPECT_TRUE(mode->isHidden());
    EXPECT_EQ(withWhite.GetColorWheel()->GetOBColor(), COBColor(255, 255, 255, 0));

    // With false as first argument the wheel build comes up: no component sliders, one wide white
    // fader and a button by the wheel.
    CColorPresetCtrl wheel(false, COLOR_RGB, true, false, false, false, nullptr);
    EXPECT_EQ(wheel.width(), 410);
    EXPECT_EQ(wheel.m_pSliders[0], nullptr);
    ASSERT_NE(wheel.m_pWideSlider, nullptr);
    QPushButton* button = wheel.GetColorWheel()->GetButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(wheel.GetColorWheel()->Layout().radius, 120);
    // Icons cannot be compared directly, so both are drawn at 24 x 24 and their images compared.
    // In the skin's list, picture 11 stands for the off state and 10 for on.
    const auto shows = [button](int icon) {
        return button->icon().pixmap(24, 24).toImage()
               == QIcon(pSkinManager->m_listIcons48.at(icon)).pixmap(24, 24).toImage();
    };
    EXPECT_TRUE(shows(11));
    wheel.SetState(true);
    EXPECT_TRUE(wheel.GetState());
    EXPECT_TRUE(shows(10));
    wheel.SetState(false);
    EXPECT_TRUE(shows(11));
    wheel.ShowWChannel(false);
    // The control is never shown here, so isVisible would be false either way. isHidden tells the
    // fader's own state. Hiding it narrows the control by 410 - 350 = 60 pixels.
    EXPECT_TRUE(wheel.m_pWideSlider->isHidden());
    EXPECT_EQ(wheel.width(), 350);
    wheel.ShowWChannel(true);
    EXPECT_FALSE(wheel.m_pWideSlider->isHidden());
    EXPECT_EQ(wheel.width(), 410);

    // The white fader reports the white, as a colour in the live tool's whole-colour mode.
    CColorLog log(wheel);
    wheel.SetWholeColor(true);
    // Set silently, so the one entry in the log comes from the fader. White is the seventh number,
    // and the zeros between are the fine bytes.
    wheel.GetColorWheel()->SetOBColor(COBColor(10, 20, 30, 0), true);
    MoveSlider(wheel.m_pWideSlider, 70);
    EXPECT_EQ(log.Take(), QStringList{"color 10 0 20 0 30 0 70 0"});

    // The wide fader follows the display mode as the other sliders do.
    wheel.SetDisplayMode(true);
    EXPECT_EQ(wheel.m_pWideSlider->GetMax(), 100);
    wheel.SetDisplayMode(false);
    EXPECT_EQ(wheel.m_pWideSlider->GetMax(), 255);
}

TEST(OrbenaColorPresetCtrl, EffectEditorsTakeTheFace)
{
    COrbenaColorKit kit;
    CColorPresetCtrl ctrl(true, COLOR_HSV, false, false, false, false, nullptr);
    IEffectColorPicker* face = ctrl.GetPickerFace();
    // Repeated calls hand out the same face, so a connection made on it stays good for later
    // callers.
    EXPECT_EQ(face, ctrl.GetPickerFace());
    EXPECT_EQ(face->GetColorType(), COLOR_HSV);
    EXPECT_FALSE(face->HasWhite());
    EXPECT_EQ(face->GetPaintTool(), PAINT_NONE);
    QStringList heard;
    QObject::connect(face, &IEffectColorPicker::colorChanged,
                     [&heard](unsigned char r, unsigned char, unsigned char, unsigned char, unsigned char,
                              unsigned char, unsigned char, unsigned char) { heard << QString::number(r); });
    // A colour set through the face turns the wheel but is not reported back, while a pick on the
    // wheel is. An editor can therefore load its colour without hearing its own change.
    face->SetWheelColor(COBColor(255, 0, 0, 0));
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(ctrl.GetColorWheel()->GetOBColor(), COBColor(255, 0, 0, 0));
    ctrl.GetColorWheel()->SetOBColor(COBColor(0, 0, 255, 0), false);
    // Blue is hue 240 of 360, 170 as a byte.
    EXPECT_EQ(heard, QStringList{"170"});
}

namespace {

// Channels go into the first mode and the beams are set before Update, which therefore works on
// the finished profile. The colour groups are read from it only afterwards.
CFixtureProfile* BuiltProfile(CShow& show, const std::function<void(COBMode*)>& build, int beams)
{
    auto* profile = new CFixtureProfile();
    build(profile->modes[0]);
    SetTestBeams(profile, beams);
    profile->Update();
    show.profiles.append(profile);
    return profile;
}

// Two fixtures of a profile with two beams: beam colour groups on beam 0, and two master
// groups driving both beams.
struct CTriggerFixture : COrbenaColorKit
{
    // The base kit is constructed before the members, so its show already exists when the fake
    // links take it.
    CTriggerFixture() : fake(t.show)
    {
        profile = BuiltProfile(
            t.show,
            [](COBMode* m) {
                for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
                    AddTestChannel(m, type, {0});
                // These channels name no beam, unlike the first three, and so form the two master
                // groups.
                for (int set = 0; set < 2; ++set)
                    for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
                        AddTestChannel(m, type);
            },
            2);
        // The fixtures sit in different universes, a in 0 and b in 1, so a binding that ignored
        // the universe would be noticed.
        a = t.AddFixture(profile, 0, 0);
        b = t.AddFixture(profile, 1, 100);
        fake.dmxChannelsWnd.shownUniverse = 1;
        fake.dmxChannelsWnd.shownFirst = 0;
        fake.dmxChannelsWnd.shownCount = 512;
    }
    int Red(CFixture* fixture, int group) const
    {
        // A channel's place in the universe is the fixture's address plus the channel's index in
        // the profile: with address 100 and index 3 it is 103.
        return fixture->address + profile->masterColors.at(group).channels[0]->index;
    }

    COrbenaFakeLinks fake;
    CRecordingTriggerHost host;
    CFixtureProfile* profile = nullptr;
    CFixture* a = nullptr;
    CFixture* b = nullptr;
};

} // namespace

TEST(OrbenaColorTriggers, MasterBindingReachesEveryMasterGroup)
{
    CTriggerFixture f;
    ASSERT_EQ(f.profile->masterColors.size(), 2);
    CColorPresetCtrl master(true, COLOR_RGB, false, false, true, false, nullptr);
    master.show();

    // Nothing selected: no dialog.
    QTest::mouseClick(master.m_pTriggers[0], Qt::LeftButton);
    EXPECT_EQ(f.host.edits, 0);

    f.t.show.selFixtures = {f.a, f.b};
    // This stands in for the dialog: it fills in the trigger it is given, and returning true means
    // the operator accepted.
    f.host.editTrigger = [](COBTrigger& trigger) {
        trigger.midiTrigger.eType = MIDI_CMD_CONTROL;
        trigger.midiTrigger.ucValue = 12;
        trigger.midiTrigger.UpdateText();
        trigger.nKey = Qt::Key_R;
        trigger.strShortCut = QStringLiteral("R");
        return true;
    };
    QTest::mouseClick(master.m_pTriggers[0], Qt::LeftButton);
    EXPECT_EQ(f.host.edits, 1);
    // Pairs of universe and channel, while GetChannelTrigger takes the channel first. One click on
    // red must reach both master groups of both fixtures, 2 * 2 = 4 triggers, and none for green,
    // blue or the beam reds.
    const int addresses[4][2] = {{0, f.Red(f.a, 0)}, {0, f.Red(f.a, 1)}, {1, f.Red(f.b, 0)}, {1, f.Red(f.b, 1)}};
    for (const auto& at : addresses) {
        COBTrigger* trigger = f.t.show.GetChannelTrigger(at[1], at[0]);
        ASSERT_NE(trigger, nullptr) << at[0] << " " << at[1];
        EXPECT_EQ(trigger->midiTrigger.eType, MIDI_CMD_CONTROL);
        EXPECT_EQ(trigger->midiTrigger.ucValue, 12);
        // The key stays on the edited channel, the first fixture's first master red.
        EXPECT_EQ(!trigger->strShortCut.isEmpty(), at[0] == 0 && at[1] == f.Red(f.a, 0)) << at[1];
    }
    EXPECT_EQ(f.t.show.channelTriggers.size(), 4);
    EXPECT_TRUE(f.t.show.hasMidiChannelTriggers);
    EXPECT_TRUE(master.m_pTriggers[0]->m_bMidi);
    EXPECT_FALSE(master.m_pTriggers[0]->m_bDmx);
    // One edit counts as one modification, although it wrote four triggers.
    EXPECT_EQ(f.host.triggersModified, 1);
    // The faders show universe 1 only: its two channels get the marks (after each part's copy).
    QStringList marks;
    // Each entry reads universe, channel, MIDI mark, DMX mark. Other calls in the log are passed
    // over.
    for (const SShowCall& call : f.fake.log.calls)
        if (call.name == QStringLiteral("DmxChannelsWnd.SetTriggerMarks"))
            marks << QStringLiteral("%1 %2 %3 %4")
                         .arg(call.args.value(0).toInt())
                         .arg(call.args.value(1).toInt())
                         .arg(call.args.value(2).toBool())
                         .arg(call.args.value(3).toBool());
    const QString b0 = QStringLiteral("1 %1 1 0").arg(f.Red(f.b, 0));
    const QString b1 = QStringLiteral("1 %1 1 0").arg(f.Red(f.b, 1));
    EXPECT_EQ(marks, QStringList({b0, b1, b0, b1}));
}

TEST(OrbenaColorTriggers, CancelledAndEmptyEditsLeaveNoTrigger)
{
    CTriggerFixture f;
    CColorPresetCtrl picker(true, COLOR_RGB, false, false, false, false, nullptr);
    f.t.show.selFixtures = {f.a, f.b};
    const int red = f.a->address + f.profile->colorBeams.at(0).channels[0]->index;

    // A new trigger cancelled goes again.
    f.host.editTrigger = [](COBTrigger& trigger) {
        trigger.midiTrigger.eType = MIDI_CMD_NOTE;
        return false;
    };
    picker.SetChannelTrigger(0);
    EXPECT_EQ(f.host.edits, 1);
    EXPECT_TRUE(f.t.show.channelTriggers.isEmpty());

    // A DMX binding on the beam reds of both fixtures, then taken off again.
    f.host.editTrigger = [](COBTrigger& trigger) {
        trigger.dmxTrigger.nMode = 1;
        trigger.dmxTrigger.nDmxChannel = 7;
        return true;
    };
    picker.SetChannelTrigger(0);
    // This picker is not the master one, so it binds the beam red of each fixture, which makes two
    // triggers and leaves the master groups without any.
    ASSERT_EQ(f.t.show.channelTriggers.size(), 2);
    EXPECT_EQ(f.t.show.GetChannelTrigger(f.b->address + f.profile->colorBeams.at(0).channels[0]->index, 1)
                  ->dmxTrigger.nDmxChannel,
              7);
    EXPECT_TRUE(picker.m_pTriggers[0]->m_bDmx);
    // The edit starts from the trigger already bound, so clearing its DMX mode is enough. With no
    // MIDI command or key either, it counts as empty and is removed from both fixtures, and the
    // button's mark and the show's DMX flag go with it.
    f.host.editTrigger = [](COBTrigger& trigger) {
        trigger.dmxTrigger.nMode = 0;
        return true;
    };
    picker.SetChannelTrigger(0);
    EXPECT_TRUE(f.t.show.channelTriggers.isEmpty());
    EXPECT_FALSE(picker.m_pTriggers[0]->m_bDmx);
    EXPECT_EQ(f.t.show.GetChannelTrigger(red, 0), nullptr);
    EXPECT_FALSE(f.t.show.hasDmxChannelTriggers);
}

} // namespace orbena
