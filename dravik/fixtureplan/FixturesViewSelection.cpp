// The plan's selection: commands of the fixtures window and the show, and the bookkeeping
// between the items' marks and the selection list announced with selChanged.

#include "fixtureplan/FixturesView.h"

#include <algorithm>

#include "effects/Effect.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "fixtures/SelectedBeam.h"
#include "mainwindow/DravikKeys.h"
#include "plan/MatrixItem.h"
#include "show/Show.h"

// Rebuilds the plan's selection from an outside source: the channels with a level, a list of
// fixtures, or the beams of an effect. Each command clears the old selection first, then marks
// fixture items and the fixtures inside matrices. UpdateSelection works the other way round,
// taking the items' marks from the beams already selected in the fixtures.
void CFixturesView::SelectActiv()
{
    ResetSelection(false);
    unsigned char** levels = m_show.GetCurrentDmxArray();
    const int universes = m_show.GetNbUniverses();
    auto active = [&](const CFixture* f) {
        if (!levels || !f->profile || f->universe < 0 || f->universe >= universes || !levels[f->universe])
            return false;
        // Keeps the scan within the 512 slots of a universe: a fixture at 508 with 8 channels is
        // read from 508 to 511. One level above zero is enough.
        const int end = std::min(f->address + f->profile->GetNbChannels(), 512);
        for (int a = std::max(0, int(f->address)); a < end; ++a)
            if (levels[f->universe][a])
                return true;
        return false;
    };
    for (CFixtureItem* item : m_FixtureItems)
        if (item->m_pFixture && active(item->m_pFixture))
            item->SelectAll();
    for (CMatrixItem* item : m_MatrixItems) {
        if (!item->m_pMatrix)
            continue;
        // A matrix is selected fixture by fixture; its item is marked as soon as one of them is
        // active.
        for (CFixture* f : item->m_pMatrix->fixtures) {
            if (active(f)) {
                f->selectedBeam.SelectAll();
                item->m_bSelected = true;
            }
        }
    }
    Announce();
}

// Replaces the selection with the fixtures of the list that are on the plan; others are ignored.
// An empty list clears the selection and is still announced.
void CFixturesView::SelectFixtures(QList<CFixture*>& list)
{
    ResetSelection(false);
    for (CFixtureItem* item : m_FixtureItems)
        if (item->m_pFixture && list.contains(item->m_pFixture))
            item->SelectAll();
    for (CMatrixItem* item : m_MatrixItems) {
        if (!item->m_pMatrix)
            continue;
        for (CFixture* f : item->m_pMatrix->fixtures) {
            if (list.contains(f)) {
                f->selectedBeam.SelectAll();
                item->m_bSelected = true;
            }
        }
    }
    Announce();
}

// Returns true when at least one item accepted a beam. A null effect leaves the current selection
// alone.
bool CFixturesView::SelectEffectFixtures(CEffect* pEffect)
{
    if (!pEffect)
        return false;
    ResetSelection(false);
    bool bAccepted = false;
    // The three lists run in parallel, so the shortest sets the limit: sizes 10, 10 and 8 give 8
    // entries.
    const int n = std::min({pEffect->beamFixtures.size(), pEffect->beamIndexes.size(), pEffect->beamSel.size()});
    for (int i = 0; i < n; ++i) {
        if (!pEffect->beamSel.at(i))
            continue;
        CFixture* f = pEffect->beamFixtures.at(i);
        const int beam = pEffect->beamIndexes.at(i);
        for (CFixtureItem* item : m_FixtureItems) {
            if (item->SelectBeam(f, beam)) {
                bAccepted = true;
                break;
            }
        }
        // Tried even when a fixture item has accepted the beam.
        for (CMatrixItem* item : m_MatrixItems) {
            if (item->SelectBeam(f, beam)) {
                bAccepted = true;
                break;
            }
        }
    }
    if (!bAccepted)
        return false;
    update();
    UpdateSelected();
    return true;
}

void CFixturesView::UpdateSelection()
{
    // Rebuilt from nothing, in the order of the items. Matrix items get their mark below but do
    // not enter this list.
    m_SelectedItems.clear();
    for (CFixtureItem* item : m_FixtureItems) {
        item->m_bSelected = item->m_pFixture && item->m_pFixture->selectedBeam.IsSelected();
        if (item->m_bSelected)
            m_SelectedItems.append(item);
    }
    for (CMatrixItem* item : m_MatrixItems)
        item->m_bSelected = item->AnySelected();
}
