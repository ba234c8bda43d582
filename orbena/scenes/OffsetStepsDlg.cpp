/*
 * Feeds the base dialog's source and target proposals from the show. The constructor runs both
 * updates once; afterwards either can be repeated without touching the other.
 */
#include "scenes/OffsetStepsDlg.h"

#include "engine/FixtureLevels.h"
#include "engine/Scene.h"
#include "engine/Show.h"
#include "engine/Step.h"

namespace orbena {

COffsetStepsDlg::COffsetStepsDlg(CShow& show, QWidget* parent)
    : COffsetLevelsDlg(show.nbUniverses, true, parent), m_show(show)
{
    UpdateSceneSelection();
    UpdateFixturesSelection();
}

void COffsetStepsDlg::UpdateSceneSelection()
{
    CScene* scene = m_show.curScene;
    if (!scene || !scene->curStep) {
        ClearSource();
        return;
    }
    QList<CFixture*> fixtures;
    // Levels without a fixture are skipped; the list is handed on even if that leaves it empty.
    for (const CFixtureLevels* levels : scene->curStep->fixtLevels)
        if (levels->fixture)
            fixtures << levels->fixture;
    ProposeSource(fixtures);
}

void COffsetStepsDlg::UpdateFixturesSelection()
{
    if (m_show.selFixtures.isEmpty())
        ClearTarget();
    else
        ProposeTarget(m_show.selFixtures);
}

} // namespace orbena
