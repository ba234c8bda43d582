// Orbena's channel faders window on a real show with a patch: the page set-up from the patch
// and the triggers, the page and universe pickers, the 'activ' marks, the display mode, the
// show's trigger values written through the shown faders, and the window as the main
// window's faders tab.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include "engine/ShowLevelSink.h"
#include "fixtures/FixtureLevelSink.h"
#include "fixtures/OBChannel.h"
#include "frame/ChannelTrigger.h"
#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "frame/ShowQuery.h"
#include "liveboard/ChannelsWnd.h"
#include "liveboard/DmxChannelsWnd.h"
#include "liveboard/DmxSliderCtrl.h"
#include "liveboard/LiveBoardHost.h"
#include "liveboard/SliderModeCtrl.h"
#include "mainwindow/OrbenaIniFile.h"
#include "support/OrbenaFakeLinks.h"
#include "support/OrbenaShowKit.h"
#include "support/ShowKit.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/OrbenaFadersKit.h"
#include "support/windows/PaintEventsKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/ScriptedFadersHost.h"
#include "support/windows/SkinKit.h"
#include "widgets/DmxPresetCtrl.h"
#include "widgets/FaderValueBox.h"
#include "widgets/GetNbChannelsCtrl.h"
#include "widgets/SelUniverseCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

namespace orbena {

namespace {

// Drives the channel faders window over a real show and checks both directions: patch, triggers
// and levels reaching the faders, and fader values reaching the show's layers, steps and marks.
// SChannels holds the show, the settings, the level sink and the window, and publishes the show as
// the global query while it lives. The window is built on first use, so a test can patch fixtures
// or set levels before or after that moment. Changes made straight in the show's arrays reach the
// faders only after the matching update call on the page or window. These two colours are the
// shades that neighbouring fixtures take in turn.
const QColor kLight1(246, 226, 255);
const QColor kLight2(204, 231, 240);

// A show with a program of one selected step, the settings of a page of `faders`, and the
// window over it.
struct SChannels
{
    // The fader count has to be in the settings before the first call of Wnd(), since the page
    // takes its size from there when it is built. The selected and current step is where level
    // edits can be recorded.
    explicit SChannels(int faders = 32) : m_oldQuery(pShowQuery)
    {
        pShowQuery = &show;
        UseTestSkin(1);
        ini.ini.m_iNbChannels = faders;
        scene = show.AddProgram(0, QStringLiteral("P"));
        AddTestStep(scene, 0, 1000);
        scene->selSteps = scene->steps;
        scene->curStep = scene->steps.first();
        show.curScene = scene;
    }
    ~SChannels() { pShowQuery = m_oldQuery; }

    // Builds the window at the first call and returns the same one afterwards. Page(), Fader() and
    // ShowPage() all come through here, so each of them may be the call that creates it.
    CChannelsWnd& Wnd()
    {
        if (!wnd) {
            auto scripted = std::make_unique<CScriptedFadersHost>();
            // The raw pointer is taken before the move, which empties scripted. The window is
            // handed the ownership, so host must not be used once wnd has been reset.
            host = scripted.get();
            wnd = std::make_unique<CChannelsWnd>(show, nullptr, std::move(scripted));
        }
        return *wnd;
    }
    CDmxChannelsWnd& Page() { return *Wnd().Page(); }
    CDmxSliderCtrl* Fader(int address) { return Page().GetFader(address); }
    // The page of `count` faders from `first`, as the page picker asks.
    void ShowPage(int first, int count) { Wnd().OnChannelsPageChanged(first, count); }
    CFixtureProfile* Profile(const std::function<void(COBMode*)>& build) { return AddBuiltTestProfile(show, build); }
    // The names carry the channel's offset within the fixture (Dim0, Dim1 and so on), which lets a
    // test see which channel a fader has picked.
    CFixtureProfile* Dimmers(int n)
    {
        return Profile([n](COBMode* m) {
            for (int i = 0; i < n; ++i)
                AddTestChannel(m, CHANNEL_DIMMER)->name = QStringLiteral("Dim%1").arg(i);
        });
    }

