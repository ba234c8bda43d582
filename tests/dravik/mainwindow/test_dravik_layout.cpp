// The main window's layout: the two arrangements and their split bar, the live board and
// the tool windows that dock and float.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTest>

#include "frame/OBOem.h"
#include "frame/OBPassword.h"
#include "widgets/OBSplitBar.h"
#include "mainwindow/ToolWnd.h"
#include "mainwindow/ToolsWnd.h"
#include "live/FadingWnd.h"
#include "fixtureplan/FixturesWnd.h"
#include "live/LiveCommandsWnd.h"
#include "pages/PagesWnd.h"
#include "presets/PresetsWnd.h"
#include "timeline/TimeLineWnd.h"
#include "support/windows/DravikKit.h"
#include "widgets/OBScrollArea.h"
#include "widgets/VTabsWnd.h"

namespace {

class DravikLayoutTest : public DravikWindowTest
{
protected:
    void TearDown() override
    {
        DravikWindowTest::TearDown();
        _OEM_SKIN_ = m_skin;
    }
    Dravik& Start(const QStringList& settings = {})
    {
        return StartedDriven(settings);
    }
    static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static QWidget* Docked(Dravik& w) { return w.pToolsWnd->pScrollArea->widget(); }
    // The password "Secret" as a cheap hash, with lock classes `locked` on.
    static QString Locks(std::initializer_list<int> locked)
    {
        QStringList flags;
        for (int i = 1; i <= 12; ++i)
            flags << (std::find(locked.begin(), locked.end(), i) != locked.end() ? "1" : "0");
        return "LockOptions=" + OBHashPassword("Secret", 100) + "|" + flags.join('|');
    }

private:
    int m_skin = _OEM_SKIN_;
};

} // namespace

TEST_F(DravikLayoutTest, FirstStartIsTheVerticalArrangementInHalves)
{
    for (int skin : {1, 2}) {
        SCOPED_TRACE(skin);
        _OEM_SKIN_ = skin;
        Dravik& w = Start();
        ASSERT_TRUE(w.pVertSplitter && w.pTopSplitter && w.pBottomSplitter);
        EXPECT_EQ(w.pHorzSplitter, nullptr);
        EXPECT_EQ(w.centralWidget(), w.pVertSplitter);
        EXPECT_TRUE(w.iniFile.m_bVertSplit);
        EXPECT_TRUE(w.pSplitBar->bVertical);
        const QRect area = Area();
        EXPECT_EQ(w.iniFile.m_aHorzSplitSizes, QList<int>({area.width() / 2, area.width() / 2}));
        EXPECT_EQ(w.iniFile.m_aVertSplitSizes, QList<int>({area.height() / 2, area.height() / 2}));
        // The bar, 9 pixels wide, left of the tools host.
        EXPECT_EQ(w.pBottomSplitter->widget(0), w.pSplitBar);
        EXPECT_EQ(w.pBottomSplitter->widget(1), w.pToolsWnd);
        EXPECT_EQ(w.pBottomSplitter->sizes().value(0), 9);
        EXPECT_EQ(w.pBottomSplitter->handleWidth(), 0);
        // The large skin puts the fixture plan on the left.
        EXPECT_EQ(w.pTopSplitter->widget(0), skin == 2 ? static_cast<QWidget*>(w.pFixturesWnd) : w.pPagesWnd);
        // Tool 0 docked and shown, its tab current.
        EXPECT_EQ(w.iCurToolWnd, 0);
        EXPECT_EQ(Docked(w), w.pPresetsWnd);
        EXPECT_EQ(w.pToolsWnd->pTabsWnd->m_listTexts.size(), 5);
        window.reset();
    }
}

TEST_F(DravikLayoutTest, SplitBarSwitchesTheArrangement)
{
    Dravik& w = Start();
    w.resize(1200, 800);
    w.showNormal();
    QCoreApplication::processEvents();
    COBSplitBar* bar = w.pSplitBar;
    ASSERT_TRUE(bar->rcHandle.isValid());
    // Away from the grip along the bar: nothing.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(4, bar->rcHandle.top() - 12));
    EXPECT_TRUE(w.iniFile.m_bVertSplit);
    // Just inside the widened zone.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(4, bar->rcHandle.top() - 9));
    EXPECT_FALSE(w.iniFile.m_bVertSplit);
    ASSERT_TRUE(w.pHorzSplitter && w.pLeftSplitter && w.pRightSplitter);
    EXPECT_EQ(w.centralWidget(), w.pHorzSplitter);
    EXPECT_FALSE(bar->bVertical);
    EXPECT_EQ(w.pLeftSplitter->widget(1), bar);
    EXPECT_EQ(w.pRightSplitter->widget(1), w.pToolsWnd);
    QCoreApplication::processEvents();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->rcHandle.center().x(), 4));
    EXPECT_TRUE(w.iniFile.m_bVertSplit);
    EXPECT_EQ(w.centralWidget(), w.pVertSplitter);
}

