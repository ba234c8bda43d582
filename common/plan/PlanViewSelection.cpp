// The plan's selection commands, the selection list announced with selChanged, quarter
// turns and the line, circle and grid placements of the positions dialog.

#include "plan/PlanView.h"

#include <algorithm>
#include <cmath>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "fixtures/SelectedBeam.h"
#include "plan/MatrixItem.h"

// Clears the items only. m_SelectedItems keeps its old content until UpdateSelected runs, so a
// caller must follow up with that or Announce.
void CPlanView::ResetSelection(bool bRepaint)
{
    for (CFixtureItem* item : m_FixtureItems)
        item->ResetSelection();
    for (CMatrixItem* item : m_MatrixItems)
        item->ResetSelection();
    if (bRepaint)
        update();
}

// The arguments are positions in the item lists, not fixture ids; -1 keeps none of that kind. It
// neither repaints nor rebuilds the selection list, which is left to the caller.
void CPlanView::ResetSelection(int nKeepFixture, int nKeepMatrix)
{
    for (int i = 0; i < m_FixtureItems.size(); ++i)
        if (i != nKeepFixture)
            m_FixtureItems.at(i)->ResetSelection();
    for (int i = 0; i < m_MatrixItems.size(); ++i)
        if (i != nKeepMatrix)
            m_MatrixItems.at(i)->ResetSelection();
}

void CPlanView::SelectAll()
{
    for (CFixtureItem* item : m_FixtureItems)
        item->SelectAll();
    for (CMatrixItem* item : m_MatrixItems)
        item->SelectAll();
    Announce();
}

void CPlanView::InvertSelection()
{
    for (CFixtureItem* item : m_FixtureItems)
        item->InvertSelection();
    for (CMatrixItem* item : m_MatrixItems)
        item->InvertSelection();
    Announce();
}

void CPlanView::Select12()
{
    // Each item returns the value the next one starts with, so the pattern runs on across items,
    // and from the fixtures into the matrices, instead of restarting at each. The order of the
    // lists therefore decides the result.
    bool bValue = true;
    for (CFixtureItem* item : m_FixtureItems)
        bValue = item->Select12(bValue);
    for (CMatrixItem* item : m_MatrixItems)
        bValue = item->Select12(bValue);
    Announce();
}