    CScopedIniFile ini;
    COrbenaTestShow t;
    // A reference into t, so t has to be declared above it; the sink and the fake links below are
    // built on it in turn.
    CShow& show = t.show;
    CShowLevelSink sink{show};
    CScopedFixtureLevelSink scopedSink{&sink};
    COrbenaFakeLinks fake{show};
    CScene* scene = nullptr;
    CScriptedFadersHost* host = nullptr;
    // Declared after the show, the sinks and the settings, so the window is destroyed before them.
    std::unique_ptr<CChannelsWnd> wnd;

private:
    IShowQuery* m_oldQuery;
};

} // namespace

TEST(OrbenaChannelsWnd, PageSetUpFromThePatch)
{
    SChannels t;
    CFixture* before = t.t.AddFixture(t.Dimmers(4), 0, 30);   // 30..33: 32 and 33 on the page
    t.t.AddFixture(t.Dimmers(2), 1, 34);                       // another universe
    CFixture* next = t.t.AddFixture(t.Dimmers(2), 0, 34);
    CFixture* third = t.t.AddFixture(t.Dimmers(2), 0, 36);
    // A 16-bit dimmer whose fine byte lies just past the page (63 | 64).
    CFixture* wide = t.t.AddFixture(t.Profile([](COBMode* m) { AddTestChannel(m, CHANNEL_DIMMER, {}, true); }), 0, 63);
    // The page covers addresses 32 to 63. The first fixture starts at 30, so fader 32 shows its
    // channel 32 - 30 = 2, named Dim2.
    t.ShowPage(32, 32);
    ASSERT_EQ(t.Page().GetNbFaders(), 32);
    ASSERT_EQ(t.Page().GetFirstAddress(), 32);

    EXPECT_EQ(t.Fader(32)->Fixture(), before);
    EXPECT_EQ(t.Fader(32)->m_pNameLabel->text(), QStringLiteral("Dim2")) << "offset first - address";
    EXPECT_EQ(t.Fader(33)->m_pNameLabel->text(), QStringLiteral("Dim3"));
    EXPECT_EQ(t.Fader(32)->m_colorTop, kLight1);
    EXPECT_EQ(t.Fader(34)->Fixture(), next);
    EXPECT_EQ(t.Fader(34)->m_colorTop, kLight2) << "the other universe's fixture does not switch the pair";
    EXPECT_EQ(t.Fader(36)->Fixture(), third);
    // The shade changes once per fixture of the page's universe: first at 32, second at 34, and
    // back to the first at 36.
    EXPECT_EQ(t.Fader(36)->m_colorTop, kLight1);
    EXPECT_EQ(t.Fader(38)->Fixture(), nullptr);
    EXPECT_EQ(t.Fader(38)->m_pNameLabel->text(), QString());
    // Labels count from 1 while addresses count from 0, so address 38 reads 39.
    EXPECT_EQ(t.Fader(38)->m_pNumberLabel->text(), QStringLiteral("39"));

    CDmxSliderCtrl* coarse = t.Fader(63);
    EXPECT_EQ(coarse->Fixture(), wide);
    // The fine byte at address 64 has no fader on this page, so there is nothing to pair with, and
    // the coarse fader must still work alone.
    EXPECT_EQ(coarse->m_pPartner, nullptr);
    coarse->SetValue(90, false);
    EXPECT_TRUE(coarse->IsActivMarked());
    EXPECT_FALSE(t.Fader(62)->IsActivMarked()) << "marks only itself";
}

TEST(OrbenaChannelsWnd, ColorGroupsAndColorDimmers)
{
    SChannels t;
    // Four colours of two bytes each fill the addresses 0 to 7, one fader per byte.
    CFixture* rgbw = t.t.AddFixture(t.Profile([](COBMode* m) {
                                         for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE})
                                             AddTestChannel(m, type, {}, true);
                                     }),
                                     0, 0);
    t.t.AddFixture(t.Profile([](COBMode* m) { AddTestChannel(m, CHANNEL_COLOR_DIMMER, {}, true); }), 0, 10);
    t.Page().UpdateShow();
    int red = -1;
    // Red's coarse byte is looked up by type and lsb flag, so the test does not depend on the
    // order of the channels in the profile.
    for (int i = 0; i < rgbw->profile->GetNbChannels(); ++i)
        if (rgbw->profile->GetChannel(i)->type == CHANNEL_RED && !rgbw->profile->GetChannel(i)->lsb)
            red = rgbw->address + rgbw->profile->GetChannel(i)->index;
    ASSERT_GE(red, 0);
    QSet<int> coarse;
    for (int a = 0; a < 8; ++a) {
        SCOPED_TRACE(a);
        CDmxSliderCtrl* fader = t.Fader(a);
        // Each of the eight faders is linked to the seven others and not to itself.
        EXPECT_EQ(fader->m_listLinked.size(), 7);
        EXPECT_FALSE(fader->m_listLinked.contains(fader));
        const CDmxPresetCtrl* strip = fader->m_pPresetCtrl;
        coarse = {strip->m_iRed, strip->m_iGreen, strip->m_iBlue, strip->m_iWhite};
        // Four distinct addresses mean that no two colours on the strip share a channel.
        EXPECT_EQ(coarse.size(), 4);
        EXPECT_EQ(strip->m_iColorType, COLOR_RGB);
        EXPECT_EQ(strip->m_iRed, red);
    }
    // Both bytes are on the page here, so the fader has a partner, unlike the dimmer cut off at a
    // page's end.
    EXPECT_NE(t.Fader(0)->m_pPartner, nullptr);
    EXPECT_EQ(t.Fader(10)->m_pPresetCtrl->m_iRed, 10);
    EXPECT_EQ(t.Fader(11)->m_pPresetCtrl->m_iRed, 10) << "the fine byte takes the coarse address";
}

