/*
 * Drives the strip of channel cards with the events a user would cause: palette drops, card
 * presses, Ctrl drags, right clicks and the 16-bit check box. After each step the mode's channel
 * list, which is the data, is compared with the cards that show it. Cards ignore presses for a
 * short time after they appear, so the tests let the strip settle and move a virtual clock on
 * before they press again. Partners and targets are held both as a pointer and as an index, and
 * the tests check that the two agree after inserts, moves and deletes. The profile being edited,
 * the clock and the dialog hook are globals, set for each test and reset after it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "frame/OBClock.h"
#include "patch/ChannelDialogs.h"
#include "patch/ChannelsList.h"
#include "patch/ProfileChannelFooterCtrl.h"
#include "patch/ProfileChannelIconCtrl.h"
#include "support/windows/PaintKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/ProfileChannelsKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBBoxHook.h"
#include "widgets/SkinManager.h"

namespace {

// The palette with its drag start reachable, as a drag past the start distance would run it.
class CTestPalette : public CChannelsList
{
public:
    using CChannelsList::startDrag;
};

// The picture a card of this type should show, taken from the current skin's folder, so the skin
// must be set before the call.
QImage TypeImage(obChannelType type)
{
    return QPixmap(GetChannelIconPath(type, pSkinManager->m_strChannelsPath)).toImage();
}

// Wires a profile, a fake tab and a real strip together. Tests add channels straight to Mode(),
// call Show(), and then act on the cards.
class ChannelStrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        // Set before the strip exists, so that cards take their age from the virtual clock from
        // the start.
        SetOBClock(&clock);
        pEditProfile = &profile;
        profile.Reset();
        strip.reset(new CProfileChannelsWnd(&tab));
        // The strip is built with the tab, so the tab can learn of the strip only afterwards.
        tab.strip = strip.get();
        strip->resize(1400, 300);
        strip->show();
    }
    void TearDown() override
    {
        // The strip goes first, while the profile and the clock that its cards use are still set.
        strip.reset();
        ChannelDialogs() = SChannelDialogs();
        SetOBBoxHook(nullptr);
        pEditProfile = nullptr;
        SetOBClock(nullptr);
    }
    COBMode* Mode() { return profile.GetCurrentMode(); }
    // Shows the profile's mode once its channels are added, past the cards' press guard.
    void Show()
    {
        // Channels were added without the strip's knowledge, so their links are brought up to date
        // before cards are built from them.
        profile.UpdateChannelsPtrs();
        strip->UpdateProfile();
        Settle();
    }
    // Ends the strip's pending work and then ages its cards by the whole guard time, so that the
    // next press counts.
    void Settle()
    {
        SettleStrip(*strip);
        clock.AdvanceMs(CProfileChannelCtrl::PRESS_GUARD_MS);
    }
    QList<obChannelType> Types()
    {
        QList<obChannelType> t;
        for (COBChannel* c : Mode()->channels)
            t << c->type;
        return t;
    }
    CProfileChannelCtrl* Card(int i) { return strip->Card(i); }
    QPoint CardCentre(int i) { return Card(i)->geometry().center(); }
    // A point near the right edge, x = 1380 in a strip 1400 wide, which lies behind the last card
    // as long as the cards leave room there.
    QPoint PastLast() { return QPoint(strip->width() - 20, 100); }
    // A palette entry dropped on the strip at `at`.
    void DropFromPalette(obChannelType type, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QMimeData mime;
        mime.setData(kChannelMimeFormat, EncodeChannelDrag(QPixmap(), type));
        QDragMoveEvent move(at, Qt::MoveAction, &mime, Qt::LeftButton, mods);
        // event() is protected in QWidget but public in QObject, so the cast reaches the strip's
        // own handler. The move is sent before the drop, as in a real drag.
        static_cast<QObject*>(strip.get())->event(&move);
        QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, mods);
        static_cast<QObject*>(strip.get())->event(&drop);
        Settle();
    }

    CVirtualClock clock{1000};
    CFixtureProfile profile;
    CFakeChannelsTab tab;
    // Created in SetUp and not with the fixture, so that the skin, the clock and pEditProfile are
    // in place first.
    std::unique_ptr<CProfileChannelsWnd> strip;
};

} // namespace

TEST_F(ChannelStrip, GroupDropsExpandInOrderWithTheirOwnPictures)
{
    for (auto t : {CHANNEL_DIMMER, CHANNEL_ZOOM, CHANNEL_FOCUS})
        AddTestChannel(Mode(), t);
    Show();
    // The red type stands for the whole RGB entry, so one drop adds three channels. A drop on the
    // centre of card 1 inserts behind it, at index 2.
    DropFromPalette(CHANNEL_RED, CardCentre(1));
    EXPECT_EQ(Types(), QList<obChannelType>({CHANNEL_DIMMER, CHANNEL_ZOOM, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE,
                                             CHANNEL_FOCUS}));
    DropFromPalette(CHANNEL_RED, PastLast());
    EXPECT_EQ(Types().mid(6), QList<obChannelType>({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}));
    ASSERT_EQ(strip->CardCount(), 9);
    // The first group took 2 to 4 and pushed the focus channel to 5; the second took 6 to 8. Each
    // new card needs its own channel, number, picture and name, not those of the entry that was
    // dropped.
    for (int i : {2, 3, 4, 6, 7, 8}) {
        EXPECT_EQ(Card(i)->Channel(), Mode()->channels.at(i));
        EXPECT_EQ(Mode()->channels.at(i)->index, i);
        EXPECT_EQ(Card(i)->Picture().toImage(), TypeImage(Mode()->channels.at(i)->type)) << i;
        EXPECT_EQ(Card(i)->NameEdit()->text(), GetChannelName(Mode()->channels.at(i)->type));
    }
    EXPECT_TRUE(tab.scrollToEnd);
}

TEST_F(ChannelStrip, WheelsAndTheirRotationsFindEachOther)
{
    AddTestChannel(Mode(), CHANNEL_DIMMER);
    AddTestChannel(Mode(), CHANNEL_COLOR_WHEEL);
    Show();
    DropFromPalette(CHANNEL_COLOR_WHEEL_ROT, PastLast());
    EXPECT_EQ(Mode()->channels.at(2)->target, Mode()->channels.at(1));
    EXPECT_EQ(Mode()->channels.at(2)->targetIndex, 1);
    // The text counts from 1, so target index 1 reads as #2.
    EXPECT_EQ(CProfileChannelFooterCtrl::TargetText(Card(2)->Channel()), "Target : #2");

    // A wheel dropped later serves every rotation channel and preset still without one.
    COBProfile& p = profile;
    p.Reset();
    COBChannel* rot1 = AddTestChannel(Mode(), CHANNEL_COLOR_WHEEL_ROT);
    COBChannel* other = AddTestChannel(Mode(), CHANNEL_ZOOM);
    COBPreset* preset = AddTestPreset(other, PRESET_COLOR_WHEEL_ROT, 0, 255);
    // The counterexample: a gobo rotation must not take a colour wheel as its target.
    COBPreset* gobo = AddTestPreset(other, PRESET_GOBO_ROT, 0, 255);
    COBChannel* rot2 = AddTestChannel(Mode(), CHANNEL_COLOR_WHEEL_ROT);
    Show();
    // The wheel lands behind card 0, at index 1, and moves the later channels down by one.
    // Rotations on both sides of it must then point to index 1.
    DropFromPalette(CHANNEL_COLOR_WHEEL, CardCentre(0));
    COBChannel* wheel = Mode()->channels.at(1);
    ASSERT_EQ(wheel->type, CHANNEL_COLOR_WHEEL);
    EXPECT_EQ(rot1->target, wheel);
    EXPECT_EQ(rot2->target, wheel);
    EXPECT_EQ(rot2->targetIndex, 1);
    EXPECT_EQ(preset->target, wheel);
    EXPECT_EQ(preset->targetIndex, 1);
    EXPECT_EQ(gobo->target, nullptr);
    EXPECT_EQ(other->target, nullptr);
}

TEST_F(ChannelStrip, SpeedServesTheChannelBeforeItOrItsGroupHead)
{
    struct Case {
        const char* what;
        std::function<void(COBMode*)> build;
        int target;
    };
    // The expected target is an index. The 16-bit dimmer gives zoom 0, coarse 1 and fine 2, and
    // speed must pick the coarse 1, not the fine channel directly before it. RGB and pan / tilt
    // resolve to the first channel of their group, 0. With nothing before it, speed gets -1 and a
    // null pointer.
    const Case cases[] = {
        {"16-bit dimmer", [](COBMode* m) { AddTestChannel(m, CHANNEL_ZOOM); AddTestChannel(m, CHANNEL_DIMMER, {}, true); }, 1},
        {"RGB", [](COBMode* m) { AddTestChannel(m, CHANNEL_RED); AddTestChannel(m, CHANNEL_GREEN); AddTestChannel(m, CHANNEL_BLUE); }, 0},
        {"pan / tilt", [](COBMode* m) { AddTestChannel(m, CHANNEL_PAN, {}, true); AddTestChannel(m, CHANNEL_TILT); }, 0},
        {"first", [](COBMode*) {}, -1},
    };
    for (const Case& c : cases) {
        profile.Reset();
        c.build(Mode());
        Show();
        DropFromPalette(CHANNEL_SPEED, PastLast());
        const COBChannel* speed = Mode()->channels.last();
        ASSERT_EQ(speed->type, CHANNEL_SPEED) << c.what;
        EXPECT_EQ(speed->targetIndex, c.target) << c.what;
        EXPECT_EQ(speed->target, c.target < 0 ? nullptr : Mode()->channels.at(c.target)) << c.what;
    }
}

TEST_F(ChannelStrip, SixteenBitSwitchAddsAndRemovesTheFineChannel)
{
    AddTestChannel(Mode(), CHANNEL_DIMMER);
    AddTestChannel(Mode(), CHANNEL_ZOOM);
    AddTestChannel(Mode(), CHANNEL_FOCUS);
    Show();
    Card(1)->NameEdit()->setText("Beam");
    // setText does not send editingFinished, so the signal that hands the name to the channel is
    // emitted by hand. The fine channel's name is built from it later.
    emit Card(1)->NameEdit()->editingFinished();
    Card(1)->Check16Bit()->setChecked(true);
    Settle();
    ASSERT_EQ(strip->CardCount(), 4);
    COBChannel* coarse = Mode()->channels.at(1);
    // The fine channel goes directly behind its coarse one, so focus moves from index 2 to 3.
    COBChannel* fine = Mode()->channels.at(2);
    EXPECT_EQ(fine->type, CHANNEL_ZOOM);
    EXPECT_EQ(fine->name, "u Beam");
    EXPECT_TRUE(fine->lsb && coarse->msb);
    EXPECT_EQ(coarse->partner, fine);
    EXPECT_EQ(fine->partner, coarse);
    EXPECT_EQ(coarse->partnerIndex, 2);
    EXPECT_EQ(fine->partnerIndex, 1);
    // The fine card has the same check box, but ticked, disabled and with another label. Switching
    // and editing are done on the coarse card.
    EXPECT_EQ(Card(2)->Check16Bit()->text(), "u Channel");
    EXPECT_TRUE(Card(2)->Check16Bit()->isChecked());
    EXPECT_FALSE(Card(2)->Check16Bit()->isEnabled());
    EXPECT_FALSE(Card(2)->EditButton()->isEnabled());
    const QImage micro = QPixmap(pSkinManager->m_strChannelsPath + "Micro.png").toImage();
    const QImage icon = Grabbed(Card(2)->IconCell());
    // The picture is scaled to 96 pixels and centred in the cell, so its corner lies at half of
    // the space left over in each direction.
    EXPECT_TRUE(ShowsPicture(icon, micro.scaled(96, 96), QPoint((icon.width() - 96) / 2, (icon.height() - 96) / 2)));

    Card(1)->Check16Bit()->setChecked(false);
    Settle();
    EXPECT_EQ(Types(), QList<obChannelType>({CHANNEL_DIMMER, CHANNEL_ZOOM, CHANNEL_FOCUS}));
    // Only the coarse pointer is read from here on, since the fine channel has left the mode.
    EXPECT_FALSE(coarse->msb);
    EXPECT_EQ(coarse->partner, nullptr);

    // Deleting the coarse card takes the fine one along; deleting the fine one unchecks it.
    Card(1)->Check16Bit()->setChecked(true);
    Settle();
    QTest::mousePress(Card(1)->DeleteButton(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Types(), QList<obChannelType>({CHANNEL_DIMMER, CHANNEL_FOCUS}));
    // Zoom and its fine channel are gone, so card 1 is now focus, and the deletion below hits
    // focus's fine channel at index 2.
    Card(1)->Check16Bit()->setChecked(true);
    Settle();
    QTest::mousePress(Card(2)->DeleteButton(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Types(), QList<obChannelType>({CHANNEL_DIMMER, CHANNEL_FOCUS}));
    // Deleting the fine card must also undo the switch on the coarse one: box, flag and pointer.
    EXPECT_FALSE(Card(1)->Check16Bit()->isChecked());
    EXPECT_FALSE(Mode()->channels.at(1)->msb);
    EXPECT_EQ(Mode()->channels.at(1)->partner, nullptr);
}

TEST_F(ChannelStrip, PressesOnAYoungCardAreIgnored)
{
    AddTestChannel(Mode(), CHANNEL_ZOOM);
    profile.UpdateChannelsPtrs();
    strip->UpdateProfile();
    // SettleStrip is used here and not Settle(), so the clock stands still and the card is still
    // new.
    SettleStrip(*strip);
    int edits = 0;
    // Turns the dialog down at once, so the test does not wait for a user, and counts how often
    // one was opened.
    SetOBBoxHook([&edits](QDialog* box, const COBBoxInfo&) {
        edits++;
        box->reject();
    });
    // One millisecond short of the guard, both presses are dropped. The next millisecond ends it,
    // so a card reacts from exactly PRESS_GUARD_MS on.
    clock.AdvanceMs(CProfileChannelCtrl::PRESS_GUARD_MS - 1);
    QTest::mousePress(Card(0)->DeleteButton(), Qt::LeftButton);
    QTest::mousePress(Card(0)->EditButton(), Qt::LeftButton);
    EXPECT_EQ(strip->CardCount(), 1);
    EXPECT_EQ(edits, 0);
    clock.AdvanceMs(1);
    QTest::mousePress(Card(0)->EditButton(), Qt::LeftButton);
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(tab.got3D, 1);
    QTest::mousePress(Card(0)->DeleteButton(), Qt::LeftButton);
    SettleStrip(*strip);
    EXPECT_EQ(strip->CardCount(), 0);
}

TEST_F(ChannelStrip, DeleteThatForksTheProfileRebuildsSafely)
{
    AddTestChannel(Mode(), CHANNEL_ZOOM);
    AddTestChannel(Mode(), CHANNEL_DIMMER);
    Show();
    // Makes the fake tab put a forked profile in the place of the edited one when the strip is
    // about to change it. The pressed card then belongs to a profile that is no longer edited, so
    // the first press removes nothing.
    tab.fork = true;
    QTest::mousePress(Card(0)->DeleteButton(), Qt::LeftButton);
    Settle();
    // The fork is shown whole; a second press deletes from the fork.
    ASSERT_EQ(pEditProfile, tab.forked.get());
    ASSERT_EQ(strip->CardCount(), 2);
    QTest::mousePress(Card(0)->DeleteButton(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(tab.forked->GetNbChannels(), 1);
    // The original profile keeps both channels, since only the fork was changed.
    EXPECT_EQ(profile.GetNbChannels(), 2);
}

TEST_F(ChannelStrip, RebuildWhileANameIsBeingEditedLeavesTheOldChannel)
{
    AddTestChannel(Mode(), CHANNEL_ZOOM);
    AddTestChannel(Mode(), CHANNEL_IRIS);
    Show();
    // A field gets keyboard focus only in the active window, so the strip is made active by hand.
    QApplication::setActiveWindow(strip.get());
    QLineEdit* name = Card(0)->NameEdit();
    name->setFocus();
    QTest::keyClicks(name, "Beam");
    // Without focus there would be no loss of focus during the rebuild, and the test would prove
    // nothing.
    ASSERT_TRUE(name->hasFocus());
    // The tab shows another profile (a fork keeps the first one as it was): the focused
    // field loses its focus as its card goes, and must not rename the channel it showed.
    std::unique_ptr<COBChannel> shown(Mode()->channels.takeFirst());
    // Taken out of the mode, both channels now belong to the test. They outlive the rebuild, so
    // their names can still be read afterwards.
    std::unique_ptr<COBChannel> next(Mode()->channels.takeFirst());
    AddTestChannel(Mode(), CHANNEL_FOCUS);
    Show();
    // The typed text reaches neither the old channel nor the new one that takes its place at index
    // 0.
    EXPECT_EQ(shown->name, GetChannelName(CHANNEL_ZOOM));
    EXPECT_EQ(Mode()->channels.at(0)->name, GetChannelName(CHANNEL_FOCUS));
}

TEST_F(ChannelStrip, CtrlDragCopiesPlainCardsAndMovesPairs)
{
    AddTestChannel(Mode(), CHANNEL_ZOOM);
    // Adds two channels, the coarse dimmer at index 1 and its fine one at 2.
    AddTestChannel(Mode(), CHANNEL_DIMMER, {}, true);
    AddTestChannel(Mode(), CHANNEL_FOCUS);
    Show();
    const QPoint end = PastLast();
    // Delivers the drag back to the strip from inside the drag call, so source and target are the
    // same widget, as when a card is moved by hand.
    strip->dragRunner = [this, end](QDrag* d) { return DeliverDrag(strip.get(), d, end); };
    PressAndMove(*strip, CardCentre(0), Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Types(), QList<obChannelType>({CHANNEL_ZOOM, CHANNEL_DIMMER, CHANNEL_DIMMER, CHANNEL_FOCUS, CHANNEL_ZOOM}));
    // A copy has to be a channel of its own; the same pointer twice in the list would tie both
    // cards to one object.
    EXPECT_NE(Mode()->channels.at(4), Mode()->channels.at(0));

    // A Ctrl drag of the fine card moves it.
    PressAndMove(*strip, CardCentre(2), Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Types(), QList<obChannelType>({CHANNEL_ZOOM, CHANNEL_DIMMER, CHANNEL_FOCUS, CHANNEL_ZOOM, CHANNEL_DIMMER}));
    EXPECT_TRUE(Mode()->channels.at(4)->lsb);

    // Cancelled drags leave the strip as it was.
    strip->dragRunner = [](QDrag*) { return Qt::IgnoreAction; };
    const QList<COBChannel*> before = Mode()->channels;
    for (auto mods : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        PressAndMove(*strip, CardCentre(2), mods);
        Settle();
        // Compares pointers, so a channel that was removed and created again would be noticed even
        // with the same type.
        EXPECT_EQ(Mode()->channels, before);
        EXPECT_EQ(strip->CardCount(), 5);
        EXPECT_EQ(Card(2)->Channel(), before.at(2));
        EXPECT_TRUE(Card(2)->isVisible());
    }
}

TEST_F(ChannelStrip, CtrlDropRetypesTheCardUnderIt)
{
    AddTestChannel(Mode(), CHANNEL_ZOOM);
    AddTestChannel(Mode(), CHANNEL_FOCUS);
    Show();
    // The red type stands for a group of three, which cannot replace a single card, so the drop
    // changes nothing.
    DropFromPalette(CHANNEL_RED, CardCentre(0), Qt::ControlModifier);
    EXPECT_EQ(Types(), QList<obChannelType>({CHANNEL_ZOOM, CHANNEL_FOCUS}));
    DropFromPalette(CHANNEL_DIMMER, CardCentre(0), Qt::ControlModifier);
    EXPECT_EQ(Types(), QList<obChannelType>({CHANNEL_DIMMER, CHANNEL_FOCUS}));
    // The new type brings its own default name, both in the channel and in the card's field.
    EXPECT_EQ(Mode()->channels.at(0)->name, "Dimmer");
    EXPECT_EQ(Card(0)->NameEdit()->text(), "Dimmer");
}

TEST_F(ChannelStrip, DeletedWheelLeavesNoTargetsAndEditedWheelKeepsThem)
{
    AddTestChannel(Mode(), CHANNEL_GOBO_WHEEL);
    Show();
    DropFromPalette(CHANNEL_GOBO_ROT, PastLast());
    COBChannel* rot = Mode()->channels.at(1);
    ASSERT_EQ(rot->target, Mode()->channels.at(0));

    // The edited copy of the wheel takes its place and the rotation follows it.
    SetOBBoxHook([](QDialog* box, const COBBoxInfo&) { box->accept(); });
    QTest::mousePress(Card(0)->EditButton(), Qt::LeftButton);
    // Accepting the dialog puts an edited copy at index 0. The old wheel's address is of no use
    // then, so the wheel is fetched from the list again for each comparison.
    EXPECT_EQ(rot->target, Mode()->channels.at(0));
    EXPECT_EQ(Card(0)->Channel(), Mode()->channels.at(0));
    EXPECT_EQ(CProfileChannelFooterCtrl::TargetText(rot), "Target : #1");
    EXPECT_TRUE(tab.modified);

    COBPreset* preset = AddTestPreset(rot, PRESET_GOBO_ROT, 0, 255);
    // The preset was added after the drop that linked the channels, so its target is set by hand,
    // as pointer and index.
    preset->target = Mode()->channels.at(0);
    preset->targetIndex = 0;
    QTest::mousePress(Card(0)->DeleteButton(), Qt::LeftButton);
    Settle();
    // No target means a null pointer together with index -1. Both are cleared in the channel and
    // in its preset, so neither still names the removed wheel.
    EXPECT_EQ(rot->target, nullptr);
    EXPECT_EQ(rot->targetIndex, -1);
    EXPECT_EQ(preset->target, nullptr);
    EXPECT_EQ(preset->targetIndex, -1);
    EXPECT_EQ(CProfileChannelFooterCtrl::TargetText(rot), "No target");
}

TEST_F(ChannelStrip, FooterBeamText)
{
    COBChannel all;
    COBChannel some;
    // Beams count from 0 in the data and from 1 in the text, so 0 and 2 are shown as 1,3. An empty
    // list means all beams.
    some.beams = {0, 2};
    COBChannel fine;
    fine.lsb = true;
    COBChannel orphan;
    orphan.lsb = true;
    // A fine channel shows the beams of its partner. One without a partner has nothing to show, so
    // its text is empty and not " All".
    fine.partner = &some;
    EXPECT_EQ(CProfileChannelFooterCtrl::BeamText(&all), " All");
    EXPECT_EQ(CProfileChannelFooterCtrl::BeamText(&some), " 1,3");
    EXPECT_EQ(CProfileChannelFooterCtrl::BeamText(&fine), " 1,3");
    EXPECT_EQ(CProfileChannelFooterCtrl::BeamText(&orphan), "");
}

TEST_F(ChannelStrip, FindChannelAndTargetSquare)
{
    struct Case {
        int x;
        int index;
        QRect square;
    };
    // A QRect made from two corner points includes both, so the bottom row is the height less one.
    const int h = strip->height() - 1;
    Show();
    // An empty strip has no card to drop beside: the index is -1 and the whole strip is the
    // target.
    EXPECT_EQ(strip->FindChannel({50, 50}), -1);
    EXPECT_EQ(strip->TargetSquare({50, 50}), strip->rect());

    for (auto t : {CHANNEL_DIMMER, CHANNEL_ZOOM, CHANNEL_FOCUS})
        AddTestChannel(Mode(), t);
    Show();
    // Cards a little apart, as spacing would place them.
    for (int i = 0; i < 3; i++)
        Card(i)->setGeometry(10 + i * 120, 0, 112, 280);
    // The cards cover x 10 to 121, 130 to 241 and 250 to 361. A point on a card gives the place
    // behind it, so 10 gives 1 and 150 gives 2, with the card as the square. A point in a gap
    // gives the next card's index, so 125 gives 1, with the gap from 121 to 129 as the square.
    // Behind the last card the index is -1.
    const Case cases[] = {
        {5, 0, QRect(QPoint(0, 0), QPoint(10, h))},
        {10, 1, QRect(QPoint(10, 0), QPoint(121, h))},
        {150, 2, QRect(QPoint(130, 0), QPoint(241, h))},
        {125, 1, QRect(QPoint(121, 0), QPoint(129, h))},
        {400, -1, QRect(QPoint(361, 0), QPoint(strip->width() - 2, h))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strip->FindChannel({c.x, 50}), c.index) << c.x;
        EXPECT_EQ(strip->TargetSquare({c.x, 50}), c.square) << c.x;
    }
}

TEST_F(ChannelStrip, ContextMenuOffersRetypesOnlyForPlainKinds)
{
    AddTestChannel(Mode(), CHANNEL_ZOOM);
    AddTestChannel(Mode(), CHANNEL_MACRO);
    Show();
    QStringList texts;
    // Reads the entries in place of opening the menu, which would otherwise wait for a choice.
    strip->menuRunner = [&texts](QMenu* menu, const QPoint&) {
        texts.clear();
        for (QAction* a : menu->actions())
            texts << (a->isSeparator() ? QString("-") : a->text());
    };
    // The right press does more than open the menu: it makes the card under it the tab's current
    // one and selects it.
    QTest::mousePress(strip.get(), Qt::RightButton, {}, CardCentre(0));
    EXPECT_EQ(texts, QStringList({"Add", "Remove", "Update", "Copy", "Paste"}));
    EXPECT_EQ(tab.current, 0);
    EXPECT_TRUE(Card(0)->IsSelected());
    QTest::mousePress(strip.get(), Qt::RightButton, {}, CardCentre(1));
    // The macro channel gets the additional entries for changing its type; the zoom channel does
    // not. The selection moves along to card 1.
    EXPECT_EQ(texts, QStringList({"Add", "Remove", "Update", "Copy", "Paste", "-", "Undef", "Macro", "Control", "Reset"}));
    EXPECT_FALSE(Card(0)->IsSelected());
}

TEST_F(ChannelStrip, PaletteEntriesAndTheirDrags)
{
    CTestPalette palette;
    const QStringList names = {"Dimmer", "Shutter", "RGB", "RGBW", "CMY", "HSV", "Color Dimmer", "Speed",
                               "Pan / Tilt", "Iris", "Focus", "Zoom", "Frost", "Gobo wheel", "Gobo Wheel Rot",
                               "Gobo Rot", "Gobo Index", "Gobo Shake", "Color wheel", "Color Wheel Rot", "Prism",
                               "Prism Rot", "Prism Index", "Undef"};
    // Asserted, because the loop reads the expected names by row and would run past their end if
    // the counts differed.
    ASSERT_EQ(palette.count(), names.size());
    for (int i = 0; i < palette.count(); i++) {
        EXPECT_EQ(palette.item(i)->toolTip(), names.at(i));
        EXPECT_TRUE(palette.item(i)->text().isEmpty());
        EXPECT_FALSE(palette.item(i)->data(CChannelsList::ROLE_PICTURE).value<QPixmap>().isNull()) << i;
    }
    // The RGBW entry is held as the white type but has a picture of its own, so the picture cannot
    // be derived from the type alone.
    EXPECT_EQ(palette.item(3)->data(CChannelsList::ROLE_TYPE).toInt(), int(CHANNEL_WHITE));
    EXPECT_EQ(palette.item(3)->data(CChannelsList::ROLE_PICTURE).value<QPixmap>().toImage(),
              QPixmap(pSkinManager->m_strChannelsPath + "RGBW.png").toImage());

    QPixmap picture(3, 3);
    obChannelType type = CHANNEL_PRISM;
    const qint64 key = picture.cacheKey();
    // Without a current item the call returns false and must leave both output values alone. An
    // unchanged cache key shows that the pixmap was not replaced.
    palette.setCurrentItem(nullptr);
    EXPECT_FALSE(palette.GetCurrentParams(picture, type));
    EXPECT_EQ(type, CHANNEL_PRISM);
    EXPECT_EQ(picture.cacheKey(), key);

    Show();
    const QPoint end = PastLast();
    palette.dragRunner = [this, end](QDrag* d) { return DeliverDrag(strip.get(), d, end); };
    palette.setCurrentRow(3);
    palette.startDrag(Qt::MoveAction);
    Settle();
    // The white type stands for the group of four, so one drag adds red, green, blue and white in
    // this order.
    EXPECT_EQ(Types(), QList<obChannelType>({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE}));
    palette.setCurrentRow(23);
    palette.startDrag(Qt::MoveAction);
    Settle();
    EXPECT_EQ(Types().size(), 5);
    EXPECT_EQ(Mode()->channels.last()->type, CHANNEL_UNDEF);
    EXPECT_EQ(Mode()->channels.last()->name, "Undef");
    // The drags ran as moves, yet the palette keeps its entries.
    EXPECT_EQ(palette.count(), names.size());
    EXPECT_TRUE(palette.GetCurrentParams(picture, type));
    EXPECT_EQ(type, CHANNEL_UNDEF);
}

TEST_F(ChannelStrip, ForeignChannelPayloadsAreRefused)
{
    Show();
    QByteArray truncated = EncodeChannelDrag(QPixmap(), CHANNEL_ZOOM);
    // Cuts the payload off in the middle of its last value, so it starts correctly but cannot be
    // read to the end.
    truncated.chop(2);
    QByteArray unknown;
    {
        QDataStream stream(&unknown, QIODevice::WriteOnly);
        // Whole and readable, a picture followed by a 32-bit number, but 99 is a type the strip
        // has to refuse.
        stream << QPixmap() << qint32(99);
    }
    for (const QByteArray& bytes : {truncated, unknown, QByteArray()}) {
        QMimeData mime;
        mime.setData(kChannelMimeFormat, bytes);
        QDropEvent drop(PastLast(), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        static_cast<QObject*>(strip.get())->event(&drop);
        // The drop is refused as an event as well, so the source of the drag is not told that its
        // data was taken.
        EXPECT_FALSE(drop.isAccepted());
        EXPECT_EQ(profile.GetNbChannels(), 0);
    }
}

TEST_F(ChannelStrip, LookAtTheStripAndThePalette)
{
    for (int skin = 1; skin <= 4; skin++) {
        UseTestSkin(skin);
        profile.Reset();
        SetTestBeams(&profile, 4);
        AddTestChannel(Mode(), CHANNEL_RED, {0});
        AddTestChannel(Mode(), CHANNEL_GREEN, {0});
        AddTestChannel(Mode(), CHANNEL_BLUE, {0});
        AddTestChannel(Mode(), CHANNEL_WHITE, {0});
        AddTestChannel(Mode(), CHANNEL_DIMMER, {0, 2}, true)->presets.append(new COBPreset);
        AddTestChannel(Mode(), CHANNEL_GOBO_WHEEL);
        COBChannel* rot = AddTestChannel(Mode(), CHANNEL_GOBO_ROT);
        // The 16-bit dimmer takes indices 4 and 5, which puts the gobo wheel at 6. Its text counts
        // from 1 and reads #7.
        rot->targetIndex = 6;
        Show();
        Card(2)->SetSelected(true);
        QMimeData mime;
        mime.setData(kChannelMimeFormat, EncodeChannelDrag(QPixmap(), CHANNEL_ZOOM));
        // Hovers to the right of card 3's centre without dropping, so that the strip is scanned
        // with its drop indicator showing.
        QDragMoveEvent move(CardCentre(3) + QPoint(70, 0), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        static_cast<QObject*>(strip.get())->event(&move);
        EXPECT_FALSE(strip->DropIndicator().isNull());
        EXPECT_EQ(CProfileChannelFooterCtrl::TargetText(rot), "Target : #7");

        CTestPalette palette;
        palette.resize(200, 200);
        palette.show();
        CPlaceholderScan scan;
        scan.Widget(strip.get(), "profile-channel-strip");
        scan.Widget(&palette, "channel-type-palette");
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
        // Ends the open drag, so that the next skin does not start with an indicator left from
        // this one.
        QDragLeaveEvent leave;
        static_cast<QObject*>(strip.get())->event(&leave);
    }
    UseTestSkin(1);
}

// Orbena's build runs the same switch: the fine channel follows its coarse one with the
// same occurrence number, and a switch that finds no partner leaves the guard free.
TEST_F(ChannelStrip, OrbenaBuildSixteenBitSwitch)
{
    ScopedSoftwareType kind(SOFT_ORBENA);
    AddTestChannel(Mode(), CHANNEL_DIMMER);
    AddTestChannel(Mode(), CHANNEL_ZOOM);
    AddTestChannel(Mode(), CHANNEL_FOCUS);
    Mode()->channels.at(2)->name = QStringLiteral("Sharp");
    // Set to something other than a default, so that the check on the fine channel proves the
    // number was copied from the coarse one.
    Mode()->channels.at(2)->occurrence = 3;
    Show();
    Card(2)->Check16Bit()->setChecked(true);
    Settle();
    ASSERT_EQ(Mode()->channels.size(), 4);
    COBChannel* coarse = Mode()->channels.at(2);
    COBChannel* fine = Mode()->channels.at(3);
    EXPECT_EQ(fine->name, "u Sharp");
    EXPECT_EQ(fine->type, CHANNEL_FOCUS);
    EXPECT_EQ(fine->occurrence, 3);
    EXPECT_EQ(coarse->partner, fine);
    EXPECT_EQ(fine->partner, coarse);
    EXPECT_TRUE(coarse->msb && fine->lsb);

    Card(2)->Check16Bit()->setChecked(false);
    Settle();
    EXPECT_EQ(Types(), QList<obChannelType>({CHANNEL_DIMMER, CHANNEL_ZOOM, CHANNEL_FOCUS}));
    // The coarse channel stays in the mode, so its pointer is still good; its flag, partner and
    // index must all be reset.
    EXPECT_FALSE(coarse->msb);
    EXPECT_EQ(coarse->partner, nullptr);
    EXPECT_EQ(coarse->partnerIndex, -1);

    // A coarse channel whose fine partner is already gone: nothing to remove.
    Card(1)->Check16Bit()->setChecked(true);
    Settle();
    // Cuts the link by hand while the fine channel itself stays in the list, so that unchecking
    // finds no partner.
    Mode()->channels.at(1)->partner = nullptr;
    Card(1)->Check16Bit()->setChecked(false);
    Settle();
    // A second card is switched to show that the failed attempt has not blocked later ones: the
    // new fine channel must appear at index 1, linked to channel 0.
    Card(0)->Check16Bit()->setChecked(true);
    Settle();
    EXPECT_EQ(Mode()->channels.at(1)->name, "u " + Mode()->channels.at(0)->name);
    EXPECT_EQ(Mode()->channels.at(0)->partner, Mode()->channels.at(1));
}
