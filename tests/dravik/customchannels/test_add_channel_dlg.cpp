// The custom channel dialog driven through its controls offscreen, on a show of four
// universes whose pages hold a few scenes.

#include <gtest/gtest.h>

#include <memory>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "customchannels/AddChannelDlg.h"
#include "customchannels/StartCheckBox.h"
#include "customchannels/StopCheckBox.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "playback/Scene.h"
#include "show/CustomChannel.h"
#include "show/Page.h"
#include "support/ScenePagesKit.h"
#include "support/ShowKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/ColorLabel.h"
#include "widgets/OBBoxHook.h"
#include "widgets/SkinManager.h"
#include "widgets/TableCheckBox.h"

namespace {

// The icon the dialog sets by itself when the user switches the kind to dimmer.
const QString DIMMER_ICON = QStringLiteral("System/Presets/Dimmer/Dimmer.png");

// A main window whose trigger editor binds the key "F7" when told to accept.
class CEditingHost : public IMainWndHost
{
public:
    // Puts itself in the global `pMainWndHost`, and the destructor puts the former host back. A
    // test therefore only needs a local object, declared before the dialog so that it is destroyed
    // after it.
    CEditingHost() : m_old(pMainWndHost) { pMainWndHost = this; }
    ~CEditingHost() override { pMainWndHost = m_old; }
    // Counts refused requests too. On refusal the trigger is left untouched and false tells the
    // dialog so.
    bool EditTrigger(COBTrigger& trigger, QWidget*) override
    {
        ++asked;
        if (accept)
            trigger.strShortCut = QStringLiteral("F7");
        return accept;
    }
    bool accept = true;
    int asked = 0;

private:
    IMainWndHost* m_old;
};

// Gives each test a show of four universes with two added scene pages. The tests work on the
// dialog's own controls and lists, then on the channel that OK writes.
class AddChannelDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin();
        COBTranslate::SetLanguage(0);
        AddScenePages(test.show, {3, 2});
        // Counted from the end, so pages the show already had do not matter: `page` is the one
        // with three scenes and `page + 1` the one with two.
        page = test.show.pages.size() - 2;
    }
    // The hooks and the icon folder outlive a test. Left in place, a hook would refer to local
    // variables of a test that has ended, and a changed folder would upset the browse test, which
    // expects to start in "Media".
    void TearDown() override
    {
        SetOBBoxHook(nullptr);
        CAddChannelDlg::SetOpenFileHook(nullptr);
        CAddChannelDlg::IconFolder() = QStringLiteral("Media");
    }

    // A full press and release, as the radio buttons need to change their state.
    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Emits the signal directly, without mouse events. The dialog's push buttons act on `pressed`,
    // so their work is done when this returns.
    static void Press(QAbstractButton* button) { emit button->pressed(); }
    // Sends the text key by key, as a user would, after emptying the field. An empty text just
    // clears it.
    static void TypeChannels(CAddChannelDlg& dlg, const QString& text)
    {
        dlg.pChannelsEdit->clear();
        QTest::keyClicks(dlg.pChannelsEdit, text);
    }
    // Runs OK and hands over the channel a new dialog made.
    static std::unique_ptr<CCustomChannel> Accept(CAddChannelDlg& dlg)
    {
        Press(dlg.pOkButton);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        // The caller owns the new channel. This is only for dialogs opened without a channel: one
        // passed in already has an owner and would be deleted twice.
        return std::unique_ptr<CCustomChannel>(dlg.pChannel);
    }
    // Brings the page's tab to the front first, so that clicks and cell editing reach a table that
    // is not hidden behind another.
    QTableWidget* Table(CAddChannelDlg& dlg) const
    {
        dlg.pSceneTabs->setCurrentIndex(page);
        return dlg.sceneTables.at(page);
    }
    // The cast is unchecked and relies on column 0 holding a CTableCheckBox.
    static QCheckBox* RowCheck(QTableWidget* table, int row)
    {
        return static_cast<CTableCheckBox*>(table->cellWidget(row, 0))->m_pCheckBox;
    }
    // Column 2 holds the start mark and column 3 the stop mark; the cast is wrong for other
    // columns.
    static CSceneMarkBox* Mark(QTableWidget* table, int row, int column)
    {
        return static_cast<CSceneMarkBox*>(table->cellWidget(row, column));
    }
    // Table rows follow the order of the page's scenes, so one row number serves for both.
    CScene* Scene(int row) const { return test.show.pages.at(page)->scenes.at(row); }

    CTestShow test{4};
    int page = 0;   // the page of three scenes
};

} // namespace

