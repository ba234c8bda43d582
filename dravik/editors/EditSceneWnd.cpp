/*
 * Builds the scene editor's window and keeps its sizes, texts and saved layout. The steps view has
 * a tool bar above a splitter, with the step table, effect strip and undo table on the left and
 * the scene's options on the right; the masks view shares its place, and SetDisplayMode shows one
 * of the two. Signals of the tables lead to the handlers that change the scene. When option texts
 * change, the scroll area is fitted to the rows first, and only then is the pages host asked for
 * room.
 */
#include "editors/EditSceneWnd.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidgetItem>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "editors/EditSceneSkin.h"
#include "widgets/EffectsList.h"
#include "editors/MasksWnd.h"
#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "options/DravikIniFile.h"
#include "pages/PagesHost.h"
#include "playback/Scene.h"
#include "show/Show.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/SkinManager.h"
#include "widgets/TBButtonStyle.h"
#include "widgets/OBHelpers.h"
#include "widgets/TimeBoxDelegate.h"
#include "widgets/TimeWidget.h"

namespace {

enum { WORD_NEXT = 3, WORD_HOLD = 4, WORD_FADE = 5, WORD_ADD = 39, WORD_REMOVE = 43, WORD_PLAY = 51, WORD_CUT = 53,
       WORD_COPY = 54, WORD_PASTE = 55, WORD_TOTAL = 129, WORD_RECORD = 134, WORD_TIME = 138, WORD_UNDO = 345,
       WORD_REDO = 346, WORD_COPY_LIVE = 383, WORD_PREVIOUS = 404, WORD_SHOW_STEPS = 538 };
enum { TABLE_WIDTH = 400, UNDO_MIN_WIDTH = 120, ROW_HEIGHT = 20, TIME_HEIGHT = 32, TIME_FONT = 24,
       OPTIONS_MIN_HEIGHT = 100 };

// The cast is unchecked: pIniFile must point to a CDravikIniFile or be null. A null pointer stays
// null, which is why the callers test the result.
CDravikIniFile* DravikSettings()
{
    return static_cast<CDravikIniFile*>(pIniFile);
}

}

CEditSceneWnd::CEditSceneWnd(CShow& show, QWidget* parent) : CEditSceneWndBase(parent), m_show(show)
{
    setObjectName(QStringLiteral("EditSceneWnd"));
    pStepsPane = new QWidget(this);
    auto* stepsLayout = new QVBoxLayout(pStepsPane);
    stepsLayout->setContentsMargins(0, 0, 0, 0);
    stepsLayout->setSpacing(0);
    // Both builders create the widgets that the layout takes just below, so they have to run
    // first.
    BuildToolBar();
    BuildSplitter();
    stepsLayout->addWidget(pToolBar);
    stepsLayout->addWidget(pSplitter, 1);

    // The masks view takes the steps' place when the pages window's masks tab is chosen.
    pMasksPane = new CMasksWnd(show, this);
    // The window starts in the steps view; SetDisplayMode swaps the two panes later.
    pMasksPane->hide();
    connect(pMasksPane, &CMasksWnd::okPressed, this, &CEditSceneWnd::OnOk);
    connect(pMasksPane, &CMasksWnd::cancelPressed, this, &CEditSceneWnd::OnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pStepsPane);
    layout->addWidget(pMasksPane);

    // Needs the splitter and the table header to exist, and comes before UpdateLanguage so that
    // the header texts are fitted to the restored columns.
    RestoreLayout();
    UpdateLanguage();
    UpdateEnableDmx();
    // The AskForRoom call inside UpdateLanguage returns early while the window is not visible, so
    // the options get their first limits here.
    FitOptionsScroll();
    // Cleared last: OnCelStepChanged and OnSelUndoChanged ignore their signals while the flag is
    // set.
    m_bUpdating = false;
}

CEditSceneWnd::~CEditSceneWnd()
{
    // The snapshots are plain CScene objects without a Qt parent, so nothing else would delete
    // them. The edited scene itself is not deleted here.
    ReleaseUndo();
}

