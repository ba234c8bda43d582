/*
 * Runs the pages area: a page tab bar, two editor tab bars and one scroll area that holds either
 * the grid or an editor. iEditMode says which is up, and timer ticks, keys, selection and language
 * changes are handed on by it. SetCurTab turns a tab number into the show's current page and the
 * grid's content; tab 0 is the effects page and tab n is page n - 1. Live changes go through the
 * live options window while it is visible, otherwise to the host, which must be set from
 * construction on.
 */
#include "pages/PagesWnd.h"

#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include "editors/ScenesListDlg.h"
#include "frame/OBTranslate.h"
#include "pages/LiveOptWnd.h"
#include "pages/LiveOptions.h"
#include "pages/PageWnd.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/OBTabsWnd.h"

namespace {

// Numbers for GetOBWord. Titles are fetched through it again on a language change rather than kept
// as text.
enum { WORD_EDIT = 67, WORD_PARAMETERS = 112, WORD_MASKS = 328, WORD_EFFECT = 379 };
enum { ICON_EDIT = 16, ICON_EFFECT = 17, ICON_MASKS = 39 };

// A tab bar of fixed titles under the page tabs: no add button, no close crosses.
COBTabsWnd* MakeEditorTabs(QWidget* parent)
{
    // The two empty titles are placeholders; the constructor and UpdateLanguage put the real ones
    // in with Update.
    auto* tabs = new COBTabsWnd(QStringList{QString(), QString()}, true, EA_NONE, parent);
    tabs->m_pTabs->m_bAddButton = false;
    tabs->hide();
    return tabs;
}

}

// The host must not be null: ShowDefaultWnd at the end already calls it, and no later code tests
// it.
CPagesWnd::CPagesWnd(CShow& show, std::unique_ptr<IPagesHost> host, QWidget* parent,
                     const SPageEditorFactories& factories)
    : QWidget(parent), editorFactories(factories), m_show(show), m_host(std::move(host))
{
    pPageTabsWnd = new COBTabsWnd(PageTitles(), true, EA_BUTTONS_ADD_REMOVE, this);
    CHTabsWnd* tabs = pPageTabsWnd->m_pTabs;
    // "Effects" and the first page stay: no close cross, no drag, no drop before them.
    tabs->m_nFixedTabs = 2;
    tabs->m_iFirstMovableTab = 2;
    tabs->m_bDragEnabled = true;
    // The rectangles depend on the tab settings made just above, so they are computed again after
    // them.
    tabs->UpdateTabRects();

    pSceneTabsWnd = MakeEditorTabs(this);
    pSceneTabsWnd->m_pTabs->Update({GetOBWord(WORD_EDIT), GetOBWord(WORD_MASKS)}, {ICON_EDIT, ICON_MASKS});
    pEffectTabsWnd = MakeEditorTabs(this);
    // Starts with the parameters tab alone; the effect tab is added once there is an effect that
    // can play.
    SetEffectTabs(false);

    pScrollArea = new QScrollArea(this);
    pScrollArea->setFrameShape(QFrame::NoFrame);
    pScrollArea->setWidgetResizable(true);
    pScrollArea->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pPageTabsWnd);
    layout->addWidget(pSceneTabsWnd);
    layout->addWidget(pEffectTabsWnd);
    // Stretch 1 gives the scroll area all the height the tab bars leave; hidden bars take none.
    layout->addWidget(pScrollArea, 1);

    connect(tabs, &CHTabsWnd::tabAdded, this, &CPagesWnd::OnTabAdded);
    connect(tabs, &CHTabsWnd::tabClosed, this, &CPagesWnd::OnTabClosed);
    connect(tabs, &CHTabsWnd::tabChanged, this, &CPagesWnd::OnTabChanged);
    connect(tabs, &CHTabsWnd::doubleClicked, this, &CPagesWnd::OnTabDoubleClicked);
    connect(tabs, &CHTabsWnd::tabDropped, this, &CPagesWnd::OnTabDropped);
    connect(pSceneTabsWnd->m_pTabs, &CHTabsWnd::tabChanged, this, &CPagesWnd::OnSceneTabChanged);
    connect(pEffectTabsWnd->m_pTabs, &CHTabsWnd::tabChanged, this, &CPagesWnd::OnEffectTabChanged);

    // Installed before the grid is built, so show.links.pagesWnd is already set when the grid
    // comes up.
    m_pagesWndLink.Install(show.links.lifetime, show.links.pagesWnd, static_cast<IPagesWnd*>(this));
    ShowDefaultWnd();
}