// ---- Channels per universe ----

TEST_F(AddChannelDlgTest, ChannelTextIsStoredZeroBasedPerUniverseAndShownAsRanges)
{
    CAddChannelDlg dlg(nullptr, nullptr);
    ASSERT_EQ(dlg.pUniverseCombo->count(), 4);
    EXPECT_EQ(dlg.pUniverseCombo->itemText(0), GetOBWord(69) + " 1");
    EXPECT_EQ(dlg.pUniverseCombo->itemText(3), GetOBWord(69) + " 4");

    // Channels are typed from 1 and stored from 0: 4, 5 and 8 to 10 become 3, 4, 7, 8 and 9.
    TypeChannels(dlg, "4+5+8-10");
    // Leaving a universe stores its text, and the field then shows the channels of the new one.
    dlg.pUniverseCombo->setCurrentIndex(2);
    EXPECT_TRUE(dlg.pChannelsEdit->text().isEmpty());
    // 600 is beyond the 512 channels of a DMX universe and x is no number. Both are dropped,
    // leaving channel 1, stored as 0.
    TypeChannels(dlg, "1+600+x");
    // Switching back shows what was typed, in the canonical notation.
    dlg.pUniverseCombo->setCurrentIndex(0);
    EXPECT_EQ(dlg.pChannelsEdit->text(), "4-5+8-10");

    std::unique_ptr<CCustomChannel> channel = Accept(dlg);
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->kind, CC_DMX);
    // The two lists belong together by index, and universes without channels are not listed: {0,
    // 2} goes with the two address lists below.
    EXPECT_EQ(channel->universes, QList<int>({0, 2}));
    EXPECT_EQ(channel->addresses, QList<QList<int>>({{3, 4, 7, 8, 9}, {0}}));
    EXPECT_TRUE(channel->scenes.isEmpty());

    CAddChannelDlg again(channel.get(), nullptr);
    EXPECT_EQ(again.pUniverseCombo->currentIndex(), 0);
    EXPECT_EQ(again.pChannelsEdit->text(), "4-5+8-10");
    again.pUniverseCombo->setCurrentIndex(2);
    EXPECT_EQ(again.pChannelsEdit->text(), "1");
}

// The channel lists universe 3 before 1, and the dialog opens on the first entry, not on the
// lowest number.
TEST_F(AddChannelDlgTest, ClearedUniverseIsRemovedWhenLeftAndTheFirstUniverseOpens)
{
    CCustomChannel channel(CC_MASTER);
    channel.universes = {3, 1};
    channel.addresses = {{9}, {0, 1}};
    CAddChannelDlg dlg(&channel, nullptr);
    EXPECT_EQ(dlg.pUniverseCombo->currentIndex(), 3);
    EXPECT_EQ(dlg.pChannelsEdit->text(), "10");

    dlg.pChannelsEdit->clear();
    // Leaving universe 3 with an empty field removes its entry from the dialog's copy.
    dlg.pUniverseCombo->setCurrentIndex(1);
    EXPECT_EQ(dlg.universes, QList<int>({1}));
    EXPECT_EQ(dlg.pChannelsEdit->text(), "1-2");
    // Only OK writes the channel.
    EXPECT_EQ(channel.universes, QList<int>({3, 1}));

    // The text of the universe shown at OK counts too.
    TypeChannels(dlg, "");
    // Universe 1 was emptied but not left, so OK itself has to read the field. With no universe
    // remaining, both lists end up empty.
    Press(dlg.pOkButton);
    EXPECT_TRUE(channel.universes.isEmpty());
    EXPECT_TRUE(channel.addresses.isEmpty());
    EXPECT_EQ(channel.kind, CC_MASTER);
}