TEST_F(DravikLayoutTest, DraggingTheBarSnapsBackOrSwitches)
{
    Dravik& w = Start();
    w.resize(1200, 800);
    w.showNormal();
    QCoreApplication::processEvents();
    const QList<int> top = w.pTopSplitter->sizes();
    const int total = w.pBottomSplitter->sizes().value(0) + w.pBottomSplitter->sizes().value(1);
    // A little wider: back to 9 pixels.
    w.pBottomSplitter->setSizes({40, total - 40});
    emit w.pBottomSplitter->splitterMoved(40, 1);
    EXPECT_TRUE(w.iniFile.m_bVertSplit);
    EXPECT_EQ(w.pBottomSplitter->sizes().value(0), 9);
    // Past the pane above: the other arrangement.
    const int past = top.value(0) + 20;
    w.pBottomSplitter->setSizes({past, total - past});
    emit w.pBottomSplitter->splitterMoved(past, 1);
    EXPECT_FALSE(w.iniFile.m_bVertSplit);
    EXPECT_EQ(w.centralWidget(), w.pHorzSplitter);
}

TEST_F(DravikLayoutTest, DetachingAndDockingTools)
{
    Dravik& w = Start();
    // Detach four tools: the host docks the next one each time.
    for (int i = 0; i < 4; ++i)
        w.ShowToolWnd(i, true, false);
    EXPECT_EQ(w.iCurToolWnd, 4);
    EXPECT_EQ(Docked(w), w.pTimeLineWnd);
    EXPECT_FALSE(w.pToolsWnd->pAddTimeLineBtn->isHidden());
    ASSERT_TRUE(w.pToolWnds[3]);
    EXPECT_EQ(w.pToolWnds[3]->iTab, 3);
    EXPECT_EQ(w.pToolWnds[3]->windowTitle(), "Fade");
    EXPECT_EQ(w.pToolWnds[3]->pScrollArea->widget(), w.pFadingWnd);

    // The last one leaves the host empty and hidden.
    w.ShowToolWnd(4, true, false);
    EXPECT_TRUE(w.pToolsWnd->isHidden());
    EXPECT_EQ(Docked(w), nullptr);

    // Closing a floating window docks its tool and shows the host again.
    w.pToolWnds[0]->reject();
    EXPECT_FALSE(w.pToolsWnd->isHidden());
    EXPECT_EQ(w.pToolWnds[0], nullptr);
    EXPECT_EQ(Docked(w), w.pPresetsWnd);
    EXPECT_EQ(w.iCurToolWnd, 0);
    EXPECT_EQ(w.pToolsWnd->pTabsWnd->m_iCurTab, 0);
    EXPECT_TRUE(w.pToolsWnd->pAddTimeLineBtn->isHidden());
    w.pToolWnds[4]->accept();
    EXPECT_EQ(Docked(w), w.pTimeLineWnd);
    EXPECT_FALSE(w.pToolsWnd->pAddTimeLineBtn->isHidden());
    Flush();
}

// A tool that is neither docked nor floating when the window closes must close with it: a
// stray window would outlive the show its links point into.
TEST_F(DravikLayoutTest, EveryToolClosesWithTheMainWindow)
{
    Dravik& w = Start();
    QList<QPointer<QWidget>> tools;
    for (int i = 0; i < Dravik::NB_TOOL_WNDS; ++i) {
        w.ShowToolWnd(i, true, true);
        tools << w.ToolWindow(i);
    }
    w.ShowToolWnd(2, true, false);   // one floats
    w.ShowToolWnd(0, true, true);
    for (const QPointer<QWidget>& tool : tools)
        ASSERT_TRUE(tool);
    const int windows = QApplication::topLevelWidgets().size();
    DropWindow();
    Flush();
    for (int i = 0; i < tools.size(); ++i)
        EXPECT_FALSE(tools[i]) << "tool " << i;
    EXPECT_LT(QApplication::topLevelWidgets().size(), windows);
    // Only models the painting caches keep off screen may stay without a parent.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_TRUE(top->parent() || top->testAttribute(Qt::WA_DontShowOnScreen)) << top->metaObject()->className();
}

