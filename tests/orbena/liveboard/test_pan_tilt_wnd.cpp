// Orbena's pan/tilt window in level mode: the presets column, fader moves through a position
// preset, grid drags, the mode controls, saved positions, precision, the channel triggers on
// every beam, and how it looks in every language and skin.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenu>
#include <QTest>

#include <memory>

#include "SelPresetsKit.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "fixtures/OBChannel.h"
#include "frame/ChannelTrigger.h"
#include "fixtures/OBPreset.h"
#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "liveboard/PanTiltPresetWnd.h"
#include "liveboard/PanTiltWnd.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/RecordingTriggerHost.h"
#include "support/windows/ShownWholeKit.h"
#include "support/windows/SliderKit.h"
#include "widgets/PanTiltGrid.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

namespace orbena {

namespace {

// The settings and the signals of a window: "channel c l m", "pos p t mp mt", "mode c on".
struct CPanTiltFixture : COrbenaSelPresetsKit
{
    // The window reaches its settings through the global pIniFile, so each fixture puts its own in
    // place and remembers the one it replaced.
    CPanTiltFixture() : m_oldIni(pIniFile) { pIniFile = &ini; }
    // The body of the destructor runs before `ini` is destroyed, so the global does not point at a
    // dead object.
    ~CPanTiltFixture() override { pIniFile = m_oldIni; }

    // Pan with a strobe-free "Pan" range 100..200 beside a 0..99 preset when `panPresets`,
    // plain tilt; `beams` pan/tilt pairs.
    CFixtureProfile* PanTiltProfile(bool panPresets, bool fine, int beams = 1)
    {
        return Profile(
            [panPresets, fine, beams](COBMode* m) {
                for (int b = 0; b < beams; ++b) {
                    // With a single beam the channels name no beam at all. With more, each
                    // pan/tilt pair belongs to beam b alone.
                    const QList<int> on = beams > 1 ? QList<int>{b} : QList<int>{};
                    // Pan is added before tilt, so in a profile of one beam pan is channel 0 and
                    // tilt channel 1. The logged lines and the layer checks below count on this
                    // order.
                    COBChannel* pan = AddTestChannel(m, CHANNEL_PAN, on, fine);
                    if (panPresets) {
                        AddTestPreset(pan, PRESET_UNDEF, 0, 99);
                        AddTestPreset(pan, PRESET_PAN, 100, 200)->dmxDefault = 150;
                    }
                    AddTestChannel(m, CHANNEL_TILT, on, fine);
                }
            },
            beams);
    }
    std::unique_ptr<CPanTiltWnd> Window(CFixtureProfile* profile, bool b16 = false, bool percent = false)
    {
        // The fifth argument is the effect generator. Null gives the window for plain levels; the
        // effect tests build theirs with a generator instead.
        auto wnd = std::make_unique<CPanTiltWnd>(b16, false, percent, profile, nullptr, nullptr);
        // The handlers write into the log of this fixture, so the fixture has to outlive the
        // window. The tests declare it first for that reason.
        QObject::connect(wnd.get(), &CPanTiltWnd::channelChanged, [this](int c, unsigned char l, unsigned char m) {
            log << QStringLiteral("channel %1 %2 %3").arg(c).arg(l).arg(m);
        });
        QObject::connect(wnd.get(), &CPanTiltWnd::posChanged,
                         [this](unsigned char p, unsigned char t, unsigned char mp, unsigned char mt) {
                             log << QStringLiteral("pos %1 %2 %3 %4").arg(p).arg(t).arg(mp).arg(mt);
                         });
        QObject::connect(wnd.get(), &CPanTiltWnd::modeChanged,
                         [this](int c, bool on) { log << QStringLiteral("mode %1 %2").arg(c).arg(on); });
        return wnd;
    }
    QStringList Take()
    {
        QStringList taken = log;
        log.clear();
        // Equal lines are dropped wherever they stand, not only next to each other. The list
        // therefore shows what was sent and in which order it first appeared, but not how often.
        taken.removeDuplicates();
        return taken;
    }

