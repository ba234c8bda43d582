/*
 * Drives the channel editing dialogs with synthetic presses and triggered actions, then checks
 * what reaches the channel being edited. One fixture holds a profile, a strip of channel cards and
 * an editor, and a test either builds the editor directly through Editor() or opens a dialog from
 * a card's edit button. On the second path the box hook hands the dialog to `answer`, so that
 * callback has to be set before the press. Time comes from a virtual clock, which Show() and
 * Settle() move past the press guards after cards or preset rows have been laid out.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "frame/OBClock.h"
#include "frame/OBTranslate.h"
#include "patch/ColorCircle.h"
#include "patch/ColorDimmerDlg.h"
#include "patch/ColorPicker.h"
#include "patch/EditChannelDlg.h"
#include "patch/GradientColorCtrl.h"
#include "patch/OtherTab.h"
#include "patch/PresetsList.h"
#include "patch/PresetsListWnd.h"
#include "patch/ProfileChannelFooterCtrl.h"
#include "patch/ProfilePresetCtrl.h"
#include "support/windows/PaintKit.h"
#include "support/windows/EverySkinKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/ProfileChannelsKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBBoxHook.h"

namespace {

// The press goes to the viewport because visualItemRect() is in viewport coordinates. The row has
// to be visible, as the rectangle of an item in a hidden or unlaid list is no use as a target.
void Press(QListWidget* list, int row)
{
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Holds the global state the dialogs depend on: skin, language, clock, working folder, box hook
// and pEditProfile. SetUp() installs it before a widget exists and TearDown() drops the widgets
// before taking it away.
class ChannelEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        COBTranslate::SetLanguage(0);
        SetOBClock(&clock);
        oldDir = QDir::currentPath();
        // Changes the working folder for the whole process, which is why the old one is kept in
        // `oldDir` and put back in TearDown().
        QDir::setCurrent(QCoreApplication::applicationDirPath() + "/../dravik");
        // Message boxes are recorded by text and end there, while real dialogs go to `answer`.
        // With no `answer` set, a dialog gets no input from the test.
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            if (info.kind != OB_BOX_DIALOG) {
                messages << info.text;
                return;
            }
            if (answer)
                answer(box);
        });
        pEditProfile = &profile;
        profile.Reset();
        strip.reset(new CProfileChannelsWnd(&tab));
        // The strip is built with the tab and the tab then needs the strip, so the link back can
        // be set only after construction.
        tab.strip = strip.get();
        strip->resize(600, 300);
        strip->show();
    }
    void TearDown() override
    {
        // The widgets go first, while the clock, hook and profile pointer they were built under
        // are still in place.
        dlg.reset();
        strip.reset();
        SetOBBoxHook(nullptr);
        pEditProfile = nullptr;
        SetOBClock(nullptr);
        QDir::setCurrent(oldDir);
    }
    COBMode* Mode() { return profile.GetCurrentMode(); }
    // Call after adding channels to Mode(): the pointers between channels are refreshed first,
    // then the cards are rebuilt from them. The clock step at the end takes the new cards past
    // their press guard.
    void Show()
    {
        profile.UpdateChannelsPtrs();
        strip->UpdateProfile();
        SettleStrip(*strip);
        clock.AdvanceMs(CProfileChannelCtrl::PRESS_GUARD_MS);
    }
    // An editor of a copy of `channel`, shown.
    CEditChannelDlg& Editor(COBChannel* channel)
    {
        dlg.reset(new CEditChannelDlg(channel));
        dlg->show();
        QCoreApplication::processEvents();
        Settle();
        return *dlg;
    }
    // Call after anything that adds or removes preset rows. Activating the layout gives the rows
    // their geometry, which SelectPresets() aims at, and the posted DeferredDelete events remove
    // widgets released with deleteLater(), which processEvents() alone may leave alive.
    void Settle()
    {
        dlg->Presets()->layout()->activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clock.AdvanceMs(CProfilePresetCtrl::PRESS_GUARD_MS);
    }
    // Presses the rows of the presets `indexes`, the first alone, the others with Ctrl.
    void SelectPresets(QList<int> indexes)
    {
        // Presses go to the list itself, at the centre of each row's geometry in list coordinates.
        // The order of `indexes` is the order of the presses, and tests rely on it: {2, 0} ends on
        // row 0.
        CProfilePresetsWnd* list = dlg->Presets();
        for (int i = 0; i < indexes.size(); i++)
            QTest::mousePress(list, Qt::LeftButton, i ? Qt::ControlModifier : Qt::NoModifier,
                              list->Row(indexes.at(i))->geometry().center());
    }
    CPresetsList* OtherList(int subTab) { return dlg->OtherTab()->SubTab(subTab)->List(); }
    void ChooseOther(int subTab, int row)
    {
        // Both tab levels are switched before the press, and events are processed in between so
        // that the inner list is shown and laid out when its row rectangle is read.
        dlg->Tabs()->setCurrentIndex(CEditChannelDlg::TAB_OTHER);
        dlg->OtherTab()->Tabs()->setCurrentIndex(subTab);
        QCoreApplication::processEvents();
        Press(OtherList(subTab), row);
    }

    CVirtualClock clock{1000};
    QString oldDir;
    CFixtureProfile profile;
    CFakeChannelsTab tab;
    std::unique_ptr<CProfileChannelsWnd> strip;
    std::unique_ptr<CEditChannelDlg> dlg;
    // Runs inside the mouse press that opens the dialog, so it has to end the dialog itself with
    // accept() or reject().
    std::function<void(QDialog*)> answer;
    QStringList messages;
};

} // namespace

TEST_F(ChannelEditor, FirstTabFollowsTheChannelType)
{
    struct Case {
        obChannelType type;
        int tab;
        int subTab;
    };
    const Case cases[] = {
        {CHANNEL_SPEED, CEditChannelDlg::TAB_OTHER, OTHER_OTHER},
        {CHANNEL_MACRO, CEditChannelDlg::TAB_OTHER, OTHER_OTHER},
        {CHANNEL_COLOR_WHEEL, CEditChannelDlg::TAB_COLORS, OTHER_BEAM},
        {CHANNEL_DIMMER, CEditChannelDlg::TAB_OTHER, OTHER_BEAM},
        {CHANNEL_GOBO_WHEEL, CEditChannelDlg::TAB_GOBOS, OTHER_BEAM},
        {CHANNEL_PRISM, CEditChannelDlg::TAB_OTHER, OTHER_PRISM},
        {CHANNEL_GOBO_SHAKE, CEditChannelDlg::TAB_OTHER, OTHER_ROTATION},
    };
    for (const Case& c : cases) {
        COBChannel channel;
        channel.type = c.type;
        channel.name = GetChannelName(c.type);
        Editor(&channel);
        EXPECT_EQ(dlg->Tabs()->currentIndex(), c.tab) << c.type;
        EXPECT_EQ(dlg->OtherTab()->Tabs()->currentIndex(), c.subTab) << c.type;
        EXPECT_EQ(dlg->windowTitle(), channel.name);
        // The colours tab has no list to offer, so CurrentList() is null there and non-null on the
        // gobo and other tabs.
        EXPECT_EQ(dlg->CurrentList() == nullptr, c.tab == CEditChannelDlg::TAB_COLORS) << c.type;
    }
}

TEST_F(ChannelEditor, ToolbarFollowsCatalogueSelectionAndClipboard)
{
    COBChannel channel;
    channel.type = CHANNEL_DIMMER;
    AddTestPreset(&channel, PRESET_DIMMER, 0, 99);
    AddTestPreset(&channel, PRESET_DIMMER, 100, 255);
    Editor(&channel);
    SelectPresets({1});
    // Remove is disabled here although a preset is selected; it becomes enabled further down, once
    // a catalogue entry is chosen.
    for (QAction* a : {dlg->AddAction(), dlg->UpdateAction(), dlg->RemoveAction(), dlg->PasteAction(),
                       dlg->ReversePasteAction()})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(dlg->CopyAction()->isEnabled());
    dlg->CopyAction()->trigger();
    EXPECT_TRUE(dlg->PasteAction()->isEnabled());
    // One copied preset reads the same in both directions, so the reverse paste stays off.
    // CopyAndPasteInDmxOrder sees it enabled with two.
    EXPECT_FALSE(dlg->ReversePasteAction()->isEnabled());

    ChooseOther(OTHER_BEAM, 16);  // "Dimmer"
    // Add is enabled even though the two presets already cover 0 to 255; being enabled does not
    // promise that there is room.
    EXPECT_TRUE(dlg->AddAction()->isEnabled());
    EXPECT_TRUE(dlg->UpdateAction()->isEnabled());
    EXPECT_TRUE(dlg->RemoveAction()->isEnabled());
    EXPECT_TRUE(dlg->Action3D()->isEnabled());
    EXPECT_EQ(dlg->Action3D()->text(), "3D");
}

TEST_F(ChannelEditor, AddAppendsOrInsertsAfterTheLastSelected)
{
    COBChannel channel;
    channel.type = CHANNEL_SHUTTER;
    AddTestPreset(&channel, PRESET_SHUTTER_OPEN, 0, 9);
    AddTestPreset(&channel, PRESET_SHUTTER_OPEN, 20, 29);
    AddTestPreset(&channel, PRESET_SHUTTER_OPEN, 40, 49);
    Editor(&channel);
    ChooseOther(OTHER_BEAM, 13);  // "Strobe"
    dlg->AddAction()->trigger();
    Settle();
    COBChannel* edited = dlg->EditedChannel();
    // With no row selected the new preset goes to the end: the last one stops at 49, so it takes
    // 50 to 255.
    EXPECT_EQ(Ranges(edited), QList<SRange>({{0, 9}, {20, 29}, {40, 49}, {50, 255}}));
    EXPECT_EQ(edited->presets.last()->type, PRESET_STROBE);
    EXPECT_EQ(edited->presets.last()->name, "Strobe");

    // Row 0 is pressed last, and it decides the place, not the highest row selected. Its preset
    // ends at 9 and the next begins at 20, so the new one fills 10 to 19.
    SelectPresets({2, 0});
    dlg->AddAction()->trigger();
    Settle();
    EXPECT_EQ(Ranges(edited), QList<SRange>({{0, 9}, {10, 19}, {20, 29}, {40, 49}, {50, 255}}));
    // The caller's channel still has its three presets, since the additions went to the copy
    // returned by EditedChannel().
    EXPECT_EQ(channel.presets.size(), 3);
}

TEST_F(ChannelEditor, CopyAndPasteInDmxOrder)
{
    COBChannel channel;
    channel.type = CHANNEL_GOBO_WHEEL;
    AddTestPreset(&channel, PRESET_GOBO, 0, 20)->name = "low";
    AddTestPreset(&channel, PRESET_GOBO, 40, 60)->name = "high";
    channel.presets.at(0)->defaultPreset = true;
    AddTestPreset(&channel, PRESET_GOBO, 61, 100)->name = "top";
    Editor(&channel);
    // Pressed from high to low on purpose, to show that the clipboard is sorted by DMX position
    // and not by press order.
    SelectPresets({1, 0});
    dlg->CopyAction()->trigger();
    ASSERT_EQ(dlg->Clipboard().size(), 2);
    EXPECT_EQ(dlg->Clipboard().at(0)->name, "low");
    EXPECT_EQ(dlg->Clipboard().at(1)->name, "high");
    EXPECT_TRUE(dlg->ReversePasteAction()->isEnabled());
    COBChannel* edited = dlg->EditedChannel();
    dlg->PasteAction()->trigger();
    dlg->ReversePasteAction()->trigger();
    Settle();
    QStringList names;
    for (const COBPreset* p : edited->presets)
        names << p->name;
    EXPECT_EQ(names, QStringList({"low", "high", "top", "low", "high", "high", "low"}));
    // "low" was the default when it was copied. Its pasted copies at 3 and 6 must drop the flag,
    // or the channel would have several defaults.
    for (int i = 3; i < 7; i++)
        EXPECT_FALSE(edited->presets.at(i)->defaultPreset) << i;
    EXPECT_TRUE(edited->presets.at(0)->defaultPreset);
    EXPECT_TRUE(messages.isEmpty());

    // No value left past 255: nothing is pasted.
    COBChannel full;
    full.type = CHANNEL_GOBO_WHEEL;
    AddTestPreset(&full, PRESET_GOBO, 0, 254);
    AddTestPreset(&full, PRESET_GOBO, 255, 255);
    Editor(&full);
    SelectPresets({0});
    dlg->CopyAction()->trigger();
    dlg->PasteAction()->trigger();
    Settle();
    EXPECT_EQ(Ranges(dlg->EditedChannel()), QList<SRange>({{0, 254}, {255, 255}}));
    // The list covers the message of this part alone, because the earlier pastes were checked to
    // leave `messages` empty.
    EXPECT_EQ(messages, QStringList({"Cannot insert preset"}));
}

TEST_F(ChannelEditor, CardAdoptsTheCopyOnlyOnOk)
{
    AddTestChannel(Mode(), CHANNEL_GOBO_WHEEL);
    COBChannel* rot = AddTestChannel(Mode(), CHANNEL_GOBO_ROT);
    rot->targetIndex = 0;
    AddTestPreset(Mode()->channels.at(0), PRESET_GOBO, 0, 127);
    AddTestPreset(Mode()->channels.at(0), PRESET_GOBO, 128, 255);
    Show();
    // Kept as an address to compare with later: it tells whether the profile still holds the same
    // object or has taken over the edited copy.
    COBChannel* wheel = Mode()->channels.at(0);
    const QList<SRange> before = Ranges(wheel);

    // Cancel after Add, Remove and Paste.
    answer = [this](QDialog* box) {
        auto* editor = qobject_cast<CEditChannelDlg*>(box);
        ASSERT_NE(editor, nullptr);
        // Does the needed part of Settle() by hand, because this editor was opened by the card and
        // `dlg` is not set.
        editor->Presets()->layout()->activate();
        clock.AdvanceMs(CProfilePresetCtrl::PRESS_GUARD_MS);
        editor->Tabs()->setCurrentIndex(CEditChannelDlg::TAB_OTHER);
        editor->OtherTab()->Tabs()->setCurrentIndex(OTHER_BEAM);
        QCoreApplication::processEvents();
        Press(editor->OtherTab()->SubTab(OTHER_BEAM)->List(), 0);
        editor->AddAction()->trigger();
        QTest::mousePress(editor->Presets(), Qt::LeftButton, {}, editor->Presets()->Row(0)->geometry().center());
        editor->CopyAction()->trigger();
        editor->PasteAction()->trigger();
        editor->RemoveAction()->trigger();
        // Proves the edits changed the copy; without this, the checks after reject() would pass
        // for an editor that did nothing.
        EXPECT_NE(Ranges(editor->EditedChannel()), Ranges(Mode()->channels.at(0)));
        editor->reject();
    };
    QTest::mousePress(strip->Card(0)->EditButton(), Qt::LeftButton);
    EXPECT_EQ(Mode()->channels.at(0), wheel);
    EXPECT_EQ(Ranges(wheel), before);
    EXPECT_EQ(strip->Card(0)->Channel(), wheel);

    // OK: the card shows the copy and the rotation follows it.
    answer = [](QDialog* box) {
        auto* editor = qobject_cast<CEditChannelDlg*>(box);
        // No row has been pressed in this new editor, so nothing is removed and the ranges come
        // through OK unchanged.
        editor->Presets()->DeleteSelectedPresets();
        editor->accept();
    };
    QTest::mousePress(strip->Card(0)->EditButton(), Qt::LeftButton);
    COBChannel* adopted = Mode()->channels.at(0);
    EXPECT_NE(adopted, wheel);
    EXPECT_EQ(strip->Card(0)->Channel(), adopted);
    // The rotation channel points at the wheel by pointer, so it has to be moved to the adopted
    // copy. The label counts from one, so target index 0 reads "#1".
    EXPECT_EQ(rot->target, adopted);
    EXPECT_EQ(CProfileChannelFooterCtrl::TargetText(rot), "Target : #1");
    EXPECT_EQ(Ranges(adopted), before);
    EXPECT_TRUE(tab.modified);
}

TEST_F(ChannelEditor, ThreeDWidensAndNeverShrinks)
{
    COBChannel channel;
    channel.type = CHANNEL_ZOOM;
    Editor(&channel);
    dlg->resize(760, 640);
    dlg->Action3D()->trigger();
    EXPECT_EQ(dlg->width(), int(CEditChannelDlg::WIDTH_3D));
    EXPECT_EQ(dlg->height(), 640);
    // The second trigger switches the 3D view off again, and the width gained by the first one
    // stays.
    dlg->Action3D()->trigger();
    EXPECT_EQ(dlg->width(), int(CEditChannelDlg::WIDTH_3D));
}

TEST_F(ChannelEditor, ColourDimmerPicksBothEnds)
{
    AddTestChannel(Mode(), CHANNEL_COLOR_DIMMER);
    Show();
    COBChannel* channel = Mode()->channels.at(0);
    const QColor low = channel->colorMin, high = channel->colorMax;
    answer = [](QDialog* box) {
        auto* dimmer = qobject_cast<CColorDimmerDlg*>(box);
        ASSERT_NE(dimmer, nullptr);
        EXPECT_EQ(dimmer->windowTitle(), "Color Dimmer");
        EXPECT_EQ(dimmer->size(), QSize(442, 350));
        CGradientColorCtrl* bar = dimmer->Bar();
        EXPECT_EQ(bar->SelectedEnd(), int(CGradientColorCtrl::END_HIGH));
        QImage image = PaintedPixels(bar);
        EXPECT_EQ(QColor(image.pixel(bar->HighSwatch().center())), QColor(Qt::white));
        EXPECT_EQ(QColor(image.pixel(bar->LowSwatch().center())), QColor(Qt::black));
        // The dashed outline sits on the selected swatch's edge.
        EXPECT_EQ(QColor(image.pixel(bar->HighSwatch().topLeft() + QPoint(1, 1))), QColor(Qt::black));

        // The high end is selected when the dialog opens, so the picker's red lands in the high
        // swatch and in the gradient near the top of the bar. The tolerance of 20 allows for the
        // blend towards the low colour.
        dimmer->Picker()->SetColorValue(255, 0, 0, false);
        image = PaintedPixels(bar);
        EXPECT_EQ(QColor(image.pixel(bar->HighSwatch().center())), QColor(Qt::red));
        EXPECT_TRUE(Near(image.pixel(bar->Bar().topLeft() + QPoint(2, 2)), QColor(Qt::red).rgb(), 20));

        int changes = 0;
        // Connected after the red was set, so the count covers the swatch press alone. Selecting
        // an end loads its colour into the picker without a signal.
        QObject::connect(dimmer->Picker(), &CColorPicker::colorChanged, [&changes] { changes++; });
        QTest::mousePress(bar, Qt::LeftButton, {}, bar->LowSwatch().center());
        EXPECT_EQ(bar->SelectedEnd(), int(CGradientColorCtrl::END_LOW));
        EXPECT_EQ(dimmer->Picker()->GetWheel()->GetColor().rgb(), QColor(Qt::black).rgb());
        EXPECT_EQ(changes, 0);
        dimmer->reject();
    };
    QTest::mousePress(strip->Card(0)->EditButton(), Qt::LeftButton);
    EXPECT_EQ(channel->colorMin, low);
    EXPECT_EQ(channel->colorMax, high);

    answer = [](QDialog* box) {
        auto* dimmer = qobject_cast<CColorDimmerDlg*>(box);
        dimmer->Picker()->SetColorValue(0, 0, 255, false);
        dimmer->accept();
    };
    QTest::mousePress(strip->Card(0)->EditButton(), Qt::LeftButton);
    // The low end was never selected in this dialog, so accepting it changes colorMax and leaves
    // colorMin as it was.
    EXPECT_EQ(channel->colorMax, QColor(Qt::blue));
    EXPECT_EQ(channel->colorMin, low);
}

TEST_F(ChannelEditor, LookAtBothDialogs)
{
    // Every skin of both programs: Orbena shows the shared dialogs with its own sheets.
    ForEverySkin([&](const QString&) {
        COBChannel channel;
        channel.type = CHANNEL_COLOR_WHEEL;
        channel.name = "Color wheel";
        const QColor colors[5] = {Qt::white, Qt::red, Qt::green, Qt::blue, Qt::yellow};
        for (int i = 0; i < 5; i++) {
            COBPreset* p = AddTestPreset(&channel, PRESET_COLOR, i * 50, i * 50 + 49);
            p->colors[0] = colors[i];
            p->SetDefaultValue();
        }
        // Five steps of 50 end at 249, so the last preset is stretched to close the range at 255.
        channel.presets.last()->dmxEnd = 255;
        Editor(&channel);
        dlg->resize(740, 640);
        QCoreApplication::processEvents();
        CPlaceholderScan scan;
        scan.Widget(dlg.get(), "channel-editor");
        // The 3D view adds its own content to the dialog, so the same editor is scanned a second
        // time with it open.
        dlg->Action3D()->trigger();
        QCoreApplication::processEvents();
        scan.Widget(dlg.get(), "channel-editor-3d");

        CColorDimmerDlg dimmer(Qt::black, Qt::red);
        dimmer.show();
        QCoreApplication::processEvents();
        scan.Widget(&dimmer, "colour-dimmer");
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
    });
}
