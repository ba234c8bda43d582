/*
 * Builds the time-line window and joins its parts: a ruler, a line editor, their two headers, a
 * docked event list, a tab bar and three tool bars. User actions reach the window as signals from
 * these parts; the constructor and BuildToolBars connect them to the window's slots. Play options,
 * undo state and the lists of labels and panels are members shared by those slots and the refresh
 * code. Construction follows a fixed order: the ruler first, since others take it, then tool bars,
 * layouts, the link to the show, and last the language refresh, which supplies texts and fits the
 * panels.
 */
#include "timeline/TimeLineWnd.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "show/Show.h"
#include "show/TimeMarker.h"
#include "timeline/TimeEventWnd.h"
#include "timeline/TimeLineCtrl.h"
#include "timeline/TimeLineHeader.h"
#include "timeline/TimeLineHost.h"
#include "timeline/TimeLineSkin.h"
#include "timeline/TimeLineWords.h"
#include "timeline/TimeScaleCtrl.h"
#include "timeline/TimeScaleHeader.h"
#include "timeline/TriggerSummary.h"
#include "timeline/UndoPoint.h"
#include "widgets/CustomBar.h"
#include "widgets/CustomToolBar.h"
#include "widgets/HMSMsTimeEdit.h"
#include "widgets/OBTabsWnd.h"
#include "widgets/HTabsWnd.h"
#include "widgets/SkinManager.h"
#include "widgets/TBButtonStyle.h"

using TimeLineSkin::Icon24;

