/*
 * Switches the grid between one page and the show's effect scenes, and keeps listPlaying, the
 * indexes of the buttons marked as playing. SetCurPage refills it from the page's playing scenes,
 * effect mode from the effects playing on the selected fixtures. These indexes point into
 * whichever list SceneAt reads, so a change of mode must refill them before the layout is rebuilt.
 */
#include "pages/PageWnd.h"

#include <QTimer>

#include "pages/OffsetSceneDlg.h"
#include "playback/EffectScene.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/Show.h"

CPageWnd::CPageWnd(CShow& show, QWidget* parent)
    : QWidget(parent), fontButton(QStringLiteral("Arial"), 9), rectDrop(0, 0, 0, 0), pPage(show.effectsPage),
      m_show(show)
{
    // QRect(0, 0, 0, 0) is (0, 0)-(-1, -1): the null rectangle of a refused spot.
    setMinimumWidth(160);
    setAcceptDrops(true);
    m_pStartStopTimer = new QTimer(this);
    m_pStartStopTimer->setSingleShot(true);
    connect(m_pStartStopTimer, &QTimer::timeout, this, &CPageWnd::StopTriggerButton);
    m_pageWndLink.Install(show.links.lifetime, show.links.pageWnd, static_cast<IPageWnd*>(this));
    m_sceneHolderLink.Install(show.links.lifetime, show.links.pageWndScenes, static_cast<ISceneHolder*>(this));
    sceneMenu = [this](int iScene, const QPoint& pos) { ShowSceneMenu(iScene, pos); };
    triggerMenu = [this](int iTrigger, const QPoint& pos) { ShowTriggerMenu(iTrigger, pos); };
    effectsMenu = [this](const QPoint& pos) { ShowEffectsMenu(pos); };
}

CPageWnd::~CPageWnd()
{
    delete pBackground;
}

void CPageWnd::SetCurPage(CPage* page)
{
    pPage = page;
    bEffectMode = false;
    emit addTriggerEnabled(true);
    listPlaying.clear();
    if (pPage) {
        for (const CPlayScene* play : qAsConst(pPage->playingScenes)) {
            if (!play || !play->scene || play->scene->IsEffect())
                continue;
            const int i = pPage->scenes.indexOf(play->scene);
            if (i >= 0)
                listPlaying.append(i);
        }
    }
    UpdateRects();
}

void CPageWnd::SetEffectMode()
{
    bEffectMode = true;
    pPage = m_show.effectsPage;
    emit addTriggerEnabled(false);
    // bEffectMode must be true by now, or UpdateSelection returns before it refills the marks. It
    // gets false because UpdateRects below lays out the buttons anew.
    UpdateSelection(false);
    UpdateRects();
}

void CPageWnd::Update()
{
    if (bEffectMode)
        SetEffectMode();
    else
        SetCurPage(pPage);
    m_show.mainWndFlags.modified = true;
}

void CPageWnd::UpdateSelection(bool bRedraw)
{
    // The offset dialog follows the fixture selection in both modes, so this stands before the
    // effect mode test.
    if (pOffsetSceneDlg)
        pOffsetSceneDlg->UpdateFixturesSelection();
    if (!bEffectMode)
        return;
    // Kept to find the changed marks: with {0, 2} before and {2, 3} now, only buttons 0 and 3 are
    // drawn again.
    const QList<int> before = listPlaying;
    listPlaying.clear();
    if (m_show.curGroup && !m_show.curGroup->selectedFixtures.isEmpty()) {
        for (int i = 0; i < m_show.effectScenes.size(); ++i)
            if (m_show.IsSelectionEffectPlaying(m_show.effectScenes.at(i)))
                listPlaying.append(i);
    }
    if (!bRedraw)
        return;
    // Only the buttons whose mark changed are drawn again.
    for (int i = 0; i < listSceneRects.size(); ++i)
        if (before.contains(i) != listPlaying.contains(i))
            RedrawScene(i);
}

int CPageWnd::GetNbButPerRow() const
{
    // At least one column, even below the cell width: 100 pixels give 1, 450 give 3.
    return std::max(width(), int(CELL_WIDTH)) / CELL_WIDTH;
}

CScene* CPageWnd::GetCurScene() const
{
    return SceneAt(iCurScene);
}

CTriggerButton* CPageWnd::GetCurTrigger() const
{
    if (bEffectMode || !pPage || iCurTrigger < 0 || iCurTrigger >= pPage->triggerButtons.size())
        return nullptr;
    return pPage->triggerButtons.at(iCurTrigger);
}

CScene* CPageWnd::SceneAt(int i) const
{
    // SceneCount is 0 without a page, so this test also guards the use of pPage below.
    if (i < 0 || i >= SceneCount())
        return nullptr;
    if (bEffectMode)
        return m_show.effectScenes.at(i);
    return pPage->scenes.at(i);
}

int CPageWnd::SceneCount() const
{
    if (bEffectMode)
        return m_show.effectScenes.size();
    return pPage ? pPage->scenes.size() : 0;
}