// ---- Kind and range ----

TEST_F(AddChannelDlgTest, NoOverDimmingHalvesTheRangeOfSpeedAndDimmer)
{
    CAddChannelDlg dlg(nullptr, nullptr);
    // The dialog is never shown here, so isVisible() would be false for all its controls.
    // isHidden() tells which ones were hidden on purpose.
    EXPECT_TRUE(dlg.pNoOverDimming->isHidden());
    EXPECT_EQ(dlg.pMaxSpin->maximum(), 255);
    EXPECT_EQ(dlg.pMaxSpin->value(), 255);

    // Speed is a percentage and not a level: the range drops from 255 to 100, and the scenes take
    // the place of the channels.
    Click(dlg.pRadioSpeed);
    EXPECT_FALSE(dlg.pNoOverDimming->isHidden());
    EXPECT_TRUE(dlg.pChannelsGroup->isHidden());
    EXPECT_FALSE(dlg.pScenesGroup->isHidden());
    EXPECT_EQ(dlg.pMaxSpin->value(), 100);

    dlg.pNoOverDimming->setChecked(true);
    for (QSpinBox* spin : {dlg.pMinSpin, dlg.pMaxSpin}) {
        EXPECT_EQ(spin->minimum(), 0);
        EXPECT_EQ(spin->maximum(), 50);
    }
    // The maximum of 100 comes down to 50 and is locked there, while the minimum stays editable
    // within 0 to 50.
    EXPECT_EQ(dlg.pMinSpin->value(), 0);
    EXPECT_EQ(dlg.pMaxSpin->value(), 50);
    EXPECT_FALSE(dlg.pMaxSpin->isEnabled());
    // The trigger's slider follows as soon as the box is ticked, without waiting for OK.
    EXPECT_EQ(dlg.trigger.nSliderMax, 50);
    EXPECT_EQ(dlg.trigger.nSliderValue, 50);

    dlg.pNoOverDimming->setChecked(false);
    EXPECT_EQ(dlg.pMinSpin->maximum(), 100);
    EXPECT_EQ(dlg.pMaxSpin->maximum(), 100);
    EXPECT_EQ(dlg.pMaxSpin->value(), 100);
    EXPECT_TRUE(dlg.pMaxSpin->isEnabled());

    // Back to direct levels: the ticked box no longer counts and hides.
    dlg.pNoOverDimming->setChecked(true);
    // The box keeps its tick while hidden, so the kind has to be considered too, both for the
    // range here and for the value stored by OK.
    Click(dlg.pRadioDmx);
    EXPECT_TRUE(dlg.pNoOverDimming->isHidden());
    EXPECT_EQ(dlg.pMaxSpin->maximum(), 255);
    EXPECT_TRUE(dlg.pMaxSpin->isEnabled());
    EXPECT_FALSE(dlg.pChannelsGroup->isHidden());
    EXPECT_TRUE(dlg.pScenesGroup->isHidden());
    std::unique_ptr<CCustomChannel> channel = Accept(dlg);
    EXPECT_FALSE(channel->noOverDimming);
}