CPagesWnd::~CPagesWnd() = default;

// Puts in the new host and returns the previous one, which the caller then owns and may put back
// later.
std::unique_ptr<IPagesHost> CPagesWnd::SetHost(std::unique_ptr<IPagesHost> host)
{
    std::swap(host, m_host);
    return host;
}

QStringList CPagesWnd::PageTitles() const
{
    // This leading title is why a tab number is one more than the page index throughout this
    // class.
    QStringList titles{QStringLiteral("Effects")};
    for (const CPage* page : m_show.pages)
        titles << page->name;
    return titles;
}

// ---- Grid and tabs ----

void CPagesWnd::ShowGrid()
{
    pPageTabsWnd->show();
    // The grid is built once and kept while editors are shown, so its signals are connected a
    // single time.
    if (!pPageWnd) {
        pPageWnd = new CPageWnd(m_show, this);
        connect(pPageWnd, &CPageWnd::editScene, this, &CPagesWnd::OnEditScene);
        connect(pPageWnd, &CPageWnd::editEffect, this, &CPagesWnd::OnEditEffectScene);
        connect(pPageWnd, &CPageWnd::editTrigger, this, &CPagesWnd::OnEditTrigger);
        connect(pPageWnd, &CPageWnd::addTriggerEnabled, this, &CPagesWnd::addTriggerEnabled);
        // The window asks for the host at each use instead of keeping a pointer, because SetHost
        // can replace it.
        CLiveOptWnd::InstallOn(*pPageWnd, m_show, [this]() { return m_host.get(); });
        pPageWnd->releaseListDlg = &CScenesListDlg::Run;
    }
    PutInScrollArea(pPageWnd);
    iEditMode = EDIT_GRID;
    m_host->SetEditMode(false, true);
    // Applies the remembered tab again, so a grid just built or just back shows the page the user
    // left.
    SetCurTab(iCurTab);
}

void CPagesWnd::ShowDefaultWnd()
{
    ShowGrid();
    // Saves only after ShowGrid has left edit mode.
    m_host->AutoSave();
}

void CPagesWnd::HideDefaultWnd()
{
    pPageTabsWnd->hide();
    // The grid is taken out and hidden, not deleted: pPageWnd stays valid while an editor is
    // shown.
    TakeFromScrollArea();
}

void CPagesWnd::PutInScrollArea(QWidget* wnd)
{
    // The scroll area deletes the widget it replaces: what it holds goes out first.
    TakeFromScrollArea();
    pScrollArea->setWidget(wnd);
    wnd->show();
    m_host->MakeRoomForEditor(wnd == pPageWnd ? nullptr : wnd);
}

void CPagesWnd::TakeFromScrollArea()
{
    // takeWidget hands ownership to the caller. Making this window the parent keeps the widget
    // owned and lets it be put back later.
    if (QWidget* held = pScrollArea->takeWidget()) {
        held->hide();
        held->setParent(this);
    }
}

// Keeps the show's current page, the grid, iCurTab and the bar's highlight in step. For example,
// tab 3 selects pages.at(2).
void CPagesWnd::SetCurTab(int iTab)
{
    CHTabsWnd* tabs = pPageTabsWnd->m_pTabs;
    if (iTab < 1) {
        m_show.curPage = m_show.effectsPage;
        if (pPageWnd)
            pPageWnd->SetEffectMode();
        iCurTab = iTab;
        // A negative tab also shows the effects page but leaves the highlight where it is.
        if (iTab == 0)
            tabs->m_iCurTab = 0;
    } else {
        // Callers keep iTab within the pages; anything else would show no page at all.
        if (iTab > m_show.pages.size())
            return;
        m_show.curPage = m_show.pages.at(iTab - 1);
        if (pPageWnd)
            pPageWnd->SetCurPage(m_show.curPage);
        iCurTab = iTab;
        // The bar's title list is separate from the show's pages and may be shorter, so the
        // highlight is set only for a tab it has.
        if (iTab < tabs->m_listNames.size())
            tabs->m_iCurTab = iTab;
    }
    tabs->update();
}

void CPagesWnd::OnTabChanged(int iTab)
{
    SetCurTab(iTab);
}

