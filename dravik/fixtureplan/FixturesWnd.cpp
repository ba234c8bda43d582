// The fixtures window: construction, tool bar, words and the enable rules.

#include "fixtureplan/FixturesWnd.h"

#include <QAction>
#include <QHBoxLayout>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "fixtureplan/FixtViewScrollArea.h"
#include "fixtureplan/FixturesView.h"
#include "fixtureplan/SubGroupDlg.h"
#include "fixtureplan/SubGroupView.h"
#include "fixtureplan/SubGroupWnd.h"
#include "frame/OBTranslate.h"
#include "options/DravikIniFile.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/AssignIdsDlg.h"
#include "widgets/CustomToolBar.h"
#include "widgets/FixturesPosDlg.h"
#include "widgets/HTabsWnd.h"
#include "widgets/OBMessageBox.h"
#include "widgets/OBTabsWnd.h"
#include "widgets/SkinManager.h"

namespace {
// Builds the window that shows the fixture plan: tabs on top, the tool bar at the left, and the
// plan beside the sub-group panel in a splitter. Two tables of member pointers drive the
// table-made buttons and the menu actions, so creation, wiring and retranslation each loop over
// the same rows. The view is made first, then the actions, then the tool bar, whose creation hands
// the actions to the view. Afterwards the enable rules weigh the current group's selection, the
// open dialogs and the plan's lock to decide which commands can be used.
bool IsSkin2()
{
    return pSkinManager && pSkinManager->m_iSkin == 2;
}

// n24 indexes the 24-pixel list under skin 2, n16 the 16-pixel list otherwise. An index the list
// lacks gives a null pixmap through value(), as does a missing skin manager, so a button is then
// simply made without an icon.
QPixmap ToolIcon(int n16, int n24)
{
    if (!pSkinManager)
        return QPixmap();
    return IsSkin2() ? pSkinManager->m_listIcons24.value(n24) : pSkinManager->m_listIcons16.value(n16);
}

// One row of the tool bar table: button, slot, word, 16-pixel tile, 24-pixel tile.
struct SToolButton {
    // A pointer to the window's field, not to a button: the loop in CreateToolBar stores the new
    // button through it, so each row must name a different field.
    QToolButton* CFixturesWnd::*button;
    void (CFixturesWnd::*slot)();
    // The word is the number given to GetOBWord for the tooltip; row and column are the cell in
    // the tool bar's grid.
    int word, n16, n24, row, column;
    bool checkable;
};

// The first row, for example, fills m_pAddBut, connects it to AddFixtures, takes word 39 and tile
// 20 (tile 78 under skin 2), and sits in row 0, column 0. Rows 6 and 10 stay free because
// CreateToolBar puts its separators there.
const SToolButton toolButtons[] = {
    {&CFixturesWnd::m_pAddBut, &CFixturesWnd::AddFixtures, 39, 20, 78, 0, 0, false},
    {&CFixturesWnd::m_pRemoveBut, &CFixturesWnd::DelFixtures, 43, 21, 79, 0, 1, false},
    {&CFixturesWnd::m_pZoomInBut, &CFixturesWnd::ZoomIn, 47, 10, 76, 1, 0, false},
    {&CFixturesWnd::m_pZoomOutBut, &CFixturesWnd::ZoomOut, 48, 11, 77, 1, 1, false},
    {&CFixturesWnd::m_pDrawTypeBut, &CFixturesWnd::DrawType, 406, 75, 104, 2, 0, false},
    {&CFixturesWnd::m_pAssignIdsBut, &CFixturesWnd::AssignIDs, 287, 68, 115, 2, 1, false},
    {&CFixturesWnd::m_pRotateLeftBut, &CFixturesWnd::RotateLeft, 234, 55, 103, 3, 0, false},
    {&CFixturesWnd::m_pRotateRightBut, &CFixturesWnd::RotateRight, 234, 56, 102, 3, 1, false},
    {&CFixturesWnd::m_pOptionsBut, &CFixturesWnd::Options, 146, 131, 108, 4, 0, false},
    {&CFixturesWnd::m_pResetCropBut, &CFixturesWnd::ResetCrop, 344, 54, 116, 4, 1, false},
    {&CFixturesWnd::m_pDefaultLevelsBut, &CFixturesWnd::DefaultLevels, 145, 67, 101, 5, 0, false},
    {&CFixturesWnd::m_pCommonPosBut, &CFixturesWnd::CommonPos, 343, 130, 95, 5, 1, true},
    {&CFixturesWnd::m_pSelectActivBut, &CFixturesWnd::SelectActiv, 312, 28, 96, 7, 0, false},
    {&CFixturesWnd::m_pSelectAllBut, &CFixturesWnd::SelectAll, 152, 26, 99, 7, 1, false},
    {&CFixturesWnd::m_pSelect12But, &CFixturesWnd::Select12, 153, 27, 98, 8, 0, false},
    {&CFixturesWnd::m_pInvertBut, &CFixturesWnd::InvertSelection, 154, 29, 97, 8, 1, false},
    {&CFixturesWnd::m_pLockBut, &CFixturesWnd::Lock, 108, 15, 109, 9, 0, true},
    {&CFixturesWnd::m_pPositionsBut, &CFixturesWnd::OnFixturesPos, 562, 69, 113, 9, 1, false},
};

// One action of the plan's fixture menu: action, initial text, tiles, word, slot.
struct SMenuAction {
    QAction* CFixturesWnd::*action;
    // Seen only until UpdateLanguage, called at the end of CreateToolBar, replaces it with the
    // translated word.
    const char* text;
    // An n24 of -1 means the action has no 24-pixel tile and keeps the 16-pixel one under every
    // skin.
    int n16, n24, word;
    void (CFixturesWnd::*slot)();
    bool checkable;
};

const SMenuAction menuActions[] = {
    {&CFixturesWnd::m_pRemoveAct, "Remove fixture", 21, 79, 43, &CFixturesWnd::DelFixtures, false},
    {&CFixturesWnd::m_pAssignIdsAct, "Assign Ids", 68, 115, 287, &CFixturesWnd::AssignIDs, false},
    {&CFixturesWnd::m_pDrawTypeAct, "Type of drawing", 77, 106, 406, &CFixturesWnd::DrawType, false},
    {&CFixturesWnd::m_pDrawFullAct, "Draw full colors", 78, 107, 398, &CFixturesWnd::DrawFull, true},
    {&CFixturesWnd::m_pFixtOptionsAct, "Options", 17, -1, 146, &CFixturesWnd::FixtOptions, false},
};

// The pointer is neither tested nor checked for its type, so a caller has to test pIniFile first,
// as the constructor does.
CDravikIniFile& Settings()
{
    return *static_cast<CDravikIniFile*>(pIniFile);
}
}