// A new kind brings its own icon, but only when the user picks it. Loading a channel also selects
// its kind, and that must not overwrite the stored icon or range.
TEST_F(AddChannelDlgTest, KindReplacesACustomIconButReopeningKeepsIt)
{
    CCustomChannel channel(CC_SPEED);
    channel.icon = QStringLiteral("Media/Mine.png");
    channel.noOverDimming = true;
    channel.minimum = 10;
    channel.maximum = 40;
    {
        // The inner block destroys this dialog before the second one opens on the same channel.
        CAddChannelDlg dlg(&channel, nullptr);
        EXPECT_TRUE(dlg.pRadioSpeed->isChecked());
        EXPECT_TRUE(dlg.pNoOverDimming->isChecked());
        EXPECT_EQ(dlg.strIcon, "Media/Mine.png");
        EXPECT_EQ(dlg.pMinSpin->value(), 10);
        EXPECT_EQ(dlg.pMaxSpin->value(), 40);
        Press(dlg.pOkButton);
        EXPECT_EQ(channel.icon, "Media/Mine.png");
        EXPECT_TRUE(channel.noOverDimming);
        EXPECT_EQ(channel.minimum, 10);
        EXPECT_EQ(channel.maximum, 40);
    }
    CAddChannelDlg dlg(&channel, nullptr);
    // The channel was speed, so this is a real change of kind and the custom icon gives way.
    Click(dlg.pRadioDimmer);
    EXPECT_EQ(dlg.strIcon, DIMMER_ICON);
    Press(dlg.pOkButton);
    EXPECT_EQ(channel.kind, CC_DIMMER);
    EXPECT_EQ(channel.icon, DIMMER_ICON);
}

// The spin boxes accept 70 and 20 as typed, and OK puts them in order as 20 to 70. The fader's 90
// is then above the range and is lowered to 70.
TEST_F(AddChannelDlgTest, MinimumAboveMaximumIsStoredSwappedAndTheFaderKeptInside)
{
    CCustomChannel channel(CC_MASTER);
    channel.value = 90;
    CAddChannelDlg dlg(&channel, nullptr);
    dlg.pMinSpin->setValue(70);
    dlg.pMaxSpin->setValue(20);
    Press(dlg.pOkButton);
    EXPECT_EQ(channel.minimum, 20);
    EXPECT_EQ(channel.maximum, 70);
    EXPECT_EQ(channel.value, 70);
}

// ---- Scenes ----

TEST_F(AddChannelDlgTest, SceneTablesListEveryPageAndMarksSelectTheirScene)
{
    CAddChannelDlg dlg(nullptr, nullptr);
    // The scene tables belong to the speed and dimmer kinds; a new channel starts with direct
    // levels.
    Click(dlg.pRadioDimmer);
    ASSERT_EQ(dlg.pSceneTabs->count(), test.show.pages.size());
    EXPECT_EQ(dlg.pSceneTabs->tabText(page), "P1");
    QTableWidget* table = Table(dlg);
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(2, 1)->text(), "P1.3");
    EXPECT_EQ(table->item(2, 4)->text(), "50");
    EXPECT_EQ(dlg.sceneTables.at(page + 1)->rowCount(), 2);

    // The start mark of an unselected scene selects it with start set.
    QTest::mouseClick(Mark(table, 1, 2), Qt::LeftButton);
    EXPECT_TRUE(RowCheck(table, 1)->isChecked());
    // The dialog keeps five lists in step, one position per selected scene: scene, page, start,
    // stop and threshold. The 50 is taken from the row's threshold cell.
    ASSERT_EQ(dlg.scenes, QList<CScene*>({Scene(1)}));
    EXPECT_EQ(dlg.scenePages, QList<CPage*>({test.show.pages.at(page)}));
    EXPECT_EQ(dlg.startFlags, QList<bool>({true}));
    EXPECT_EQ(dlg.stopFlags, QList<bool>({false}));
    EXPECT_EQ(dlg.thresholds, QList<int>({50}));

    // A selected scene's marks and threshold change in place.
    QTest::mouseClick(Mark(table, 1, 3), Qt::LeftButton);
    // The second click on the start mark takes it off again. The scene stays selected even so, now
    // with only its stop mark.
    QTest::mouseClick(Mark(table, 1, 2), Qt::LeftButton);
    table->setCurrentCell(1, 4);
    // Opens the cell's editor, a spin box that exists only while the cell is being edited and is
    // therefore looked up in the table's viewport.
    table->editItem(table->item(1, 4));
    auto* editor = table->viewport()->findChild<QSpinBox*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->value(), 50);
    // The threshold list follows the spin box at once, before the editor is closed.
    editor->setValue(75);
    EXPECT_EQ(dlg.startFlags, QList<bool>({false}));
    EXPECT_EQ(dlg.stopFlags, QList<bool>({true}));
    EXPECT_EQ(dlg.thresholds, QList<int>({75}));

    // A row ticked afterwards takes its cell's threshold; unticking drops the scene.
    table->item(0, 4)->setText("30");
    RowCheck(table, 0)->setChecked(true);
    RowCheck(table, 1)->setChecked(false);
    EXPECT_EQ(dlg.scenes, QList<CScene*>({Scene(0)}));
    EXPECT_EQ(dlg.thresholds, QList<int>({30}));

    std::unique_ptr<CCustomChannel> channel = Accept(dlg);
    EXPECT_EQ(channel->kind, CC_DIMMER);
    EXPECT_EQ(channel->scenes, QList<CScene*>({Scene(0)}));
    EXPECT_EQ(channel->levels, QList<int>({30}));
    EXPECT_TRUE(channel->universes.isEmpty());
}

