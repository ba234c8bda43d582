/*
 * Proposes both ranges of the level offset: the source from the fixtures in the scene's first
 * step, the target from the current group's selection. The constructor fills both, and each can be
 * refreshed alone later.
 */
#include "pages/OffsetSceneDlg.h"

#include "playback/FixtureLevels.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Group.h"
#include "show/Show.h"

COffsetSceneDlg::COffsetSceneDlg(CScene* scene, QWidget* parent)
    : COffsetLevelsDlg(pShow ? pShow->GetNbUniverses() : 1, false, parent), pScene(scene)
{
    UpdateSceneSelection();
    UpdateFixturesSelection();
}

void COffsetSceneDlg::UpdateSceneSelection()
{
    // A cleared scene pointer or a scene without steps empties the source range.
    if (!pScene || pScene->steps.isEmpty()) {
        ClearSource();
        return;
    }
    QList<CFixture*> fixtures;
    for (const CRecordRef levels : pScene->steps.first()->fixtLevels)
        fixtures.append(levels->fixture);
    ProposeSource(fixtures);
}

void COffsetSceneDlg::UpdateFixturesSelection()
{
    if (!pShow || !pShow->curGroup || pShow->curGroup->selectedFixtures.isEmpty()) {
        ClearTarget();
        return;
    }
    ProposeTarget(pShow->curGroup->selectedFixtures);
}