// The host must not be null: it is moved into m_host and then dereferenced to give the editor its
// reference. The widgets made here are children of the window or end up in one of its layouts, so
// Qt's parent ownership deletes them.
CTimeLineWnd::CTimeLineWnd(CShow& show, std::unique_ptr<ITimeLineHost> host, QWidget* parent)
    : QWidget(parent), m_show(show), m_host(std::move(host))
{
    m_pTabsWnd = new COBTabsWnd(GetOBWord(TimeLineWords::LINE) + QStringLiteral(" 1"), false, EA_TIMELINE_EDIT, this);
    m_pTabsWnd->m_pTabs->m_iFirstMovableTab = 0;
    m_pTabsWnd->m_pTabs->m_bDragEnabled = true;
    // The ruler has to exist before the other three: the editor and the ruler header are given its
    // pointer, and the line header in turn is given the editor.
    m_pTimeScale = new CTimeScaleCtrl(show, this);
    m_pTimeLine = new CTimeLineCtrl(show, *m_host, m_pTimeScale, this);
    m_pScaleHeader = new CTimeScaleHeader(m_pTimeScale, this);
    m_pLineHeader = new CTimeLineHeader(show, m_pTimeLine, this);

    CHTabsWnd* tabBar = m_pTabsWnd->m_pTabs;
    connect(tabBar, &CHTabsWnd::tabAdded, this, &CTimeLineWnd::OnTabAdded);
    connect(tabBar, &CHTabsWnd::tabClosed, this, &CTimeLineWnd::OnTabClosed);
    connect(tabBar, &CHTabsWnd::tabChanged, this, &CTimeLineWnd::OnTabChanged);
    connect(tabBar, &CHTabsWnd::doubleClicked, this, &CTimeLineWnd::OnTabDoubleClicked);
    connect(tabBar, &CHTabsWnd::tabDropped, this, &CTimeLineWnd::OnTabDropped);
    connect(m_pScaleHeader, &CTimeScaleHeader::zoomChanged, this, &CTimeLineWnd::OnZoomChanged);
    connect(m_pTimeScale, &CTimeScaleCtrl::undoPoint, this, &CTimeLineWnd::AddUndoPoint);
    // This signal has two receivers. Qt calls direct connections in the order they were made, so
    // the window's OnTimeChanged runs before the editor's; swapping the two lines would swap that
    // order.
    connect(m_pTimeScale, &CTimeScaleCtrl::timeChanged, this, &CTimeLineWnd::OnTimeChanged);
    connect(m_pTimeScale, &CTimeScaleCtrl::timeChanged, m_pTimeLine, &CTimeLineCtrl::OnTimeChanged);
    connect(m_pTimeScale, &CTimeScaleCtrl::selChanged, this, &CTimeLineWnd::OnSelMarkerChanged);
    connect(m_pTimeScale, &CTimeScaleCtrl::posLock, this, &CTimeLineWnd::OnCurPosLock);
    connect(m_pTimeScale, &CTimeScaleCtrl::posUnlock, this, &CTimeLineWnd::OnCurPosUnlock);
    connect(m_pTimeScale, &CTimeScaleCtrl::posChanged, this, &CTimeLineWnd::OnCurPosChanged);
    connect(m_pTimeScale, &CTimeScaleCtrl::markerChanged, this, &CTimeLineWnd::OnMarkerChanged);
    connect(m_pTimeScale, &CTimeScaleCtrl::timeMarkerChanged, this, &CTimeLineWnd::OnMarkerOrder);
    connect(m_pLineHeader, &CTimeLineHeader::addLine, this, &CTimeLineWnd::OnAddLine);
    connect(m_pLineHeader, &CTimeLineHeader::removeLine, this, &CTimeLineWnd::OnRemoveLine);
    connect(m_pLineHeader, &CTimeLineHeader::musicSoundChanged, this, &CTimeLineWnd::OnMusicSoundChanged);
    connect(m_pLineHeader, &CTimeLineHeader::musicWaveChanged, this, &CTimeLineWnd::OnMusicWaveChanged);
    connect(m_pLineHeader, &CTimeLineHeader::videoSoundChanged, this, &CTimeLineWnd::OnVideoSoundChanged);
    connect(m_pLineHeader, &CTimeLineHeader::videoWaveChanged, this, &CTimeLineWnd::OnVideoWaveChanged);
    connect(m_pLineHeader, &CTimeLineHeader::videoVisibleChanged, this, &CTimeLineWnd::OnVideoVisibleChanged);
    connect(m_pTimeLine, &CTimeLineCtrl::undoPoint, this, &CTimeLineWnd::AddUndoPoint);
    connect(m_pTimeLine, &CTimeLineCtrl::eventPoint, this, &CTimeLineWnd::AddEvent);
    connect(m_pTimeLine, &CTimeLineCtrl::selChanged, this, &CTimeLineWnd::OnSelBlockChanged);
    connect(m_pTimeLine, &CTimeLineCtrl::timeBlockChanged, this, &CTimeLineWnd::OnTimeBlockChanged);
    connect(m_pTimeLine, &CTimeLineCtrl::markerAdded, this, &CTimeLineWnd::OnMarkerAdded);
    connect(m_pTimeLine, &CTimeLineCtrl::headerChanged, this, &CTimeLineWnd::OnHeaderChanged);

    // These hooks are plain callbacks, not signals: the editor calls straight into the window and
    // goes on when the call returns. They capture this, so they may be called only while the
    // window is alive.
    m_pTimeLine->pauseAtMarker = [this] { PausePlayingMarker(); };
    m_pTimeLine->refreshEvents = [this] { RefreshBlocks(); };
    // The line goes into the editor first and the header is updated after it, because the header
    // works from the editor it was built with.
    m_pTimeLine->addLineAtEnd = [this](int index) {
        m_pTimeLine->AddLine(index);
        m_pLineHeader->UpdateRects();
    };

    m_pEventWnd = new CTimeEventWnd(false, this);
    // The explicit hide has to come before the list is added to the splitter below: QSplitter
    // shows a widget added to it unless that widget was hidden on purpose.
    m_pEventWnd->hide();
    ConnectEvents(m_pEventWnd);

    // Needs the ruler, whose maximum time sets the ranges of the time boxes, and makes
    // m_pToolSplitter, which the window's layout takes further down.
    BuildToolBars();

    // The containers first, each in its parent: a scroll area shows (and so polishes) what
    // it is given, and a polished widget moved into another parent is polished anew.
    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setHandleWidth(4);
    auto* left = new QWidget(m_pSplitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    m_pRulerArea = new QScrollArea(left);
    m_pLinesArea = new QScrollArea(left);

    // Ruler row: its header beside it, no scroll bars.
    auto* rulerRow = new QWidget;
    // The row has no parent yet; setWidget hands it to the scroll area, which then owns it. The
    // header keeps its own width and the stretch of 1 gives the ruler the rest.
    auto* rulerLayout = new QHBoxLayout(rulerRow);
    rulerLayout->setContentsMargins(0, 0, 0, 0);
    rulerLayout->setSpacing(0);
    rulerLayout->addWidget(m_pScaleHeader);
    rulerLayout->addWidget(m_pTimeScale, 1);
    m_pRulerArea->setWidget(rulerRow);
    // Lets the area resize the row to its viewport, so the ruler follows the window's width
    // instead of staying at its size hint.
    m_pRulerArea->setWidgetResizable(true);
    m_pRulerArea->setFixedHeight(63);
    m_pRulerArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pRulerArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* linesRow = new QWidget;
    auto* linesLayout = new QHBoxLayout(linesRow);
    linesLayout->setContentsMargins(0, 0, 0, 0);
    linesLayout->setSpacing(0);
    // Top alignment keeps the header at its own height, starting level with the first line, when
    // the editor beside it is stretched taller.
    linesLayout->addWidget(m_pLineHeader, 0, Qt::AlignTop);
    linesLayout->addWidget(m_pTimeLine, 1);
    m_pLinesArea->setWidget(linesRow);
    m_pLinesArea->setWidgetResizable(true);
    // Only the horizontal bar is turned off. The vertical one keeps Qt's default and appears when
    // the lines need it; the ruler is in an area of its own and so stays in place while the lines
    // scroll.
    m_pLinesArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    leftLayout->addWidget(m_pRulerArea);
    leftLayout->addWidget(m_pLinesArea, 1);

    // The left part is already a child of the splitter, so this fixes its place rather than moving
    // it to a new parent. The order matters, as setSizes below assigns widths by position.
    m_pSplitter->addWidget(left);
    m_pSplitter->addWidget(m_pEventWnd);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().width() : 1280;
    // On a screen 1920 wide this asks for 1470 and 450; with no screen, the fallback of 1280 gives
    // 830 and 450. QSplitter spreads any difference from its real width over the parts, so the
    // numbers act as proportions and not as fixed widths.
    m_pSplitter->setSizes({available - 450, 450});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pToolSplitter);
    layout->addWidget(m_pSplitter, 1);
    layout->addWidget(m_pTabsWnd);

    EnableBlock(false);
    EnableMarker(false);
    // Registered only once the widgets exist, so that code reaching the window through the show's
    // links finds it built. The destructor takes the link out again.
    m_link.Install(show.links.lifetime, show.links.timeLineWnd, this);
    // Has to come last: until now the option actions have empty texts and the buttons no tool
    // tips, and the panels can be measured only when their labels and fields are in place.
    UpdateLanguage();
}