TEST_F(AddChannelDlgTest, ReopenedScenesShowTheirMarksAndThreshold)
{
    CCustomChannel channel(CC_SPEED);
    // A speed channel has no use for these channels. They are here so that the check after OK can
    // show them being dropped.
    channel.universes = {0};
    channel.addresses = {{1}};
    channel.pages = {test.show.pages.at(page)};
    channel.scenes = {Scene(2)};
    channel.startFlags = {false};
    channel.stopFlags = {true};
    channel.levels = {12};
    CAddChannelDlg dlg(&channel, nullptr);
    QTableWidget* table = Table(dlg);
    EXPECT_TRUE(RowCheck(table, 2)->isChecked());
    EXPECT_FALSE(RowCheck(table, 0)->isChecked());
    EXPECT_FALSE(Mark(table, 2, 2)->IsChecked());
    EXPECT_TRUE(Mark(table, 2, 3)->IsChecked());
    EXPECT_EQ(table->item(2, 4)->text(), "12");

    // A scene kind keeps no channels.
    Press(dlg.pOkButton);
    EXPECT_TRUE(channel.universes.isEmpty());
    EXPECT_TRUE(channel.addresses.isEmpty());
    EXPECT_EQ(channel.scenes, QList<CScene*>({Scene(2)}));
}

// ---- Leaving ----

TEST_F(AddChannelDlgTest, CancelAndEscapeChangeNothingAndCreateNothing)
{
    CCustomChannel channel(CC_DMX);
    channel.name = QStringLiteral("Fog");
    channel.universes = {0};
    channel.addresses = {{4}};
    // The first round leaves by the Cancel button and the second by Escape, each with a new dialog
    // on the same channel.
    for (int way = 0; way < 2; ++way) {
        CAddChannelDlg dlg(&channel, nullptr);
        dlg.pNameEdit->setText("Haze");
        TypeChannels(dlg, "1-3");
        Click(dlg.pRadioSpeed);
        if (way == 0) {
            Press(dlg.pCancelButton);
        } else {
            QTest::keyClick(&dlg, Qt::Key_Escape);
        }
        EXPECT_EQ(dlg.result(), QDialog::Rejected) << way;
        EXPECT_EQ(channel.name, "Fog");
        EXPECT_EQ(channel.kind, CC_DMX);
        EXPECT_EQ(channel.addresses, QList<QList<int>>({{4}}));
    }
    CAddChannelDlg fresh(nullptr, nullptr);
    QTest::keyClick(&fresh, Qt::Key_Escape);
    // Without OK no channel was created, so there is nothing for the caller to delete.
    EXPECT_EQ(fresh.pChannel, nullptr);
}

// Both keys are sent to the name field, where a user would press them.
TEST_F(AddChannelDlgTest, ReturnAcceptsButTheKeypadEnterDoesNothing)
{
    CAddChannelDlg dlg(nullptr, nullptr);
    QTest::keyClick(dlg.pNameEdit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dlg.pChannel, nullptr);
    // The field starts with "New" and the cursor at its end, so the typed text makes "New one".
    QTest::keyClicks(dlg.pNameEdit, " one");
    QTest::keyClick(dlg.pNameEdit, Qt::Key_Return);
    // Return has already accepted the dialog, so the channel is taken over directly; Accept()
    // would press OK a second time.
    std::unique_ptr<CCustomChannel> channel(dlg.pChannel);
    ASSERT_TRUE(channel);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(channel->name, "New one");
    EXPECT_EQ(channel->trigger.nSliderMax, 255);
}