TEST(OrbenaChannelsWnd, PagesAndUniverses)
{
    {
        SChannels t(48);
        ASSERT_EQ(t.Page().GetNbFaders(), 48);
        // The widget count is taken at the largest size, 48. Going down to 24 and up to 32 must
        // reuse those widgets, so the count stays at 48 while 32 faders are in use.
        const int widgets = t.Page().findChildren<CDmxSliderCtrl*>().size();
        t.ShowPage(10, 24);
        EXPECT_EQ(t.ini.ini.m_iNbChannels, 24) << "a page change stores \"NbChannels\"";
        t.ShowPage(10, 32);
        EXPECT_EQ(t.Page().GetNbFaders(), 32);
        EXPECT_EQ(t.Page().findChildren<CDmxSliderCtrl*>().size(), widgets) << "no second set of widgets";
        for (int i = 0; i < 32; ++i) {
            CDmxSliderCtrl* fader = t.Page().FaderAt(i);
            EXPECT_EQ(fader->GetAddress(), 10 + i);
            EXPECT_EQ(fader->m_pNumberLabel->text(), QString::number(11 + i));
            // Faders 24 to 31 were outside the page of 24, so they have to be visible again on the
            // page of 32.
            EXPECT_FALSE(fader->isHidden());
        }
        EXPECT_TRUE(t.Page().findChildren<CDmxSliderCtrl*>().size() == 48);
    }
    // Stored counts out of range are corrected: 600 is cut to 512, the size of a DMX universe,
    // while 0 and -5 fall back to 32.
    for (const auto& stored : {std::make_pair(600, 512), std::make_pair(0, 32), std::make_pair(-5, 32)}) {
        SCOPED_TRACE(stored.first);
        SChannels t(stored.first);
        EXPECT_EQ(t.Page().GetNbFaders(), stored.second);
        EXPECT_EQ(t.Page().findChildren<CDmxSliderCtrl*>().size(), stored.second);
    }
    {
        SCOPED_TRACE("a universe change");
        SChannels t;
        // Written straight into the array, past the sink, so nothing but the universe change can
        // bring 77 to the fader.
        t.show.sceneDmxLevels[1][3] = 77;
        t.Wnd().OnUniverseChanged(1);
        EXPECT_EQ(t.Page().GetUniverse(), 1);
        for (int i = 0; i < 32; ++i) {
            EXPECT_EQ(t.Page().FaderAt(i)->GetUniverse(), 1);
            EXPECT_EQ(t.Page().FaderAt(i)->m_pPresetCtrl->m_iUniverse, 1);
        }
        EXPECT_EQ(t.Fader(3)->GetValue(), 77);
        // Loading a universe moves the faders without a user's edit; if that counted as one,
        // looking at another universe would change the selected step and set marks.
        EXPECT_TRUE(t.scene->steps.first()->fixtLevels.isEmpty()) << "levels read, none written";
        EXPECT_FALSE(t.Fader(3)->IsActivMarked());
    }
}

