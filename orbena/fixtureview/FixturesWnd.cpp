// Orbena's fixtures window: construction, words, enabling, the plan's refresh and its
// reload from the show.

#include "fixtureview/FixturesWnd.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QScrollArea>
#include <QToolBar>

#include <algorithm>

#include "engine/Show.h"
#include "fixtures/Fixture.h"
#include "fixtures/Matrix.h"
#include "fixtureview/FixturesHost.h"
#include "fixtureview/FixturesView.h"
#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "patch/AddFixturesDlg.h"
#include "plan/MatrixItem.h"
#include "widgets/ActionWords.h"
#include "widgets/AssignIdsDlg.h"
#include "widgets/FixturesPosDlg.h"
#include "widgets/SkinManager.h"

namespace orbena {

// These corners make a null rectangle of width and height 0 (-1 - 0 + 1), which cannot be mistaken
// for a real dialog position.
QRect CFixturesWnd::s_rcShortCutDlg(QPoint(0, 0), QPoint(-1, -1));
QRect CFixturesWnd::s_rcOptionsDlg(QPoint(0, 0), QPoint(-1, -1));

namespace {
// One command: the action, its word, its 32-pixel icon and its slot; a separator follows
// when `rule` is set.
struct SCommand {
    // A pointer to the member that holds the action, so one table can both create the actions and
    // find them again later.
    QAction* CFixturesWnd::*action;
    int word;
    int icon;
    void (CFixturesWnd::*slot)();
    bool rule;
};

// The row order is the toolbar order. The full-draw action is not in the table: CreateActions
// makes it by itself, and it is offered in the plan's context menu rather than on the bar.
const SCommand commands[] = {
    {&CFixturesWnd::m_pAddAct, 39, 150, &CFixturesWnd::AddFixtures, false},
    {&CFixturesWnd::m_pRemoveAct, 43, 151, &CFixturesWnd::DelFixtures, false},
    {&CFixturesWnd::m_pAssignIdsAct, 287, 105, &CFixturesWnd::AssignIDs, false},
    {&CFixturesWnd::m_pDefaultLevelsAct, 145, 161, &CFixturesWnd::DefaultLevels, false},
    {&CFixturesWnd::m_pOptionsAct, 146, 115, &CFixturesWnd::Options, true},
    {&CFixturesWnd::m_pZoomInAct, 47, 131, &CFixturesWnd::ZoomIn, false},
    {&CFixturesWnd::m_pZoomOutAct, 48, 132, &CFixturesWnd::ZoomOut, false},
    {&CFixturesWnd::m_pDrawTypeAct, 406, 163, &CFixturesWnd::DrawType, true},
    {&CFixturesWnd::m_pLockAct, 108, 124, &CFixturesWnd::Lock, false},
    {&CFixturesWnd::m_pPositionsAct, 562, 140, &CFixturesWnd::OnFixturesPos, false},
    {&CFixturesWnd::m_pRotateAct, 234, 146, &CFixturesWnd::RotateRight, true},
    {&CFixturesWnd::m_pShortCutAct, 313, 158, &CFixturesWnd::AddGroup, false},
    {&CFixturesWnd::m_pSelectActivAct, 312, 143, &CFixturesWnd::SelectActiv, false},
    {&CFixturesWnd::m_pSelectAllAct, 152, 141, &CFixturesWnd::SelectAll, false},
    {&CFixturesWnd::m_pSelect12Act, 153, 142, &CFixturesWnd::Select12, false},
    {&CFixturesWnd::m_pInvertAct, 154, 144, &CFixturesWnd::InvertSelection, false},
};
enum { ICON_DRAW_FULL = 166, ICON_FIRST_FX = 170, NB_FX = 12, MAX_ZOOMABLE_UNIVERSES = 32 };

QIcon Icon32(int n)
{
    // Without a skin manager the actions get an empty icon and still work.
    return pSkinManager ? QIcon(pSkinManager->m_listIcons32.value(n)) : QIcon();
}

bool IsLive(eFixtDrawType type)
{
    return type == FIXT_DRAW_LIVE || type == FIXT_DRAW_LIVE_FULL;
}
}

CFixturesWnd::CFixturesWnd(CShow& show, IFixturesHost* host, QWidget* parent)
    : QWidget(parent), CPlanWndCommands(this), m_show(show), m_pHost(host)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CFixturesWnd"));
    resize(400, 300);
    setWindowTitle(QCoreApplication::translate("CFixturesWndClass", "CFixturesWnd"));
    for (int i = 0; i < NB_FX; ++i)
        m_FxKeys.append(Qt::Key_F1 + i);