// Both steps run while the members still exist; the child widgets go later, in QWidget's
// destructor. The undo list holds raw pointers, which the list's own destructor would not delete.
CTimeLineWnd::~CTimeLineWnd()
{
    ReleaseUndo();
    m_link.Remove();
}

// Makes a button of one fixed size and hands it to the bar at the given cell. The caller connects
// it and UpdateLanguage gives it a tool tip, so a new button needs a line in both places.
QToolButton* CTimeLineWnd::AddButton(CCustomToolBar* bar, int row, int column, int icon, bool checkable)
{
    auto* button = new QToolButton;
    button->setFixedSize(32, 32);
    button->setIconSize(QSize(24, 24));
    button->setIcon(Icon24(icon));
    button->setAutoRaise(true);
    // A checkable button flips its state before it emits clicked, so a slot connected to clicked
    // already sees the new state.
    button->setCheckable(checkable);
    bar->AddWidget(button, row, column, -1, -1);
    return button;
}

QLabel* CTimeLineWnd::AddLabel(QWidget* panel, int word)
{
    auto* label = new QLabel(LabelText(word), panel);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // m_labels and m_labelWords run in parallel: entry i of one belongs to entry i of the other,
    // and UpdateLanguage relies on it. Append to or remove from both together.
    m_labels.append(label);
    m_labelWords.append(word);
    return label;
}