CFixturesWnd::CFixturesWnd(CShow& show, QWidget* parent) : QWidget(parent), CPlanWndCommands(this), m_show(show)
{
    UpdateFrameRate();

    m_pTabs = new COBTabsWnd(show.curGroup ? show.curGroup->name : QString(), true, EA_GROUPS_ADD_REMOVE, this);
    // The first tab is set apart from the others, in line with RemoveGroup, which refuses index 0,
    // and UpdateToolBar, which treats index 0 as the global group.
    m_pTabs->m_pTabs->m_nFixedTabs = 1;
    m_pTabs->m_pTabs->m_iFirstMovableTab = 1;
    m_pTabs->m_pTabs->m_bDragEnabled = true;
    connect(m_pTabs->m_pTabs, &CHTabsWnd::tabAdded, this, &CFixturesWnd::OnTabAdded);
    connect(m_pTabs->m_pTabs, &CHTabsWnd::tabClosed, this, &CFixturesWnd::OnTabClosed);
    connect(m_pTabs->m_pTabs, &CHTabsWnd::tabChanged, this, &CFixturesWnd::OnTabChanged);
    connect(m_pTabs->m_pTabs, &CHTabsWnd::doubleClicked, this, &CFixturesWnd::OnTabDoubleClicked);
    connect(m_pTabs->m_pTabs, &CHTabsWnd::tabDropped, this, &CFixturesWnd::OnTabDropped);

    m_pSubGroupWnd = new CSubGroupWnd(show, this);
    connect(m_pSubGroupWnd, &CSubGroupWnd::lock, this, &CFixturesWnd::OnSubGroupsLock);
    connect(m_pSubGroupWnd->m_pView, &CSubGroupView::selectSubGroup, this, &CFixturesWnd::SelectSubGroup);
    // Stays hidden until the sub-group mode is read at the end of the constructor.
    m_pSubGroupWnd->hide();

    m_pView = new CFixturesView(show, this);
    connect(m_pView, &CFixturesView::selChanged, this, &CFixturesWnd::OnSelChanged);
    connect(m_pView, &CFixturesView::addToNewGroup, this, &CFixturesWnd::OnAddToNewGroup);
    connect(m_pView, &CFixturesView::addToGroup, this, &CFixturesWnd::OnAddToGroup);
    // The view can only raise this flag; UpdateDrawLive clears it and works it out again from the
    // stored draw types.
    connect(m_pView, &CFixturesView::drawLive, this, [this] { m_bDrawLive = true; });
    m_pScrollArea = new CFixtViewScrollArea;
    // The scroll area becomes the owner of the view, so deleting the area in the destructor
    // deletes the view too.
    m_pScrollArea->setWidget(m_pView);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pView->m_pScrollArea = m_pScrollArea;

    // The actions must exist before the tool bar: CreateToolBar puts them in the view's menu list,
    // and its call to UpdateLanguage sets a text on each, which would go through null pointers in
    // the other order.
    CreateActions();
    CreateToolBar();

    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    if (pSkinManager) {
        m_pSplitter->setStyleSheet(pSkinManager->m_listStyles.value(8));
        m_pSplitter->setHandleWidth(pSkinManager->m_iSplitterWidth);
    }
    m_pSplitter->addWidget(m_pScrollArea);
    m_pSplitter->addWidget(m_pSubGroupWnd);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_pToolBar);
    row->addWidget(m_pSplitter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTabs);
    // The stretch of 1 gives all spare height to the tool bar and plan, so the tabs keep their own
    // height when the window grows.
    layout->addLayout(row, 1);

    // Mode 1 shows the docked panel and mode 2 the floating dialog; with another value, or without
    // settings, neither is opened.
    if (pIniFile && Settings().m_iSubGroupsMode == 1)
        ShowSubGroupWnd();
    else if (pIniFile && Settings().m_iSubGroupsMode == 2)
        ShowSubGroupDlg();
    // The show gets its link to this window last, so a call that arrives through it finds the
    // tabs, view and buttons already made. The cast matters because, with several base classes,
    // the IFixturesWnd part does not lie at the same address as the QWidget part.
    m_WndLink.Install(show.links.lifetime, show.links.fixturesWnd, static_cast<IFixturesWnd*>(this));
}

