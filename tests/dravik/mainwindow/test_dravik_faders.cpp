// The faders window as tool 1 of the main window, and the DMX levels monitor it opens.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTest>

#include "frame/ChannelTrigger.h"
#include "mainwindow/Dravik.h"
#include "presets/DmxChannelsWnd.h"
#include "presets/DmxSliderCtrl.h"
#include "presets/DravikCursorsWnd.h"
#include "show/Group.h"
#include "support/ShowKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/DMXLevelsDlg.h"
#include "widgets/DMXLevelsWnd.h"

namespace {

class DravikFadersTest : public DravikWindowTest
{
};

} // namespace

TEST_F(DravikFadersTest, FadersAreToolOne)
{
    Dravik& w = StartedDriven();
    ASSERT_TRUE(w.pDmxChannelsWnd);
    EXPECT_EQ(w.ToolWindow(1), w.pDmxChannelsWnd);
    CDmxChannelsWnd* page = w.pDmxChannelsWnd->Page();
    // The window's page and the one in the show's links must be the same object, or what the show
    // reports would reach another page than the one on screen.
    EXPECT_EQ(page, w.show.links.dmxChannelsWnd);
    AddTestFixture(w.show, AddTestProfile(w.show, 3), 0, 0);
    w.show.UpdateFixtureChannels();
    w.OnTabChanged(1);
    EXPECT_EQ(1, w.iCurToolWnd);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(QStringLiteral("Dimmer"), page->FaderAt(2)->m_pLabel->text());
    w.resize(1400, 900);
    // Dravik has a member called `show`, which hides the function of that name, so the call has to
    // name QWidget.
    w.QWidget::show();
    QCoreApplication::processEvents();
    CPlaceholderScan scan;
    scan.Widget(&w, QStringLiteral("dravik-faders"));
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();

    // The levels reach the shown faders with the main window's refresh.
    w.show.UpdateCursorChannelLevel(0, 5, 66);
    // The fader is set to 0 first, so the 66 read afterwards must have come with the refresh.
    page->FaderAt(5)->SetValue(0, true);
    w.UpdateDmxLevels();
    EXPECT_EQ(66, page->FaderAt(5)->GetValue());
}

TEST_F(DravikFadersTest, ResetTriggersRebuildsAHiddenPage)
{
    Dravik& w = StartedDriven();
    w.OnTabChanged(0);
    CDmxChannelsWnd* page = w.pDmxChannelsWnd->Page();
    ASSERT_FALSE(page->isVisible());
    // UpdateShow hands the new trigger to fader 3, which keeps a pointer to it. ResetTriggers must
    // clear that pointer even while another tab is in front and the page is hidden.
    w.show.AddChannelTrigger(3, 0)->trigger.midiTrigger.eType = MIDI_CMD_NOTE;
    page->UpdateShow();
    ASSERT_TRUE(page->GetFader(3)->GetTrigger());
    w.ResetTriggers();
    EXPECT_EQ(nullptr, page->GetFader(3)->GetTrigger());
    // A refresh reads no freed record.
    w.show.UpdateCursorChannelLevel(0, 3, 40);
    page->UpdateDmxLevels();
    EXPECT_EQ(40, page->GetFader(3)->GetValue());
}

TEST_F(DravikFadersTest, CtrlDOpensTheMonitor)
{
    Dravik& w = StartedDriven();
    ASSERT_FALSE(w.pDmxLevelsDlg);
    w.QWidget::show();
    QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
    auto* dlg = dynamic_cast<CDMXLevelsDlg*>(w.pDmxLevelsDlg);
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(w.bDmxLevelsWnd);
    EXPECT_TRUE(w.actDmxLevels->isChecked());

    // The tick refreshes it from the composed output.
    w.show.UpdateCursorChannelLevel(0, 2, 90);
    w.OnTimer();
    EXPECT_EQ(90, dlg->Grid()->Levels()[2]);

    // A merged universe reaches it; another universe's report takes it back.
    w.OnUniverseMerged(0);
    // The report counts only while a DMX thread exists; without one the grid stays at -1, its
    // value for no merged universe.
    EXPECT_EQ(w.pDmxThread ? 0 : -1, dlg->Grid()->GetMergedUniverse());
    w.OnUniverseMerged(1);
    EXPECT_EQ(-1, dlg->Grid()->GetMergedUniverse());

    // Closing the monitor by its own key must also clear the window's flag and untick the action,
    // or the next trigger of the action would work from the wrong state.
    QTest::keyClick(dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(w.bDmxLevelsWnd);
    EXPECT_FALSE(w.actDmxLevels->isChecked());

    // The action shows the same monitor again.
    w.actDmxLevels->trigger();
    // The same pointer shows that Escape only hid the dialog. The action then works as a switch: a
    // second trigger hides it again.
    EXPECT_EQ(dlg, w.pDmxLevelsDlg);
    EXPECT_TRUE(dlg->isVisible());
    w.actDmxLevels->trigger();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(w.actDmxLevels->isChecked());
}