TEST(OrbenaChannelsWnd, TriggerAndActivMarks)
{
    SChannels t;
    // AddChannelTrigger takes the address first and the universe second, the reverse of
    // SetChannelTriggerValue.
    t.show.AddChannelTrigger(2, 0)->trigger.midiTrigger.eType = MIDI_CMD_CONTROL;
    t.show.AddChannelTrigger(3, 0)->trigger.dmxTrigger.nMode = 1;
    t.show.AddChannelTrigger(4, 0)->trigger.nKey = Qt::Key_A;
    t.show.AddChannelTrigger(5, 1)->trigger.dmxTrigger.nMode = 1;   // another universe
    t.Page().UpdateShow();
    EXPECT_TRUE(t.Fader(2)->m_pTriggerCtrl->m_bMidi);
    EXPECT_FALSE(t.Fader(2)->m_pTriggerCtrl->m_bDmx);
    EXPECT_TRUE(t.Fader(3)->m_pTriggerCtrl->m_bDmx);
    EXPECT_FALSE(t.Fader(4)->m_pTriggerCtrl->m_bMidi || t.Fader(4)->m_pTriggerCtrl->m_bDmx) << "a key only";
    EXPECT_FALSE(t.Fader(5)->m_pTriggerCtrl->m_bDmx);

    // 'activ' marks: the programs tab not current leaves them, no current item clears them,
    // else the current item's flags.
    t.Fader(7)->SetValue(40, false);
    // SetValue has marked the channel in the program itself, whereas SetActivMark on fader 8
    // changes only the fader. That difference shows below: a refresh from the program keeps 7 and
    // clears 8.
    ASSERT_TRUE(t.scene->IsActiv(0, 7));
    t.Fader(8)->SetActivMark(true);
    // With the programs tab not current the refresh does nothing, so the mark on fader 8 survives
    // although the program does not have it.
    t.show.mainWndFlags.programsMode = false;
    t.Wnd().UpdateActivChannels();
    EXPECT_TRUE(t.Fader(8)->IsActivMarked());
    t.show.mainWndFlags.programsMode = true;
    t.Wnd().UpdateActivChannels();
    EXPECT_TRUE(t.Fader(7)->IsActivMarked());
    EXPECT_FALSE(t.Fader(8)->IsActivMarked());
    t.show.curScene = nullptr;
    t.Wnd().UpdateActivChannels();
    EXPECT_FALSE(t.Fader(7)->IsActivMarked());

    t.Page().ShowActivMode();
    EXPECT_FALSE(t.Fader(7)->m_pModeCtrl->isHidden());
    t.Page().HideActivMode();
    EXPECT_TRUE(t.Fader(7)->m_pModeCtrl->isHidden());
}

TEST(OrbenaChannelsWnd, DisplayModeKeepsEveryLevel)
{
    SChannels t;
    // Levels run from 0 to 31 * 8 = 248, so they fit in a byte.
    for (int a = 0; a < 32; ++a)
        t.show.sceneDmxLevels[0][a] = static_cast<unsigned char>(a * 8);
    t.Page().UpdateDmxLevels();
    LiveSettings().m_bDisplayPercent = true;
    t.Wnd().UpdateDisplayMode();
    // The setting changes at once, but the faders keep their percent display until the next
    // UpdateDisplayMode, which the loop below relies on.
    LiveSettings().m_bDisplayPercent = false;
    for (int a = 0; a < 32; ++a) {
        EXPECT_TRUE(t.Fader(a)->IsPercent());
        // Integer division rounds down: 248 * 100 / 255 gives 97.
        EXPECT_EQ(t.Fader(a)->m_pSpinBox->value(), a * 8 * 100 / 255);
        EXPECT_EQ(t.show.sceneDmxLevels[0][a], a * 8) << "nothing written";
    }
    t.Wnd().UpdateDisplayMode();
    // The box converts its percent value back, so 97 * 255 / 100 gives 247, one below the level
    // 248 it started from.
    EXPECT_EQ(t.Fader(31)->m_pSpinBox->value(), 248 * 100 / 255 * 255 / 100);
}

