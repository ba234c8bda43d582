// Orbena's channel fader on a real show: the percent display, the writes of a bare and of a
// fixture channel through the show's level edits, the 'activ' switch, the trigger button's
// copies onto further channels, the preset strip's pixels and the reset.

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QSet>
#include <QTest>

#include "engine/ShowLevelSink.h"
#include "fixtures/FixtureLevelSink.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "frame/ChannelTrigger.h"
#include "frame/ShowQuery.h"
#include "liveboard/DmxSliderCtrl.h"
#include "liveboard/SliderModeCtrl.h"
#include "liveboard/SliderPage.h"
#include "support/windows/OrbenaFadersKit.h"
#include "widgets/DmxPresetCtrl.h"
#include "widgets/FaderColors.h"
#include "widgets/FaderValueBox.h"
#include "widgets/OBSlider.h"
#include "widgets/SliderTriggerCtrl.h"

namespace orbena {

// Sets levels and triggers on channel faders and checks where they end up. A test builds a
// COrbenaFadersKit, asks it for faders by address, bare or with a fixture, and feeds them in one
// of two ways: Type acts as the operator and goes on to the show's level edits, while SetValue
// with true changes the fader without writing to the show. The checks then compare the fader, its
// child widgets, the show's layer and the steps. STriggers extends the kit for the trigger tests,
// where the host's edit callback fills the binding and the host's lists name the channels that
// receive copies.
TEST(OrbenaDmxSliderCtrl, PercentDisplayGoesThroughTheRoundedPercentage)
{
    COrbenaFadersKit t;
    CDmxSliderCtrl* fader = t.Fader(5);
    fader->SetDisplayMode(true);
    fader->SetValue(128, true);
    EXPECT_EQ(fader->m_pSpinBox->value(), 50);
    EXPECT_EQ(fader->m_pSlider->value(), 50);
    EXPECT_EQ(fader->m_pSlider->maximum(), 100);
    // Switching back converts the shown percentage, not the level set before: 128 x 100 / 255
    // gives 50, and 50 x 255 / 100 gives 127. The round trip loses one step, and GetValue follows
    // it.
    fader->SetDisplayMode(false);
    EXPECT_EQ(fader->m_pSpinBox->value(), 127);
    EXPECT_EQ(fader->GetValue(), 127);
    EXPECT_EQ(fader->m_pSpinBox->maximum(), 255);
    EXPECT_EQ(t.Layer(5), 0) << "a display switch writes nothing";

    // A preset chosen from the strip in percent mode: value x 100 / 255.
    CDmxSliderCtrl* goboFader = t.Fader(40, t.gobo, true);
    t.row.show();
    QTest::mouseClick(goboFader->m_pPresetCtrl, Qt::LeftButton);
    ASSERT_TRUE(goboFader->m_pPresetCtrl->Menu());
    const QList<QAction*> actions = goboFader->m_pPresetCtrl->Menu()->actions();
    ASSERT_EQ(actions.size(), 2);
    const int dmxDefault = t.gobo->profile->GetChannel(0)->presets.at(1)->dmxDefault;
    actions.first()->trigger();   // the last preset comes first
    // trigger() runs the action without closing the popup, so the menu is put away by hand.
    goboFader->m_pPresetCtrl->Menu()->hide();
    EXPECT_EQ(goboFader->m_pSpinBox->value(), dmxDefault * 100 / 255);
    EXPECT_EQ(goboFader->m_pSlider->value(), dmxDefault * 100 / 255);
    // The integer divisions run from left to right and each drops its remainder, so the layer gets
    // the level rebuilt from the percentage, not the preset's own. A default of 200 would show as
    // 78 and be written as 78 x 255 / 100 = 198.
    EXPECT_EQ(t.Layer(40), dmxDefault * 100 / 255 * 255 / 100);
}

TEST(OrbenaDmxSliderCtrl, WritesThroughTheShowsLevelEdits)
{
    // The flags select the fader's kind, the way the value arrives and whether the live board is
    // on. Silent and live are never combined here, so a missing write always has a single cause.
    const struct {
        bool fixture;
        bool silent;
        bool live;
        const char* name;
    } cases[] = {
        {false, false, false, "bare channel"},
        {true, false, false, "fixture channel"},
        {false, true, false, "silent bare channel"},
        {true, true, false, "silent fixture channel"},
        {false, false, true, "bare channel, live board"},
        {true, false, true, "fixture channel, live board"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COrbenaFadersKit t;
        t.show.mainWndFlags.liveBoard = c.live;
        const int address = c.fixture ? 10 : 100;
        CDmxSliderCtrl* fader = t.Fader(address, c.fixture ? t.dimmer16 : nullptr);
        CDmxSliderCtrl* partner = c.fixture ? t.Fader(11, t.dimmer16) : nullptr;
        if (partner) {
            // Partners point at each other. The two links are set by hand, and the mark checked on
            // the partner below depends on them.
            fader->m_pPartner = partner;
            partner->m_pPartner = fader;
        }
        if (c.silent)
            fader->SetValue(200, true);
        else
            COrbenaFadersKit::Type(fader, 200);
        EXPECT_EQ(fader->GetValue(), 200);
        EXPECT_EQ(fader->m_pSlider->value(), 200);
        // A typed value goes one of two ways: into the layer and the steps, or, with the live
        // board on, into the live levels with their flag raised. A silent value takes neither.
        const bool written = !c.silent && !c.live;
        EXPECT_EQ(t.Layer(address), written ? 200 : 0);
        // Steps store levels by fixture record and channel index. A bare channel has no fixture of
        // its own, so the show's virtual fixture for that address stands in, with the channel at
        // index 0.
        CFixture* record = c.fixture ? t.dimmer16 : t.show.GetVirtualFixture(0, address);
        // StepLevel gives -1 where the step holds nothing for the record, which differs from a
        // stored level of 0. A written value reaches both steps, not just the first.
        EXPECT_EQ(t.StepLevel(0, record, 0), written ? 200 : -1);
        EXPECT_EQ(t.StepLevel(1, record, 0), written ? 200 : -1);
        EXPECT_EQ(t.show.liveFlags[0][address], c.live ? 1 : 0);
        EXPECT_EQ(t.show.liveDmxLevels[0][address], c.live ? 200 : 0);
        // The mark depends on the value being typed, not on where it was written, so it is also
        // expected in the live cases, whose layer stays at 0.
        EXPECT_EQ(fader->IsActivMarked(), !c.silent);
        if (partner) {
            EXPECT_EQ(partner->IsActivMarked(), !c.silent);
        }
    }
}

TEST(OrbenaDmxSliderCtrl, NoActivMarkOutsideTheActivCondition)
{
    COrbenaFadersKit t;
    // The current scene is replaced before the fader is made and typed on. The level is still
    // written, so a missing mark does not mean a missing write.
    t.show.curScene = t.show.AddScene(0, 0, QStringLiteral("S"));   // a scene, not a program
    CDmxSliderCtrl* fader = t.Fader(100);
    COrbenaFadersKit::Type(fader, 90);
    EXPECT_EQ(t.Layer(100), 90);
    EXPECT_FALSE(fader->IsActivMarked());
}

TEST(OrbenaDmxSliderCtrl, ModeSwitchReleasesAndWritesAgain)
{
    {
        SCOPED_TRACE("bare channel");
        COrbenaFadersKit t;
        CDmxSliderCtrl* fader = t.Fader(100);
        fader->m_pModeCtrl->show();
        t.row.show();
        COrbenaFadersKit::Type(fader, 150);
        ASSERT_TRUE(t.scene->IsActiv(0, 100));
        // The first click finds the channel marked and releases it: the mark, the fader's value,
        // the layer and the scene's activ state are all cleared together.
        QTest::mouseClick(fader->m_pModeCtrl, Qt::LeftButton);
        EXPECT_FALSE(fader->IsActivMarked());
        EXPECT_EQ(fader->GetValue(), 0);
        EXPECT_EQ(t.Layer(100), 0);
        EXPECT_FALSE(t.scene->IsActiv(0, 100));
        // The silent 70 reaches the fader but not the show. The second click must therefore take
        // the level from the fader itself, which is how 70 rather than the earlier 150 gets into
        // the layer.
        fader->SetValue(70, true);
        QTest::mouseClick(fader->m_pModeCtrl, Qt::LeftButton);
        EXPECT_TRUE(fader->IsActivMarked());
        EXPECT_EQ(t.Layer(100), 70);
        EXPECT_TRUE(t.scene->IsActiv(0, 100));
    }
    {
        SCOPED_TRACE("fixture channel and its partner");
        COrbenaFadersKit t;
        CDmxSliderCtrl* fader = t.Fader(10, t.dimmer16);
        CDmxSliderCtrl* partner = t.Fader(11, t.dimmer16);
        fader->m_pPartner = partner;
        partner->m_pPartner = fader;
        fader->m_pModeCtrl->show();
        t.row.show();
        COrbenaFadersKit::Type(fader, 150);
        COrbenaFadersKit::Type(partner, 20);
        ASSERT_TRUE(partner->IsActivMarked());
        // One click on either half has to release both. If the partner's 20 stayed behind, address
        // 11 would go on being held by a pair that is shown as released.
        QTest::mouseClick(fader->m_pModeCtrl, Qt::LeftButton);
        EXPECT_FALSE(fader->IsActivMarked());
        EXPECT_FALSE(partner->IsActivMarked());
        EXPECT_EQ(t.Layer(10), 0);
        EXPECT_EQ(t.Layer(11), 0);
        EXPECT_FALSE(t.scene->IsActiv(0, 10));
        EXPECT_FALSE(t.scene->IsActiv(0, 11));
    }
}

namespace {

// The fader of channel 5 (address 4) and faders of the further channels, the edited
// trigger binding note 60 on MIDI channel 3 and DMX input channel 7.
struct STriggers : COrbenaFadersKit
{
    // The edit callback stands in for the operator in the trigger dialog. It reads note,
    // midiChannel and dmxChannel when it is called, so a test may change them after construction.
    // It captures this, so a copied STriggers would still read the members of the first one.
    STriggers()
    {
        fader = Fader(4);
        for (int address : {5, 6, 7})
            Fader(address);
        host.edit = [this](COBTrigger& trigger) {
            trigger.midiTrigger.eType = MIDI_CMD_NOTE;
            trigger.midiTrigger.ucChannel = midiChannel;
            trigger.midiTrigger.ucValue = note;
            trigger.dmxTrigger.nMode = 1;
            trigger.dmxTrigger.nDmxChannel = dmxChannel;
        };
        row.show();
    }
    const CMidiTrigger* Midi(int address) { return Part(address, [](COBTrigger* t) { return &t->midiTrigger; }); }
    const CDmxTrigger* Dmx(int address) { return Part(address, [](COBTrigger* t) { return &t->dmxTrigger; }); }
    // Returns a pointer into the show's own trigger record, or null when the address has none. The
    // record can be removed by a later Press, so the pointer is fetched again for each check
    // instead of being kept.
    template <class F>
    auto Part(int address, F part) -> decltype(part(nullptr))
    {
        COBTrigger* trigger = show.GetChannelTrigger(address, 0);
        return trigger ? part(trigger) : nullptr;
    }
    void Press() { QTest::mouseClick(fader->m_pTriggerCtrl, Qt::LeftButton); }

    CDmxSliderCtrl* fader = nullptr;
    int note = 60;
    int midiChannel = 3;
    int dmxChannel = 7;
};

} // namespace

TEST(OrbenaDmxSliderCtrl, TriggerCopiesSkipTheOwnChannel)
{
    STriggers t;
    // The edited channel 4 is listed twice for MIDI and once for DMX. Both MIDI entries have to be
    // dropped before positions are counted: channel 5 is then at position 0 and gets 60 + 0 + 1 =
    // 61. Counted with them it would be at position 2 and get 63.
    t.host.lists.midiIn = {4, 4, 5};
    t.host.lists.midiInFollowValues = true;
    t.host.lists.dmxIn = {4, 5};
    t.Press();
    ASSERT_EQ(t.host.opened.size(), 1);
    ASSERT_TRUE(t.Midi(4) && t.Midi(5));
    EXPECT_EQ(t.Midi(4)->ucValue, 60);
    EXPECT_EQ(t.Midi(5)->ucValue, 61) << "position 0 once both own entries are gone";
    EXPECT_EQ(t.Midi(5)->ucChannel, 3);
    EXPECT_EQ(t.Dmx(5)->nDmxChannel, 7) << "DMX channels not following";
    // Channel 6 is in neither list, so it must not even gain an empty record.
    EXPECT_EQ(t.show.GetChannelTrigger(6, 0), nullptr);
    EXPECT_TRUE(t.fader->m_pTriggerCtrl->m_bMidi && t.fader->m_pTriggerCtrl->m_bDmx);
    EXPECT_TRUE(t.page.faders[5]->m_pTriggerCtrl->m_bMidi && t.page.faders[5]->m_pTriggerCtrl->m_bDmx);
    EXPECT_FALSE(t.page.faders[6]->m_pTriggerCtrl->m_bMidi);
}

TEST(OrbenaDmxSliderCtrl, FollowingValuesAndChannelsStopAtTheirLimits)
{
    // A following copy gets the source number plus its position plus 1. Where that passes the
    // limit, the copy keeps the source number instead of being clamped: from note 126 the first
    // copy gets 127, and the second would need 128 and stays at 126. MIDI channel 14 gives 15 and
    // then 14, and DMX channel 510 gives 511 and then 510.
    const struct {
        int note, midiChannel, dmxChannel;
        bool values, channels;
        int notes[2], midiChannels[2], dmxChannels[2];
        const char* name;
    } cases[] = {
        {126, 3, 7, true, false, {127, 126}, {3, 3}, {7, 7}, "note 126, following values"},
        {60, 14, 510, false, true, {60, 60}, {15, 14}, {511, 510}, "following channels stop at 15 and 511"},
        {60, 3, 7, true, true, {61, 62}, {3, 3}, {8, 9}, "values take precedence over MIDI channels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        STriggers t;
        t.note = c.note;
        t.midiChannel = c.midiChannel;
        t.dmxChannel = c.dmxChannel;
        t.host.lists.midiIn = {5, 6};
        t.host.lists.midiInFollowValues = c.values;
        // With both MIDI options on, the notes count up and the MIDI channel stays at 3. The DMX
        // copies have a separate option, so they still move on from 7 to 8 and 9.
        t.host.lists.midiInFollowChannels = c.channels;
        t.host.lists.dmxIn = {5, 6};
        t.host.lists.dmxFollowChannels = c.channels;
        t.Press();
        for (int k = 0; k < 2; ++k) {
            ASSERT_TRUE(t.Midi(5 + k) && t.Dmx(5 + k));
            EXPECT_EQ(t.Midi(5 + k)->ucValue, c.notes[k]) << k;
            EXPECT_EQ(t.Midi(5 + k)->ucChannel, c.midiChannels[k]) << k;
            EXPECT_EQ(t.Dmx(5 + k)->nDmxChannel, c.dmxChannels[k]) << k;
        }
    }
}

TEST(OrbenaDmxSliderCtrl, ClearingEveryBindingRemovesTheCopies)
{
    STriggers t;
    // The lists overlap on purpose: channel 5 is copied to for MIDI and for DMX, channel 6 for
    // MIDI alone and channel 7 for DMX alone. The second press meets the same lists, so channel 5
    // comes up for removal twice.
    t.host.lists.midiIn = {5, 6};
    t.host.lists.dmxIn = {5, 7};
    t.Press();
    ASSERT_TRUE(t.show.GetChannelTrigger(4, 0) && t.show.GetChannelTrigger(7, 0));
    // A second edit clears the bindings: with the record of channel 5 gone, its removal
    // must not be read again (the sanitizer build says so).
    t.host.edit = [](COBTrigger& trigger) {
        trigger.midiTrigger = CMidiTrigger();
        trigger.dmxTrigger = CDmxTrigger();
    };
    t.Press();
    for (int address : {4, 5, 6, 7}) {
        SCOPED_TRACE(address);
        // A record with no binding left is removed rather than kept empty, for the edited channel
        // as well as for the copies, and the marks on the trigger buttons go with it.
        EXPECT_EQ(t.show.GetChannelTrigger(address, 0), nullptr);
        EXPECT_FALSE(t.page.faders[address]->m_pTriggerCtrl->m_bMidi);
        EXPECT_FALSE(t.page.faders[address]->m_pTriggerCtrl->m_bDmx);
    }
}

TEST(OrbenaDmxSliderCtrl, CancellingANewTriggerLeavesNone)
{
    STriggers t;
    t.host.accept = false;
    t.host.lists.midiIn = {5};
    t.Press();
    // The dialog did open, so the empty trigger map below comes from the refusal and not from a
    // press that went astray.
    EXPECT_EQ(t.host.opened.size(), 1);
    EXPECT_TRUE(t.show.channelTriggers.isEmpty());
    EXPECT_FALSE(t.fader->m_pTriggerCtrl->m_bMidi);
}

namespace {

// grab() renders the strip afresh, so a level put straight into the show's array is seen without
// going through the fader. The default point is the centre of the 33 x 33 strip.
QColor StripPixel(CDmxSliderCtrl* fader, int x = 16, int y = 16)
{
    return fader->m_pPresetCtrl->grab().toImage().pixelColor(x, y);
}

} // namespace

TEST(OrbenaDmxSliderCtrl, StripPixels)
{
    COrbenaFadersKit t;
    t.row.show();
    CDmxSliderCtrl* red = t.Fader(0, t.rgbw);
    CDmxPresetCtrl* strip = red->m_pPresetCtrl;
    EXPECT_EQ(strip->size(), QSize(33, 33));
    // The strip takes its colour from the levels at these addresses, not from its own fader alone.
    // An index of -1, as set for white further down, leaves that component out.
    strip->m_iRed = 0;
    strip->m_iGreen = 1;
    strip->m_iBlue = 2;
    t.show.sceneDmxLevels[0][0] = 200;
    EXPECT_EQ(StripPixel(red), QColor(200, 0, 0)) << "no white";
    strip->m_iWhite = 3;
    // Red has c = 200 and w = 100, so 200 + 150 = 350 before the factor. Green and blue have c =
    // 0, so 100 + 50 = 150. The scaling that brings red down to 255 applies to all three, which
    // keeps their proportion.
    t.show.sceneDmxLevels[0][3] = 100;
    // (max(c, w) + (c + w) / 2) x 0.75: red 262 scales to 255, green and blue 112 to 109.
    EXPECT_EQ(StripPixel(red), QColor(255, 109, 109));
    EXPECT_EQ(StripPixel(red, 0, 0), FaderSkinColor(11)) << "the border";

    strip->m_iWhite = -1;
    strip->m_iColorType = COLOR_CMY;
    t.show.sceneDmxLevels[0][0] = 0;
    t.show.sceneDmxLevels[0][1] = 255;
    t.show.sceneDmxLevels[0][2] = 255;
    // Each CMY level is taken from 255, so 0, 255, 255 turns into full red and no green or blue.
    EXPECT_EQ(StripPixel(red), QColor(255, 0, 0)) << "CMY (0, 255, 255)";

    CDmxSliderCtrl* dimmer = t.Fader(20, t.colorDimmer);
    dimmer->m_pPresetCtrl->m_iRed = 20;
    t.show.sceneDmxLevels[0][20] = 128;
    const QColor half = StripPixel(dimmer);
    // 128 / 255 is 0.502 and not an exact half, so the check allows one step for rounding.
    EXPECT_NEAR(half.red(), 100, 1);
    EXPECT_NEAR(half.green(), 50, 1);
    EXPECT_NEAR(half.blue(), 100, 1);

    CDmxSliderCtrl* panFader = t.Fader(30, t.pan);
    panFader->SetValue(255, true);
    EXPECT_EQ(StripPixel(panFader), FaderSkinColor(18));

    // A preset channel: the picture of the preset the value lies in at (4, 4), 24 x 24.
    CDmxSliderCtrl* wheel = t.Fader(40, t.gobo);
    QImage shown = wheel->m_pPresetCtrl->grab().toImage();
    EXPECT_EQ(shown.pixelColor(16, 16), QColor(0, 255, 0));
    EXPECT_EQ(shown.pixelColor(2, 2), FaderSkinColor(18));
    // The picture covers pixels 4 to 27 in both directions, so (2, 2) and (30, 30) lie on the
    // background at either side of it.
    EXPECT_EQ(shown.pixelColor(30, 30), FaderSkinColor(18));
    wheel->SetValue(200, true);
    shown = wheel->m_pPresetCtrl->grab().toImage();
    EXPECT_EQ(shown.pixelColor(16, 16), QColor(0, 0, 255));
}

TEST(OrbenaDmxSliderCtrl, ResetDetachesEverything)
{
    COrbenaFadersKit t;
    CDmxSliderCtrl* fader = t.Fader(10, t.dimmer16);
    CDmxSliderCtrl* partner = t.Fader(11, t.dimmer16);
    fader->m_pPartner = partner;
    fader->m_listLinked = {partner};
    fader->m_colorTop = Qt::red;
    fader->m_colorBottom = Qt::blue;
    fader->SetTriggerMarks(true, true);
    // The value is typed, not set silently, so that there is a mark to clear and a written level
    // that the reset could damage.
    COrbenaFadersKit::Type(fader, 99);
    ASSERT_TRUE(fader->IsActivMarked());
    ASSERT_EQ(fader->m_pNameLabel->text(), t.dimmer16->profile->GetChannel(0)->name.left(6));
    fader->Reset();
    EXPECT_EQ(fader->m_pNameLabel->text(), QString());
    EXPECT_EQ(fader->m_pPresetCtrl->Channel(), nullptr);
    EXPECT_EQ(fader->Channel(), nullptr);
    EXPECT_EQ(fader->m_pPartner, nullptr);
    EXPECT_TRUE(fader->m_listLinked.isEmpty());
    EXPECT_EQ(fader->m_colorTop, FaderSkinColor(6));
    EXPECT_EQ(fader->m_colorBottom, FaderSkinColor(7));
    EXPECT_FALSE(fader->m_pTriggerCtrl->m_bMidi || fader->m_pTriggerCtrl->m_bDmx);
    EXPECT_FALSE(fader->IsActivMarked());
    EXPECT_EQ(fader->GetValue(), 0);
    EXPECT_EQ(fader->m_pSpinBox->value(), 0);
    EXPECT_EQ(t.Layer(10), 99) << "the reset's 0 is written nowhere";
    EXPECT_EQ(t.StepLevel(0, t.dimmer16, 0), 99);
}

TEST(OrbenaDmxSliderCtrl, OutOfViewValueShownWhenItComesIntoView)
{
    COrbenaFadersKit t;
    CDmxSliderCtrl* fader = t.Fader(100);
    // The page reports this fader as out of view. SetValue then stores the number and marks the
    // fader stale, leaving the spin box at its old 0.
    t.page.hidden.insert(fader);
    fader->SetValue(77, true);
    EXPECT_EQ(fader->GetValue(), 77);
    EXPECT_TRUE(fader->IsStale());
    EXPECT_EQ(fader->m_pSpinBox->value(), 0);
    t.page.hidden.clear();
    // Coming into view does not refresh the widgets by itself here: SyncWidgets has to run, and it
    // brings the spin box, the slider and the strip up to the stored value. The value was silent,
    // so the layer stays at 0 throughout.
    fader->SyncWidgets();
    EXPECT_FALSE(fader->IsStale());
    EXPECT_EQ(fader->m_pSpinBox->value(), 77);
    EXPECT_EQ(fader->m_pSlider->value(), 77);
    EXPECT_EQ(fader->m_pPresetCtrl->m_ucValue, 77);
    EXPECT_EQ(t.Layer(100), 0);
}

} // namespace orbena