void CPagesWnd::UpdateShow()
{
    // Back to the "Effects" tab: an old tab number may lie beyond the pages of the new project.
    // The titles are then rebuilt from the new pages.
    iCurTab = 0;
    pPageTabsWnd->m_pTabs->Update(PageTitles());
    // The scenes it could show went with the old project.
    if (pPageWnd && pPageWnd->pLiveOptWnd)
        pPageWnd->pLiveOptWnd->ReleaseScene();
    // The offset dialog's scene went with the old project too.
    if (pPageWnd)
        pPageWnd->OnOffsetSceneCancel();
    // The trigger-button editor's button, pages and scenes went with the old project: it
    // closes without writing, and nothing is saved on the way.
    if (pEditTriggerWnd)
        DropTriggerEditor();
    // Only with the grid up; in the other modes the page area belongs to an editor.
    if (iEditMode == EDIT_GRID && pPageWnd)
        pPageWnd->SetEffectMode();
}

void CPagesWnd::OnTabAdded()
{
    // The bar has already selected its new tab. The grid then takes m_show.curPage, so AddPage has
    // to leave the new page there.
    iCurTab = pPageTabsWnd->m_pTabs->m_iCurTab;
    m_show.AddPage(QStringLiteral("New"));
    if (pPageWnd)
        pPageWnd->SetCurPage(m_show.curPage);
    m_show.mainWndFlags.modified = true;
}

void CPagesWnd::OnTabClosed(int iTab)
{
    CHTabsWnd* tabs = pPageTabsWnd->m_pTabs;
    // The bar has already dropped the tab, so its current tab is the one to show next, while iTab
    // still names the closed one.
    iCurTab = tabs->m_iCurTab;
    if (!m_show.RemovePage(iTab - 1)) {
        // The page stays: its tab comes back, and the tab of the page the grid still
        // shows is the one highlighted.
        tabs->Update(PageTitles());
        // Tab 0 remains the answer when the grid shows the effects or a page no longer in the
        // list.
        iCurTab = 0;
        if (pPageWnd && !pPageWnd->bEffectMode) {
            const int shown = m_show.pages.indexOf(pPageWnd->pPage);
            if (shown >= 0)
                iCurTab = shown + 1;
        }
        tabs->m_iCurTab = iCurTab;
        tabs->update();
        return;
    }
    if (iCurTab < 1) {
        m_show.curPage = m_show.effectsPage;
        if (pPageWnd)
            pPageWnd->SetEffectMode();
    } else {
        // value() falls back to the effects page when the tab has no page behind it, where at()
        // would fail.
        m_show.curPage = m_show.pages.value(iCurTab - 1, m_show.effectsPage);
        if (pPageWnd)
            pPageWnd->SetCurPage(m_show.curPage);
    }
    m_show.mainWndFlags.modified = true;
}

void CPagesWnd::OnTabDropped(int iTab1, int iTab2)
{
    // Page indexes from here on: dropping tab 2 on tab 4 swaps pages 1 and 3.
    const int a = iTab1 - 1;
    const int b = iTab2 - 1;
    // The first page never moves (the tab bar refuses it too).
    if (a < 1 || b < 1 || a >= m_show.pages.size() || b >= m_show.pages.size() || a == b)
        return;
    m_show.pages.swapItemsAt(a, b);
    for (CGroup* group : qAsConst(m_show.groups)) {
        // Groups name their page by index, so they follow the swap. The else matters: with a
        // second plain test, a group moved from a to b would be moved straight back.
        if (group->page == a)
            group->page = b;
        else if (group->page == b)
            group->page = a;
    }
    // The stand-alone start scenes stay with their pages, as on a removal.
    if (a < CShow::NB_START_SCENES && b < CShow::NB_START_SCENES)
        std::swap(m_show.startScenes[a], m_show.startScenes[b]);
    iCurTab = iTab2;
    m_show.mainWndFlags.modified = true;
}

void CPagesWnd::OnTabDoubleClicked(int iTab)
{
    if (!m_host->EnableAction(EA_BUTTONS_EDIT) || iTab - 1 >= m_show.pages.size() || iTab < 0)
        return;
    // Null stands for the "Effects" tab, as RunOptionsDlg expects.
    CPage* page = iTab == 0 ? nullptr : m_show.pages.at(iTab - 1);
    if (!m_host->RunOptionsDlg(page, this))
        return;
    if (page) {
        // The options may have changed the page's name, which the bar keeps as its own text.
        pPageTabsWnd->m_pTabs->SetTabName(iTab, page->name);
        for (CScene* scene : qAsConst(page->scenes))
            m_host->UpdateSceneName(scene);
    }
    if (pPageWnd)
        pPageWnd->UpdateBackground();
    m_show.mainWndFlags.modified = true;
}