    CIniFile ini{QStringLiteral("orbena-pantilt-test.ini")};
    QStringList log;

private:
    CIniFile* m_oldIni;
};

} // namespace

TEST(OrbenaPanTiltWnd, PresetsColumnMapsTheGridOntoThePositionPreset)
{
    CPanTiltFixture f;
    auto wnd = f.Window(f.PanTiltProfile(true, false));
    ASSERT_NE(wnd->m_pPanPresets, nullptr);
    EXPECT_EQ(wnd->m_pTiltPresets, nullptr);
    EXPECT_EQ(wnd->width(), 441);
    // With presets the pan fader is the one inside the column, not a second one beside it. Moving
    // either pointer moves the same slider.
    EXPECT_EQ(wnd->m_pPanSlider, wnd->m_pPanPresets->m_pValueSlider);
    EXPECT_EQ(wnd->m_pTiltSlider->m_pLabel->text(), QStringLiteral("Y"));
    auto plain = f.Window(f.PanTiltProfile(false, false));
    // The presets column accounts for the other 51 pixels of the 441 above.
    EXPECT_EQ(plain->width(), 390);

    // The position preset picked: pan 150 puts the grid halfway, 90 (outside) at 0.
    QListWidget* list = wnd->m_pPanPresets->m_pPresetsList;
    list->setCurrentItem(list->item(0));  // the last preset, "Pan", pressed
    // Making an item current from code does not emit itemPressed, so the press is sent by hand.
    emit list->itemPressed(list->item(0));
    ASSERT_TRUE(wnd->m_pPanPresets->IsPTPresetSelected());
    // The pick puts the fader at the preset's default, 150.
    EXPECT_EQ(f.Take(), QStringList{"channel 0 150 0"});
    // 150 is 50 steps into a range of 100, and 50 * 255 / 100 is 127 in whole numbers.
    EXPECT_EQ(wnd->m_pGrid->GetPan(), 127);
    // The fader is opened to the whole range so that it can reach 90, which lies outside the
    // preset.
    wnd->m_pPanSlider->SetRange(0, 255);
    f.Move(wnd->m_pPanSlider, 90);
    EXPECT_EQ(wnd->m_pGrid->GetPan(), 0);

    // Grid drags send pan inside 100..200, picked or not.
    for (bool picked : {true, false}) {
        if (!picked)
            list->clearSelection();
        f.Take();
        // The middle, the left edge and the right edge of the grid, which come out as 149, 100 and
        // 199. All three stay inside the preset.
        QTest::mouseClick(wnd->m_pGrid, Qt::RightButton, {}, QPoint(128, 128));
        QTest::mouseClick(wnd->m_pGrid, Qt::RightButton, {}, QPoint(0, 128));
        QTest::mouseClick(wnd->m_pGrid, Qt::RightButton, {}, QPoint(255, 128));
        const QStringList sent = f.Take();
        // Take() drops equal lines, so three lines also mean three different positions. It is
        // asserted because at(2) needs them.
        ASSERT_EQ(sent.size(), 3) << picked;
        EXPECT_TRUE(sent.at(0).startsWith(QStringLiteral("pos 149 "))) << sent.at(0).toStdString();
        EXPECT_TRUE(sent.at(1).startsWith(QStringLiteral("pos 100 "))) << sent.at(1).toStdString();
        EXPECT_TRUE(sent.at(2).startsWith(QStringLiteral("pos 199 "))) << sent.at(2).toStdString();
    }

    // The column shows a level in its preset, and clears the pick for 0.
    wnd->m_pPanPresets->SetValue(120, false);
    // 120 falls in 100..200, so the column picks "Pan" by itself and the fader takes that preset's
    // lower limit.
    EXPECT_TRUE(wnd->m_pPanPresets->IsPTPresetSelected());
    EXPECT_EQ(wnd->m_pPanSlider->m_pSlider->minimum(), 100);
    wnd->m_pPanPresets->SetValue(0, false);
    EXPECT_FALSE(wnd->m_pPanPresets->IsPTPresetSelected());
}

TEST(OrbenaPanTiltWnd, FadersModesAndShowingSendWhatTheySay)
{
    CPanTiltFixture f;
    auto wnd = f.Window(f.PanTiltProfile(false, true), true, true);
    ASSERT_NE(wnd->m_pFineTiltSlider, nullptr);
    EXPECT_EQ(wnd->m_pFineTiltSlider->m_pLabel->text(), QStringLiteral("uY"));
    EXPECT_EQ(wnd->m_pTiltSlider->m_pSlider->maximum(), 100);
    f.Move(wnd->m_pTiltSlider, 40);
    f.Move(wnd->m_pFineTiltSlider, 50);
    // The faders work in percent, the signal in levels: 40 * 255 / 100 = 102 and 50 * 255 / 100 =
    // 127. Moving the fine fader sends the coarse level along with the fine one.
    EXPECT_EQ(f.Take(), QStringList({"channel 1 102 0", "channel 1 102 127"}));

    // Showing the show's position sends nothing.
    wnd->SetPanTilt(10, 20, 30, 40);
    // A 16-bit position is coarse * 256 + fine, so pan is 10 * 256 + 30 = 2590. The percent fader
    // shows only the coarse part, 10 * 100 / 255 = 3.
    EXPECT_EQ(wnd->m_pGrid->GetPan16(), 10 * 256 + 30);
    EXPECT_EQ(wnd->m_pPanSlider->m_pSlider->value(), 10 * 100 / 255);
    EXPECT_TRUE(f.Take().isEmpty());

    // Pan off: shown at 0, nothing sent but the mode.
    f.CurrentProgramWithStep();
    // The mode is set and the control shown by hand, so that the click below finds it on and
    // switches it off.
    wnd->m_pPanMode->m_nMode = CPresetModeCtrl::MODE_ON;
    wnd->m_pPanMode->show();
    wnd->show();
    QTest::mouseClick(wnd->m_pPanMode, Qt::LeftButton);
    EXPECT_EQ(wnd->m_pGrid->GetPan(), 0);
    EXPECT_EQ(wnd->m_pPanSlider->m_pSlider->value(), 0);
    // Only pan drops to 0. Tilt keeps the 20 shown before.
    EXPECT_EQ(wnd->m_pGrid->GetTilt(), 20);
    EXPECT_EQ(f.Take(), QStringList{"mode 0 0"});
}

TEST(OrbenaPanTiltWnd, SavedPositionsAndPrecision)
{
    CPanTiltFixture f;
    // A saved position holds pan in x and tilt in y, 16 bits each.
    f.ini.m_posPresets[2] = QPoint(0x1234, 0xABCD);
    auto wnd = f.Window(f.PanTiltProfile(false, true), true);
    ASSERT_NE(wnd->m_pPositions, nullptr);
    EXPECT_GE(wnd->m_pPositions->minimumWidth(), 205);
    wnd->show();
    // Pending show and layout events are handled first, so that the square is in its final place
    // when its centre is clicked.
    QCoreApplication::processEvents();
    QTest::mouseClick(wnd->m_pPositions, Qt::LeftButton, {}, wnd->m_pPositions->GetSquare(2).center());
    // The signal sends both coarse bytes and then both fine ones: 0x12 = 18 and 0xAB = 171, then
    // 0x34 = 52 and 0xCD = 205.
    EXPECT_EQ(f.Take(), QStringList{"pos 18 171 52 205"});
    EXPECT_EQ(wnd->m_pGrid->GetPan16(), 0x1234);

    wnd->SetPanTilt(1, 2, 3, 4);
    // A right click opens a menu whose first entry stores the current position in the clicked
    // square. The runner triggers it without showing the menu.
    wnd->m_pPositions->menuRunner = [](QMenu* menu, const QPoint&) { menu->actions().first()->trigger(); };
    QTest::mouseClick(wnd->m_pPositions, Qt::RightButton, {}, wnd->m_pPositions->GetSquare(3).center());
    // The arguments of SetPanTilt() are pan, tilt, fine pan and fine tilt, so 1, 2, 3, 4 is stored
    // as 259 and 516.
    EXPECT_EQ(f.ini.m_posPresets[3], QPoint(1 * 256 + 3, 2 * 256 + 4));

    wnd->SetPrecision(10);
    EXPECT_EQ(f.ini.m_iPTPrecision, 10);
    // A precision of 10 makes the grid's factor 1 / 10. The setting is written to the ini as well
    // as applied to the grid.
    EXPECT_FLOAT_EQ(wnd->m_pGrid->PrecisionFactor(), 0.1f);
    EXPECT_EQ(wnd->GetPrecision(), 10);
    wnd->SetPrecision(1);
    EXPECT_EQ(wnd->GetPrecision(), 1);
}

TEST(OrbenaPanTiltWnd, TriggersBindEveryBeam)
{
    CPanTiltFixture f;
    CFixtureProfile* profile = f.PanTiltProfile(false, false, 2);
    ASSERT_EQ(profile->panTiltBeams.size(), 2);
    f.SelectTwo(profile);
    auto wnd = f.Window(profile);
    CRecordingTriggerHost host;
    // Returning false means the dialog was cancelled, and then no trigger record may be left
    // behind.
    host.editTrigger = [](COBTrigger&) { return false; };
    wnd->SetChannelTrigger(0);
    EXPECT_TRUE(f.t.show.channelTriggers.isEmpty());
    host.editTrigger = [](COBTrigger& trigger) {
        trigger.midiTrigger.eType = MIDI_CMD_CONTROL;
        return true;
    };
    // The same call, now accepted, binds pan for the whole selection: two fixtures of two beams
    // each, so four records.
    wnd->SetChannelTrigger(0);
    QList<int> bound;
    for (const CChannelTrigger* record : f.t.show.channelTriggers)
        bound << record->address;
    const int pan0 = profile->panTiltBeams.at(0).pans.first()->index;
    const int pan1 = profile->panTiltBeams.at(1).pans.first()->index;
    // The records go fixture by fixture and beam by beam within each. The second fixture's
    // addresses start at 100.
    EXPECT_EQ(bound, QList<int>({pan0, pan1, 100 + pan0, 100 + pan1}));
    EXPECT_TRUE(wnd->m_pPanTrigger->m_bMidi);
    // Only pan was bound, so tilt's control must not show a MIDI binding.
    EXPECT_FALSE(wnd->m_pTiltTrigger->m_bMidi);
}

TEST(OrbenaPanTiltWnd, EffectPreviewWritesTheSceneLayerInsideTheShow)
{
    CPanTiltFixture f;
    CFixtureProfile* head = f.PanTiltProfile(false, false);
    // Pan at offset 3: patched at 510 its pan and tilt lie past the universe.
    CFixtureProfile* late = f.Profile([](COBMode* m) {
        for (int i = 0; i < 3; ++i)
            AddTestChannel(m, CHANNEL_SPEED);
        AddTestChannel(m, CHANNEL_PAN);
        AddTestChannel(m, CHANNEL_TILT);
    });
    CFixture* a = f.t.AddFixture(head, 0, 20);
    // Its pan falls at 510 + 3 = 513 and its tilt at 514, past the last channel, 511. Wrapped
    // round they would land on channels 1 and 2 of the next universe, which are checked below.
    CFixture* b = f.t.AddFixture(late, 0, 510);
    CEffectGenerator generator;
    generator.effect = new CPanTiltEffect();
    for (CFixture* fixture : {a, b}) {
        auto* entry = new CPanTiltEffectFixture(fixture, 0);
        // Pan has one byte per step, 0 and then 200. The length is given because the first byte is
        // zero and would otherwise end the string.
        entry->pan = QByteArray("\x00\xc8", 2);
        entry->tilt = QByteArray("\x00\x64", 2);
        generator.panTiltFixtures.append(entry);
    }
    // It matches the two bytes in each entry's pan and tilt.
    generator.stepCount = 2;
    {
        CPanTiltWnd wnd(false, false, false, head, &generator, nullptr);
        EXPECT_EQ(wnd.m_pPositions, nullptr);
        EXPECT_TRUE(wnd.m_pPanTrigger->isHidden());
        wnd.SetStepTime(100);
        wnd.OnTimer(50);  // not playing: nothing
        EXPECT_EQ(f.Layer(a, 0), 0);
        wnd.StartPlaying(true);
        EXPECT_TRUE(wnd.m_pGrid->IsPlaying());
        wnd.OnTimer(50);
        // 50 into a step of 100 is halfway, so pan stands between 0 and 200 at 100, and tilt
        // between 0 and 100 at 50.
        EXPECT_EQ(f.Layer(a, 0), 100);
        EXPECT_EQ(f.Layer(a, 1), 50);
        // Nothing past channel 511, nor wrapped into the next universe.
        EXPECT_EQ(f.t.show.sceneDmxLevels[0][511], 0);
        EXPECT_EQ(f.t.show.sceneDmxLevels[1][1], 0);
        EXPECT_EQ(f.t.show.sceneDmxLevels[1][2], 0);

        // A point chosen while the preview runs moves nothing on the selection; stopped, it does.
        f.t.show.selFixtures = {a};
        wnd.SetPos(30, 40, 0, 0);
        // Still the 100 left by the preview, not the 30 just chosen.
        EXPECT_EQ(f.Layer(a, 0), 100);
        wnd.StopPlaying();
        EXPECT_FALSE(wnd.m_pGrid->IsPlaying());
        wnd.SetPos(30, 40, 0, 0);
        EXPECT_EQ(f.Layer(a, 0), 30);
        EXPECT_EQ(f.Layer(a, 1), 40);

        // The faders move the edited point and report the whole position.
        wnd.SetPanTilt(30, 40, 0, 0);
        // Both signals go into one list, so a fader that also sent its single channel would show
        // up as an extra line.
        QStringList sent;
        QObject::connect(&wnd, &CPanTiltWnd::posChanged,
                         [&sent](unsigned char p, unsigned char t, unsigned char mp, unsigned char mt) {
                             sent << QStringLiteral("pos %1 %2 %3 %4").arg(p).arg(t).arg(mp).arg(mt);
                         });
        QObject::connect(&wnd, &CPanTiltWnd::channelChanged, [&sent](int, unsigned char, unsigned char) {
            sent << QStringLiteral("channel");
        });
        COrbenaSelPresetsKit::Move(wnd.m_pPanSlider, 77);
        sent.removeDuplicates();
        // Pan is the moved fader's 77, and tilt is the 40 the window already held.
        EXPECT_EQ(sent, QStringList{"pos 77 40 0 0"});
        EXPECT_EQ(wnd.m_pGrid->GetPan(), 77);
    }
    // The window was destroyed with the block above, so nothing uses the entries any more.
    // qDeleteAll() leaves its pointers in the list, hence the clear after it.
    qDeleteAll(generator.panTiltFixtures);
    generator.panTiltFixtures.clear();
}

TEST(OrbenaPanTiltWnd, EveryLanguageAndSkinShowsWhole)
{
    CPlaceholderScan scan;
    QStringList faults;
    for (int skin : {1, 2}) {
        CPanTiltFixture f;
        // The skin is set before the windows are built, so both are made under the skin being
        // tested.
        UseTestSkin(skin);
        CFixtureProfile* profile = f.PanTiltProfile(true, true);
        // Level mode with a pan presets column and fine faders.
        auto level = f.Window(profile, true);
        level->m_pPanMode->show();
        level->m_pTiltMode->show();
        level->SetPanTilt(90, 160, 0, 0);
        // Effect mode: a figure of eight points playing over one head.
        CEffectGenerator generator;
        auto* effect = new CPanTiltEffect();
        // The number of controls is set before the generator is given the effect and draws the
        // figure from it.
        effect->nbControls = 8;
        generator.effect = effect;
        generator.panTiltGenerator.SetEffect(effect);
        generator.panTiltGenerator.InitHorzEight();
        auto* entry = new CPanTiltEffectFixture(f.t.AddFixture(profile, 0, 0), 0);
        for (int i = 0; i < effect->shapePan.size(); ++i) {
            // The shape holds 16-bit points, and shifting by 8 keeps the coarse byte that an entry
            // stores for each step.
            entry->pan.append(static_cast<char>(effect->shapePan.at(i) >> 8));
            entry->tilt.append(static_cast<char>(effect->shapeTilt.at(i) >> 8));
        }
        generator.panTiltFixtures.append(entry);
        // One step for each byte stored above; the two must agree.
        generator.stepCount = entry->pan.size();
        {
            CPanTiltWnd playing(true, false, false, profile, &generator, nullptr);
            playing.SetStepTime(100);
            playing.StartPlaying(true);
            // 7 * 60 = 420 with a step time of 100, so the preview is caught between two steps, a
            // fifth of the way past the fourth.
            for (int t = 0; t < 7; ++t)
                playing.OnTimer(60);
            for (CPanTiltWnd* wnd : {level.get(), &playing}) {
                // The width is kept, and the height is what the window asks for.
                wnd->resize(wnd->width(), wnd->sizeHint().height());
                wnd->show();
            }
            QCoreApplication::processEvents();
            scan.Widget(level.get(), QStringLiteral("orbena-pan-tilt-window"));
            scan.Widget(&playing, QStringLiteral("orbena-pan-tilt-effect"));
            // The languages are tried with one skin only; the placeholder scan above runs for
            // both.
            if (skin == 1) {
                // The language is global, so it is kept here and put back after the loop, or later
                // tests would run in the last one tried.
                const int language = COBTranslate::GetLanguage();
                for (int l = 0; l < COBTranslate::NB_LANGUAGES; ++l) {
                    COBTranslate::SetLanguage(l);
                    CShownWhole shown("");
                    shown.Look(level.get(), QStringLiteral("pan-tilt-window-%1").arg(l));
                    shown.Look(&playing, QStringLiteral("pan-tilt-effect-%1").arg(l));
                    faults << shown.faults;
                }
                COBTranslate::SetLanguage(language);
            }
        }
        qDeleteAll(generator.panTiltFixtures);
        generator.panTiltFixtures.clear();
    }
    // The loop ends on skin 2, so skin 1 is set again for the tests that follow.
    UseTestSkin(1);
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace orbena