    // The actions come before the toolbars, which are filled from them, and both before the view,
    // whose context menu borrows four of the actions.
    UpdateFrameRate();
    CreateActions();
    CreateToolBars();

    m_pView = new CFixturesView(show, this);
    connect(m_pView, &CPlanView::selChanged, this, &CFixturesWnd::OnSelChanged);
    m_pView->m_MenuActions = {m_pRemoveAct, m_pAssignIdsAct, m_pDrawTypeAct, m_pDrawFullAct, nullptr};
    m_pScrollArea = new QScrollArea;
    m_pScrollArea->setWidget(m_pView);
    // The view has a fixed size, so the scroll area cannot stretch it: a small plan is centred and
    // a large one scrolls.
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setAlignment(Qt::AlignCenter);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pToolBar, 0, 0, 1, 2);
    layout->addWidget(m_pFxBar, 1, 0);
    layout->addWidget(m_pScrollArea, 1, 1);

    // The show gets its link to the window last, when the view and the actions it may reach
    // through it exist.
    m_WndLink.Install(show.links.lifetime, show.links.fixturesWnd, static_cast<IFixturesWnd*>(this));
}

CPlanView* CFixturesWnd::PlanView() const
{
    return m_pView;
}

CFixturesWnd::~CFixturesWnd()
{
    // The tool dialogs are the window's children; their closing slots must not run now.
    for (QObject* dlg : {static_cast<QObject*>(m_pAssignIdsDlg), static_cast<QObject*>(m_pPosDlg)})
        if (dlg)
            dlg->disconnect(this);
}

void CFixturesWnd::CreateActions()
{
    for (const SCommand& c : commands) {
        // A reference to the member itself, so the new action is stored in the window and not just
        // in a local.
        QAction*& action = this->*c.action;
        action = new QAction(Icon32(c.icon), GetOBWord(c.word), this);
        connect(action, &QAction::triggered, this, c.slot);
    }
    m_pPositionsAct->setText(QStringLiteral("Positions"));
    m_pLockAct->setCheckable(true);
    // Zooming in is offered up to and including 32 universes. The count is read here once, when
    // the actions are made.
    m_pZoomInAct->setEnabled(m_show.nbUniverses <= MAX_ZOOMABLE_UNIVERSES);
    m_pDrawFullAct = new QAction(Icon32(ICON_DRAW_FULL), GetOBWord(398), this);
    // The lambda drops the checked flag that triggered carries, so it does not reach DrawFull as
    // an argument.
    connect(m_pDrawFullAct, &QAction::triggered, this, [this] { DrawFull(); });
    for (int i = 0; i < NB_FX; ++i) {
        auto* action = new QAction(Icon32(ICON_FIRST_FX + i), tr("F%1").arg(i + 1), this);
        // The action carries its index from 0, one less than its label: F1 holds 0 and F12 holds
        // 11.
        action->setData(i);
        connect(action, &QAction::triggered, this, &CFixturesWnd::OnFx);
        m_FxActions.append(action);
    }
    UpdateLanguage();
}