QString CTimeLineWnd::LabelText(int word)
{
    // A word "Time" becomes "  Time :", the leading spaces setting the text off from what stands
    // to its left.
    return QStringLiteral("  ") + GetOBWord(word) + QStringLiteral(" :");
}

// The panel starts in row 0 and spans two rows, so it stands beside both rows of buttons. The
// column passed has to be the first one after the buttons: 6 on the play bar, whose buttons fill
// columns 0 to 5, 1 on the block bar and 5 on the marker bar.
void CTimeLineWnd::AddPanel(CCustomToolBar* bar, QWidget* panel, int column)
{
    // Counted at its drawn width: the language refresh that ends the construction fits it
    // to its labels once it sits in the window (measuring it here would polish it, and
    // every move into the bars and splitters would polish it again).
    bar->AddWidget(panel, 0, column, 2, 1);
    m_panels.append({panel, bar});
}

// Where the labels or the desktop font are wider than the panel was drawn for, the panel
// grows rather than squeezing the time boxes until their digits are cut; the bar that
// holds it keeps the panel's full width in its length.
void CTimeLineWnd::FitPanel(QWidget* panel, CCustomToolBar* bar)
{
    // kPanelWidth is the lower limit. A size hint of 250 gives 280, a hint of 310 gives 310.
    const int width = qMax(kPanelWidth, panel->layout()->sizeHint().width());
    if (bar && width != panel->width()) {
        // Works by difference, so the bar's length must already count the panel at its present
        // width. Going from 280 to 310 adds 30; a later language needing 290 takes 20 off again. A
        // null bar skips this and only the panel is resized.
        bar->m_nFullLength += width - panel->width();
        // A bar with no minimum width set is left without one; only its stored length changes.
        if (bar->m_pBar->minimumWidth() > 0)
            bar->m_pBar->setMinimumWidth(bar->m_nFullLength);
    }
    // Must follow the bar's correction: it changes panel->width(), and the difference above would
    // then come out as 0.
    panel->setFixedWidth(width);
}

void CTimeLineWnd::AddPanelRow(QWidget* panel, int row, QLabel* label, QWidget* field)
{
    // The cast is unchecked, so the panel must have a QGridLayout, as those from newPanel do.
    auto* grid = static_cast<QGridLayout*>(panel->layout());
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
}