// Makes a button whose parent is pToolBar, so the bar must have been created. Without a focus
// policy, a click leaves the keyboard focus where it was, for example in the step table.
QToolButton* CEditSceneWnd::ToolButton(void (CEditSceneWnd::*slot)())
{
    auto* button = new QToolButton(pToolBar);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::released, this, slot);
    return button;
}

void CEditSceneWnd::BuildToolBar()
{
    auto* bar = new QToolBar(this);
    // Set before the first ToolButton call, which uses it as the parent.
    pToolBar = bar;
    // A widget does not own its style: the bar does, so it goes with the bar.
    auto* style = new CTBButtonStyle;
    style->setParent(bar);
    bar->setStyle(style);
    bar->setMovable(false);
    bar->setFloatable(false);

    auto* grid = new QWidget(bar);
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);
    pAddBtn = ToolButton(&CEditSceneWnd::AddStep);
    pRemoveBtn = ToolButton(&CEditSceneWnd::DelSteps);
    pTimeBtn = ToolButton(&CEditSceneWnd::TimeSteps);
    pCutBtn = ToolButton(&CEditSceneWnd::CutSteps);
    pCopyBtn = ToolButton(&CEditSceneWnd::CopySteps);
    pPasteBtn = ToolButton(&CEditSceneWnd::PasteSteps);
    pUndoBtn = ToolButton(&CEditSceneWnd::Undo);
    pRedoBtn = ToolButton(&CEditSceneWnd::Redo);
    pPlayBtn = ToolButton(&CEditSceneWnd::Play);
    pRecordBtn = ToolButton(&CEditSceneWnd::Record);
    pCopyLiveBtn = ToolButton(&CEditSceneWnd::CopyLive);
    pShowStepsBtn = ToolButton(&CEditSceneWnd::EffectToSteps);
    // The two lists are paired by position, one column each: add above remove, copy above cut,
    // paste above time. They must stay equally long, because the loop below counts the top list
    // and reads both.
    const QList<QToolButton*> top = {pAddBtn, pCopyBtn, pPasteBtn, pUndoBtn, pPlayBtn, pCopyLiveBtn};
    const QList<QToolButton*> bottom = {pRemoveBtn, pCutBtn, pTimeBtn, pRedoBtn, pRecordBtn, pShowStepsBtn};
    // The skin is read when the bar is built, so these button sizes do not follow a later change
    // of skin.
    const bool skin2 = EditSceneSkin::IsSkin2();
    const QSize size = skin2 ? QSize(32, 32) : QSize(24, 24);
    const QSize icon = skin2 ? QSize(24, 24) : QSize(16, 16);
    for (int i = 0; i < top.size(); ++i) {
        for (QToolButton* button : {top.at(i), bottom.at(i)}) {
            button->setParent(grid);
            button->setFixedSize(size);
            button->setIconSize(icon);
        }
        gridLayout->addWidget(top.at(i), 0, i);
        gridLayout->addWidget(bottom.at(i), 1, i);
    }
    bar->addWidget(grid);
    bar->addSeparator();

    pPrevBtn = ToolButton(&CEditSceneWnd::PreviousScene);
    pNextBtn = ToolButton(&CEditSceneWnd::NextScene);
    pDmxBtn = ToolButton(&CEditSceneWnd::EnableDmx);
    for (QToolButton* button : {pPrevBtn, pNextBtn, pDmxBtn}) {
        button->setFixedSize(32, 32);
        button->setIconSize(QSize(32, 32));
    }
    pTimeWidget = new CTimeWidget(0, bar);
    pTimeWidget->setFixedHeight(TIME_HEIGHT);
    // The time display takes the width that the buttons leave, which puts the previous and next
    // buttons at its two sides.
    pTimeWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pTimeWidget->m_font = QFont(QStringLiteral("Arial"), TIME_FONT);
    bar->addWidget(pPrevBtn);
    bar->addWidget(pTimeWidget);
    bar->addWidget(pNextBtn);
    bar->addSeparator();
    bar->addWidget(pDmxBtn);
    // Comes last because it sets a picture on buttons from both groups and uses their pointers
    // unchecked.
    SetToolIcons();
}