void CFixturesWnd::CreateToolBars()
{
    m_pToolBar = new QToolBar(this);
    m_pToolBar->setIconSize(QSize(32, 32));
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const SCommand& c : commands) {
        m_pToolBar->addAction(this->*c.action);
        if (c.rule)
            m_pToolBar->addSeparator();
    }
    m_pFxBar = new QToolBar(this);
    m_pFxBar->setOrientation(Qt::Vertical);
    m_pFxBar->setIconSize(QSize(32, 32));
    m_pFxBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_pFxBar->addActions(m_FxActions);
    m_pFxBar->hide();
    // The view does not exist yet at this point of the construction; EnableButtons takes a null
    // view as unlocked.
    EnableButtons(false);
}

void CFixturesWnd::UpdateLanguage()
{
    for (const SCommand& c : commands)
        SetActionText(this->*c.action, GetOBWord(c.word));
    SetActionText(m_pDrawFullAct, GetOBWord(398));
    // The cast gives null when no patch dialog is open, or when the open one is of another type.
    if (auto* patch = qobject_cast<CAddFixturesDlg*>(m_pPatchDlg))
        patch->UpdateLanguage();
}

// Disabling can be refused: while something plays or a tool dialog is open it returns false and
// leaves the actions as they were, so the caller must look at the result. Enabling always succeeds
// but does not bring back the remove action, which is left to EnableButtons.
bool CFixturesWnd::EnableDialog(bool enable)
{
    if (enable) {
        m_pAddAct->setEnabled(true);
        m_pAssignIdsAct->setEnabled(true);
        return true;
    }
    if (RefreshTimerView() || m_pPatchDlg || m_pAssignIdsDlg || m_pPosDlg)
        return false;
    m_pAddAct->setEnabled(false);
    m_pRemoveAct->setEnabled(false);
    m_pAssignIdsAct->setEnabled(false);
    return true;
}

void CFixturesWnd::EnableButtons(bool enable)
{
    // Removing fixtures or assigning ids under an open tool dialog would change the patch it is
    // working on, so both wait until the dialogs are gone. The other actions do not depend on the
    // dialogs.
    const bool noDialog = !m_pPatchDlg && !m_pAssignIdsDlg && !m_pPosDlg;
    m_pRemoveAct->setEnabled(enable && noDialog);
    m_pAssignIdsAct->setEnabled(enable && noDialog);
    for (QAction* action : {m_pDefaultLevelsAct, m_pDrawTypeAct, m_pDrawFullAct})
        action->setEnabled(enable);
    const bool unlocked = !m_pView || !m_pView->m_bLocked;
    m_pPositionsAct->setEnabled(enable && unlocked);
    m_pRotateAct->setEnabled(enable && unlocked);
}

// Looks at the lock alone, not at the selection; a caller that wants Positions and Rotate off
// without a selection has to call EnableButtons afterwards, as UpdateShow does.
void CFixturesWnd::UpdateToolBar()
{
    const bool unlocked = !m_pView->m_bLocked;
    m_pPositionsAct->setEnabled(unlocked);
    m_pRotateAct->setEnabled(unlocked);
}

// Covers the plan as well as the buttons, so that while the show plays the mouse cannot select or
// move fixtures either.
void CFixturesWnd::EnableWindow(bool enable)
{
    EnableButtons(enable);
    m_pAddAct->setEnabled(enable);
    m_pView->setEnabled(enable);
}

void CFixturesWnd::StartPlaying()
{
    EnableWindow(false);
}

void CFixturesWnd::StopPlaying()
{
    EnableWindow(true);
}

void CFixturesWnd::UpdateFrameRate()
{
    // The setting is held to 1 to 4, which gives periods of 40, 80, 120 or 160; without settings
    // the period is 40.
    const int render = pIniFile ? std::clamp(pIniFile->m_i2DViewRender, 1, 4) : 1;
    m_iRefreshPeriod = render * 40;
}

bool CFixturesWnd::Playing() const
{
    return m_show.playing || m_show.effectPlaying;
}

bool CFixturesWnd::RefreshTimerView()
{
    return Playing();
}

void CFixturesWnd::UpdateDmxLevels()
{
    CPlanWndCommands::UpdateDmxLevels();
}