// Makes the three bars with their panels and the options menu, then connects the widgets, sets the
// ranges of the time boxes and finally puts the bars in order. The play bar is the left part of
// the splitter; the block and marker bars share the right part.
void CTimeLineWnd::BuildToolBars()
{
    // Every bar, panel and field is made in its final parent: the time boxes carry style
    // sheets of their own, and every move of a box or of anything holding one polishes it
    // again.
    auto newPanel = [](CCustomToolBar* bar) {
        auto* panel = new QWidget(bar->m_pBar);
        panel->setFixedWidth(kPanelWidth);
        auto* grid = new QGridLayout(panel);
        grid->setSpacing(4);
        grid->setContentsMargins(2, 2, 2, 2);
        return panel;
    };

    m_pToolSplitter = new QSplitter(Qt::Horizontal, this);
    m_pToolSplitter->setHandleWidth(4);
    m_pPlayBar = new CCustomToolBar(false, 70, m_pToolSplitter);
    auto* right = new QWidget(m_pToolSplitter);
    auto* rightLayout = new QHBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    m_pPlayStopBtn = AddButton(m_pPlayBar, 0, 0, TimeLineSkin::I_PLAY, false);
    m_pOpenBtn = AddButton(m_pPlayBar, 1, 0, TimeLineSkin::I_OPEN, false);
    m_pRecordBtn = AddButton(m_pPlayBar, 0, 1, TimeLineSkin::I_RECORD, false);
    m_pImportBtn = AddButton(m_pPlayBar, 1, 1, TimeLineSkin::I_IMPORT, false);
    m_pPauseBtn = AddButton(m_pPlayBar, 0, 2, TimeLineSkin::I_PAUSE, true);
    // Nothing plays when the window opens, so there is nothing to pause; likewise undo and redo
    // start disabled below because the undo list is empty.
    m_pPauseBtn->setEnabled(false);
    m_pPrevPageBtn = AddButton(m_pPlayBar, 1, 2, TimeLineSkin::I_PREVIOUS, false);
    m_pUndoBtn = AddButton(m_pPlayBar, 0, 3, TimeLineSkin::I_UNDO, false);
    m_pNextPageBtn = AddButton(m_pPlayBar, 1, 3, TimeLineSkin::I_NEXT, false);
    m_pRedoBtn = AddButton(m_pPlayBar, 0, 4, TimeLineSkin::I_REDO, false);
    m_pLockBtn = AddButton(m_pPlayBar, 1, 4, TimeLineSkin::I_UNLOCKED, true);
    m_pEventsBtn = AddButton(m_pPlayBar, 0, 5, TimeLineSkin::I_EVENTS, true);
    m_pOptionsBtn = AddButton(m_pPlayBar, 1, 5, TimeLineSkin::I_OPTIONS, false);
    m_pUndoBtn->setEnabled(false);
    m_pRedoBtn->setEnabled(false);
    QWidget* playPanel = newPanel(m_pPlayBar);
    m_pLengthEdit = new CHMSMsTimeEdit(playPanel);
    m_pCurTimeEdit = new CHMSMsTimeEdit(playPanel);
    AddPanelRow(playPanel, 0, AddLabel(playPanel, TimeLineWords::DURATION), m_pLengthEdit);
    AddPanelRow(playPanel, 1, AddLabel(playPanel, TimeLineWords::TIME), m_pCurTimeEdit);
    AddPanel(m_pPlayBar, playPanel, 6);

    m_pOptionsMenu = new QMenu(this);
    m_pLoopAct = m_pOptionsMenu->addAction(Icon24(TimeLineSkin::I_LOOP), QString());
    m_pPlayLenAct = m_pOptionsMenu->addAction(Icon24(TimeLineSkin::I_PLAY_LEN), QString());
    m_pPlayFromAct = m_pOptionsMenu->addAction(Icon24(TimeLineSkin::I_PLAY_FROM), QString());
    m_pKeepPlayingAct = m_pOptionsMenu->addAction(Icon24(TimeLineSkin::I_KEEP_PLAYING), QString());
    for (QAction* action : {m_pLoopAct, m_pPlayLenAct, m_pPlayFromAct, m_pKeepPlayingAct})
        action->setCheckable(true);
    // Connected to triggered and not to toggled: setChecked does not emit triggered, so
    // UpdateOptionsMenu can set the check marks without flipping the options. The member is passed
    // by reference, which lets one helper serve four options.
    connect(m_pLoopAct, &QAction::triggered, this, [this] { ToggleOption(m_pLoopAct, m_bLoop); });
    connect(m_pPlayLenAct, &QAction::triggered, this, [this] { ToggleOption(m_pPlayLenAct, m_bPlayLen); });
    connect(m_pPlayFromAct, &QAction::triggered, this, [this] { ToggleOption(m_pPlayFromAct, m_bPlayFrom); });
    connect(m_pKeepPlayingAct, &QAction::triggered, this,
            [this] { ToggleOption(m_pKeepPlayingAct, m_bKeepPlaying); });
    UpdateOptionsMenu();

    m_pBlockBar = new CCustomToolBar(false, 70, right);
    m_pRemoveBlockBtn = AddButton(m_pBlockBar, 0, 0, TimeLineSkin::I_REMOVE, false);
    m_pColorBlockBtn = AddButton(m_pBlockBar, 1, 0, TimeLineSkin::I_COLOR, false);
    QWidget* blockPanel = newPanel(m_pBlockBar);
    m_pStartEdit = new CHMSMsTimeEdit(blockPanel);
    m_pStopEdit = new CHMSMsTimeEdit(blockPanel);
    m_pBlockLenEdit = new CHMSMsTimeEdit(blockPanel);
    AddPanelRow(blockPanel, 0, AddLabel(blockPanel, TimeLineWords::START), m_pStartEdit);
    AddPanelRow(blockPanel, 1, AddLabel(blockPanel, TimeLineWords::END), m_pStopEdit);
    AddPanelRow(blockPanel, 2, AddLabel(blockPanel, TimeLineWords::DURATION), m_pBlockLenEdit);
    AddPanel(m_pBlockBar, blockPanel, 1);

    m_pMarkerBar = new CCustomToolBar(false, 70, right);
    m_pAddMarkerBtn = AddButton(m_pMarkerBar, 0, 0, TimeLineSkin::I_ADD_MARKER, false);
    m_pGoMarkerBtn = AddButton(m_pMarkerBar, 1, 0, TimeLineSkin::I_GO, false);
    m_pRemoveMarkerBtn = AddButton(m_pMarkerBar, 0, 1, TimeLineSkin::I_REMOVE, false);
    m_pPrevMarkerBtn = AddButton(m_pMarkerBar, 1, 1, TimeLineSkin::I_PREVIOUS, false);
    m_pLockMarkerBtn = AddButton(m_pMarkerBar, 0, 2, TimeLineSkin::I_LOCK_MARKER, true);
    m_pNextMarkerBtn = AddButton(m_pMarkerBar, 1, 2, TimeLineSkin::I_NEXT, false);
    m_pMoveMarkerBtn = AddButton(m_pMarkerBar, 0, 3, TimeLineSkin::I_MOVE_MARKER, true);
    m_pTriggerMarkerBtn = AddButton(m_pMarkerBar, 1, 3, TimeLineSkin::I_TRIGGERS, false);
    m_pPauseMarkerBtn = AddButton(m_pMarkerBar, 0, 4, TimeLineSkin::I_PAUSE_MARKER, true);
    m_pRenameMarkerBtn = AddButton(m_pMarkerBar, 1, 4, TimeLineSkin::I_RENAME, false);
    QWidget* markerPanel = newPanel(m_pMarkerBar);
    m_pMarkerList = new QComboBox(markerPanel);
    m_pMarkerList->setFixedHeight(18);
    m_pMarkerTimeEdit = new CHMSMsTimeEdit(markerPanel);
    m_pTriggerSummary = new CTriggerSummary(markerPanel);
    AddPanelRow(markerPanel, 0, AddLabel(markerPanel, TimeLineWords::MARKER), m_pMarkerList);
    AddPanelRow(markerPanel, 1, AddLabel(markerPanel, TimeLineWords::TIME), m_pMarkerTimeEdit);
    AddPanelRow(markerPanel, 2, AddLabel(markerPanel, TimeLineWords::TRIGGERS), m_pTriggerSummary);
    AddPanel(m_pMarkerBar, markerPanel, 5);

    connect(m_pPlayStopBtn, &QToolButton::clicked, this, &CTimeLineWnd::PlayStop);
    connect(m_pOpenBtn, &QToolButton::clicked, this, &CTimeLineWnd::Open);
    connect(m_pRecordBtn, &QToolButton::clicked, this, &CTimeLineWnd::Record);
    connect(m_pImportBtn, &QToolButton::clicked, this, &CTimeLineWnd::Import);
    connect(m_pPauseBtn, &QToolButton::clicked, this, &CTimeLineWnd::Pause);
    connect(m_pPrevPageBtn, &QToolButton::clicked, this, &CTimeLineWnd::PrevPage);
    connect(m_pUndoBtn, &QToolButton::clicked, this, &CTimeLineWnd::Undo);
    connect(m_pNextPageBtn, &QToolButton::clicked, this, &CTimeLineWnd::NextPage);
    connect(m_pRedoBtn, &QToolButton::clicked, this, &CTimeLineWnd::Redo);
    connect(m_pLockBtn, &QToolButton::clicked, this, &CTimeLineWnd::OnTimeLineMoveLock);
    connect(m_pEventsBtn, &QToolButton::clicked, this, &CTimeLineWnd::OnTimeEvents);
    connect(m_pOptionsBtn, &QToolButton::clicked, this, &CTimeLineWnd::OnTimeLineOptions);
    connect(m_pRemoveBlockBtn, &QToolButton::clicked, this, &CTimeLineWnd::RemoveBlock);
    connect(m_pColorBlockBtn, &QToolButton::clicked, this, &CTimeLineWnd::ColorBlock);
    connect(m_pAddMarkerBtn, &QToolButton::clicked, this, &CTimeLineWnd::AddMarker);
    connect(m_pGoMarkerBtn, &QToolButton::clicked, this, &CTimeLineWnd::GoMarker);
    connect(m_pRemoveMarkerBtn, &QToolButton::clicked, this, &CTimeLineWnd::RemoveMarker);
    connect(m_pPrevMarkerBtn, &QToolButton::clicked, this, &CTimeLineWnd::PrevMarker);
    connect(m_pLockMarkerBtn, &QToolButton::clicked, this, &CTimeLineWnd::OnTimeLineLockMarkerOpt);
    connect(m_pNextMarkerBtn, &QToolButton::clicked, this, &CTimeLineWnd::NextMarker);
    connect(m_pMoveMarkerBtn, &QToolButton::clicked, this, &CTimeLineWnd::OnTimeLineMoveMarkerOpt);
    connect(m_pTriggerMarkerBtn, &QToolButton::clicked, this, &CTimeLineWnd::TriggerMarker);
    connect(m_pPauseMarkerBtn, &QToolButton::clicked, this, &CTimeLineWnd::PauseMarker);
    connect(m_pRenameMarkerBtn, &QToolButton::clicked, this, &CTimeLineWnd::RenameMarker);
    // QOverload picks the int version of an overloaded signal. It is also emitted when code
    // changes the index, for instance when the first item enters an empty list, so the slot has to
    // expect calls that no user caused.
    connect(m_pMarkerList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CTimeLineWnd::OnComboMarkerChanged);
    connect(m_pMarkerTimeEdit, &CHMSMsTimeEdit::timeChanged, this, &CTimeLineWnd::OnMarkerTimeChanged);
    connect(m_pStartEdit, &CHMSMsTimeEdit::timeChanged, this, &CTimeLineWnd::OnBlockStartChanged);
    connect(m_pStopEdit, &CHMSMsTimeEdit::timeChanged, this, &CTimeLineWnd::OnBlockStopChanged);
    connect(m_pBlockLenEdit, &CHMSMsTimeEdit::timeChanged, this, &CTimeLineWnd::OnBlockLenChanged);
    connect(m_pLengthEdit, &CHMSMsTimeEdit::timeChanged, this, &CTimeLineWnd::OnTimeLineLenChanged);
    connect(m_pCurTimeEdit, &CHMSMsTimeEdit::timeChanged, this, &CTimeLineWnd::OnTimeLineTimeChanged);

    // The length may go up to the ruler's fixed limit, while the current time and the marker time
    // stop at the present length. With a maximum of 60000 both accept 0 to 60000, so these two
    // ranges have to be set again whenever the length changes.
    m_pLengthEdit->setRange(0, CTimeScaleCtrl::MAX_LENGTH);
    m_pCurTimeEdit->setRange(0, m_pTimeScale->GetTimeMax());
    m_pMarkerTimeEdit->setRange(0, m_pTimeScale->GetTimeMax());
    m_pLengthEdit->setTime(m_pTimeScale->GetTimeMax());

    // The bars were created in these parents, so adding them settles their order without
    // reparenting: play bar on the left, then block bar and marker bar.
    m_pToolSplitter->addWidget(m_pPlayBar);
    rightLayout->addWidget(m_pBlockBar);
    rightLayout->addWidget(m_pMarkerBar);
    m_pToolSplitter->addWidget(right);
    // At the start the right part shows the marker bar alone.
    m_pBlockBar->hide();
}