TEST_F(DravikLayoutTest, TheTimeLineIsTheFifthToolAndItsButtonAddsATab)
{
    Dravik& w = Start();
    ASSERT_TRUE(w.pTimeLineWnd);
    EXPECT_EQ(w.show.links.timeLineWnd, w.pTimeLineWnd);
    EXPECT_EQ(w.inputTargets.timeLine, w.pTimeLineWnd);
    EXPECT_EQ(w.inputTargets.trigger[SInputTargets::TIME_LINE], w.pTimeLineWnd);
    w.ShowToolWnd(4, true, true);
    EXPECT_EQ(Docked(w), w.pTimeLineWnd);
    const int tabs = w.show.timeShow.tabs.size();
    w.pToolsWnd->pAddTimeLineBtn->click();
    EXPECT_EQ(w.show.timeShow.tabs.size(), tabs + 1);
    EXPECT_EQ(w.show.timeShow.curTab, tabs);
    // Leaving it for another tool stores the tab's zoom.
    w.show.timeShow.tabs[tabs].zoom = -1;
    w.ShowToolWnd(0, true, true);
    EXPECT_GE(w.show.timeShow.tabs[tabs].zoom, 0);
    Flush();
}

TEST_F(DravikLayoutTest, LockedToolKeepsThePreviousOne)
{
    Dravik& w = Start({Locks({12})});
    QStringList prompts;
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
        prompts << info.text;
        box->findChild<QLineEdit*>()->setText("wrong");
        box->accept();
    });
    w.ShowToolWnd(2, true, true);
    w.pToolsWnd->pTabsWnd->m_iCurTab = 3;  // as a click on the tab leaves it
    emit w.pToolsWnd->pTabsWnd->tabChanged(3);
    EXPECT_EQ(prompts, QStringList({"Fade / Access locked :"}));
    EXPECT_EQ(w.iCurToolWnd, 2);
    EXPECT_EQ(w.pToolsWnd->pTabsWnd->m_iCurTab, 2);
    EXPECT_EQ(Docked(w), w.pLiveCommandsWnd);
}

TEST_F(DravikLayoutTest, StartUpTools)
{
    {
        // The time line was last, but its access is locked: nothing docked, nothing asked.
        Dravik& w = Start({Locks({9}), "WindowParams=0|4|1|1|1|0|1||"});
        EXPECT_TRUE(boxes.isEmpty());
        EXPECT_EQ(Docked(w), nullptr);
        window.reset();
    }
    {
        Dravik& w = Start({"WindowParams=0|-2|1|1|1|0|1||", "ToolWndsParams=0;0;-1;-1|0;20;800;400|0;0;-1;-1|0;0;-1;-1|0;0;-1;-1"});
        EXPECT_EQ(w.iCurToolWnd, 0);
        for (int i : {0, 2, 3, 4})
            EXPECT_EQ(w.pToolWnds[i], nullptr) << i;
        ASSERT_TRUE(w.pToolWnds[1]);
        EXPECT_EQ(w.pToolWnds[1]->geometry(), QRect(0, 20, 800, 400));
        // The floating geometry goes back to the settings at exit.
        w.close();
        EXPECT_EQ(SettingsValue("ToolWndsParams").section('|', 1, 1), "0;20;800;400");
    }
}

TEST_F(DravikLayoutTest, LiveBoardGivesThePagesTheArea)
{
    Dravik& w = Start();
    const QList<int> sizes1 = w.iniFile.m_aHorzSplitSizes;
    w.actLiveBoard->trigger();
    EXPECT_TRUE(w.iniFile.m_bLiveBoard);
    EXPECT_TRUE(w.actLiveBoard->isChecked());
    EXPECT_EQ(w.pVertSplitter->sizes().value(1), 0);
    EXPECT_EQ(w.pTopSplitter->sizes().value(1), 0);
    // On at exit: the next start shows it again and reads no sizes.
    w.close();
    window.reset();
    EXPECT_EQ(SettingsValue("WindowParams").section('|', 5, 5), "1");
    Dravik& again = Make();
    FinishWizard(true);
    EXPECT_TRUE(again.iniFile.m_bLiveBoard);
    EXPECT_TRUE(again.actLiveBoard->isChecked());
    again.actLiveBoard->trigger();
    EXPECT_FALSE(again.iniFile.m_bLiveBoard);
    EXPECT_EQ(again.iniFile.m_aHorzSplitSizes, sizes1);
}