void CFixturesWnd::ReleasePlan()
{
    m_pView->Release();
}

void CFixturesWnd::FileWorkEnded()
{
    m_pView->FileWorkEnded();
}

void CFixturesWnd::WriteShowLevels()
{
    m_show.WriteDmxLevels();
}

// Worked out afresh from the show: a single fixture or matrix drawn live is enough to set the
// flag, and it falls back to false when the last one is gone.
void CFixturesWnd::UpdateDrawLive()
{
    m_bDrawLive = false;
    for (const CFixture* f : qAsConst(m_show.fixtArray))
        m_bDrawLive = m_bDrawLive || IsLive(f->drawType);
    for (const CMatrix* m : qAsConst(m_show.matrices))
        m_bDrawLive = m_bDrawLive || IsLive(m->drawType);
}

// Rebuilds the plan from the show. The view's fields are set first, because loading the picture
// needs the path, and sizing the scene needs the zoom and renders the background with the colour
// and picture. The items follow, then the buttons that depend on the new state.
void CFixturesWnd::UpdateShow()
{
    CFixturesView& view = *m_pView;
    view.m_bLocked = m_show.viewMoveLocked;
    view.m_bGrid = m_show.viewDrawGrid;
    view.m_bMagnetic = m_show.viewMagnetGrid;
    view.m_BackColor = m_show.viewColorBack;
    view.m_bPicture = m_show.viewDrawImageBack;
    view.m_PicturePath = m_show.viewImageBack;
    // Clamped before the cast, so a stored number outside 0 to 2 still gives a mode in that range.
    view.m_ePictureMode = static_cast<eDisplayMode>(std::clamp(m_show.viewImageMode, 0, 2));
    // The show keeps a percentage and the view a factor: 150 becomes 1.5.
    view.m_fZoom = float(m_show.viewZoom) / 100.0f;
    view.LoadImageBack();
    const QRect& scene = m_show.viewSceneRect;
    // Just the size of the stored rectangle is used, since SetSceneSize starts the scene at (0,
    // 0). An empty one falls back to 600 by 400.
    if (scene.width() - 1 >= 0 && scene.height() - 1 >= 0)
        view.SetSceneSize(scene.width(), scene.height());
    else
        view.SetSceneSize(600, 400);
    view.Clear();
    for (CFixture* f : qAsConst(m_show.fixtArray)) {
        // A fixture of a matrix gets no item of its own; the loop over the matrices links it to
        // the matrix's item.
        if (f->matrixId >= 0)
            continue;
        auto* item = new CFixtureItem(f);
        // A zoomed symbol hits where it is drawn, as after a zoom command.
        item->m_Rect = QRect(f->position, QSize(int(float(item->m_iWidth) * f->zoom),
                                                int(float(item->m_iHeight) * f->zoom)));
        f->SetItem(item);
        view.AddFixtureItem(item);
    }
    for (CMatrix* m : qAsConst(m_show.matrices)) {
        auto* item = new CMatrixItem(m);
        item->m_Rect.moveTopLeft(m->position);
        item->InitMatrix(m);
        m->SetItem(item);
        // The matrix's fixtures share one item, so going from any of them to its item leads to the
        // matrix.
        for (CFixture* f : qAsConst(m->fixtures))
            f->SetItem(item);
        view.AddMatrixItem(item);
    }
    // setChecked does not emit triggered, so showing the stored lock does not run the Lock
    // command.
    m_pLockAct->setChecked(view.m_bLocked);
    UpdateToolBar();
    UpdateFxBar();
    UpdateDrawLive();
    UpdateZoom();
    // Comes after UpdateToolBar, which may just have enabled Positions and Rotate on an unlocked
    // plan; the freshly built plan starts with the selection commands off.
    EnableButtons(false);
}

void CFixturesWnd::SetModified()
{
    m_show.mainWndFlags.modified = true;
}

} // namespace orbena
