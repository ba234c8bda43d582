// The main window's central area: pages, fixture plan and the tools host in one of two
// arrangements, the split bar that switches them, the live board, and the tool windows
// that dock in the host or float on their own.

#include <QAction>
#include <QApplication>
#include <QDesktopWidget>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>

#include <memory>

#include "fixtureplan/FixturesView.h"
#include "fixtureplan/FixturesWnd.h"
#include "frame/OBTranslate.h"
#include "live/LiveCommandsWnd.h"
#include "mainwindow/Dravik.h"
#include "mainwindow/DravikLiveCommandsHost.h"
#include "mainwindow/DravikPagesHost.h"
#include "mainwindow/DravikTimeLineHost.h"
#include "widgets/OBSplitBar.h"
#include "mainwindow/ToolWnd.h"
#include "mainwindow/ToolsWnd.h"
#include "live/FadingWnd.h"
#include "mainwindow/DravikFadersHost.h"
#include "presets/DravikCursorsWnd.h"
#include "presets/DmxChannelsWnd.h"
#include "presets/PresetsWnd.h"
#include "timeline/TimeLineWnd.h"
#include "widgets/OBTabsWnd.h"
#include "pages/PagesWnd.h"
#include "widgets/OBScrollArea.h"
#include "widgets/OBTabsWnd.h"
#include "widgets/VTabsWnd.h"