// Copies the four option members to the check marks, so the members are the truth and the menu
// only mirrors them.
void CTimeLineWnd::UpdateOptionsMenu()
{
    // Silences the menu's own signals, not those of its actions. The options stay untouched
    // because their slots listen to triggered, which setChecked does not emit.
    const QSignalBlocker block(m_pOptionsMenu);
    m_pLoopAct->setChecked(m_bLoop);
    m_pPlayLenAct->setChecked(m_bPlayLen);
    m_pPlayFromAct->setChecked(m_bPlayFrom);
    m_pKeepPlayingAct->setChecked(m_bKeepPlaying);
}

void CTimeLineWnd::OnTimeLineOptions()
{
    // The options belong to the tab shown and may have changed since the menu was last open, so
    // the marks are refreshed before each opening.
    UpdateOptionsMenu();
    // Opens the menu at the button's lower left corner: with the button 32 high at (500, 100) on
    // the screen, the menu appears at (500, 132). popup returns at once, and the choice arrives
    // later through the actions.
    m_pOptionsMenu->popup(m_pOptionsBtn->mapToGlobal(QPoint(0, m_pOptionsBtn->height())));
}

// Can be run again at any time after construction to change the language. It sets texts and tool
// tips in place and makes no widgets.
void CTimeLineWnd::UpdateLanguage()
{
    // m_bPlaying stays true during a pause, so a paused time line still offers Stop here.
    m_pPlayStopBtn->setToolTip(GetOBWord(m_bPlaying ? TimeLineWords::STOP : TimeLineWords::PLAY));
    m_pOpenBtn->setToolTip(GetOBWord(TimeLineWords::OPEN));
    m_pRecordBtn->setToolTip(GetOBWord(TimeLineWords::RECORD));
    m_pImportBtn->setToolTip(GetOBWord(TimeLineWords::IMPORT));
    m_pPauseBtn->setToolTip(GetOBWord(TimeLineWords::PAUSE));
    m_pPrevPageBtn->setToolTip(GetOBWord(TimeLineWords::PREVIOUS));
    m_pUndoBtn->setToolTip(GetOBWord(TimeLineWords::UNDO));
    m_pNextPageBtn->setToolTip(GetOBWord(TimeLineWords::NEXT));
    m_pRedoBtn->setToolTip(GetOBWord(TimeLineWords::REDO));
    m_pLockBtn->setToolTip(GetOBWord(TimeLineWords::LOCK));
    m_pEventsBtn->setToolTip(GetOBWord(TimeLineWords::LIVE_RECORD));
    m_pOptionsBtn->setToolTip(GetOBWord(TimeLineWords::OPTIONS));
    m_pLoopAct->setText(GetOBWord(TimeLineWords::LOOP));
    m_pPlayLenAct->setText(GetOBWord(TimeLineWords::PLAY_TO_LAST));
    m_pPlayFromAct->setText(GetOBWord(TimeLineWords::PLAY_FROM_CURSOR));
    m_pKeepPlayingAct->setText(GetOBWord(TimeLineWords::KEEP_PLAYING));
    m_pRemoveBlockBtn->setToolTip(GetOBWord(TimeLineWords::REMOVE));
    m_pColorBlockBtn->setToolTip(GetOBWord(TimeLineWords::COLOR));
    m_pAddMarkerBtn->setToolTip(GetOBWord(TimeLineWords::ADD));
    // A literal, not a word number, so this tip reads the same in every language.
    m_pGoMarkerBtn->setToolTip(QStringLiteral("Go"));
    m_pRemoveMarkerBtn->setToolTip(GetOBWord(TimeLineWords::REMOVE));
    m_pPrevMarkerBtn->setToolTip(GetOBWord(TimeLineWords::PREVIOUS));
    m_pLockMarkerBtn->setToolTip(GetOBWord(TimeLineWords::LOCK_MARKERS));
    m_pNextMarkerBtn->setToolTip(GetOBWord(TimeLineWords::NEXT));
    m_pMoveMarkerBtn->setToolTip(GetOBWord(TimeLineWords::MOVE_WITH_MARKERS));
    m_pTriggerMarkerBtn->setToolTip(GetOBWord(TimeLineWords::TRIGGERS));
    m_pPauseMarkerBtn->setToolTip(GetOBWord(TimeLineWords::PAUSE));
    m_pRenameMarkerBtn->setToolTip(GetOBWord(TimeLineWords::RENAME));
    m_pEventWnd->UpdateLanguage();
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setText(LabelText(m_labelWords.at(i)));
    // Comes after the labels have their new texts, since the fit measures them; in the other order
    // the panels would keep the width of the previous language. qAsConst keeps the loop from
    // detaching, and so copying, the list.
    for (const SPanel& panel : qAsConst(m_panels))
        FitPanel(panel.panel, panel.bar);
}

// Raises a flag held by the show, not by this window, so it marks the project as a whole. It only
// sets the flag; repeated calls do no more.
void CTimeLineWnd::SetModified()
{
    m_show.mainWndFlags.modified = true;
}
