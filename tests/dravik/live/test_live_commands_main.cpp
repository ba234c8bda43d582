// The live commands window in a started main window: the "Commands" tool, the release
// buttons running the main window's release commands with its actions following, the
// phone's command message, and the arrangement a project keeps when saved at once.

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "customchannels/AddChannelDlg.h"
#include "live/AddChannelWnd.h"
#include "live/BPMWnd.h"
#include "live/CustomChannelWnd.h"
#include "live/LiveButtonsWnd.h"
#include "live/LiveCommandsWnd.h"
#include "live/ReleaseButtonsWnd.h"
#include "live/SpeedWnd.h"
#include "mainwindow/ToolsWnd.h"
#include "show/Page.h"
#include "support/ShowKit.h"
#include "support/windows/DravikKit.h"
#include "show/CustomChannel.h"
#include "support/windows/LiveCommandsKit.h"
#include "widgets/BeatFrequencyCtrl.h"
#include "widgets/HSlider.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBScrollArea.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/VWideSlider.h"

namespace {

// Runs the live commands window inside a started main window and checks that the two stay in step.
// Changes made in the window set the show and enable the main window's release actions; releasing
// resets the show and the controls together. Keys, the beat display, the add tile and saving are
// driven from the main window's side as well. The base SetUp has to run before the window is
// fetched, and w points to a window that this class does not own.
class LiveCommandsMainTest : public DravikWindowTest
{
protected:
    void SetUp() override
    {
        DravikWindowTest::SetUp();
        w = &StartedDriven();
    }
    Dravik* w = nullptr;
};

TEST_F(LiveCommandsMainTest, IsTheCommandsTool)
{
    EXPECT_EQ(w->ToolWindow(2), w->pLiveCommandsWnd);
    EXPECT_EQ(w->show.links.liveCommandsWnd, w->pLiveCommandsWnd);
    // Tool windows share one scroll area, so showing tool 2 makes the live commands its widget.
    w->ShowToolWnd(2, true, true);
    EXPECT_EQ(w->pToolsWnd->pScrollArea->widget(), w->pLiveCommandsWnd);
    EXPECT_TRUE(w->pLiveCommandsWnd->isVisible());
}

TEST_F(LiveCommandsMainTest, ReleaseButtonsRunTheMainWindowsCommands)
{
    CLiveCommandsWnd* live = w->pLiveCommandsWnd;
    live->SetSpeed(80);
    live->SetBlackOut(true);
    // The release actions are enabled while something differs from its released state; the speed
    // of 80 and the blackout both count.
    EXPECT_TRUE(w->actReleaseCommands->isEnabled());
    EXPECT_TRUE(w->actReleaseAll->isEnabled());

    QTest::mouseClick(live->GetReleaseButtonsWnd()->GetButton(CReleaseButtonsWnd::COMMANDS), Qt::LeftButton);
    // Releasing brings the speed back to 50, its resting value, and not to 0.
    EXPECT_EQ(w->show.speed, 50);
    EXPECT_FALSE(w->show.blackout);
    // Through the window: its controls went back with the show.
    EXPECT_EQ(live->GetSpeedWnd()->GetSlider()->GetValue(), 50);
    EXPECT_FALSE(w->actReleaseCommands->isEnabled());
    EXPECT_FALSE(w->actReleaseAll->isEnabled());

    live->SetPause(true);
    QTest::mouseClick(live->GetReleaseButtonsWnd()->GetButton(CReleaseButtonsWnd::ALL), Qt::LeftButton);
    EXPECT_FALSE(w->show.pause);
    EXPECT_FALSE(w->actReleaseAll->isEnabled());
}

TEST_F(LiveCommandsMainTest, AKeyOnTheMainWindowReachesTheBindings)
{
    w->iniFile.m_trigCmdBlackout.nKey = Qt::Key_F7;
    w->iniFile.m_trigCmdBlackout.strShortCut = QStringLiteral("F7");
    // A click is a press and a release. This binding has no auto-release, so blackout outlasts the
    // click and a second one is needed to end it.
    QTest::keyClick(w, Qt::Key_F7);
    EXPECT_TRUE(w->show.blackout);
    QPushButton* blackout = w->pLiveCommandsWnd->GetLiveButtonsWnd()->GetButton(CLiveButtonsWnd::BLACKOUT);
    EXPECT_TRUE(Shows48(blackout, CLiveButtonsWnd::PIC_BLACKOUT_ON));
    QTest::keyClick(w, Qt::Key_F7);
    EXPECT_FALSE(w->show.blackout);
    EXPECT_TRUE(Shows48(blackout, CLiveButtonsWnd::PIC_BLACKOUT));
}

TEST_F(LiveCommandsMainTest, TheBPMWindowTakesTheBeatControlsWhileItIsOpen)
{
    w->iniFile.m_bBpmOn = true;
    w->iniFile.m_iBpmSource = CBPMWnd::SOURCE_MANUAL;
    w->iniFile.m_iManualBpm = 100;
    // The settings were written directly, so the main window has to take them up before its beat
    // actions show.
    w->UpdateBPM();
    ASSERT_TRUE(w->beatControls.actWindow->isVisible());
    w->beatControls.actWindow->trigger();
    // The main window knows its beat display through an interface; the cast reaches the BPM
    // window's own controls.
    auto* bpm = dynamic_cast<CBPMWnd*>(w->beatControls.display);
    ASSERT_NE(bpm, nullptr);
    EXPECT_TRUE(bpm->isVisible());
    EXPECT_TRUE(w->iniFile.m_bBpmWndShown);
    for (QAction* action : {w->beatControls.actSoundLevel, w->beatControls.actBeatViewer, w->beatControls.actBeatFrequency, w->beatControls.actWindow})
        EXPECT_FALSE(action->isVisible());
    EXPECT_EQ(bpm->FrequencyBox()->value(), 100);
    EXPECT_EQ(bpm->FrequencySlider()->m_nValue, 100);

    // Typed into its box: the main window's period follows, and the slider.
    bpm->FrequencyBox()->setValue(120);
    // The period is in milliseconds: 60000 / 120 beats a minute = 500.
    EXPECT_EQ(w->iniFile.m_iBeatPeriod, 500);
    EXPECT_EQ(bpm->FrequencySlider()->m_nValue, 120);

    bpm->setGeometry(QRect(40, 50, 360, 220));
    // Read back from the window and not taken from the rectangle above, so the later comparisons
    // use what the window really has.
    const QRect kept = bpm->geometry();
    QPointer<CBPMWnd> guard(bpm);
    bpm->close();
    // Closing only schedules the deletion. Sending the deferred deletes now destroys the window,
    // which is what clears the guard.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(guard, nullptr);
    EXPECT_EQ(w->beatControls.display, nullptr);
    EXPECT_FALSE(w->iniFile.m_bBpmWndShown);
    EXPECT_EQ(w->iniFile.m_rcBpmWnd, kept);
    EXPECT_TRUE(w->beatControls.actWindow->isVisible());
    EXPECT_TRUE(w->beatControls.actBeatFrequency->isVisible());

    // Opened again where it was.
    w->OnBPMWnd();
    ASSERT_NE(w->beatControls.display, nullptr);
    EXPECT_EQ(w->beatControls.display->Geometry(), kept);
}

TEST_F(LiveCommandsMainTest, AProjectSavedAtOnceKeepsItsArrangement)
{
    // One part for each built-in panel, giving its place in the row, with a negative number for a
    // minimised one. Here speed comes first, then colour, dimmer and release, and the live buttons
    // are in the strip.
    w->show.liveCommandsLayout = QStringLiteral("1|0|2|-1|3");
    w->pLiveCommandsWnd->UpdateShow();
    const QString file = Path("kept.xk3");
    QString message;
    ASSERT_TRUE(w->show.Save(file, message)) << message.toStdString();
    // Opened into a separate show, so the order can only have come from the file.
    CTestShow other;
    ASSERT_TRUE(other.show.Open(file, message)) << message.toStdString();
    EXPECT_EQ(other.show.liveCommandsLayout, "1|0|2|-1|3");
}

TEST_F(LiveCommandsMainTest, TheAddTileMakesAChannelThatTheProjectKeeps)
{
    w->ShowToolWnd(2, true, true);
    CLiveCommandsWnd* live = w->pLiveCommandsWnd;
    QStringList titles;
    // Answers the dialog in the user's place. The count of titles checked below shows that one
    // press opened exactly one dialog.
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
        titles << info.title;
        auto* dlg = qobject_cast<CAddChannelDlg*>(box);
        ASSERT_NE(dlg, nullptr);
        dlg->pNameEdit->setText(QStringLiteral("Smoke"));
        QTest::keyClicks(dlg->pChannelsEdit, QStringLiteral("2-3"));
        QTest::mouseClick(dlg->pOkButton, Qt::LeftButton);
    });
    QTest::mousePress(live->AddTile(), Qt::LeftButton, {}, QPoint(20, 20));
    // The hook refers to the local titles, so it must not outlive this test.
    SetOBBoxHook(nullptr);
    ASSERT_EQ(titles.size(), 1);
    ASSERT_EQ(w->show.customChannels.size(), 1);
    EXPECT_EQ(w->show.customChannels.at(0)->name, "Smoke");
    // The dialog counts channels from 1 and the show counts addresses from 0, so 2-3 becomes 1 and
    // 2.
    EXPECT_EQ(w->show.customChannels.at(0)->addresses, QList<QList<int>>({{1, 2}}));
    ASSERT_EQ(live->CustomPanels().size(), 1);
    CCustomChannelWnd* panel = live->CustomPanels().at(0);
    // The five built-in panels take places 0 to 4, so the first custom channel lands at 5.
    EXPECT_EQ(live->PanelRow()->indexOf(panel), 5);
    EXPECT_TRUE(w->show.mainWndFlags.modified);

    // A fader edit of one of its addresses: the main window's refresh shows it.
    w->show.UpdateCursorChannelLevel(0, 1, 90);
    w->UpdateActivChannels();
    EXPECT_EQ(panel->GetModeCtrl()->m_nMode, CPresetModeCtrl::MODE_ON_OFF);
    // Edited while another tool shows: the panel catches up when it shows again.
    w->ShowToolWnd(0, true, true);
    w->show.UpdateCursorChannelLevel(0, 2, 90);
    w->UpdateActivChannels();
    w->ShowToolWnd(2, true, true);
    EXPECT_EQ(panel->GetModeCtrl()->m_nMode, CPresetModeCtrl::MODE_LIVE);

    // A press beside the tile's picture adds nothing.
    QTest::mousePress(live->AddTile(), Qt::LeftButton, {}, QPoint(70, 20));
    EXPECT_EQ(w->show.customChannels.size(), 1);

    const QString file = Path("channel.xk3");
    ASSERT_TRUE(w->SaveFile(file, false));
    ASSERT_TRUE(w->LoadFile(file));
    // Loading replaces the channels and does not add to them, so there is still one panel. It is
    // fetched anew, since the earlier pointer belongs to the project before the load.
    ASSERT_EQ(live->CustomPanels().size(), 1);
    EXPECT_EQ(live->CustomPanels().at(0)->GetTitle(), "Smoke");
    EXPECT_EQ(live->PanelRow()->indexOf(live->CustomPanels().at(0)), 5);
}

} // namespace