TEST(OrbenaChannelsWnd, TriggerValuesGoThroughTheShownFader)
{
    SChannels t;
    // Called for its effect: building the window registers its page in the show's links, and
    // without that the show has no faders to go through.
    t.Wnd();
    ASSERT_EQ(t.show.links.dmxChannelsWnd, static_cast<IDmxChannelsWnd*>(&t.Page()));
    t.show.SetChannelTriggerValue(0, 6, 120);
    EXPECT_EQ(t.Fader(6)->GetValue(), 120);
    EXPECT_EQ(t.show.sceneDmxLevels[0][6], 120);
    // The mark shows that the value went through the fader like an edit, not just into the layer.
    EXPECT_TRUE(t.Fader(6)->IsActivMarked());
    // Address 100 has no fader on a page of 32, so the value has to reach the scene layer without
    // one.
    t.show.SetChannelTriggerValue(0, 100, 55);   // off the page
    EXPECT_EQ(t.show.sceneDmxLevels[0][100], 55);
    t.show.mainWndFlags.liveBoard = true;
    t.show.SetChannelTriggerValue(0, 7, 66);
    EXPECT_EQ(t.Fader(7)->GetValue(), 0) << "the live board open: the show writes it itself";
    EXPECT_EQ(t.show.liveDmxLevels[0][7], 66);
    // Destroying the window must also clear the link, or the next trigger value would go to a page
    // that no longer exists.
    t.wnd.reset();
    EXPECT_EQ(t.show.links.dmxChannelsWnd, nullptr);
}

TEST(OrbenaChannelsWnd, OutOfViewFadersShowTheirValuesWhenScrolledTo)
{
    // 128 faders do not fit in a window 600 pixels wide, so the last one is certainly out of view.
    SChannels t(128);
    t.Wnd().resize(600, 400);
    t.Wnd().show();
    QCoreApplication::processEvents();
    for (int a = 0; a < 128; ++a)
        t.show.sceneDmxLevels[0][a] = 200;
    t.Page().UpdateDmxLevels();
    EXPECT_EQ(t.Fader(0)->m_pSpinBox->value(), 200);
    // A fader out of view takes its new value at once but puts off refreshing its value box, and
    // stays stale until it is scrolled into view.
    EXPECT_TRUE(t.Fader(127)->IsStale());
    EXPECT_EQ(t.Fader(127)->GetValue(), 200);
    // A position far past the end, which brings the last fader into view whatever the faders'
    // width.
    t.Wnd().SetScrollPos(100000);
    QCoreApplication::processEvents();
    EXPECT_FALSE(t.Fader(127)->IsStale());
    EXPECT_EQ(t.Fader(127)->m_pSpinBox->value(), 200);
}

// Levels moving, a scroll and a resize: the faders' partial repaints (their value boxes
// drawn from pictures, the faders over their kept faces) leave on screen what a whole
// rendering of the window draws.
TEST(OrbenaChannelsWnd, PartialRepaintsMatchAWholeRendering)
{
    // Both windows go through these same steps, so a difference in the pictures can come only from
    // how they were repainted.
    const auto shown = [](SChannels& t, QSize size) {
        t.t.AddFixture(t.Dimmers(4), 0, 2);
        t.Wnd().setAttribute(Qt::WA_ShowWithoutActivating);
        t.Wnd().resize(size);
        t.Wnd().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&t.Wnd()));
        t.Page().UpdateShow();
    };
    SChannels t(64);
    shown(t, QSize(900, 420));
    bool patchedLater = false;
    // Builds a second window that has no history, gives it the same patch, levels, size and scroll
    // position, and renders it in one go. The picture on screen, made up of many partial repaints,
    // must equal it.
    const auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        QCoreApplication::processEvents();
        // This nested object becomes the published query and restores the outer show's when the
        // check ends, so the two must be destroyed in reverse order.
        SChannels fresh(64);
        if (patchedLater)
            fresh.t.AddFixture(fresh.Dimmers(2), 0, 9);
        shown(fresh, t.Wnd().size());
        std::copy_n(t.show.sceneDmxLevels[0], 64, fresh.show.sceneDmxLevels[0]);
        fresh.Page().UpdateDmxLevels();
        fresh.Wnd().SetScrollPos(t.Wnd().GetScrollPos());
        QCoreApplication::processEvents();
        EXPECT_EQ(RenderedWhole(&fresh.Wnd()), OnScreen(&t.Wnd()));
    };
    // Two rounds, so the second one repaints over values already drawn. The products wrap at 256:
    // address 7 gets 259 - 256 = 3 in the first round and 637 - 512 = 125 in the second.
    for (const int step : {37, 91}) {
        for (int a = 0; a < 64; ++a)
            t.show.sceneDmxLevels[0][a] = static_cast<unsigned char>(a * step);
        t.Page().UpdateDmxLevels();
        QCoreApplication::processEvents();
    }
    check("levels");

    // Five faders and their spacing, then levels moving in the part scrolled to.
    t.Wnd().SetScrollPos(5 * 55);
    QCoreApplication::processEvents();
    // Only every third level moves, to values from 255 down to 192, so repainted faders lie beside
    // untouched ones.
    for (int a = 0; a < 64; a += 3)
        t.show.sceneDmxLevels[0][a] = static_cast<unsigned char>(255 - a);
    t.Page().UpdateDmxLevels();
    check("scrolled");

    t.Wnd().resize(700, 480);
    QCoreApplication::processEvents();
    // A single level moves after the resize, from 125 to 250; address 7 is not a multiple of 3, so
    // the scrolled step left it alone.
    t.show.sceneDmxLevels[0][7] = 250;
    t.Page().UpdateDmxLevels();
    check("resized");

    // Faders in view patched: their faces change colour under the opaque parts.
    t.t.AddFixture(t.Dimmers(2), 0, 9);
    // Must be set before the last check, which reads it to give the comparison window the same
    // extra fixture.
    patchedLater = true;
    t.Page().UpdateShow();
    QCoreApplication::processEvents();
    t.Page().UpdateDmxLevels();
    check("patched");
}

