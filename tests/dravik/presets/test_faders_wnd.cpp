/*
 * Checks a page of DMX faders against the show it displays. Tests patch fixtures into a test show,
 * open a page from a first address and a size, then read the faders through FaderAt(), which takes
 * an index on the page, or GetFader(), which takes a DMX address. Levels go both ways: a moved
 * fader writes the show's live layer, and an update call brings the show's layers back into the
 * faders. Side effects are read from links.log, which counts calls, and host.echoes, which lists
 * levels sent to bound triggers; both accumulate, so they are cleared just before the step being
 * measured.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "frame/ChannelTrigger.h"
#include "frame/IniFile.h"
#include "presets/DravikCursorsWnd.h"
#include "show/Show.h"
#include "support/windows/FadersKit.h"
#include "widgets/DmxPresetCtrl.h"
#include "widgets/DmxSlider.h"
#include "widgets/FaderValueBox.h"
#include "widgets/GetNbChannelsCtrl.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SelUniverseCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

namespace {

// Inheriting the kit gives every test its own show, links and host, because gtest builds a new
// fixture object for each test.
class FadersWnd : public ::testing::Test, public CFadersKit
{
protected:
    // Which colour pair a fader wears: 0 or 1, -1 the default colours.
    int Pair(const CDmxSliderCtrl* fader) const
    {
        // Both colours must match: a fader with the light colour of one pair and the dark colour
        // of the other counts as -1.
        if (fader->m_colorLight == FaderSkinColor(57) && fader->m_colorDark == FaderSkinColor(58))
            return 0;
        if (fader->m_colorLight == FaderSkinColor(59) && fader->m_colorDark == FaderSkinColor(60))
            return 1;
        return -1;
    }
    // Gives a channel a trigger that its fader can echo to. The pointer leads into the record, so
    // it lives no longer than that record. With a page already open, the tests call UpdateShow()
    // afterwards so that the faders pick the trigger up.
    COBTrigger* BindNote(int address, int note)
    {
        COBTrigger* trigger = &show().AddChannelTrigger(address, 0)->trigger;
        trigger->midiTrigger.eType = MIDI_CMD_NOTE;
        trigger->midiTrigger.ucValue = static_cast<unsigned char>(note);
        return trigger;
    }
};

} // namespace

TEST_F(FadersWnd, PageTakesTheFixturesOnIt)
{
    // With equal light colours the two pairs would be harder to tell apart, and the pair checks
    // below would prove less.
    ASSERT_NE(FaderSkinColor(57), FaderSkinColor(59));
    struct SFixture {
        int address, count;
        int pair;   // the pair its faders wear; -1: no fader
    };
    // The page covers 64 to 127. A fixture at 60 with 11 channels ends at 70, so it owns the
    // faders 64 to 70. Pairs alternate over the fixtures that reach the page: in the last row the
    // one at 128 is patched second but uses up no pair, so the one at 90 still gets pair 1.
    const struct {
        const char* what;
        QList<SFixture> fixtures;
    } cases[] = {
        {"from before into the page", {{60, 11, 0}, {80, 4, 1}}},
        {"over the whole page", {{50, 100, 0}}},
        {"ending at the page's last channel", {{120, 8, 0}}},
        {"ending just before the page", {{60, 4, -1}, {70, 2, 0}}},
        {"starting just after the page", {{70, 2, 0}, {128, 4, -1}, {90, 2, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new show for each row, as fixtures patched for an earlier row would otherwise still
        // own channels.
        CFadersKit fresh;
        QList<CFixture*> fixtures;
        for (const SFixture& f : c.fixtures)
            fixtures << fresh.Patch(AddTestProfile(fresh.show(), f.count), f.address);
        auto page = fresh.NewPage(64, 64);
        for (int i = 0; i < 64; ++i) {
            const int a = 64 + i;
            CDmxSliderCtrl* fader = page->FaderAt(i);
            CFixture* owner = nullptr;
            int pair = -1;
            for (int k = 0; k < c.fixtures.size(); ++k) {
                const SFixture& f = c.fixtures.at(k);
                // The range is half open: address 60 with 4 channels ends at 63 and leaves 64
                // free.
                if (a >= f.address && a < f.address + f.count) {
                    owner = fixtures.at(k);
                    pair = f.pair;
                }
            }
            EXPECT_EQ(owner, fader->m_pFixture) << a;
            EXPECT_EQ(pair, Pair(fader)) << a;
            EXPECT_EQ(owner ? QStringLiteral("Dimmer") : QString(), fader->m_pLabel->text()) << a;
            EXPECT_EQ(a, fader->GetAddress());
        }
    }
}

TEST_F(FadersWnd, EmptyUniverseWritesRawChannels)
{
    auto page = NewPage();
    CDmxSliderCtrl* fader = page->FaderAt(5);
    EXPECT_TRUE(fader->m_pLabel->text().isEmpty());
    EXPECT_EQ(-1, Pair(fader));
    EXPECT_EQ(FaderSkinColor(6), fader->m_colorLight);
    // Passing true makes the slider report the move, and the page answers by writing both the live
    // level and its flag. No fixture is needed for that.
    fader->m_pSlider->SetValue(77, true);
    EXPECT_EQ(77, show().liveLevels[0][5]);
    EXPECT_TRUE(show().liveFlags[0][5]);
}

TEST_F(FadersWnd, PartnersAndColourGroupsStayOnThePage)
{
    // A 16-bit pan whose fine channel is on the next page.
    CFixtureProfile* pan = AddBuiltProfile(show(), "pan.dpf", 1, [](COBMode* m) { AddTestChannel(m, CHANNEL_PAN, {}, true); });
    // The coarse channel lands on 63, the last of the first page, and the fine one on 64.
    Patch(pan, 63);
    // Blue, red, green: only green lies on the page that starts at 128.
    CFixtureProfile* brg = AddBuiltProfile(show(), "brg.dpf", 1, [](COBMode* m) {
        for (obChannelType type : {CHANNEL_BLUE, CHANNEL_RED, CHANNEL_GREEN})
            AddTestChannel(m, type);
    });
    // Puts blue on 126, red on 127 and green on 128.
    Patch(brg, 126);
    auto first = NewPage(0, 64);
    EXPECT_EQ(nullptr, first->GetFader(63)->m_pPartner);

    auto page = NewPage(128, 64);
    CDmxSliderCtrl* green = page->GetFader(128);
    ASSERT_TRUE(green);
    // Links join faders, and red and blue have none on this page. The strip below keeps plain
    // addresses instead, so it still knows all three channels.
    EXPECT_TRUE(green->m_listLinked.isEmpty());
    CDmxPresetCtrl* strip = green->m_pPresetCtrl;
    EXPECT_EQ(127, strip->m_iRed);
    EXPECT_EQ(128, strip->m_iGreen);
    EXPECT_EQ(126, strip->m_iBlue);
    // The strip's colour comes from the output levels by address, so channels outside the page
    // count too: red 200, green 100, blue 30.
    show().outputLevels[0][126] = 30;
    show().outputLevels[0][127] = 200;
    show().outputLevels[0][128] = 100;
    EXPECT_EQ(QColor(200, 100, 30), strip->FillColor());
}

TEST_F(FadersWnd, PageSizeChangesReuseTheFaders)
{
    CScopedIniFile ini;
    CDravikCursorsWnd wnd(show(), std::make_unique<CScriptedFadersHost>(), nullptr);
    CDmxChannelsWnd* page = wnd.Page();
    wnd.show();
    ASSERT_EQ(64, page->GetNbFaders());
    // Counts visible faders only. Qt reports a child as visible only when its parents are shown as
    // well, which is why the window is shown first.
    const auto shown = [page] {
        int n = 0;
        for (CDmxSliderCtrl* f : page->findChildren<CDmxSliderCtrl*>())
            n += f->isVisible();
        return n;
    };
    wnd.OnChannelsPageChanged(0, 32);
    EXPECT_EQ(32, shown());
    EXPECT_EQ(32, ini.ini.m_iNbChannels);
    wnd.OnChannelsPageChanged(128, 64);
    EXPECT_EQ(64, shown());
    // Hidden faders are found here too. A total of 64 after going to 32 and back shows that the
    // hidden ones were used again and none were added.
    EXPECT_EQ(64, page->findChildren<CDmxSliderCtrl*>().size());
    EXPECT_EQ(64, ini.ini.m_iNbChannels);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(128 + i, page->FaderAt(i)->GetAddress());
        // The text on the slider counts from 1 while addresses count from 0, so address 128 reads
        // "129".
        EXPECT_EQ(QString::number(129 + i), page->FaderAt(i)->m_pSlider->m_strChannel);
    }
    // The picker's arrows: the last page is cut at 512 and stored so.
    wnd.PageCtrl()->m_iFirstChan = 480;
    wnd.PageCtrl()->m_nChan = 64;
    // From 480 there is room for 512 - 480 = 32 channels. The picker still holds 64, so a stored
    // 32 shows that the size passed in is the one kept.
    wnd.OnChannelsPageChanged(480, 32);
    EXPECT_EQ(32, ini.ini.m_iNbChannels);
    EXPECT_EQ(480, page->GetFirstAddress());

    // A hand-edited size.
    for (const auto& c : {std::make_pair(600, 512), std::make_pair(0, 32), std::make_pair(-5, 32)}) {
        ini.ini.m_iNbChannels = c.first;
        // The size is read while the page is being built, so each value needs a new page. 600 is
        // cut to 512, while 0 and -5 are raised to 32.
        CDmxChannelsWnd sized(show(), nullptr, 0, nullptr);
        EXPECT_EQ(c.second, sized.GetNbFaders()) << c.first;
    }
}

TEST_F(FadersWnd, LevelsFollowTheShowsState)
{
    auto page = NewPage();
    BindNote(1, 40);
    BindNote(2, 41);
    // The triggers were bound after the page was built, so the faders have to fetch them before
    // any echo can be expected.
    page->UpdateShow();
    host.echoes.clear();
    CShow& s = show();
    // Channel 0: live; 1: in the edit layer; 2: masked.
    s.SetLiveValue(0, 0, 11);
    s.SetLiveValue(0, 1, 12);
    s.SetEditValue(0, 1, 22);
    // Written straight into the array, not through SetEditValue(). In the edit row channel 2
    // therefore shows 23 but does not get the mode that channel 1 has.
    s.editLevels[0][2] = 23;
    s.maskFlags[0][2] = 1;
    s.maskLevels[0][2] = 33;
    CScene edited(QStringLiteral("Edited"));

    // Every layer holds different numbers, so a level read from the wrong one shows up at once.
    // Channel 1 goes from 12 (live) to 22 (edit) and then to 0, since it has no mask.
    const struct {
        const char* what;
        int pagesMode;
        bool edit;
        int values[3];
        int modes[3];
    } cases[] = {
        {"live", IPagesWnd::MODE_NORMAL, false, {11, 12, 0}, {3, 3, 1}},
        {"DMX edit", IPagesWnd::MODE_SCENE_EDIT, true, {0, 22, 23}, {1, 0, 1}},
        {"masks", IPagesWnd::MODE_MASK_EDIT, false, {0, 0, 33}, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        links.pagesWnd.mode = c.pagesMode;
        s.editScene = c.edit ? &edited : nullptr;
        links.log.Clear();
        host.echoes.clear();
        page->UpdateDmxLevels();
        page->UpdateActivChannels();
        for (int a = 0; a < 3; ++a) {
            EXPECT_EQ(c.values[a], page->GetFader(a)->GetValue()) << a;
            EXPECT_EQ(c.modes[a], page->GetFader(a)->GetMode()) << a;
        }
        EXPECT_EQ(0, links.log.Count("SelPresetsWnd.UpdateDmxLevelsFromCursors"));
        // Shown levels are echoed to the bound faders that changed, never written.
        EXPECT_FALSE(host.echoes.isEmpty());
    }
    s.editScene = nullptr;
    links.pagesWnd.mode = IPagesWnd::MODE_NORMAL;

    // From the presets: neither written nor echoed; the composed level for a live channel.
    s.outputLevels[0][1] = 99;
    // An effect holds this fader; neither of the refreshes below may take that mode away.
    page->GetFader(5)->SetChanMode(CPresetModeCtrl::MODE_EFFECT, false);
    host.echoes.clear();
    links.log.Clear();
    // 99 is found in the output levels alone, channel 1 being 12 in the live layer and 22 in the
    // edit layer. This is also the only refresh since the return to normal mode, so the live mode
    // comes from it as well.
    page->UpdateDmxLevelsFromPresets();
    EXPECT_EQ(99, page->GetFader(1)->GetValue());
    EXPECT_EQ(CPresetModeCtrl::MODE_LIVE, page->GetFader(1)->GetMode());
    EXPECT_EQ(CPresetModeCtrl::MODE_EFFECT, page->GetFader(5)->GetMode());
    EXPECT_TRUE(host.echoes.isEmpty());
    EXPECT_EQ(0, links.log.Count("SelPresetsWnd.UpdateDmxLevelsFromCursors"));
    page->UpdateActivChannels();
    EXPECT_EQ(CPresetModeCtrl::MODE_EFFECT, page->GetFader(5)->GetMode());
}

TEST_F(FadersWnd, EngineReachesThePageThroughItsLink)
{
    {
        // The page lives in an inner block so that its destruction can be checked after the block.
        auto page = NewPage(64, 32);
        IDmxChannelsWnd* link = show().links.dmxChannelsWnd;
        ASSERT_EQ(page.get(), link);
        EXPECT_EQ(0, link->GetUniverse());
        EXPECT_EQ(64, link->GetFirstAddress());
        EXPECT_EQ(32, link->GetNbFaders());
        page->UpdateChannels(1);
        EXPECT_EQ(1, link->GetUniverse());
        // Back to universe 0, where the levels checked below are stored.
        page->UpdateChannels(0);

        links.log.Clear();
        // The link takes an index on the page: 3 on a page starting at 64 is address 67.
        link->SetFaderValue(3, 200);
        EXPECT_EQ(200, page->FaderAt(3)->GetValue());
        EXPECT_EQ(200, show().liveLevels[0][67]);
        EXPECT_EQ(1, links.log.Count("SelPresetsWnd.UpdateDmxLevelsFromCursors"));
        // An unchanged value is not reported again, so the count stays at 1.
        link->SetFaderValue(3, 200);
        EXPECT_EQ(1, links.log.Count("SelPresetsWnd.UpdateDmxLevelsFromCursors"));
        page->FaderAt(4)->SetChanMode(CPresetModeCtrl::MODE_EFFECT, false);
        // Index 4, address 68, is held by an effect and refuses the value. Index 40 lies beyond
        // the 32 faders and is dropped without a report.
        link->SetFaderValue(4, 90);
        link->SetFaderValue(40, 90);   // past the page
        EXPECT_EQ(0, show().liveLevels[0][68]);
        EXPECT_EQ(1, links.log.Count("SelPresetsWnd.UpdateDmxLevelsFromCursors"));

        // A channel trigger of the show moves the fader that shows it.
        show().SetChannelTriggerValue(0, 70, 123);
        // Address 70 minus the first address 64 gives fader 6.
        EXPECT_EQ(123, page->FaderAt(6)->GetValue());
    }
    // The show holds a bare pointer, which would dangle if the page did not clear it on
    // destruction.
    EXPECT_EQ(nullptr, show().links.dmxChannelsWnd);
}

TEST_F(FadersWnd, EffectModesMarkTheEffectsChannels)
{
    CFixtureProfile* dimmers = AddBuiltProfile(show(), "dims.dpf", 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_DIMMER);
        AddTestChannel(m, CHANNEL_GOBO_WHEEL);
    });
    // Channels 0 and 2 are dimmers, 1 and 3 gobo wheels, and 4 to 7 the RGBW fixture; the master
    // profile follows at 8 and 9.
    CFixture* selected = Patch(dimmers, 0);
    Patch(dimmers, 2);
    CFixture* rgb = Patch(RgbwProfile(), 4);
    // Marking by type or by index follows the selection, so just this fixture answers. The dimmer
    // and colour marks ignore the selection and also reach the fixtures at 2, 4 and 8.
    selected->selectedBeam.SelectAll();
    rgb->selectedBeam.ResetSelection();
    // A master dimmer (it drives every beam of its fixture).
    CFixtureProfile* master = AddBuiltProfile(show(), "master.dpf", 2, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_DIMMER, {0, 1});
        AddTestChannel(m, CHANNEL_DIMMER, {0});
    });
    Patch(master, 8);
    auto page = NewPage();
    const auto marked = [&page] {
        QList<int> list;
        for (int i = 0; i < 12; ++i)
            if (page->FaderAt(i)->GetMode() == CPresetModeCtrl::MODE_EFFECT)
                list << i;
        return list;
    };
    // The dimmer row has 9 but not 8: channel 8 drives both beams of its fixture and is left out
    // as a master.
    const struct {
        const char* what;
        std::function<void()> mark;
        QList<int> faders;
    } cases[] = {
        {"a channel type", [&] { page->SetChannelEffectMode(CHANNEL_DIMMER); }, {0}},
        {"a channel index", [&] { page->SetChannelIndexEffectMode(1); }, {1}},
        {"dimmers", [&] { page->SetDimmerEffectMode(); }, {0, 2, 9}},
        {"colours", [&] { page->SetTrichroEffectMode(); }, {4, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.mark();
        EXPECT_EQ(c.faders, marked());
        for (int i : c.faders)
            EXPECT_FALSE(page->FaderAt(i)->isEnabled());
        // Without this the marks of one row would still be there in the next.
        page->RestoreEffectMode();
        EXPECT_TRUE(marked().isEmpty());
        for (int i = 0; i < 12; ++i) {
            EXPECT_TRUE(page->FaderAt(i)->isEnabled());
            EXPECT_EQ(CPresetModeCtrl::MODE_OFF, page->FaderAt(i)->GetMode());
        }
    }

    // A page change during an effect edit rebuilds and asks the effects window again.
    page->SetDimmerEffectMode();
    links.pagesWnd.mode = IPagesWnd::MODE_EFFECT_EDIT;
    links.log.Clear();
    // The two calls together must ask the effects window once, not twice. The old marks are
    // dropped, and the page does not set them again by itself.
    page->SetChannelsPage(0, 32);
    page->UpdateChannels(0);
    EXPECT_TRUE(marked().isEmpty());
    EXPECT_EQ(1, links.log.Count("EffectsWnd.UpdateEditChannels"));
}

TEST_F(FadersWnd, TriggersFileReplacesTheRecordsBeforeAnyRefresh)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/faders.trg";
    auto page = NewPage();
    BindNote(3, 60);
    BindNote(4, 61);
    // Ties the faders to the current records, the ones that opening the file will replace.
    page->UpdateShow();
    QString message;
    ASSERT_TRUE(show().SaveTriggers(path, message)) << message.toStdString();
    page->FaderAt(3)->SetValue(10, true);
    ASSERT_TRUE(show().OpenTriggers(path, message)) << message.toStdString();
    for (int a : {3, 4}) {
        COBTrigger* trigger = page->GetFader(a)->GetTrigger();
        ASSERT_TRUE(trigger);
        // Compares addresses without following the fader's pointer: it must lead into a record the
        // show holds now, not into one freed by the load.
        bool held = false;
        for (CChannelTrigger* record : show().channelTriggers)
            held = held || &record->trigger == trigger;
        EXPECT_TRUE(held) << a;
    }
    host.echoes.clear();
    show().SetLiveValue(0, 3, 50);
    page->UpdateDmxLevels();
    // Channel 4 is bound too but did not change, so the one echo is channel 3's new level.
    EXPECT_EQ(QList<int>({50}), host.echoes);
}

TEST_F(FadersWnd, UniverseAndOptionsFromTheSideBar)
{
    CScriptedFadersHost* dialogsHost = nullptr;
    auto owned = std::make_unique<CScriptedFadersHost>();
    // The window takes ownership of the host, so this plain pointer is good only while the window
    // exists.
    dialogsHost = owned.get();
    CDravikCursorsWnd wnd(show(), std::move(owned), nullptr);
    wnd.resize(900, 500);
    wnd.show();
    // Patched in universe 1 after the window was built; the labels appear once the window switches
    // to that universe.
    Patch(RgbwProfile(), 0, 1);
    wnd.OnUniverseChanged(1);
    EXPECT_EQ(1, wnd.Page()->GetUniverse());
    EXPECT_EQ(QStringLiteral("Red"), wnd.Page()->FaderAt(0)->m_pLabel->text());
    EXPECT_EQ(1, wnd.Page()->FaderAt(0)->m_pPresetCtrl->m_iUniverse);
    emit wnd.UniverseCtrl()->buttonPressed();
    EXPECT_EQ(1, dialogsHost->options);
    EXPECT_EQ(0, wnd.GetScrollPos() < 0);
}

TEST_F(FadersWnd, FadersOutOfViewShowTheirValuesWhenScrolledTo)
{
    CDravikCursorsWnd wnd(show(), std::make_unique<CScriptedFadersHost>(), nullptr);
    wnd.resize(700, 460);
    wnd.show();
    // Lets the layout settle first, since which faders are in view decides which ones are drawn at
    // once.
    QCoreApplication::processEvents();
    CDmxChannelsWnd* page = wnd.Page();
    show().UpdateCursorChannelLevel(0, 1, 21);
    show().UpdateCursorChannelLevel(0, 60, 160);
    page->UpdateDmxLevels();
    CDmxSliderCtrl* near = page->GetFader(1);
    CDmxSliderCtrl* far = page->GetFader(60);
    EXPECT_EQ(21, near->m_pSpinBox->value());
    EXPECT_EQ(21, near->m_pSlider->GetValue());
    EXPECT_EQ(160, far->GetValue());
    // The fader itself already holds 160; its box and slider are brought up to date later, when it
    // comes into view.
    EXPECT_TRUE(far->IsStale());
    // A position far beyond the end, to bring the last faders into view. The pending events must
    // then run before the box and slider are read.
    wnd.SetScrollPos(1000000);
    QCoreApplication::processEvents();
    EXPECT_EQ(160, far->m_pSpinBox->value());
    EXPECT_EQ(160, far->m_pSlider->GetValue());
    // A move made there writes from the value shown.
    links.log.Clear();
    far->m_pSlider->SetValue(170, true);
    EXPECT_EQ(170, show().liveLevels[0][60]);
    EXPECT_EQ(1, links.log.Count("SelPresetsWnd.UpdateDmxLevelsFromCursors"));
}