CPlanView* CFixturesWnd::PlanView() const
{
    return m_pView;
}

CFixturesWnd::~CFixturesWnd()
{
    // Cleared only while it still names this window's view, so a pointer to another view is left
    // alone, and before the scroll area takes the view down with it.
    if (pFixtView == m_pView)
        pFixtView = nullptr;
    // Both dialogs go while the view still exists. Deleting null does nothing, so a dialog that is
    // not open needs no test.
    delete m_pPosDlg;
    delete m_pSubGroupDlg;
    delete m_pScrollArea;
}

void CFixturesWnd::CreateActions()
{
    for (const SMenuAction& a : menuActions) {
        // The 16-pixel tile serves every skin but 2, and under skin 2 also the rows with a
        // negative n24: the Options action shows tile 17 in both cases.
        const QPixmap icon = a.n24 < 0 || !IsSkin2() ? (pSkinManager ? pSkinManager->m_listIcons16.value(a.n16) : QPixmap())
                                                     : ToolIcon(a.n16, a.n24);
        QAction* action = new QAction(QIcon(icon), QString::fromLatin1(a.text), this);
        action->setCheckable(a.checkable);
        connect(action, &QAction::triggered, this, a.slot);
        this->*a.action = action;
    }
}

void CFixturesWnd::CreateToolBar()
{
    const bool skin2 = IsSkin2();
    m_pToolBar = new CCustomToolBar(true, skin2 ? 60 : 46, this);
    const int side = skin2 ? 32 : 24, iconSide = skin2 ? 24 : 16;
    for (const SToolButton& b : toolButtons) {
        auto* button = new QToolButton(m_pToolBar);
        button->setFixedSize(side, side);
        button->setIconSize(QSize(iconSide, iconSide));
        button->setIcon(QIcon(ToolIcon(b.n16, b.n24)));
        button->setCheckable(b.checkable);
        button->setAutoRaise(true);
        // The released signal carries no checked state, so slots such as Lock and CommonPos flip
        // their own flag instead of reading the button.
        connect(button, &QToolButton::released, this, b.slot);
        this->*b.button = button;
        m_pToolBar->AddWidget(button, b.row, b.column, -1, -1);
    }
    m_pToolBar->AddSeparator(6, 0, 1, 2);
    m_pToolBar->AddSeparator(10, 0, 1, 2);
    m_pSubGroupsBut = new QToolButton(m_pToolBar);
    m_pSubGroupsBut->setFixedSize(skin2 ? 60 : 46, 32);
    m_pSubGroupsBut->setIconSize(QSize(46, 32));
    m_pSubGroupsBut->setAutoRaise(true);
    if (pSkinManager)
        m_pSubGroupsBut->setIcon(QIcon(pSkinManager->m_listPictures.value(29)));  // "Misc/SubGroups.png"
    connect(m_pSubGroupsBut, &QToolButton::released, this, &CFixturesWnd::OnSubGroups);
    m_pToolBar->AddWidget(m_pSubGroupsBut, 11, 0, 1, 2);
    m_pView->m_MenuActions = {m_pRemoveAct, m_pAssignIdsAct, m_pDrawTypeAct, m_pDrawFullAct, m_pFixtOptionsAct};
    // Needs every button and action field filled, m_pSubGroupsBut included, so it has to follow
    // the last creation above.
    UpdateLanguage();
    // The commands that need a selection start switched off; UpdateButtons turns them on once the
    // current group has one.
    EnableButtons(false);
}

