// The plan's selection: commands of the fixtures window and the show, and the bookkeeping
// between the items' marks and the selection list announced with selChanged.

#include "fixtureplan/FixturesView.h"

#include <algorithm>

#include "effects/Effect.h"
#include "fixtureplan/MatrixItem.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "fixtures/SelectedBeam.h"
#include "mainwindow/DravikKeys.h"
#include "show/Show.h"

void CFixturesView::ResetSelection(bool bRepaint)
{
    for (CFixtureItem* item : m_FixtureItems)
        item->ResetSelection();
    for (CMatrixItem* item : m_MatrixItems)
        item->ResetSelection();
    if (bRepaint)
        update();
}

void CFixturesView::ResetSelection(int nKeepFixture, int nKeepMatrix)
{
    for (int i = 0; i < m_FixtureItems.size(); ++i)
        if (i != nKeepFixture)
            m_FixtureItems.at(i)->ResetSelection();
    for (int i = 0; i < m_MatrixItems.size(); ++i)
        if (i != nKeepMatrix)
            m_MatrixItems.at(i)->ResetSelection();
}

void CFixturesView::SelectAll()
{
    for (CFixtureItem* item : m_FixtureItems)
        item->SelectAll();
    for (CMatrixItem* item : m_MatrixItems)
        item->SelectAll();
    Announce();
}

void CFixturesView::InvertSelection()
{
    for (CFixtureItem* item : m_FixtureItems)
        item->InvertSelection();
    for (CMatrixItem* item : m_MatrixItems)
        item->InvertSelection();
    Announce();
}

void CFixturesView::Select12()
{
    bool bValue = true;
    for (CFixtureItem* item : m_FixtureItems)
        bValue = item->Select12(bValue);
    for (CMatrixItem* item : m_MatrixItems)
        bValue = item->Select12(bValue);
    Announce();
}

void CFixturesView::SelectActiv()
{
    ResetSelection(false);
    unsigned char** levels = m_show.GetCurrentDmxArray();
    const int universes = m_show.GetNbUniverses();
    auto active = [&](const CFixture* f) {
        if (!levels || !f->profile || f->universe < 0 || f->universe >= universes || !levels[f->universe])
            return false;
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
        for (CFixture* f : item->m_pMatrix->fixtures) {
            if (active(f)) {
                f->selectedBeam.SelectAll();
                item->m_bSelected = true;
            }
        }
    }
    Announce();
}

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

namespace {
// The fixture item showing `f`, or the first matrix item holding it with its index there.
template <typename Apply, typename ApplyMatrix>
void ForItemOf(const QList<CFixtureItem*>& items, const QList<CMatrixItem*>& matrices, CFixture* f, Apply apply,
               ApplyMatrix applyMatrix)
{
    for (CFixtureItem* item : items) {
        if (item->m_pFixture == f) {
            apply(item);
            return;
        }
    }
    for (CMatrixItem* item : matrices) {
        const int k = item->m_pMatrix ? item->m_pMatrix->fixtures.indexOf(f) : -1;
        if (k >= 0) {
            applyMatrix(item, k);
            return;
        }
    }
}
}

void CFixturesView::SelectBeams(QList<CFixture*>& fixtures, QList<CSelectedBeam>& masks)
{
    const int n = std::min(fixtures.size(), masks.size());
    for (int i = 0; i < n; ++i) {
        const CSelectedBeam& mask = masks.at(i);
        ForItemOf(
            m_FixtureItems, m_MatrixItems, fixtures.at(i), [&](CFixtureItem* item) { item->SelectBeams(mask); },
            [&](CMatrixItem* item, int k) { item->SelectBeams(k, mask); });
    }
    Announce();
}

void CFixturesView::DeSelectBeams(QList<CFixture*>& fixtures, QList<CSelectedBeam>& masks, bool bNotify)
{
    const int n = std::min(fixtures.size(), masks.size());
    for (int i = 0; i < n; ++i) {
        const CSelectedBeam& mask = masks.at(i);
        ForItemOf(
            m_FixtureItems, m_MatrixItems, fixtures.at(i), [&](CFixtureItem* item) { item->DeSelectBeams(mask); },
            [&](CMatrixItem* item, int k) { item->DeSelectBeams(k, mask); });
    }
    if (bNotify) {
        update();
        UpdateSelected();
    }
}

bool CFixturesView::SelectEffectFixtures(CEffect* pEffect)
{
    if (!pEffect)
        return false;
    ResetSelection(false);
    bool bAccepted = false;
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

void CFixturesView::SelectFixturesFamily(CFixtureItem* pItem)
{
    if (!pItem || !pItem->m_pFixture || !pItem->m_pFixture->profile)
        return;
    const CFixtureProfile* family = pItem->m_pFixture->profile;
    for (CFixtureItem* item : m_FixtureItems)
        if (item->m_pFixture && item->m_pFixture->profile && item->m_pFixture->profile->IsSameProfile(family))
            item->SelectAll();
}

void CFixturesView::UpdateSelected()
{
    m_SelectedItems.clear();
    for (CFixtureItem* item : m_FixtureItems) {
        if (!item->m_bSelected)
            continue;
        const int id = item->m_pFixture ? item->m_pFixture->id : 0;
        int at = 0;
        while (at < m_SelectedItems.size() &&
               !(m_SelectedItems.at(at)->m_pFixture && m_SelectedItems.at(at)->m_pFixture->id > id))
            ++at;
        m_SelectedItems.insert(at, item);
    }
    emit selChanged();
}

void CFixturesView::UpdateSelection()
{
    m_SelectedItems.clear();
    for (CFixtureItem* item : m_FixtureItems) {
        item->m_bSelected = item->m_pFixture && item->m_pFixture->selectedBeam.IsSelected();
        if (item->m_bSelected)
            m_SelectedItems.append(item);
    }
    for (CMatrixItem* item : m_MatrixItems)
        item->m_bSelected = item->AnySelected();
}

QList<CFixtureItem*> CFixturesView::GetSelectedItems() const
{
    QList<CFixtureItem*> items = m_SelectedItems;
    // Larger matrices are never rotated or arranged.
    for (CMatrixItem* item : m_MatrixItems)
        if (item->m_bSelected && item->m_pMatrix && item->m_pMatrix->fixtures.size() == 1)
            items.append(item);
    return items;
}

QList<QRect> CFixturesView::GetSelectedItemRects() const
{
    QList<QRect> rects;
    for (const CFixtureItem* item : GetSelectedItems())
        rects.append(item->GetRect());
    return rects;
}