TEST(OrbenaChannelsWnd, EveryLanguageShowsWhole)
{
    SChannels t;
    t.t.AddFixture(t.Dimmers(4), 0, 2);
    t.Page().UpdateShow();
    t.Wnd().resize(900, 420);
    t.Wnd().show();
    // The language is shared by the whole program, so it is kept here and put back after the loop.
    const int language = COBTranslate::GetLanguage();
    QStringList faults;
    for (int l = 0; l < COBTranslate::NB_LANGUAGES; ++l) {
        COBTranslate::SetLanguage(l);
        // Setting the language does not change texts already on screen; the window has to be told.
        t.Wnd().UpdateLanguage();
        QCoreApplication::processEvents();
        const QString where = QString::number(l) + QStringLiteral(": ");
        for (const QString& cut : CutTexts(&t.Wnd()))
            faults << where + QStringLiteral("cut ") + cut;
        for (const QString& box : MissingGlyphs(&t.Wnd()))
            faults << where + QStringLiteral("no glyph ") + box;
    }
    COBTranslate::SetLanguage(language);
    t.Wnd().UpdateLanguage();
    // Faults are gathered over all languages and reported together, so one run lists each of them
    // with its language number.
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST(OrbenaChannelsWnd, GrabsInBothSkinsShowNoPlaceholder)
{
    // Lives outside the loop, so what it finds in either skin is judged once at the end.
    CPlaceholderScan scan;
    for (int skin : {1, 2}) {
        SChannels t;
        // SChannels has just set skin 1 in its constructor, so the loop's skin has to be chosen
        // after it and before the window is built.
        UseTestSkin(skin);
        CFixture* rgb = t.t.AddFixture(t.t.AddProfile({CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}), 0, 2);
        t.t.AddFixture(t.t.AddProfile({CHANNEL_PAN, CHANNEL_TILT, CHANNEL_DIMMER}), 0, 6);
        t.show.AddChannelTrigger(12, 0)->trigger.midiTrigger.eType = MIDI_CMD_CONTROL;
        // Seven levels for addresses 2 to 8: four for the first fixture and three for the second,
        // which starts at 6.
        const int levels[] = {255, 250, 120, 30, 128, 90, 200};
        for (int i = 0; i < 7; ++i)
            t.show.sceneDmxLevels[0][2 + i] = static_cast<unsigned char>(levels[i]);
        // Address 20 belongs to no fixture, so the picture also shows a raised fader without a
        // patch.
        t.show.sceneDmxLevels[0][20] = 180;
        Q_UNUSED(rgb);
        t.Page().UpdateShow();
        t.Page().UpdateDmxLevels();
        t.Wnd().resize(1000, 420);
        t.Wnd().show();
        QCoreApplication::processEvents();
        // The page's own pictures; the window's grab is kept to be looked at whole.
        scan.Widget(&t.Page(), QStringLiteral("orbena-channel-faders-page"));
        const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
        if (!dir.isEmpty() && QDir().mkpath(dir))
            t.Wnd().grab().save(QStringLiteral("%1/skin%2-orbena-channel-faders.png").arg(dir).arg(skin));
    }
    // The loop ends on skin 2; this puts back the one that SChannels starts from.
    UseTestSkin(1);
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

} // namespace orbena
