// Orbena's presets tab: the level panel built from the selection, rows kept per profile,
// the refresh from the scene layer, the forwarding into the show, the activ mode controls,
// the digit keys and the borrowed controls.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>

#include "SelPresetsKit.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "frame/ChannelTrigger.h"
#include "frame/IniFile.h"
#include "frame/OBColor.h"
#include "frame/OBTranslate.h"
#include "liveboard/ColorPresetCtrl.h"
#include "liveboard/DimmerPresetWnd.h"
#include "liveboard/DmxPresetsWnd.h"
#include "liveboard/PanTiltWnd.h"
#include "liveboard/PresetsWnd.h"
#include "liveboard/SelPresetsWnd.h"
#include "support/windows/LookKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/ShownWholeKit.h"
#include "widgets/ColorCircleCtrl.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

namespace orbena {

namespace {

// Puts a presets window over the kit's show and swaps the global pIniFile for a test file while
// the object lives. ini is declared before wnd and so outlives it. m_oldIni is declared last, so
// the old pointer is read once wnd is already constructed, and the destructor body puts it back
// before wnd is destroyed.
struct CPresetsFixture : COrbenaSelPresetsKit
{
    CPresetsFixture() : m_oldIni(pIniFile) { pIniFile = &ini; }
    ~CPresetsFixture() override { pIniFile = m_oldIni; }

    // A moving head: colour (RGB or CMY), 16-bit pan/tilt, a dimmer, a shutter and a gobo
    // wheel; named so that two profiles differ.
    CFixtureProfile* Moving(const QString& name, bool cmy = false, bool shutter = true)
    {
        // The tests address the scene layer by these offsets, so the order must stay: the tilt of
        // a fixture at address 20 is level 20 + 5. The optional shutter comes last, so leaving it
        // out moves no other channel.
        CFixtureProfile* profile = Profile([cmy, shutter](COBMode* m) {
            AddTestChannel(m, cmy ? CHANNEL_CYAN : CHANNEL_RED);        // 0
            AddTestChannel(m, cmy ? CHANNEL_MAGENTA : CHANNEL_GREEN);   // 1
            AddTestChannel(m, cmy ? CHANNEL_YELLOW : CHANNEL_BLUE);     // 2
            AddTestChannel(m, CHANNEL_PAN, {}, true);                    // 3, 4
            AddTestChannel(m, CHANNEL_TILT, {}, true);                   // 5, 6
            AddTestPreset(AddTestChannel(m, CHANNEL_DIMMER), PRESET_DIMMER, 0, 255);  // 7
            AddTestChannel(m, CHANNEL_GOBO_WHEEL);                       // 8
            if (shutter)
                AddTestChannel(m, CHANNEL_SHUTTER);                      // 9
        });
        profile->path = name + QStringLiteral(".xpr");
        return profile;
    }
    // A dimmer-only par.
    CFixtureProfile* Par()
    {
        // Dimmer at 0, speed at 1. The dimmer is all it shares with Moving(), so a selection of
        // both leaves one common control.
        CFixtureProfile* profile = Profile([](COBMode* m) {
            AddTestPreset(AddTestChannel(m, CHANNEL_DIMMER), PRESET_DIMMER, 0, 255);
            AddTestChannel(m, CHANNEL_SPEED);
        });
        profile->path = QStringLiteral("Par.xpr");
        return profile;
    }
    void Select(const QList<CFixture*>& fixtures)
    {
        // The show takes in the selection first, then the window builds from it. Tests change the
        // window's selection through here so that the two agree.
        t.show.selFixtures = fixtures;
        t.show.UpdateSelection();
        wnd.UpdateSelection();
    }
    CDmxPresetsWnd& Panel() { return *wnd.GetDmxPresetsWnd(); }
    // The panel's controls, left to right.
    QList<QWidget*> Order()
    {
        // Read from the layout and not from the member pointers, so a control that still exists
        // but was taken out of the layout is missing here. Items without a widget, such as
        // spacers, are skipped.
        QList<QWidget*> widgets;
        for (int i = 0; i < Panel().m_pLayout->count(); ++i)
            if (QWidget* w = Panel().m_pLayout->itemAt(i)->widget())
                widgets << w;
        return widgets;
    }