void CEditSceneWnd::SetToolIcons()
{
    using namespace EditSceneSkin;
    // The DMX button is not in this list: its picture depends on whether the output is on or off.
    const QList<QPair<QToolButton*, int>> tools = {
        {pAddBtn, TOOL_ADD}, {pRemoveBtn, TOOL_REMOVE}, {pTimeBtn, TOOL_TIME}, {pCutBtn, TOOL_CUT},
        {pCopyBtn, TOOL_COPY}, {pPasteBtn, TOOL_PASTE}, {pUndoBtn, TOOL_UNDO}, {pRedoBtn, TOOL_REDO},
        {pPlayBtn, TOOL_PLAY}, {pRecordBtn, TOOL_RECORD}, {pCopyLiveBtn, TOOL_COPY_LIVE},
        {pShowStepsBtn, TOOL_SHOW_STEPS}};
    for (const auto& tool : tools)
        tool.first->setIcon(ToolIcon(tool.second));
    pPrevBtn->setIcon(Icon32(ICON32_PREVIOUS));
    pNextBtn->setIcon(Icon32(ICON32_NEXT));
}

void CEditSceneWnd::BuildSplitter()
{
    pSplitter = new QSplitter(Qt::Horizontal, this);
    // Without a skin manager the splitter keeps Qt's own handle and style.
    if (pSkinManager) {
        pSplitter->setHandleWidth(pSkinManager->m_iSplitterWidth);
        pSplitter->setStyleSheet(pSkinManager->m_listStyles.value(EditSceneSkin::STYLE_SPLITTER));
    }

    pStepTable = new QTableWidget(0, 3);
    pStepTable->setAlternatingRowColors(true);
    pStepTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several steps can be selected together; OnSelStepChanged passes each selected row to the
    // scene.
    pStepTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The step table and the effect strip share one fixed width, so extra room on the left goes to
    // the undo table.
    pStepTable->setFixedWidth(TABLE_WIDTH);
    pStepTable->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    pStepTable->verticalHeader()->setMinimumSectionSize(ROW_HEIGHT);
    if (pSkinManager)
        pStepTable->verticalHeader()->setStyleSheet(pSkinManager->m_listStyles.value(EditSceneSkin::STYLE_HEADER));
    QHeaderView* header = pStepTable->horizontalHeader();
    header->setHighlightSections(false);
    header->setStretchLastSection(true);
    // Two time columns of 140 pixels would leave the total cut off in the 400-pixel table.
    header->setDefaultSectionSize(120);
    header->setMinimumSectionSize(80);
    // The two slots receive only a time and no column, so each column has its own delegate, and
    // the connection tells fade from hold. A view does not own its delegates; as children of the
    // table they are deleted with it.
    m_pFadeDelegate = new CTimeBoxDelegate(pStepTable);
    m_pWaitDelegate = new CTimeBoxDelegate(pStepTable);
    pStepTable->setItemDelegateForColumn(0, m_pFadeDelegate);
    pStepTable->setItemDelegateForColumn(1, m_pWaitDelegate);
    connect(m_pFadeDelegate, &CTimeBoxDelegate::timeChanged, this, &CEditSceneWnd::OnTimeFadeChanged);
    connect(m_pWaitDelegate, &CTimeBoxDelegate::timeChanged, this, &CEditSceneWnd::OnTimeWaitChanged);
    // This signal also comes when code changes the selection, so SelectStep reaches the scene by
    // the same path as a click. cellChanged likewise comes from code, which is why its handler
    // tests m_bUpdating.
    connect(pStepTable, &QTableWidget::itemSelectionChanged, this, &CEditSceneWnd::OnSelStepChanged);
    connect(pStepTable, &QTableWidget::itemPressed, this, &CEditSceneWnd::OnSelStepClicked);
    connect(pStepTable, &QTableWidget::cellChanged, this, &CEditSceneWnd::OnCelStepChanged);
    connect(pStepTable, &QTableWidget::cellDoubleClicked, this, &CEditSceneWnd::OnCelStepDoubleClicked);

    pEffectsList = new CEffectsList;
    pEffectsList->setFixedWidth(TABLE_WIDTH);
    for (const EditSceneSkin::SEffectKind& kind : EditSceneSkin::StripKinds()) {
        // Passing the list as parent adds the item to it and gives it ownership; effectItems only
        // keeps pointers for later updates.
        auto* item = new QListWidgetItem(QIcon(EditSceneSkin::EffectIcon(kind.type)), QString(), pEffectsList);
        // The effect type travels with the item as an int. UpdateSelection, OnSelEffectChanged and
        // UpdateLanguage read it back, so the order of the strip carries no meaning for them.
        item->setData(Qt::UserRole, int(kind.type));
        item->setTextAlignment(Qt::AlignHCenter);
        // Disabled until the selection allows the kind; still selectable, so that a press
        // on it can say why nothing happens.
        item->setFlags(Qt::ItemIsSelectable);
        effectItems.append(item);
    }
    connect(pEffectsList, &CEffectsList::kindPressed, this, &CEditSceneWnd::OnSelEffectChanged);

    auto* stepsColumn = new QWidget;
    auto* stepsLayout = new QVBoxLayout(stepsColumn);
    stepsLayout->setContentsMargins(0, 0, 0, 0);
    stepsLayout->setSpacing(0);
    stepsLayout->addWidget(pStepTable, 1);
    stepsLayout->addWidget(pEffectsList);

    pUndoTable = new QTableWidget(0, 1);
    pUndoTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time, since a selected row stands for the one snapshot that OnSelUndoChanged
    // puts back.
    pUndoTable->setSelectionMode(QAbstractItemView::SingleSelection);
    pUndoTable->setAlternatingRowColors(true);
    pUndoTable->setMinimumWidth(UNDO_MIN_WIDTH);
    pUndoTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pUndoTable->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    pUndoTable->verticalHeader()->setMinimumSectionSize(ROW_HEIGHT);
    pUndoTable->horizontalHeader()->setDefaultSectionSize(40);
    pUndoTable->horizontalHeader()->setMinimumSectionSize(20);
    pUndoTable->horizontalHeader()->setStretchLastSection(true);
    // Undo and Redo only select a row; this connection is what then restores the scene.
    connect(pUndoTable, &QTableWidget::itemSelectionChanged, this, &CEditSceneWnd::OnSelUndoChanged);

    auto* left = new QWidget;
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    leftLayout->addWidget(stepsColumn);
    leftLayout->addWidget(pUndoTable, 1);

    // The scene's options: the form grid fills in above the OK and Cancel row. Where the
    // pages area is too low for all the rows (the tools below keep their height), the rows
    // scroll and OK and Cancel stay in view under them.
    pOptionsPane = new QWidget;
    auto* options = new QVBoxLayout(pOptionsPane);
    // The form keeps margins of its own: around it the pane gives its height to the rows.
    options->setContentsMargins(0, 0, 0, 0);
    options->setSpacing(0);
    pOptionsForm = new QWidget;
    auto* form = new QGridLayout(pOptionsForm);
    form->setContentsMargins(10, 10, 10, 10);
    form->setSpacing(6);
    // Fills the form before FitOptionsScroll measures its rows.
    BuildOptions(form);
    pOptionsScroll = new QScrollArea(pOptionsPane);
    pOptionsScroll->setFrameShape(QFrame::NoFrame);
    // The form follows the width of the scroll area. As the horizontal bar is switched off,
    // FitOptionsScroll has to keep the area wide enough for the widest row.
    pOptionsScroll->setWidgetResizable(true);
    pOptionsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pOptionsScroll->setWidget(pOptionsForm);
    // Lets eventFilter see the form's layout requests, which come when a row changes its size.
    pOptionsForm->installEventFilter(this);
    // It grows up to the rows' height (FitOptionsScroll); any room past that stays empty
    // below OK and Cancel.
    options->addWidget(pOptionsScroll, 1);
    CCustomButtonBox* box = CreateDialogButtonBox(true, true, false);
    pOkBtn = box->m_pOk;
    pCancelBtn = box->m_pCancel;
    connect(box->m_pOk, &QPushButton::pressed, this, &CEditSceneWnd::OnOk);
    connect(box->m_pCancel, &QPushButton::pressed, this, &CEditSceneWnd::OnCancel);
    options->addWidget(box);
    options->addStretch(0);

    pSplitter->addWidget(left);
    pSplitter->addWidget(pOptionsPane);
    // When the window widens, the left side takes the extra width and the options keep theirs.
    pSplitter->setStretchFactor(0, 1);
}

