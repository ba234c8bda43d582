/*
 * Checks how a DMX channel fader writes levels, echoes them to a bound trigger, paints its preset
 * strip and has its triggers edited. The tests reach the faders of one page by address and read
 * the results from the show's levels, the host's echo list and a log of calls, in which one named
 * entry counts as one write. FaderTriggers adds a scripted dialog: a test prepares the edit and
 * the channel lists, clicks a fader's trigger mark and looks at the records left in the show.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

#include "frame/ChannelTrigger.h"
#include "show/Show.h"
#include "support/windows/FadersKit.h"
#include "widgets/DmxPresetCtrl.h"
#include "widgets/DmxSlider.h"
#include "widgets/FaderValueBox.h"
#include "widgets/OBButton.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

namespace {

// Writes() counts log entries of exactly this name; if the text differed from the logged one, the
// counts would stay at 0.
const char* const kWrite = "SelPresetsWnd.UpdateDmxLevelsFromCursors";

// RGBW at 0, a 16-bit dimmer at 4, a gobo wheel at 6; channel 7 and on unpatched.
class DmxFader : public ::testing::Test, public CFadersKit
{
protected:
    // The page is made after the patches, so its faders can be tied together by fixture. The log
    // and echoes are emptied last, so that counts start at zero in the test.
    void SetUp() override
    {
        rgbw = Patch(RgbwProfile(), 0);
        dimmer = Patch(Dimmer16Profile(), 4);
        gobo = Patch(GoboProfile(), 6);
        page = NewPage();
        page->resize(64 * 55, 400);
        page->show();
        links.log.Clear();
        host.echoes.clear();
    }
    CDmxSliderCtrl* Fader(int address) { return page->GetFader(address); }
    int Writes() { return links.log.Count(kWrite); }
    // A bound MIDI-in note on the fader's channel, so its value is echoed.
    COBTrigger* Bind(int address)
    {
        COBTrigger* trigger = &show().AddChannelTrigger(address, 0)->trigger;
        trigger->midiTrigger.eType = MIDI_CMD_NOTE;
        Fader(address)->SetTriggerMode(trigger);
        return trigger;
    }
    // Moves the slider inside the fader instead of calling the fader's own SetValue, so the change
    // takes the path of a user action.
    void Drag(CDmxSliderCtrl* fader, int value) { fader->m_pSlider->SetValue(value, true); }

    CFixture* rgbw = nullptr;
    CFixture* dimmer = nullptr;
    CFixture* gobo = nullptr;
    // Destroyed before the CFadersKit base, so the faders go before the kit they were made from.
    std::unique_ptr<CDmxChannelsWnd> page;
};

} // namespace

TEST_F(DmxFader, EachUserActionWritesAndEchoesOnce)
{
    Bind(7);
    CDmxSliderCtrl* raw = Fader(7);
    const struct {
        const char* what;
        std::function<void()> act;
        int value;
    } cases[] = {
        {"fader move", [&] { Drag(raw, 90); }, 90},
        {"spin box", [&] { raw->m_pSpinBox->setValue(40); }, 40},
        {"100%", [&] { QTest::mousePress(raw->m_pFullButton, Qt::LeftButton); }, 255},
        {"100% again", [&] { QTest::mousePress(raw->m_pFullButton, Qt::LeftButton); }, 255},
    };
    // The second press of 100% is the telling row: the level is 255 already, yet the action writes
    // and echoes once more, unlike SetValue with an unchanged value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        links.log.Clear();
        host.echoes.clear();
        c.act();
        // Runs for every row, though just the 100% rows pressed the button. It comes before the
        // counts, so a release that wrote again would be noticed.
        QTest::mouseRelease(raw->m_pFullButton, Qt::LeftButton);
        EXPECT_EQ(1, Writes());
        EXPECT_EQ(QList<int>({c.value}), host.echoes);
        EXPECT_EQ(c.value, show().liveLevels[0][7]);
        EXPECT_EQ(c.value, raw->m_pSlider->GetValue());
    }
    // A raw channel takes the show's edit mode: live, with no scene edited.
    EXPECT_EQ(CPresetModeCtrl::MODE_LIVE, raw->GetMode());
}

TEST_F(DmxFader, CoarseFaderWritesThePairAndRefreshesThePartner)
{
    CDmxSliderCtrl* coarse = Fader(4);
    CDmxSliderCtrl* fine = Fader(5);
    ASSERT_EQ(fine, coarse->m_pPartner);
    ASSERT_EQ(coarse, fine->m_pPartner);
    // Shows 33 on the fine fader without writing it, so the live level 5 read below has to come
    // from the coarse fader's move.
    fine->UpdateFromPresets(33, CPresetModeCtrl::MODE_OFF);
    Drag(coarse, 200);
    EXPECT_EQ(200, show().liveLevels[0][4]);
    EXPECT_EQ(33, show().liveLevels[0][5]);
    EXPECT_EQ(CPresetModeCtrl::MODE_LIVE, fine->GetMode());
    EXPECT_EQ(1, Writes());
}

TEST_F(DmxFader, ColourFaderRepaintsItsGroupsStrips)
{
    CDmxSliderCtrl* red = Fader(0);
    ASSERT_EQ(3, red->m_listLinked.size());
    // Set by hand, because the strips paint from the output levels while Drag changes the live
    // ones.
    show().outputLevels[0][0] = 255;
    QCoreApplication::processEvents();
    Drag(red, 255);
    // The strips of the group read the composed levels by address.
    for (int a = 0; a < 4; ++a)
        EXPECT_EQ(QColor(255, 0, 0), Fader(a)->m_pPresetCtrl->FillColor()) << a;
    EXPECT_EQ(Fader(1), red->m_listLinked.first());
}

TEST_F(DmxFader, PresetChoiceWritesItsDefaultOnce)
{
    CDmxSliderCtrl* wheel = Fader(6);
    // The click returns with the menu still open, so its entries can be read and triggered here
    // and the menu closed at the end.
    QTest::mouseClick(wheel->m_pPresetCtrl, Qt::LeftButton);
    QMenu* menu = wheel->m_pPresetCtrl->Menu();
    ASSERT_TRUE(menu);
    QStringList names;
    for (QAction* action : menu->actions())
        names << action->text();
    EXPECT_EQ(QStringList({"Dots", "Star", "Open"}), names);
    menu->actions().last()->trigger();
    EXPECT_EQ(32, wheel->GetValue());
    EXPECT_EQ(32, show().liveLevels[0][6]);
    EXPECT_EQ(1, Writes());
    menu->close();
}

// The flag chooses between showing and writing: true shows and echoes the value and leaves the
// live level alone, false writes it as well.
TEST_F(DmxFader, SetValueDisplaysOrWrites)
{
    CDmxSliderCtrl* raw = Fader(8);
    Bind(8);
    raw->SetValue(70, true);
    EXPECT_EQ(70, raw->GetValue());
    EXPECT_EQ(70, raw->m_pSlider->GetValue());
    EXPECT_EQ(0, show().liveLevels[0][8]);
    EXPECT_EQ(QList<int>({70}), host.echoes);
    EXPECT_EQ(0, Writes());

    raw->SetValue(80, false);
    EXPECT_EQ(80, show().liveLevels[0][8]);
    EXPECT_EQ(QList<int>({70, 80}), host.echoes);
    EXPECT_EQ(1, Writes());

    // The same value again: neither written nor sent.
    raw->SetValue(80, false);
    raw->SetValue(80, true);
    EXPECT_EQ(QList<int>({70, 80}), host.echoes);
    EXPECT_EQ(1, Writes());

    raw->SetChanMode(CPresetModeCtrl::MODE_EFFECT, false);
    // Entering the effect mode echoes a 0 of its own, so the list is emptied after it; from here
    // neither form of SetValue gets through.
    host.echoes.clear();
    raw->SetValue(120, true);
    raw->SetValue(130, false);
    EXPECT_EQ(0, raw->GetValue());
    EXPECT_TRUE(host.echoes.isEmpty());
}

TEST_F(DmxFader, EffectModeHoldsTheFader)
{
    CDmxSliderCtrl* raw = Fader(9);
    Bind(9);
    raw->SetValue(50, true);
    host.echoes.clear();
    raw->SetChanMode(CPresetModeCtrl::MODE_EFFECT, false);
    EXPECT_EQ(0, raw->GetValue());
    EXPECT_EQ(QList<int>({0}), host.echoes);
    EXPECT_FALSE(raw->isEnabled());
    // Neither an unforced off nor an update from the presets ends an effect hold; the forced call
    // below does.
    raw->SetChanMode(CPresetModeCtrl::MODE_OFF, false);
    raw->UpdateFromPresets(40, CPresetModeCtrl::MODE_ON);
    EXPECT_EQ(CPresetModeCtrl::MODE_EFFECT, raw->GetMode());

    raw->SetChanMode(CPresetModeCtrl::MODE_OFF, true);
    EXPECT_TRUE(raw->isEnabled());
    EXPECT_EQ(CPresetModeCtrl::MODE_OFF, raw->GetMode());

    // A forced off leaves a channel that is on, on.
    raw->SetChanMode(CPresetModeCtrl::MODE_ON, false);
    raw->SetChanMode(CPresetModeCtrl::MODE_OFF, true);
    EXPECT_EQ(CPresetModeCtrl::MODE_ON, raw->GetMode());
}

TEST_F(DmxFader, ReleaseClickTakesOutTheChannelAndItsPartner)
{
    CDmxSliderCtrl* coarse = Fader(4);
    Drag(coarse, 150);
    ASSERT_TRUE(show().liveFlags[0][4]);
    ASSERT_EQ(CPresetModeCtrl::MODE_LIVE, coarse->GetMode());
    // The drag has already written once, so the flag is lowered and the log emptied; what is found
    // later comes from the click.
    show().mainWndFlags.levelsChanged = false;
    links.log.Clear();
    QTest::mouseClick(coarse->m_pModeCtrl, Qt::LeftButton);
    EXPECT_EQ(CPresetModeCtrl::MODE_OFF, coarse->GetMode());
    EXPECT_EQ(0, coarse->GetValue());
    EXPECT_FALSE(show().liveFlags[0][4]);
    EXPECT_FALSE(show().liveFlags[0][5]);
    EXPECT_EQ(CPresetModeCtrl::MODE_OFF, Fader(5)->GetMode());
    EXPECT_TRUE(show().mainWndFlags.levelsChanged);
    EXPECT_EQ(1, links.log.Count(kWrite));
    EXPECT_LE(1, links.log.Count("FixturesView.RefreshLive"));
}

// ---- The preset strip ----

TEST_F(DmxFader, StripColours)
{
    CDmxPresetCtrl* strip = Fader(0)->m_pPresetCtrl;
    unsigned char* out = show().outputLevels[0];
    // White at 255 on top of full red lifts green and blue to 190 and leaves red at 255. With a
    // white channel at 0, levels 100 and 50 become 112 and 56, still two to one. In CMY the first
    // level is cyan, so 255 there takes red away and gives 0, 255, 255.
    const struct {
        int r, g, b, w;
        int white;   // white address, -1 none
        int type;
        QColor expected;
    } cases[] = {
        {255, 0, 0, 0, -1, COLOR_RGB, QColor(255, 0, 0)},
        {255, 0, 0, 255, 3, COLOR_RGB, QColor(255, 190, 190)},
        {100, 50, 0, 0, 3, COLOR_RGB, QColor(112, 56, 0)},
        {255, 0, 0, 0, -1, COLOR_CMY, QColor(0, 255, 255)},
    };
    for (const auto& c : cases) {
        out[0] = static_cast<unsigned char>(c.r);
        out[1] = static_cast<unsigned char>(c.g);
        out[2] = static_cast<unsigned char>(c.b);
        out[3] = static_cast<unsigned char>(c.w);
        // Overwritten on the strip itself, so that one fader covers groups and colour types that
        // are not patched.
        strip->m_iWhite = c.white;
        strip->m_iColorType = c.type;
        EXPECT_EQ(c.expected, strip->FillColor()) << c.r << " " << c.w << " " << c.type;
        // And as painted.
        const QImage picture = strip->grab().toImage();
        // The middle pixel has to equal FillColor, so painting may neither shade the colour nor
        // draw a mark there.
        EXPECT_EQ(c.expected, QColor(picture.pixel(picture.width() / 2, picture.height() / 2)));
    }
}

TEST_F(DmxFader, ColourDimmerStripBlendsItsColours)
{
    CFixtureProfile* profile = AddBuiltProfile(show(), "cdim.dpf", 1, [](COBMode* m) {
        COBChannel* c = AddTestChannel(m, CHANNEL_COLOR_DIMMER);
        c->colorMin = QColor(10, 20, 30);
        c->colorMax = QColor(250, 200, 30);
    });
    Patch(profile, 20);
    // The page was built in SetUp, before this fixture was patched, so it has to take in the new
    // patch before fader 20 is looked up.
    page->UpdateShow();
    CDmxPresetCtrl* strip = Fader(20)->m_pPresetCtrl;
    EXPECT_EQ(20, strip->m_iRed);
    // The levels 0 and 255 give the two end colours themselves; blue is 30 in both, so it must not
    // change.
    show().outputLevels[0][20] = 0;
    EXPECT_EQ(QColor(10, 20, 30), strip->FillColor());
    show().outputLevels[0][20] = 255;
    EXPECT_EQ(QColor(250, 200, 30), strip->FillColor());
}

TEST_F(DmxFader, GoboStripShowsThePresetOrOnlyItsFrame)
{
    CDmxSliderCtrl* wheel = Fader(6);
    wheel->SetValue(230, true);   // past every preset
    const QImage empty = wheel->m_pPresetCtrl->grab().toImage();
    const QColor background = FaderSkinColor(7);
    EXPECT_EQ(background, QColor(empty.pixel(empty.width() / 2, 16)));
    wheel->SetValue(96, true);
    const QImage icon = wheel->m_pPresetCtrl->grab().toImage();
    bool drawn = false;
    // Looks for one pixel in rows 4 to 27 that is not background and stops at the first. The
    // outermost columns do not count, since the frame at the sides would pass for an icon.
    for (int x = 0; x < icon.width() && !drawn; ++x)
        for (int y = 4; y < 28 && !drawn; ++y)
            drawn = QColor(icon.pixel(x, y)) != background && x > 0 && x < icon.width() - 1;
    EXPECT_TRUE(drawn);
}

// ---- Trigger editing ----

namespace {

class FaderTriggers : public DmxFader
{
protected:
    // The dialog's answer has to be in place before the click, because the click opens the dialog.
    void Accept(int address, const std::function<void(COBTrigger&)>& edit, const SChannelTriggerLists& lists)
    {
        dialogs.edit = edit;
        dialogs.lists = lists;
        dialogs.accept = true;
        QTest::mouseClick(Fader(address)->m_pTriggerCtrl, Qt::LeftButton);
    }
    // The numbers are captured by value, as the function runs after Note has returned. UpdateText
    // brings strText in line with the note, and the copies' text is checked too.
    static std::function<void(COBTrigger&)> Note(int note, int channel = 0)
    {
        return [note, channel](COBTrigger& t) {
            t.midiTrigger.eType = MIDI_CMD_NOTE;
            t.midiTrigger.ucValue = static_cast<unsigned char>(note);
            t.midiTrigger.ucChannel = static_cast<unsigned char>(channel);
            t.midiTrigger.UpdateText();
        };
    }
    COBTrigger* At(int address) { return show().GetChannelTrigger(address, 0); }
};

} // namespace

TEST_F(FaderTriggers, MidiInCopiesFollowTheList)
{
    const struct {
        // Copies count up from the source in list order. Past the limit, 127 for values and 15 for
        // channels, the count goes back to the source's own number and not to 0: note 125 gives
        // 126, 127, 125.
        const char* what;
        int note, channel;
        bool values, channels;
        QList<int> notes, midiChannels;
    } cases[] = {
        {"following values", 60, 0, true, false, {61, 62, 63}, {0, 0, 0}},
        {"following channels", 60, 2, false, true, {60, 60, 60}, {3, 4, 5}},
        {"values that pass 127", 125, 0, true, false, {126, 127, 125}, {0, 0, 0}},
        {"channels that pass 15", 60, 13, false, true, {60, 60, 60}, {14, 15, 13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SChannelTriggerLists lists;
        lists.midiIn = {11, 12, 13, 10};   // the fader's own address is ignored
        lists.midiInFollowValues = c.values;
        lists.midiInFollowChannels = c.channels;
        // The rows all edit channel 10 and the same copies, so a row also has to overwrite what
        // the one before it left.
        Accept(10, Note(c.note, c.channel), lists);
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(At(11 + k));
            EXPECT_EQ(MIDI_CMD_NOTE, At(11 + k)->midiTrigger.eType);
            EXPECT_EQ(c.notes.at(k), At(11 + k)->midiTrigger.ucValue);
            EXPECT_EQ(c.midiChannels.at(k), At(11 + k)->midiTrigger.ucChannel);
            EXPECT_EQ(QStringLiteral("N%1").arg(c.notes.at(k)), At(11 + k)->midiTrigger.strText);
            // The faders on the page show their new marks.
            EXPECT_TRUE(Fader(11 + k)->m_pTriggerCtrl->m_bMidi);
            EXPECT_EQ(At(11 + k), Fader(11 + k)->GetTrigger());
        }
        EXPECT_EQ(At(10), Fader(10)->GetTrigger());
        EXPECT_TRUE(Fader(10)->m_pTriggerCtrl->m_bMidi);
    }
    EXPECT_TRUE(host.modified);
    EXPECT_TRUE(show().channelMidiTriggers);
}

TEST_F(FaderTriggers, DmxCopiesAndFeedbackOutput)
{
    SChannelTriggerLists lists;
    lists.dmxIn = {21, 22, 23};
    lists.dmxFollowChannels = true;
    // Channel 21 is in this list but the MIDI-in list is empty, so the MIDI mark checked at the
    // end comes with the output part.
    lists.midiOut = {21};
    Accept(20, [](COBTrigger& t) {
        t.dmxTrigger.nMode = 1;
        t.dmxTrigger.nDmxChannel = 509;
        t.dmxTrigger.UpdateText();
        t.midiTrigger.eType = MIDI_CMD_CONTROL;
        t.midiTrigger.ucValue = 7;
        t.bMidiFeedBack = 1;
        t.midiOutTrigger.ucValue = 9;
    }, lists);
    // The same rule as for MIDI, with 511 as the limit: 509 gives 510, 511 and then 509 again.
    const int channels[] = {510, 511, 509};
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(At(21 + k));
        EXPECT_EQ(1, At(21 + k)->dmxTrigger.nMode);
        EXPECT_EQ(channels[k], At(21 + k)->dmxTrigger.nDmxChannel);
        EXPECT_TRUE(Fader(21 + k)->m_pTriggerCtrl->m_bDmx);
    }
    // MIDI out is wanted from the MIDI-in binding with feedback: channel 21 gets the part.
    EXPECT_EQ(9, At(21)->midiOutTrigger.ucValue);
    EXPECT_TRUE(Fader(21)->m_pTriggerCtrl->m_bMidi);
}

TEST_F(FaderTriggers, NoBindingDeletesTheRecordAndClearsTheList)
{
    SChannelTriggerLists copy;
    copy.midiIn = {31, 40};
    copy.midiOut = {31, 40};
    copy.dmxIn = {31, 40};
    Accept(30, [](COBTrigger& t) {
        t.midiTrigger.eType = MIDI_CMD_NOTE;
        t.dmxTrigger.nMode = 1;
        t.midiOutTrigger.eType = MIDI_CMD_NOTE;
    }, copy);
    ASSERT_TRUE(At(31));
    ASSERT_TRUE(At(40));

    // OK with every binding taken away: the record goes and the listed channels lose the
    // three parts.
    Accept(30, [](COBTrigger& t) {
        t.midiTrigger.eType = MIDI_CMD_NONE;
        t.dmxTrigger.nMode = 0;
        t.midiOutTrigger.eType = MIDI_CMD_NONE;
    }, copy);
    EXPECT_FALSE(At(30));
    EXPECT_FALSE(At(31));
    EXPECT_FALSE(At(40));
    // The records are deleted, so the faders have to drop their pointers too, or they would point
    // at freed memory.
    EXPECT_EQ(nullptr, Fader(30)->GetTrigger());
    EXPECT_EQ(nullptr, Fader(31)->GetTrigger());
    EXPECT_FALSE(Fader(31)->m_pTriggerCtrl->m_bMidi);
    EXPECT_FALSE(Fader(31)->m_pTriggerCtrl->m_bDmx);
    EXPECT_TRUE(show().channelTriggers.isEmpty());

    // A MIDI output alone does not keep the record either.
    Accept(30, [](COBTrigger& t) { t.midiOutTrigger.eType = MIDI_CMD_NOTE; }, SChannelTriggerLists());
    EXPECT_FALSE(At(30));
    EXPECT_EQ(nullptr, Fader(30)->GetTrigger());
}

TEST_F(FaderTriggers, CancelLeavesNoNewRecord)
{
    // The dialog is opened even for a fader without a record; cancelling must leave neither a
    // record in the show, nor a pointer in the fader, nor the modified mark.
    dialogs.accept = false;
    dialogs.edit = Note(60);
    QTest::mouseClick(Fader(12)->m_pTriggerCtrl, Qt::LeftButton);
    ASSERT_EQ(1, dialogs.opened.size());
    EXPECT_TRUE(show().channelTriggers.isEmpty());
    EXPECT_EQ(nullptr, Fader(12)->GetTrigger());
    EXPECT_FALSE(host.modified);

    // A record that existed stays when the dialog is cancelled.
    COBTrigger* kept = Bind(12);
    QTest::mouseClick(Fader(12)->m_pTriggerCtrl, Qt::LeftButton);
    EXPECT_EQ(kept, At(12));
    // The dialog worked on the show's own record and not on a copy, so cancelling must keep it at
    // the same address.
    EXPECT_EQ(kept, dialogs.opened.last());
}