    CIniFile ini{QStringLiteral("orbena-presets-test.ini")};
    CPresetsWnd wnd{nullptr};

private:
    CIniFile* m_oldIni;
};

} // namespace

TEST(OrbenaPresetsWnd, SelectionBuildsTheControlsAndKeepsRowsPerProfile)
{
    CPresetsFixture f;
    CFixtureProfile* a = f.Moving(QStringLiteral("A"));
    CFixtureProfile* b = f.Moving(QStringLiteral("B"));
    // A head with shutter takes ten channels, 0 to 9, so steps of 20 keep the fixtures apart.
    CFixture* a1 = f.t.AddFixture(a, 0, 0);
    CFixture* a2 = f.t.AddFixture(a, 0, 20);
    CFixture* b1 = f.t.AddFixture(b, 0, 40);
    CFixture* par = f.t.AddFixture(f.Par(), 0, 60);
    CDmxPresetsWnd& p = f.Panel();

    f.Select({});
    EXPECT_TRUE(f.Order().isEmpty());
    EXPECT_EQ(p.m_iCurRow, -1);

    f.Select({a1});
    ASSERT_NE(p.m_pColorPicker, nullptr);
    ASSERT_NE(p.m_pPanTiltWnd, nullptr);
    CSelPresetsWnd* rowA = p.CurrentRow();
    ASSERT_NE(rowA, nullptr);
    EXPECT_EQ(f.Order(), (QList<QWidget*>{p.m_pColorPicker, p.m_pPanTiltWnd, rowA}));
    // With a single profile selected the dimmer has its panel in the row, so no common dimmer
    // panel is made.
    EXPECT_EQ(p.m_pDimmerWnd, nullptr);

    f.Select({b1});
    EXPECT_NE(p.CurrentRow(), rowA);
    // The window is not shown in this test, so isVisible() would be false in any case.
    // isVisibleTo() asks whether the row would show if the panel did.
    EXPECT_FALSE(rowA->isVisibleTo(&p));
    f.Select({a1});
    // The same pointer means the row was kept and found again, not rebuilt, which is why these
    // three selections leave two rows.
    EXPECT_EQ(p.CurrentRow(), rowA);
    EXPECT_EQ(p.m_rows.size(), 2);

    // A mixed selection whose first fixture is still of A keeps the earlier controls.
    CColorPresetCtrl* picker = p.m_pColorPicker;
    f.Select({a1, a2, b1});
    EXPECT_EQ(p.m_pColorPicker, picker);
    EXPECT_EQ(p.CurrentRow(), rowA);

    // Mixed, first fixture of another profile: only what all have, the common dimmer.
    f.Select({b1, par});
    EXPECT_EQ(p.m_pColorPicker, nullptr);
    EXPECT_EQ(p.m_pPanTiltWnd, nullptr);
    ASSERT_NE(p.m_pDimmerWnd, nullptr);
    EXPECT_EQ(f.Order(), (QList<QWidget*>{p.m_pDimmerWnd}));
    // The common panel stands on the dimmer of the first selected fixture's profile, here b, not
    // on the par's.
    EXPECT_EQ(p.m_pDimmerWnd->GetChannel(), b->dimmers.first());

    // Empties the kept rows and the layout alike. rowA and picker are not used past this point;
    // the row is fetched again through CurrentRow().
    f.wnd.UpdateShow();
    EXPECT_TRUE(p.m_rows.isEmpty());
    EXPECT_TRUE(f.Order().isEmpty());
    // After the release the next selection builds afresh.
    f.Select({a1});
    ASSERT_NE(p.CurrentRow(), nullptr);
    EXPECT_EQ(p.m_rows.size(), 1);
}

TEST(OrbenaPresetsWnd, RefreshShowsTheSceneLayerWithoutWritingIt)
{
    CPresetsFixture f;
    CFixture* cmy = f.t.AddFixture(f.Moving(QStringLiteral("C"), true), 0, 0);
    f.t.show.arraysReady = true;
    unsigned char* layer = f.t.show.sceneDmxLevels[0];
    // One level per offset of Moving(): cyan 0, magenta 255, yellow 255, pan 100 with fine 7, tilt
    // 200 with fine 9, dimmer 128. All differ where two faders could be mixed up.
    const unsigned char levels[] = {0, 255, 255, 100, 7, 200, 9, 128};
    std::copy(std::begin(levels), std::end(levels), layer);
    f.Select({cmy});
    CDmxPresetsWnd& p = f.Panel();
    ASSERT_NE(p.m_pColorPicker, nullptr);
    const COBColor shown = p.m_pColorPicker->GetColorWheel()->GetOBColor();
    // CMY is subtractive: red is 255 - 0 = 255, green and blue are 255 - 255 = 0, so the wheel has
    // to show pure red.
    EXPECT_EQ(QColor(shown.r, shown.g, shown.b), QColor(255, 0, 0));
    // Setting the faders during a refresh must not come back as a write; the eight levels are
    // compared with what was put in.
    EXPECT_TRUE(std::equal(std::begin(levels), std::end(levels), layer));
    EXPECT_EQ(p.m_pPanTiltWnd->m_pPanSlider->m_pSlider->value(), 100);
    EXPECT_EQ(p.m_pPanTiltWnd->m_pFinePanSlider->m_pSlider->value(), 7);
    EXPECT_EQ(p.m_pPanTiltWnd->m_pTiltSlider->m_pSlider->value(), 200);
    EXPECT_EQ(p.m_pPanTiltWnd->m_pFineTiltSlider->m_pSlider->value(), 9);

    // The row follows the levels.
    layer[7] = 60;
    f.wnd.UpdateDmxLevels();
    const QList<CSelPresetWnd*>& panels = p.CurrentRow()->GetPanels();
    // Found by channel type, so the check does not depend on where the row places its dimmer
    // panel.
    const auto dimmer = std::find_if(panels.begin(), panels.end(),
                                     [](CSelPresetWnd* w) { return w->GetChannel()->type == CHANNEL_DIMMER; });
    ASSERT_NE(dimmer, panels.end());
    EXPECT_EQ((*dimmer)->m_pValueSlider->m_pSlider->value(), 60);
}

TEST(OrbenaPresetsWnd, ControlsWriteIntoTheSelection)
{
    CPresetsFixture f;
    CFixtureProfile* profile = f.Moving(QStringLiteral("A"));
    f.SelectTwo(profile);
    f.t.show.arraysReady = true;
    // SelectTwo() sets up the kit's fixtures a and b; this call is what makes the window build its
    // controls for them.
    f.Select({f.a, f.b});
    CDmxPresetsWnd& p = f.Panel();
    ASSERT_NE(p.m_pColorPicker, nullptr);
    f.Move(p.m_pColorPicker->m_pSliders[0], 200);
    f.Move(p.m_pPanTiltWnd->m_pTiltSlider, 90);
    // The first colour slider is red at offset 0 and the tilt slider is offset 5. Pan at offset 3
    // stays 0: a moved slider writes its own channel, not the whole group.
    for (CFixture* fixture : {f.a, f.b}) {
        EXPECT_EQ(f.Layer(fixture, 0), 200);
        EXPECT_EQ(f.Layer(fixture, 5), 90);
        EXPECT_EQ(f.Layer(fixture, 3), 0);
    }
    // The level goes into the program's step as well as into the scene layer.
    EXPECT_EQ(f.StepLevel(f.b, 0), 200);
}

TEST(OrbenaPresetsWnd, ActivModeControlsFollowTheTabAndTheShow)
{
    CPresetsFixture f;
    f.SelectTwo(f.Moving(QStringLiteral("A")));
    f.Select({f.a, f.b});
    CDmxPresetsWnd& p = f.Panel();
    f.wnd.ShowActivMode();
    EXPECT_TRUE(p.m_pColorPicker->m_pModes[0]->isVisibleTo(&p));
    EXPECT_TRUE(p.m_pPanTiltWnd->m_pTiltMode->isVisibleTo(&p));
    EXPECT_TRUE(p.CurrentRow()->GetPanels().first()->m_pModeCtrl->isVisibleTo(p.CurrentRow()));
    f.wnd.HideActivMode();
    EXPECT_FALSE(p.m_pPanTiltWnd->m_pTiltMode->isVisibleTo(&p));

    // Only in the programs tab: the states come from the show.
    f.t.show.activModes[8] = CShow::ACTIV_MIXED;
    f.t.show.mainWndFlags.programsMode = false;
    // The same state is offered twice, first with programsMode off and then on. Only the flag
    // differs between the two checks, so it alone decides whether the show's states reach the
    // controls.
    f.wnd.UpdateActivChannels();
    EXPECT_NE(p.m_pPanTiltWnd->m_pPanMode->m_nMode, int(CShow::ACTIV_MIXED));
    f.t.show.mainWndFlags.programsMode = true;
    f.wnd.UpdateActivChannels();
    EXPECT_EQ(p.m_pPanTiltWnd->m_pPanMode->m_nMode, int(CShow::ACTIV_MIXED));
}

TEST(OrbenaPresetsWnd, DigitKeysFocusFadersAndAreNeverTaken)
{
    CPresetsFixture f;
    // Built without a shutter so that key 4 has nothing to go to.
    CFixtureProfile* noShutter = f.Moving(QStringLiteral("N"), false, false);
    CFixture* moving = f.t.AddFixture(noShutter, 0, 0);
    CFixture* par = f.t.AddFixture(f.Par(), 0, 40);
    f.wnd.show();
    // Qt gives keyboard focus only within the active window, so the window is shown and activated
    // before any key is tried.
    QApplication::setActiveWindow(&f.wnd);
    CDmxPresetsWnd& p = f.Panel();
    // Returns the newly focused widget, or null if the focus did not move. Pressing a key for the
    // fader that already has the focus would also give null, so each expected target differs from
    // the one before. Every press also checks that OnKeyPressed() returns false.
    const auto focusAfter = [&f](int key) {
        QWidget* before = QApplication::focusWidget();
        EXPECT_FALSE(f.wnd.OnKeyPressed(key, false));
        return QApplication::focusWidget() == before ? nullptr : QApplication::focusWidget();
    };

    f.Select({moving});
    EXPECT_EQ(focusAfter(Qt::Key_1), p.m_pPanTiltWnd->m_pPanSlider->m_pSlider);
    EXPECT_EQ(focusAfter(Qt::Key_4), nullptr);  // no shutter panel
    QWidget* gobo = focusAfter(Qt::Key_5);
    ASSERT_NE(gobo, nullptr);
    EXPECT_TRUE(p.CurrentRow()->isAncestorOf(gobo));

    f.t.show.playing = true;
    // The focus is still in the gobo panel from key 5, so null here really means that key 1 was
    // ignored during playback.
    EXPECT_EQ(focusAfter(Qt::Key_1), nullptr);
    f.t.show.playing = false;

    // Mixed: key 3 goes to the common dimmer panel.
    f.Select({par, moving});
    ASSERT_NE(p.m_pDimmerWnd, nullptr);
    EXPECT_EQ(focusAfter(Qt::Key_3), p.m_pDimmerWnd->m_pValueSlider->m_pSlider);
}

TEST(OrbenaPresetsWnd, BorrowedControlsForEffectEditing)
{
    CPresetsFixture f;
    CFixture* moving = f.t.AddFixture(f.Moving(QStringLiteral("A")), 0, 0);
    f.Select({moving});
    CDmxPresetsWnd& p = f.Panel();
    CPanTiltWnd* panTilt = p.m_pPanTiltWnd;
    p.HideColorPicker();
    p.HidePanTiltWnd();
    // Hiding takes the window out of the layout, but the object stays: the same pointer is
    // expected back below, behind the picker.
    EXPECT_FALSE(f.Order().contains(panTilt));
    p.ShowColorPicker();
    p.ShowPanTiltWnd();
    ASSERT_GE(f.Order().size(), 2);
    EXPECT_EQ(f.Order().mid(0, 2), (QList<QWidget*>{p.m_pColorPicker, panTilt}));

    // Lent to an effect over a selection without colour: not the selection's picker.
    f.Select({f.t.AddFixture(f.Par(), 0, 60)});
    ASSERT_EQ(p.m_pColorPicker, nullptr);
    p.ShowColorPicker();
    ASSERT_NE(p.m_pColorPicker, nullptr);
    // The flag tells a borrowed picker from one the selection asked for; the pointer alone is set
    // in both cases.
    EXPECT_FALSE(p.m_bColorShown);
    EXPECT_EQ(f.Order().first(), p.m_pColorPicker);
}

TEST(OrbenaPresetsWnd, DisplayModeSwitchesEveryRowThenRefreshes)
{
    CPresetsFixture f;
    CFixture* a = f.t.AddFixture(f.Moving(QStringLiteral("A")), 0, 0);
    CFixture* b = f.t.AddFixture(f.Moving(QStringLiteral("B")), 0, 20);
    f.Select({a});
    f.Select({b});
    CDmxPresetsWnd& p = f.Panel();
    ASSERT_EQ(p.m_rows.size(), 2);
    // Fixture b is at address 20 and tilt is offset 5. The level is changed after the selection,
    // so the fader can show it only if the mode switch also refreshes.
    f.t.show.sceneDmxLevels[0][20 + 5] = 255;
    LiveSettings().m_bDisplayPercent = true;
    f.wnd.UpdateDisplayMode();
    // Both kept rows are checked, including the one of A, which is not current; it must not come
    // back later with the old scale.
    for (CSelPresetsWnd* row : p.m_rows)
        EXPECT_EQ(row->GetPanels().first()->m_pValueSlider->m_pSlider->maximum(), 100);
    // 255 * 100 / 255 = 100, the full level on the percent scale.
    EXPECT_EQ(p.m_pPanTiltWnd->m_pTiltSlider->m_pSlider->value(), 100);
}

// Two beams, each with its RGB and pan/tilt, and a master RGB and pan/tilt over both.
TEST(OrbenaPresetsWnd, MasterControlsComeFirstAndWriteOnlyTheirChannels)
{
    CPresetsFixture f;
    CFixtureProfile* profile = f.Profile(
        [](COBMode* m) {
            // Three groups of five channels: the masters over both beams first, then beam 0, then
            // beam 1, with the gobo wheel after them.
            for (const QList<int>& beams : {QList<int>{0, 1}, QList<int>{0}, QList<int>{1}}) {
                for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_PAN, CHANNEL_TILT})
                    AddTestChannel(m, type, beams);
            }
            AddTestChannel(m, CHANNEL_GOBO_WHEEL);
        },
        2);
    profile->path = QStringLiteral("Twin.xpr");
    f.SelectTwo(profile);
    for (CFixture* fixture : {f.a, f.b}) {
        // The beam selection is sized to the profile's two beams and filled, so the beam controls
        // have beams to write to.
        fixture->selectedBeam.Resize(2);
        fixture->selectedBeam.SelectAll();
    }
    ASSERT_EQ(profile->masterColors.size(), 1);
    // The master red has a MIDI binding, the beam red a DMX one.
    const int masterRed = profile->masterColors.first().channels[0]->index;
    // Indices are taken from the profile, and a trigger is bound at the fixture's address plus
    // that index.
    const int red = profile->colorBeams.first().channels[0]->index;
    f.t.show.AddChannelTrigger(f.a->address + masterRed, 0)->trigger.midiTrigger.eType = 1;
    f.t.show.AddChannelTrigger(f.a->address + red, 0)->trigger.dmxTrigger.nMode = 1;
    f.Select({f.a, f.b});
    CDmxPresetsWnd& p = f.Panel();
    ASSERT_TRUE(p.m_pMasterColorPicker && p.m_pColorPicker && p.m_pMasterPanTiltWnd && p.m_pPanTiltWnd);
    EXPECT_EQ(f.Order(), (QList<QWidget*>{p.m_pMasterColorPicker, p.m_pColorPicker, p.m_pMasterPanTiltWnd,
                                          p.m_pPanTiltWnd, p.CurrentRow()}));
    EXPECT_TRUE(p.m_pMasterColorPicker->m_pTriggers[0]->m_bMidi);
    EXPECT_FALSE(p.m_pMasterColorPicker->m_pTriggers[0]->m_bDmx);
    EXPECT_TRUE(p.m_pColorPicker->m_pTriggers[0]->m_bDmx);
    // The second slider has no binding, so a mark of the first must not spread over the picker.
    EXPECT_FALSE(p.m_pColorPicker->m_pTriggers[1]->m_bMidi);

    // Each picker is moved in turn and the other's channel checked: the master's 180 leaves the
    // beam red at 0, and the later 70 on the beam leaves the master at 180.
    f.Move(p.m_pMasterColorPicker->m_pSliders[0], 180);
    for (CFixture* fixture : {f.a, f.b}) {
        EXPECT_EQ(f.Layer(fixture, masterRed), 180);
        EXPECT_EQ(f.Layer(fixture, red), 0);
    }
    f.Move(p.m_pColorPicker->m_pSliders[0], 70);
    EXPECT_EQ(f.Layer(f.b, red), 70);
    EXPECT_EQ(f.Layer(f.b, masterRed), 180);
}