// ---- Icon, colour, binding and help ----

TEST_F(AddChannelDlgTest, BrowseStartsInTheRememberedFolderAndTakesTheChosenPicture)
{
    QStringList asked;
    QString answer = QStringLiteral("/shows/pics/Fog.png");
    // `dir` is passed by reference: the dialog hands in the folder to start from and remembers
    // what the hook leaves in it. An empty answer stands for a cancelled choice and leaves the
    // folder alone.
    CAddChannelDlg::SetOpenFileHook([&](QWidget*, const QString& title, QString& dir, const QString& filter) {
        asked << title + "|" + dir + "|" + filter;
        if (!answer.isEmpty())
            dir = QStringLiteral("/shows/pics");
        return answer;
    });
    CAddChannelDlg dlg(nullptr, nullptr);
    Press(dlg.pBrowseButton);
    EXPECT_EQ(dlg.strIcon, "/shows/pics/Fog.png");
    // The hook holds `answer` by reference, so the next browse is cancelled and the icon has to
    // stay as it was.
    answer.clear();
    Press(dlg.pBrowseButton);
    EXPECT_EQ(dlg.strIcon, "/shows/pics/Fog.png");
    EXPECT_EQ(asked, QStringList({"Images|Media|Images (*.jpg *.bmp *.png)",
                                  "Images|/shows/pics|Images (*.jpg *.bmp *.png)"}));
    std::unique_ptr<CCustomChannel> channel = Accept(dlg);
    EXPECT_EQ(channel->icon, "/shows/pics/Fog.png");
}

// The trigger goes through the main window's host, while the colour and help boxes go through the
// box hook, which answers them in place of a user.
TEST_F(AddChannelDlgTest, TriggerColourAndHelpGoThroughTheirEditors)
{
    CEditingHost host;
    QStringList boxes;
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
        boxes << info.title + "|" + info.text;
        // The cast gives null for the help box, which is then simply accepted.
        if (auto* colors = qobject_cast<QColorDialog*>(box))
            colors->setCurrentColor(QColor(10, 20, 30));
        box->accept();
    });
    CAddChannelDlg dlg(nullptr, nullptr);
    EXPECT_EQ(dlg.pTriggersButton->text(), "[...]");
    // A refused edit has to leave the button's caption as it was.
    host.accept = false;
    Press(dlg.pTriggersButton);
    EXPECT_EQ(dlg.pTriggersButton->text(), "[...]");
    host.accept = true;
    Press(dlg.pTriggersButton);
    EXPECT_EQ(host.asked, 2);
    EXPECT_EQ(dlg.pTriggersButton->text(), dlg.trigger.GetStrTrigger());
    EXPECT_NE(dlg.pTriggersButton->text(), "[...]");

    QTest::mouseClick(dlg.pColorLabel, Qt::LeftButton);
    EXPECT_EQ(dlg.pColorLabel->m_clr, QColor(10, 20, 30));
    const QColor skinDefault = pSkinManager->m_listColors.value(24);
    // Restores the skin's colour without asking, so no box is recorded for it.
    Press(dlg.pDefaultColorButton);
    EXPECT_EQ(dlg.pColorLabel->m_clr, skinDefault);

    Press(dlg.pHelpButton);
    // The colour box came first and the help box second; the trigger editor is not among them.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.at(1), GetOBWord(22) + "|" + GetOBWord(511) + " :\n- " + GetOBWord(512) + ".\n- "
                               + GetOBWord(513) + ".\n");

    std::unique_ptr<CCustomChannel> channel = Accept(dlg);
    EXPECT_EQ(channel->trigger.strShortCut, "F7");
    EXPECT_EQ(channel->color, skinDefault);
}