namespace {
// The fixture item showing `f`, or the first matrix item holding it with its index there.
template <typename Apply, typename ApplyMatrix>
void ForItemOf(const QList<CFixtureItem*>& items, const QList<CMatrixItem*>& matrices, CFixture* f, Apply apply,
               ApplyMatrix applyMatrix)
{
    // Stops at the first match, so at most one of the two callbacks runs, once. A fixture that no
    // item shows is passed over silently.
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

// Fixtures and masks are paired by position, and the longer list's surplus is ignored: 5 fixtures
// with 3 masks handle the first 3. Nothing is cleared first, so a caller that wants only these
// beams resets the selection itself.
void CPlanView::SelectBeams(QList<CFixture*>& fixtures, QList<CSelectedBeam>& masks)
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

// Without bNotify neither the view nor m_SelectedItems is refreshed, which lets a caller make
// further changes before announcing them. With it the list is rebuilt and selChanged sent, but
// OnSelectionGesture is not called, unlike in Announce.
void CPlanView::DeSelectBeams(QList<CFixture*>& fixtures, QList<CSelectedBeam>& masks, bool bNotify)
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

// Works on fixture items only and announces nothing; after a Shift press the release rebuilds the
// list.
void CPlanView::SelectFixturesFamily(CFixtureItem* pItem)
{
    if (!pItem || !pItem->m_pFixture || !pItem->m_pFixture->profile)
        return;
    const CFixtureProfile* family = pItem->m_pFixture->profile;
    for (CFixtureItem* item : m_FixtureItems)
        if (item->m_pFixture && item->m_pFixture->profile && item->m_pFixture->profile->IsSameProfile(family))
            item->SelectAll();
}

// Rebuilds the list from the items' flags, ordered by fixture id, and emits selChanged even when
// nothing differs. Matrix items are left out; GetSelectedItems adds the small ones.
void CPlanView::UpdateSelected()
{
    m_SelectedItems.clear();
    for (CFixtureItem* item : m_FixtureItems) {
        if (!item->m_bSelected)
            continue;
        const int id = item->m_pFixture ? item->m_pFixture->id : 0;
        int at = 0;
        // Skips entries up to the first with a greater id, so equal ids keep their plan order.
        // Items met with ids 3, 1, 3 end as 1, 3, 3, the later 3 last.
        while (at < m_SelectedItems.size() &&
               !(m_SelectedItems.at(at)->m_pFixture && m_SelectedItems.at(at)->m_pFixture->id > id))
            ++at;
        m_SelectedItems.insert(at, item);
    }
    emit selChanged();
}

QList<CFixtureItem*> CPlanView::GetSelectedItems() const
{
    // Works on a copy, so the matrices appended here do not enter m_SelectedItems. They come after
    // the fixtures, and Arrange numbers its places in this order.
    QList<CFixtureItem*> items = m_SelectedItems;
    // Larger matrices are never rotated or arranged.
    for (CMatrixItem* item : m_MatrixItems)
        if (item->m_bSelected && item->m_pMatrix && item->m_pMatrix->fixtures.size() == 1)
            items.append(item);
    return items;
}

QList<QRect> CPlanView::GetSelectedItemRects() const
{
    QList<QRect> rects;
    for (const CFixtureItem* item : GetSelectedItems())
        rects.append(item->GetRect());
    return rects;
}

void CPlanView::RotateSelected(bool bRight)
{
    if (m_bLocked)
        return;
    for (CFixtureItem* item : GetSelectedItems()) {
        CFixture* f = item->m_pFixture;
        if (!f || !f->profile || f->profile->GetNbBeams() < 2)
            continue;
        // Clockwise subtracts, and both ways wrap to stay within 0 to 359: 0 turned right gives
        // 270, 270 turned left gives 0.
        f->angle = bRight ? (f->angle - 90 < 0 ? 270 : f->angle - 90) : (f->angle + 90) % 360;
        item->UpdateAngle(f->angle);
    }
    update();
    SetModified();
}

// Spans the items' top-left corners, not their full extents: a single item at (50, 60) gives a 1 x
// 1 rectangle there.
QRect CPlanView::GetSelectedBoundingRect() const
{
    // Inside out until a corner widens it: with nothing selected, the scene turned over.
    int left = m_SceneRect.right(), top = m_SceneRect.bottom();
    int right = m_SceneRect.left(), bottom = m_SceneRect.top();
    for (const CFixtureItem* item : BoundingItems()) {
        const QPoint corner = item->m_Rect.topLeft();
        left = std::min(left, corner.x());
        top = std::min(top, corner.y());
        right = std::max(right, corner.x());
        bottom = std::max(bottom, corner.y());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Computes each place in turn and calls `place` exactly once per item, in ascending i. The line
// and matrix placements depend on this, because their lambdas carry a running position from call
// to call.
void CPlanView::Arrange(int order, bool reverse, const std::function<QPoint(int, const QRect&)>& place)
{
    if (m_bLocked)
        return;
    const QList<CFixtureItem*> items = GetSelectedItems();
    const int n = items.size();
    for (int i = 0; i < n; ++i) {
        // `order` shifts the list around the places. With n = 4 and order 1, places 0 to 3 take
        // items 3, 0, 1, 2, or 2, 1, 0, 3 in reverse. Adding n after the first modulo keeps the
        // index from going negative when order exceeds n.
        const int k = reverse ? (((2 * n - 1 - order - i) % n) + n) % n : (((n - order + i) % n) + n) % n;
        CFixtureItem* item = items.at(k);
        // The running position reads the item as it was, not as the scene corrects it.
        const QRect before = item->m_Rect;
        item->m_Rect.moveTopLeft(place(i, before));
        CheckValidRect(item);
    }
    update();
    SetModified();
}

void CPlanView::SetPosHLine(int spacing, int order, bool reverse, const QPoint& origin)
{
    int x = origin.x();
    Arrange(order, reverse, [&](int, const QRect& r) {
        const QPoint at(x, origin.y());
        // Advances by the placed item's own width, so gaps stay equal between items of different
        // sizes: widths 40 and 20 with spacing 10 from x = 100 give 100, 150, 180.
        x += r.width() + spacing;
        return at;
    });
}

void CPlanView::SetPosVLine(int spacing, int order, bool reverse, const QPoint& origin)
{
    int y = origin.y();
    Arrange(order, reverse, [&](int, const QRect& r) {
        const QPoint at(origin.x(), y);
        y += r.height() + spacing;
        return at;
    });
}

void CPlanView::SetPosCircle(int radius, int order, bool reverse, int count, const QPoint& centre)
{
    // Guards the division by count below. The count is independent of how many items are selected:
    // with count 4 a fifth item lands on the first one's place.
    if (count <= 0)
        return;
    Arrange(order, reverse, [&](int i, const QRect&) {
        // Single precision on purpose: the layouts users made depend on its rounding.
        const float angle = float(i * 2.0 * M_PI / count);
        // The item's top-left corner goes on the circle, not its middle. With radius 100, centre
        // (200, 200) and count 4, item 0 goes to (300, 200) and item 1 to (200, 300), which is
        // clockwise on screen as y grows downward.
        return QPoint(int(float(radius) * std::cos(angle) + float(centre.x())),
                      int(float(radius) * std::sin(angle) + float(centre.y())));
    });
}

void CPlanView::SetPosMatrix(int spacing, int order, bool reverse, int perLine, const QPoint& origin)
{
    // At least one column, since the modulo below would otherwise divide by zero.
    const int columns = std::max(perLine, 1);
    int x = origin.x(), y = origin.y(), rowHeight = 0;
    Arrange(order, reverse, [&](int i, const QRect& r) {
        const QPoint at(x, y);
        rowHeight = std::max(rowHeight, r.height());
        x += r.width() + spacing;
        // The row ends after its last item has its place. The next one starts below the tallest
        // item of this row: heights 20 and 30 with spacing 10 move y by 40.
        if ((i + 1) % columns == 0) {
            y += rowHeight + spacing;
            x = origin.x();
            rowHeight = 0;
        }
        return at;
    });
}