namespace {

// The screen area the main window may take.
QRect AvailableArea(const QWidget* wnd)
{
    // Builds the central area and rearranges it while the program runs. Each arrangement is a tree
    // of three splitters, made in two steps: a Make method stores the outgoing sizes and creates
    // empty splitters, then a Fill method moves the same panes in, sizes them and installs the
    // tree as central widget. The pane sizes, live board flag and current arrangement live in
    // iniFile. ShowToolWnd moves the five tools between the docked host and floating windows, with
    // iCurToolWnd naming the docked one or -1.
    const QScreen* screen = QGuiApplication::screenAt(wnd->geometry().center());
    // The centre of a window partly off the desktop can lie on no screen; the primary screen
    // stands in, then a fixed 1024 by 768 if there is none.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// A splitter takes its style sheet while it is still empty and sits in its final parent
// before the panes move in: a pane moved into a styled splitter is polished again, and a
// styled splitter moved with its panes polishes everything below it once more.
QSplitter* MakeSplitter(Qt::Orientation orientation, int handle, const QString& style, QWidget* parent)
{
    auto* splitter = new QSplitter(orientation, parent);
    splitter->setStyleSheet(style);
    splitter->setHandleWidth(handle);
    return splitter;
}

// The inner splitter is styled while it has no parent, and addWidget then gives it one. The order
// of calls sets its index in the outer splitter, which the size lists depend on.
QSplitter* MakeInnerSplitter(QSplitter* outer, Qt::Orientation orientation, int handle, const QString& style)
{
    QSplitter* splitter = MakeSplitter(orientation, handle, style, nullptr);
    outer->addWidget(splitter);
    return splitter;
}

}

Qt::Alignment Dravik::ToolAlignment(int index)
{
    return index == 0 ? Qt::AlignLeft : Qt::AlignHCenter;
}

Qt::ScrollBarPolicy Dravik::ToolScrollPolicy(int index)
{
    return index == 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
}

// The one place that maps a tool index to its window. Tab positions, iCurToolWnd and the host's
// iTab all use this numbering, so a new order must be carried through all of them.
QWidget* Dravik::ToolWindow(int index) const
{
    switch (index) {
    case 0: return pPresetsWnd;
    case 1: return pDmxChannelsWnd;
    case 2: return pLiveCommandsWnd;
    case 3: return pFadingWnd;
    case 4: return pTimeLineWnd;
    default: return nullptr;
    }
}

void Dravik::CreateWindows()
{
    // The splitters of the arrangement the window starts in come first and the panes are
    // made in them: a polished pane moved into a styled splitter is polished once more.
    pHorzSplitter = pLeftSplitter = pRightSplitter = nullptr;
    // The Make methods read these pointers before creating anything; null tells MemSizes that
    // there is no earlier arrangement to measure.
    pVertSplitter = pTopSplitter = pBottomSplitter = nullptr;
    const bool vertical = iniFile.m_bVertSplit;
    if (vertical)
        MakeVertSplitters();
    else
        MakeHorzSplitters();
    // Each pane's first parent is the splitter that the Fill method will add it to, so filling
    // does not move it to another parent.
    QWidget* pagesParent = vertical ? pTopSplitter : pLeftSplitter;
    QWidget* fixturesParent = vertical ? pTopSplitter : pRightSplitter;
    QWidget* barParent = vertical ? pBottomSplitter : pLeftSplitter;
    QWidget* toolsParent = vertical ? pBottomSplitter : pRightSplitter;

    pPagesWnd = new CPagesWnd(show, std::make_unique<CDravikPagesHost>(*this), pagesParent);
    inputTargets.pages = pPagesWnd;
    inputTargets.trigger[SInputTargets::PAGES] = pPagesWnd;
    connect(pPagesWnd, &CPagesWnd::addTriggerEnabled, actAddTrigger, &QAction::setEnabled);
    pFixturesWnd = new CFixturesWnd(show, fixturesParent);
    pFixturesWnd->m_pDirectOutput = &bDirectOutput;
    pFixtView = pFixturesWnd->m_pView;
    inputTargets.trigger[SInputTargets::FIXTURES] = pFixturesWnd;
    inputTargets.fixtures = pFixturesWnd;

    pToolsWnd = new CToolsWnd(toolsParent);
    connect(pToolsWnd->pTabsWnd, &CVTabsWnd::tabEmpty, this, &Dravik::OnTabEmpty);
    connect(pToolsWnd->pTabsWnd, &CVTabsWnd::tabChanged, this, &Dravik::OnTabChanged);
    connect(pToolsWnd->pTabsWnd, &CVTabsWnd::tabDetached, this, &Dravik::OnTabDetached);

    pPresetsWnd = new CPresetsWnd(show, this);
    pDmxChannelsWnd = new CDravikCursorsWnd(show, std::make_unique<CDravikFadersHost>(*this), this);
    pLiveCommandsWnd = new CLiveCommandsWnd(show, std::make_unique<CDravikLiveCommandsHost>(*this), this);
    inputTargets.trigger[SInputTargets::LIVE_COMMANDS] = pLiveCommandsWnd;
    pFadingWnd = new CFadingWnd(show, iniFile, this);
    inputTargets.trigger[SInputTargets::FADING] = pFadingWnd;
    inputTargets.fading = pFadingWnd;
    pTimeLineWnd = new CTimeLineWnd(show, std::make_unique<CDravikTimeLineHost>(*this), this);
    inputTargets.timeLine = pTimeLineWnd;
    inputTargets.trigger[SInputTargets::TIME_LINE] = pTimeLineWnd;
    // The tools are children of the main window until they are docked, so they are hidden to keep
    // them from appearing on top of it. Icons go by index in two runs of five: tab 4 takes icons
    // 74 and 79.
    for (int i = 0; i < NB_TOOL_WNDS; ++i) {
        ToolWindow(i)->hide();
        pToolsWnd->pTabsWnd->AddTab(skinManager.m_listIcons32.value(70 + i), skinManager.m_listIcons32.value(75 + i),
                                    GetOBWord(ToolWndWord(i)));
    }
    connect(pToolsWnd->pAddTimeLineBtn, &QAbstractButton::clicked, pTimeLineWnd, &CTimeLineWnd::AddTimeLineTab);

    pSplitBar = new COBSplitBar(barParent);
    connect(pSplitBar, &COBSplitBar::obSplitPressed, this, &Dravik::OnObSplitPressed);

    // Filling waits until here because it places the pages, fixtures, split bar and tools host,
    // which must all exist.
    if (vertical)
        FillVertSplitters();
    else
        FillHorzSplitters();

    if (pPagesWnd && (iniFile.m_bLiveBoard || !iniFile.m_bPageTabs))
        pPagesWnd->pPageTabsWnd->SetVisibleTabs(false);
    if (!iniFile.m_bTimeLineTabs && !iniFile.m_bLiveBoard)
        pTimeLineWnd->tabs()->SetVisibleTabs(false);
    pFixturesWnd->m_pTabs->SetVisibleTabs(!iniFile.m_bLiveBoard && iniFile.m_bFixturesTabs);
    if (iniFile.m_bLiveBoard)
        actLiveBoard->setChecked(true);
    // Last, because it writes into the windows and tabs created above.
    UpdateLanguage();
}

// ---- The two arrangements ----

void Dravik::SetHorzSplitConfig()
{
    MakeHorzSplitters();
    FillHorzSplitters();
}

void Dravik::MakeHorzSplitters()
{
    // The splitters an editor took room from are replaced.
    m_editorRoom.clear();
    // Must come before the pointers change: it reads the sizes of the vertical arrangement being
    // left, which SetHorzSplitSizes then applies to this one.
    MemVertSplitSizes();
    const QString style = skinManager.m_listStyles.value(8);
    const int handle = skinManager.m_iSplitterWidth;
    pHorzSplitter = MakeSplitter(Qt::Horizontal, handle, style, this);
    pLeftSplitter = MakeInnerSplitter(pHorzSplitter, Qt::Vertical, 0, style);
    pRightSplitter = MakeInnerSplitter(pHorzSplitter, Qt::Vertical, handle, style);
}

// Needs the splitters from MakeHorzSplitters and the four panes. Adding a pane takes it out of the
// splitter of the other arrangement, so the same windows carry on with their state.
void Dravik::FillHorzSplitters()
{
    pSplitBar->bVertical = false;
    pLeftSplitter->addWidget(pPagesWnd);
    pLeftSplitter->addWidget(pSplitBar);
    // A resize of the window goes to the panes: the bar keeps its width.
    pLeftSplitter->setStretchFactor(0, 1);
    pLeftSplitter->setStretchFactor(1, 0);
    connect(pLeftSplitter, &QSplitter::splitterMoved, this, &Dravik::OnSplitterMoved);
    pRightSplitter->addWidget(pFixturesWnd);
    pRightSplitter->addWidget(pToolsWnd);
    SetHorzSplitSizes();
    // QMainWindow deletes the central widget it replaces, so the panes must have left the old
    // splitters by now. The deletion is deferred, which lets OnSplitterMoved get here from a
    // signal of the old splitter.
    setCentralWidget(pHorzSplitter);
    // The old tree is about to be deleted; null pointers keep later size storing and drag handling
    // away from it.
    pVertSplitter = pTopSplitter = pBottomSplitter = nullptr;
    // Taken after sizing, so a short drag of the bar can be undone by restoring this state.
    splitBarState = pLeftSplitter->saveState();
    iniFile.m_bVertSplit = false;
}

void Dravik::SetVertSplitConfig()
{
    MakeVertSplitters();
    FillVertSplitters();
}

void Dravik::MakeVertSplitters()
{
    m_editorRoom.clear();
    // The counterpart of the call in MakeHorzSplitters: the horizontal arrangement is measured
    // while its pointers are still valid.
    MemHorzSplitSizes();
    const QString style = skinManager.m_listStyles.value(8);
    const int handle = skinManager.m_iSplitterWidth;
    pVertSplitter = MakeSplitter(Qt::Vertical, handle, style, this);
    pTopSplitter = MakeInnerSplitter(pVertSplitter, Qt::Horizontal, handle, style);
    pBottomSplitter = MakeInnerSplitter(pVertSplitter, Qt::Horizontal, 0, style);
}

void Dravik::FillVertSplitters()
{
    pSplitBar->bVertical = true;
    // The large skin keeps the fixture plan on the left.
    if (skinManager.m_iSkin == 2) {
        // The order of adding sets the index: with this skin the pages are pane 1, which
        // SetVertSplitSizes allows for.
        pTopSplitter->addWidget(pFixturesWnd);
        pTopSplitter->addWidget(pPagesWnd);
    } else {
        pTopSplitter->addWidget(pPagesWnd);
        pTopSplitter->addWidget(pFixturesWnd);
    }
    pBottomSplitter->addWidget(pSplitBar);
    pBottomSplitter->addWidget(pToolsWnd);
    // Here the bar is pane 0, not pane 1 as in the horizontal arrangement, so the stretch factors
    // are the other way round.
    pBottomSplitter->setStretchFactor(0, 0);
    pBottomSplitter->setStretchFactor(1, 1);
    connect(pBottomSplitter, &QSplitter::splitterMoved, this, &Dravik::OnSplitterMoved);
    SetVertSplitSizes();
    setCentralWidget(pVertSplitter);
    pHorzSplitter = pLeftSplitter = pRightSplitter = nullptr;
    splitBarState = pBottomSplitter->saveState();
    iniFile.m_bVertSplit = true;
}

// Sizes are given for the whole screen area, not the window; QSplitter scales them to the room it
// has, so their proportions are what counts. The live board squeezes the right side to 0 and
// leaves the stored sizes untouched for the way back.
void Dravik::SetHorzSplitSizes()
{
    const QRect area = AvailableArea(this);
    const int w = area.width();
    const int h = area.height();
    pLeftSplitter->setSizes({h - COBSplitBar::GRIP, COBSplitBar::GRIP});
    if (iniFile.m_bLiveBoard) {
        pHorzSplitter->setSizes({w, 0});
        pRightSplitter->setSizes({h, 0});
        return;
    }
    if (!iniFile.m_aHorzSplitSizes.isEmpty())
        pHorzSplitter->setSizes(iniFile.m_aHorzSplitSizes);
    if (!iniFile.m_aVertSplitSizes.isEmpty())
        pRightSplitter->setSizes(iniFile.m_aVertSplitSizes);
}

void Dravik::SetVertSplitSizes()
{
    const QRect area = AvailableArea(this);
    const int w = area.width();
    const int h = area.height();
    pBottomSplitter->setSizes({COBSplitBar::GRIP, w - COBSplitBar::GRIP});
    if (iniFile.m_bLiveBoard) {
        // The pages take the width whichever side they are on.
        if (skinManager.m_iSkin == 2)
            pTopSplitter->setSizes({0, w});
        else
            pTopSplitter->setSizes({w, 0});
        pVertSplitter->setSizes({h, 0});
        return;
    }
    if (!iniFile.m_aHorzSplitSizes.isEmpty())
        pTopSplitter->setSizes(iniFile.m_aHorzSplitSizes);
    if (!iniFile.m_aVertSplitSizes.isEmpty())
        pVertSplitter->setSizes(iniFile.m_aVertSplitSizes);
}

// The first list holds widths and the second heights in both arrangements, so a switch keeps the
// proportions. Without splitters, only empty lists are filled: an area of 1920 by 1040 gives {960,
// 960} and {520, 520}, and sizes loaded earlier stay.
static void MemSizes(QSplitter* first, QSplitter* second, const QRect& area, QList<int>& sizes1,
                     QList<int>& sizes2)
{
    if (first && second) {
        sizes1 = first->sizes();
        sizes2 = second->sizes();
        return;
    }
    // The first build: two equal halves where nothing was stored.
    if (sizes1.isEmpty())
        sizes1 = {area.width() / 2, area.width() / 2};
    if (sizes2.isEmpty())
        sizes2 = {area.height() / 2, area.height() / 2};
}

void Dravik::MemVertSplitSizes()
{
    MemSizes(pTopSplitter, pVertSplitter, AvailableArea(this), iniFile.m_aHorzSplitSizes, iniFile.m_aVertSplitSizes);
}

void Dravik::MemHorzSplitSizes()
{
    MemSizes(pHorzSplitter, pRightSplitter, AvailableArea(this), iniFile.m_aHorzSplitSizes,
             iniFile.m_aVertSplitSizes);
}

// The argument selects the opposite arrangement: true builds the horizontal one, false the
// vertical one.
void Dravik::OnObSplitPressed(bool bVertical)
{
    if (bVertical)
        SetHorzSplitConfig();
    else
        SetVertSplitConfig();
}

// Either switches the arrangement or snaps the bar back, so a drag never leaves it at a width in
// between. With the vertical arrangement, a bar dragged to 700 beside a first top pane of 600
// switches; at 500 it returns to splitBarState.
void Dravik::OnSplitterMoved(int, int)
{
    if (iniFile.m_bVertSplit) {
        if (!pBottomSplitter || !pTopSplitter)
            return;
        // Dragged past the pane above: the user wants the other arrangement.
        if (pBottomSplitter->sizes().value(0) > pTopSplitter->sizes().value(0))
            SetHorzSplitConfig();
        else
            pBottomSplitter->restoreState(splitBarState);
    } else {
        if (!pLeftSplitter || !pRightSplitter)
            return;
        // Here the bar's height is compared with that of the tools host, both pane 1 of their
        // splitters.
        if (pLeftSplitter->sizes().value(1) > pRightSplitter->sizes().value(1))
            SetVertSplitConfig();
        else
            pLeftSplitter->restoreState(splitBarState);
    }
}

// ---- Live board ----

void Dravik::LiveBoard()
{
    iniFile.m_bLiveBoard = !iniFile.m_bLiveBoard;
    UpdateLiveBoard();
}

// Expects m_bLiveBoard to be flipped already, and to run once per flip: with the board on it
// stores the present sizes, which must still be the normal ones.
void Dravik::UpdateLiveBoard()
{
    if (iniFile.m_bVertSplit) {
        // Stored before SetVertSplitSizes squeezes the panes; turning the board off reads these
        // sizes back.
        if (iniFile.m_bLiveBoard)
            MemVertSplitSizes();
        SetVertSplitSizes();
    } else {
        if (iniFile.m_bLiveBoard)
            MemHorzSplitSizes();
        SetHorzSplitSizes();
    }
    if (actLiveBoard)
        actLiveBoard->setChecked(iniFile.m_bLiveBoard);
    if (pPagesWnd)
        pPagesWnd->pPageTabsWnd->SetVisibleTabs(!iniFile.m_bLiveBoard);
    if (pFixturesWnd)
        pFixturesWnd->m_pTabs->SetVisibleTabs(!iniFile.m_bLiveBoard);
}

// ---- Tool windows ----

void Dravik::ShowToolWnd(int iTab, bool bSelect, bool bDocked)
{
    if (iTab < 0 || iTab >= NB_TOOL_WNDS || !pToolsWnd)
        return;
    // The tab bar may already mark the refused tab, so the mark goes back to the docked tool.
    // Returning before the wait cursor is set keeps set and restore in pairs.
    if ((iTab == 3 && !EnableAction(EA_FADE_ACCESS)) || (iTab == 4 && !EnableAction(EA_TIMELINE_ACCESS))) {
        CVTabsWnd* tabs = pToolsWnd->pTabsWnd;
        if (iCurToolWnd >= 0 && iCurToolWnd < tabs->m_listTexts.size())
            tabs->m_iCurTab = iCurToolWnd;
        tabs->update();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QWidget* wnd = ToolWindow(iTab);
    // Selecting a tab: the tool replaces the docked one, which is only hidden and so keeps its
    // state. Selecting the tool already docked moves nothing.
    if (bDocked && bSelect) {
        if (iCurToolWnd != iTab) {
            if (iCurToolWnd == 4)   // the time line keeps its zoom when it is left
                pTimeLineWnd->GetCurTabZoom();
            QWidget* old = pToolsWnd->SetWnd(wnd, ToolAlignment(iTab), ToolScrollPolicy(iTab));
            if (old)
                old->hide();
            wnd->show();
            iCurToolWnd = iTab;
        }
    } else if (bDocked) {
        // Returning a floating tool: its host is found by the tool index it carries. Without such
        // a host nothing is docked.
        CToolWnd* host = nullptr;
        int slot = -1;
        for (int i = 0; i < NB_TOOL_WNDS; ++i)
            if (pToolWnds[i] && pToolWnds[i]->iTab == iTab) {
                host = pToolWnds[i];
                slot = i;
            }
        if (host) {
            // The tool is taken out first, or it would be destroyed with its host. The host goes
            // through deleteLater because this call can come from the host's own accepted or
            // rejected signal.
            QWidget* taken = host->TakeWnd();
            pToolWnds[slot] = nullptr;
            host->deleteLater();
            QWidget* old = pToolsWnd->SetWnd(taken, ToolAlignment(iTab), ToolScrollPolicy(iTab));
            if (old && old != taken)
                old->hide();
            if (taken)
                taken->show();
            pToolsWnd->pTabsWnd->SetTabVisible(iTab, true);
            iCurToolWnd = iTab;
        }
    } else {
        // Hiding the tab docks the next tool (or empties the host) before this one leaves.
        pToolsWnd->pTabsWnd->SetTabVisible(iTab, false);
        // Still true if hiding the tab did not replace the tool; it must leave the scroll area
        // before the new host takes it.
        if (pToolsWnd->pScrollArea->widget() == wnd)
            pToolsWnd->TakeWnd();
        auto* host = new CToolWnd(this);
        pToolWnds[iTab] = host;
        host->SetWnd(wnd, iTab, ToolAlignment(iTab), ToolScrollPolicy(iTab));
        // Both ways of closing the dialog dock the tool again, so closing a floating window does
        // not lose it.
        connect(host, &QDialog::accepted, this, &Dravik::OnTabAttached);
        connect(host, &QDialog::rejected, this, &Dravik::OnTabAttached);
    }
    if (iTab == 0 && pPresetsWnd)
        pPresetsWnd->UpdateSelection();
    if (iTab == 1 && pDmxChannelsWnd)
        pDmxChannelsWnd->Page()->UpdateChannels();
    if (iTab == 3)
        pFadingWnd->UpdateLanguage();
    if (iTab == 2 && pLiveCommandsWnd->isVisible())
        pLiveCommandsWnd->update();
    // Only while the time line is the docked tool shown.
    pToolsWnd->pAddTimeLineBtn->setVisible(iCurToolWnd == 4 && pToolsWnd->pScrollArea->widget() == pTimeLineWnd);
    QApplication::restoreOverrideCursor();
}

void Dravik::OnTabChanged(int iTab)
{
    ShowToolWnd(iTab, true, true);
}

void Dravik::OnTabDetached(int iTab)
{
    ShowToolWnd(iTab, true, false);
}

// The closing host is found through sender(), so this works only as a slot; on a direct call the
// cast gives null and no tool is moved.
void Dravik::OnTabAttached()
{
    auto* host = qobject_cast<CToolWnd*>(sender());
    if (host)
        ShowToolWnd(host->iTab, false, true);
    // OnTabEmpty hides the whole tools host when its last tab leaves, so a returning tool has to
    // bring it back.
    if (pToolsWnd && pToolsWnd->isHidden())
        pToolsWnd->show();
}

void Dravik::OnTabEmpty()
{
    if (!pToolsWnd)
        return;
    QWidget* old = pToolsWnd->TakeWnd();
    if (old)
        old->hide();
    pToolsWnd->pAddTimeLineBtn->hide();
    pToolsWnd->hide();
    // With -1 no tool counts as docked, so the next tab selected is put in the host even if it is
    // the one shown last.
    iCurToolWnd = -1;
}