// Sets the limits of the options' scroll area from the rows' present minimum size. The width of
// the vertical bar is always included, so its appearance cuts nothing off. With rows of 300 by 240
// and a bar of 17, the width is at least 317 and the height between 100 and 240; rows only 60 high
// fix the height at 60.
void CEditSceneWnd::FitOptionsScroll()
{
    const QSize rows = pOptionsForm->minimumSizeHint();
    const int bar = pOptionsScroll->verticalScrollBar()->sizeHint().width();
    pOptionsScroll->setMinimumWidth(rows.width() + bar);
    // A few rows at the least, all of them at the most.
    pOptionsScroll->setMinimumHeight(qMin<int>(rows.height(), OPTIONS_MIN_HEIGHT));
    pOptionsScroll->setMaximumHeight(rows.height());
}

// Asks the pages host for space after the options may have changed size. The steps build on each
// other: new limits, then the layouts up to this window are told, then the host measures. It does
// nothing without a host or while the window is not visible.
void CEditSceneWnd::AskForRoom()
{
    IPagesHost* host = PagesHost();
    if (!host || !isVisible())
        return;
    FitOptionsScroll();
    // The layouts up to the editor would give their cached minimum until their posted
    // requests run: they learn the options' new width now.
    for (QWidget* widget = pOptionsScroll; widget && widget != this; widget = widget->parentWidget())
        widget->updateGeometry();
    host->MakeRoomForEditor(this);
}