// ---- What the main window hands on ----

void CPagesWnd::EditorKeyPress(int nKey)
{
    // Keys go only to the step editor and the effect scene editor; in any other mode they are
    // dropped here.
    if (iEditMode == EDIT_STEPS && pEditSceneWnd)
        pEditSceneWnd->KeyPressEvent(nKey);
    else if (iEditMode == EDIT_EFFECT_SCENE && pEditEffectWnd)
        pEditEffectWnd->KeyPressEvent(nKey);
}

// Without a grid there is no page either, which counts as effect mode.
bool CPagesWnd::IsEffectMode() const
{
    return !pPageWnd || pPageWnd->bEffectMode;
}

void CPagesWnd::UpdateRects()
{
    if (pPageWnd)
        pPageWnd->UpdateRects();
}

void CPagesWnd::OnTimer(int iElapsedMs)
{
    // Passes the elapsed time to the one window that is up; masks need no ticks.
    switch (iEditMode) {
    case EDIT_STEPS:
        if (pEditSceneWnd)
            pEditSceneWnd->OnTimer(iElapsedMs);
        break;
    case EDIT_EFFECT_SCENE:
        if (pEditEffectWnd)
            pEditEffectWnd->OnTimer(iElapsedMs);
        break;
    case EDIT_EFFECT:
        if (pEffectsWnd)
            pEffectsWnd->OnTimer(iElapsedMs);
        break;
    case EDIT_MASKS: break;
    default:
        // This branch also covers the trigger editor, so the hidden grid keeps ticking under it
        // while the show plays.
        if (m_show.playing && pPageWnd)
            pPageWnd->Tick();
        break;
    }
}

void CPagesWnd::UpdateSelection()
{
    switch (iEditMode) {
    case EDIT_STEPS:
        if (pEditSceneWnd)
            pEditSceneWnd->UpdateSelection();
        break;
    case EDIT_EFFECT_SCENE:
        if (pEditEffectWnd)
            pEditEffectWnd->UpdateSelection();
        break;
    case EDIT_EFFECT:
        if (pEffectsWnd)
            pEffectsWnd->UpdateSelection(nullptr);
        break;
    case EDIT_MASKS: break;
    default:
        // The trigger editor ends here too, which keeps the marks of the grid behind it up to
        // date.
        if (pPageWnd)
            pPageWnd->UpdateSelection(true);
        break;
    }
}

void CPagesWnd::UpdateCurStep(CScene* scene)
{
    if (iEditMode == EDIT_STEPS && pEditSceneWnd)
        pEditSceneWnd->UpdateCurStep(scene);
}

void CPagesWnd::InitTimer()
{
    // A second call keeps the running timer, so ticks are not doubled.
    if (pTimer)
        return;
    pTimer = new QTimer(this);
    // OnTimer also exists with an elapsed time; QOverload<> picks the one without arguments, which
    // suits timeout. It fires every 1000 ms.
    connect(pTimer, &QTimer::timeout, this, QOverload<>::of(&CPagesWnd::OnTimer));
    pTimer->start(1000);
}

// The effect tab is offered only on request; UpdateLanguage passes CanPlay() of the edited scene
// for it.
void CPagesWnd::SetEffectTabs(bool bEffect)
{
    QStringList titles{GetOBWord(WORD_PARAMETERS)};
    QList<int> icons{ICON_EDIT};
    if (bEffect) {
        titles << GetOBWord(WORD_EFFECT);
        icons << ICON_EFFECT;
    }
    pEffectTabsWnd->m_pTabs->Update(titles, icons);
}