// A moving head and a mixed selection, in every language and both skins: nothing cut, no
// missing glyph, no placeholder picture; grabs kept to look at.
TEST(OrbenaPresetsWnd, EveryLanguageAndSkinShowsWhole)
{
    // Findings of all rounds are gathered here and in faults and checked after the loops, so one
    // run reports them all.
    CPlaceholderScan scan;
    QStringList faults;
    const int language = COBTranslate::GetLanguage();
    for (int skin : {1, 2}) {
        CPresetsFixture f;
        UseTestSkin(skin);
        CFixture* moving = f.t.AddFixture(f.Moving(QStringLiteral("A")), 0, 0);
        CFixture* par = f.t.AddFixture(f.Par(), 0, 40);
        // Red, pan and dimmer of the head at address 0 are raised so that the grabs show controls
        // away from zero.
        f.t.show.sceneDmxLevels[0][0] = 255;
        f.t.show.sceneDmxLevels[0][3] = 90;
        f.t.show.sceneDmxLevels[0][7] = 200;
        f.wnd.resize(1400, 420);
        f.wnd.show();
        for (const auto& selection : {QList<CFixture*>{moving}, QList<CFixture*>{par, moving}}) {
            f.Select(selection);
            const QString where = QStringLiteral("presets-%1-skin%2").arg(selection.size()).arg(skin);
            // Lets pending layout and paint events run before the window is grabbed.
            QCoreApplication::processEvents();
            SaveLook(f.wnd.grab().toImage(), where);
            scan.Widget(&f.wnd, where);
            // The languages are gone through with skin 1 only; skin 2 gets the grab and the
            // placeholder scan.
            if (skin != 1)
                continue;
            for (int l = 0; l < COBTranslate::NB_LANGUAGES; ++l) {
                COBTranslate::SetLanguage(l);
                f.wnd.UpdateLanguage();
                CShownWhole shown("");
                shown.Look(&f.wnd, QStringLiteral("%1-%2").arg(where).arg(l));
                faults << shown.faults;
            }
            // Put back before the next selection builds its controls, and so that later tests do
            // not inherit the last language.
            COBTranslate::SetLanguage(language);
        }
    }
    UseTestSkin(1);
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace orbena