bool CEditSceneWnd::eventFilter(QObject* watched, QEvent* event)
{
    // A row's text changed (language, the trigger's description): the rows' room follows.
    if (watched == pOptionsForm && event->type() == QEvent::LayoutRequest)
        FitOptionsScroll();
    // The event is only observed; it still goes on to the base class and the form.
    return CEditSceneWndBase::eventFilter(watched, event);
}

// Gives the height at which the option rows need no scrolling, on top of the usual minimum size.
// With rows of 240 and a scroll minimum of 100, 140 is missing; an options pane of 140 then needs
// 280, and a splitter minimum of 200 makes the result 80 higher.
QSize CEditSceneWnd::WholeSizeHint() const
{
    QSize whole = minimumSizeHint();
    // In the masks view the options are not shown and add nothing. isHidden() tells whether the
    // pane itself was hidden, so the answer is also right before the window is on screen.
    if (pStepsPane->isHidden())
        return whole;
    // The splitter as high as the option rows without their scroll.
    const int rows = pOptionsForm->minimumSizeHint().height() - pOptionsScroll->minimumHeight();
    // If the tables already need more height than the full options, the larger value wins and
    // nothing is added.
    const int splitter = qMax(pSplitter->minimumSizeHint().height(), pOptionsPane->minimumSizeHint().height() + rows);
    whole.rheight() += splitter - pSplitter->minimumSizeHint().height();
    return whole;
}

void CEditSceneWnd::RestoreLayout()
{
    const CDravikIniFile* settings = DravikSettings();
    if (!settings)
        return;
    // An empty list or header state means that nothing was stored, and the sizes set while
    // building stay.
    if (!settings->m_aEditSceneSizes.isEmpty())
        pSplitter->setSizes(settings->m_aEditSceneSizes);
    if (!settings->m_baEditSceneHeader.isEmpty())
        pStepTable->horizontalHeader()->restoreState(settings->m_baEditSceneHeader);
}