void CPagesWnd::UpdateLanguage()
{
    if (CScene* edited = m_show.editScene) {
        COBTabsWnd* bar = edited->IsEffect() ? pEffectTabsWnd : pSceneTabsWnd;
        // Remembered because Update sets the titles anew. It is put back below only if the tab
        // still exists: tab 1 is not restored on a bar that now has one title.
        const int selected = bar->m_pTabs->m_iCurTab;
        if (edited->IsEffect())
            SetEffectTabs(edited->CanPlay());
        else
            pSceneTabsWnd->m_pTabs->Update({GetOBWord(WORD_EDIT), GetOBWord(WORD_MASKS)}, {ICON_EDIT, ICON_MASKS});
        if (selected > 0 && selected < bar->m_pTabs->m_listNames.size())
            bar->m_pTabs->m_iCurTab = selected;
        bar->m_pTabs->update();
    }
    switch (iEditMode) {
    case EDIT_STEPS:
    // Masks are handled by the scene editor as well, so both modes end at the same window.
    case EDIT_MASKS:
        if (pEditSceneWnd)
            pEditSceneWnd->UpdateLanguage();
        break;
    case EDIT_EFFECT_SCENE:
        if (pEditEffectWnd)
            pEditEffectWnd->UpdateLanguage();
        break;
    case EDIT_EFFECT:
        if (pEffectsWnd)
            pEffectsWnd->UpdateLanguage();
        break;
    case EDIT_TRIGGER:
        if (pEditTriggerWnd)
            pEditTriggerWnd->UpdateLanguage();
        break;
    default:
        if (pPageWnd)
            pPageWnd->UpdateLanguage();
        break;
    }
    // Outside the switch because this window belongs to the grid but needs its texts changed in
    // every mode.
    if (pPageWnd && pPageWnd->pLiveOptWnd)
        pPageWnd->pLiveOptWnd->UpdateLanguage();
}

// ---- Live setters ----

ILiveOptWnd* CPagesWnd::VisibleLiveOptWnd() const
{
    // Null covers both a window that does not exist and one that is hidden; the setters then go to
    // the host.
    ILiveOptWnd* wnd = pPageWnd ? pPageWnd->pLiveOptWnd : nullptr;
    return wnd && wnd->IsVisible() ? wnd : nullptr;
}

void CPagesWnd::SetLiveSpeed(CScene* scene, int value)
{
    if (!scene)
        return;
    if (ILiveOptWnd* wnd = VisibleLiveOptWnd()) {
        // The scene goes in before the value, which the window applies to the scene it holds; in
        // the other order the previous scene would get the new speed.
        wnd->SetScene(scene);
        wnd->SetSpeedValue(value);
    } else {
        m_host->SetLiveSpeed(scene, value);
    }
}

void CPagesWnd::SetLiveDimmer(CScene* scene, int value)
{
    if (!scene)
        return;
    // Either the window or the host gets the value, not both.
    if (ILiveOptWnd* wnd = VisibleLiveOptWnd()) {
        wnd->SetScene(scene);
        wnd->SetDimmerValue(value);
    } else {
        m_host->SetLiveDimmer(scene, value);
    }
}

void CPagesWnd::SetLivePhasing(CScene* scene, int value)
{
    if (!scene)
        return;
    if (ILiveOptWnd* wnd = VisibleLiveOptWnd()) {
        wnd->SetScene(scene);
        wnd->SetPhasingValue(value);
    } else {
        m_host->SetLivePhasing(scene, value);
    }
}

// The switches toggle: their callers call them only to change the state.
void CPagesWnd::SetLivePause(CScene* scene, bool)
{
    if (!scene)
        return;
    if (ILiveOptWnd* wnd = VisibleLiveOptWnd()) {
        wnd->SetScene(scene);
        wnd->OnPause();
    } else {
        // The host's setter takes the new state, so it gets the opposite of the present one;
        // OnPause above flips the state by itself.
        m_host->SetLivePause(scene, !scene->pause);
    }
}

void CPagesWnd::SetLiveBlackOut(CScene* scene, bool)
{
    if (!scene)
        return;
    if (ILiveOptWnd* wnd = VisibleLiveOptWnd()) {
        wnd->SetScene(scene);
        wnd->OnBlackOut();
    } else {
        // With blackout on this passes false, and with it off true; the caller's bool is not
        // looked at.
        m_host->SetLiveBlackOut(scene, !scene->blackout);
    }
}

void CPagesWnd::SetLiveBeamOn(CScene* scene, bool)
{
    if (!scene)
        return;
    if (ILiveOptWnd* wnd = VisibleLiveOptWnd()) {
        wnd->SetScene(scene);
        // beamOn is also the state behind the settings' full white binding, so both routes flip
        // the same flag.
        wnd->OnBeamOn();
    } else {
        m_host->SetLiveBeamOn(scene, !scene->beamOn);
    }
}