void CFixturesWnd::UpdateLanguage()
{
    for (const SToolButton& b : toolButtons)
        (this->*b.button)->setToolTip(GetOBWord(b.word));
    m_pSubGroupsBut->setToolTip(GetOBWord(563));
    for (const SMenuAction& a : menuActions) {
        (this->*a.action)->setText(GetOBWord(a.word));
        (this->*a.action)->setToolTip(GetOBWord(a.word));
    }
    m_pSubGroupWnd->UpdateLanguage();
    // The docked panel lives as long as the window, while the floating dialog may not be open.
    if (m_pSubGroupDlg)
        m_pSubGroupDlg->UpdateLanguage();
}

// Switches the commands that need selected fixtures. Two have a second condition: removal stays
// off while the patch dialog is open, and the positions button while the plan is locked.
void CFixturesWnd::EnableButtons(bool bOn)
{
    m_pRemoveAct->setEnabled(bOn && !m_pPatchDlg);
    m_pRemoveBut->setEnabled(bOn && !m_pPatchDlg);
    for (QAction* a : {m_pDrawTypeAct, m_pDrawFullAct, m_pFixtOptionsAct, m_pAssignIdsAct})
        a->setEnabled(bOn);
    for (QToolButton* b : {m_pDrawTypeBut, m_pAssignIdsBut, m_pRotateLeftBut, m_pRotateRightBut, m_pDefaultLevelsBut})
        b->setEnabled(bOn);
    m_pPositionsBut->setEnabled(bOn && !m_pView->m_bLocked);
}

// Called with false to claim the plan for a dialog and with true to give it back. A claim is
// refused, with nothing changed, while the patch, ID or positions dialog is open, so the caller
// has to look at the result before going on.
bool CFixturesWnd::EnableDialog(bool bEnable)
{
    if (bEnable) {
        m_pAddBut->setEnabled(true);
        m_pAssignIdsAct->setEnabled(true);
        m_pAssignIdsBut->setEnabled(true);
        // Pairs with LockOnTopWnds in the claim below. Removal is not switched back on here; the
        // next UpdateButtons does that if fixtures are selected.
        RestoreOnTopWnds();
        return true;
    }
    if (m_pPatchDlg || m_pAssignIdsDlg || m_pPosDlg)
        return false;
    for (QToolButton* b : {m_pAddBut, m_pRemoveBut, m_pAssignIdsBut})
        b->setEnabled(false);
    m_pRemoveAct->setEnabled(false);
    m_pAssignIdsAct->setEnabled(false);
    LockOnTopWnds();
    return true;
}

// Takes the remove button's state as the sign of whether the selection commands are on, and calls
// EnableButtons when that disagrees with the selection. Having no current group counts as having
// no selection.
void CFixturesWnd::UpdateButtons()
{
    CGroup* group = CurGroup();
    const bool selected = group && !group->selectedFixtures.isEmpty();
    if (selected && !m_pRemoveBut->isEnabled())
        EnableButtons(true);
    else if (!selected && m_pRemoveBut->isEnabled())
        EnableButtons(false);
    if (selected)
        UpdateDrawTypeIcon();
    // Refreshed on each call, since the zoom limits depend on the zoom value and not just on
    // whether something is selected.
    UpdateZoom();
}

void CFixturesWnd::UpdateToolBar()
{
    // Index 0 is the global group; -1, when no group is current, is handled the same way. Neither
    // offers common positions or a crop to reset.
    const bool global = CurGroupIndex() <= 0;
    m_pCommonPosBut->setEnabled(!global);
    m_pResetCropBut->setEnabled(!global);
    m_pCommonPosBut->setChecked(!global && CurGroup() && CurGroup()->commonPos);
    const bool unlocked = !m_pView->m_bLocked;
    m_pRotateLeftBut->setEnabled(unlocked);
    m_pRotateRightBut->setEnabled(unlocked);
    m_pPositionsBut->setEnabled(unlocked);
}

void CFixturesWnd::SetModified()
{
    m_show.mainWndFlags.modified = true;
}

CGroup* CFixturesWnd::CurGroup() const
{
    return m_show.curGroup;
}

// Gives -1 when the show has no current group, which UpdateToolBar and CurrentSlot allow for.
int CFixturesWnd::CurGroupIndex() const
{
    return m_show.groups.indexOf(m_show.curGroup);
}

int CFixturesWnd::CurrentSlot() const
{
    const int index = CurGroupIndex();
    // Group 3 gives slot 3, or slot 0 with common positions, where it shares the global group's
    // layout; an index of -1 becomes 0. Testing index > 0 first also ensures that CurGroup() is
    // not null when it is read.
    return index > 0 && CurGroup()->commonPos ? 0 : std::max(index, 0);
}