// Puts the splitter sizes and header state into the settings object, the same two values that
// RestoreLayout reads. Nothing is written to a file here.
void CEditSceneWnd::StoreLayout()
{
    CDravikIniFile* settings = DravikSettings();
    if (!settings)
        return;
    settings->m_aEditSceneSizes = pSplitter->sizes();
    settings->m_baEditSceneHeader = pStepTable->horizontalHeader()->saveState();
}

void CEditSceneWnd::SetDisplayMode(bool bSteps)
{
    pMasksPane->setVisible(!bSteps);
    pStepsPane->setVisible(bSteps);
    if (bSteps) {
        // Back in the steps view, the table's selection is applied to the scene again, along with
        // the DMX levels and the tool bar.
        OnSelStepChanged();
        if (m_show.links.mainWnd)
            m_show.links.mainWnd->UpdateActivChannels();
    } else {
        // The masks pane gets the current host before it reacts to the selection.
        pMasksPane->SetPagesHost(PagesHost());
        pMasksPane->OnSelChanged();
    }
}

void CEditSceneWnd::UpdateLanguage()
{
    pMasksPane->UpdateLanguage();
    // The key names are plain text added to the translated word; changing one here does not change
    // the key.
    const QList<QPair<QToolButton*, QString>> tips = {
        {pAddBtn, GetOBWord(WORD_ADD) + QStringLiteral(" (CTRL + 'M')")},
        {pRemoveBtn, GetOBWord(WORD_REMOVE) + QStringLiteral(" ('Delete')")},
        {pTimeBtn, GetOBWord(WORD_TIME)},
        {pCutBtn, GetOBWord(WORD_CUT) + QStringLiteral(" (CTRL + 'X')")},
        {pCopyBtn, GetOBWord(WORD_COPY) + QStringLiteral(" (CTRL + 'C')")},
        {pPasteBtn, GetOBWord(WORD_PASTE) + QStringLiteral(" (CTRL + 'V')")},
        {pUndoBtn, GetOBWord(WORD_UNDO)},
        {pRedoBtn, GetOBWord(WORD_REDO)},
        {pPlayBtn, GetOBWord(WORD_PLAY)},
        {pRecordBtn, GetOBWord(WORD_RECORD)},
        {pCopyLiveBtn, GetOBWord(WORD_COPY_LIVE)},
        {pShowStepsBtn, GetOBWord(WORD_SHOW_STEPS)},
        {pPrevBtn, GetOBWord(WORD_PREVIOUS)},
        {pNextBtn, GetOBWord(WORD_NEXT)},
        {pDmxBtn, QStringLiteral("DMX On/Off")}};
    for (const auto& tip : tips)
        tip.first->setToolTip(tip.second);
    pStepTable->setHorizontalHeaderLabels({GetOBWord(WORD_FADE), GetOBWord(WORD_HOLD), GetOBWord(WORD_TOTAL)});
    FitHeaderTexts(pStepTable->horizontalHeader());
    pUndoTable->setHorizontalHeaderLabels({GetOBWord(WORD_UNDO)});
    // The undo column takes what the table is given: the table grows for a long word, with
    // room beside it for the row numbers of three digits.
    const QHeaderView* undoHeader = pUndoTable->horizontalHeader();
    // The header margin counts once on each side of a text. With a title of 90, digits of 24,
    // margins of 8 in all and a frame of 1, the table needs 98 + 32 + 2 = 132 pixels, more than
    // the usual 120.
    const int margins = 2 * undoHeader->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, undoHeader);
    const int undoTitle = undoHeader->fontMetrics().horizontalAdvance(GetOBWord(WORD_UNDO)) + margins;
    const int rowNumbers = pUndoTable->verticalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("000")) + margins;
    pUndoTable->setMinimumWidth(qMax<int>(UNDO_MIN_WIDTH, undoTitle + rowNumbers + 2 * pUndoTable->frameWidth()));
    for (QListWidgetItem* item : qAsConst(effectItems))
        item->setToolTip(EditSceneSkin::EffectName(eEffect(item->data(Qt::UserRole).toInt())));
    // Has to come before the request for room, which measures the new labels.
    UpdateOptionsLanguage();
    // Longer labels widen the options.
    AskForRoom();
}
