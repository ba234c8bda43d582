// The plan's item gestures: presses that select and start drags, bands, tool tips.

#include "plan/PlanView.h"

#include <QCursor>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "plan/MatrixItem.h"

namespace {
// The cast drops the fraction toward zero on both sides, 3.5 to 3 and -3.5 to -3, so a drag to the
// left moves items as far as the same drag to the right.
int Trunc(float v)
{
    return int(v);
}
}

// The hook runs before UpdateSelected because that call emits selChanged, and whoever listens must
// find the gesture already marked.
void CPlanView::Announce()
{
    update();
    OnSelectionGesture();
    UpdateSelected();
}

void CPlanView::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = true;
    // Stored before PressItems, which opens menus at this pixel; later moves measure bands and
    // drags from it too.
    m_PressPos = event->pos();
    PressItems(event, ToPlan(m_PressPos));
}

void CPlanView::mouseMoveEvent(QMouseEvent* event)
{
    if (!MoveItems(event->pos()))
        ToolTips(event->pos());
}

void CPlanView::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    ReleaseItems(event->pos(), event->modifiers());
}

// The first item hit wins, fixture items before matrix items. A press leaves at most one of
// m_bMoving and m_bSelecting set, and MoveItems and ReleaseItems choose their work by these flags.
// The selection list is not rebuilt here but on release.
void CPlanView::PressItems(QMouseEvent* event, const QPoint& pt)
{
    const bool bRight = event->button() == Qt::RightButton;
    const bool bShift = event->modifiers() & Qt::ShiftModifier;
    // On a locked plan a plain click toggles as Ctrl does, since nothing can be dragged there. The
    // right button never toggles, so opening the menu on a selected item does not deselect it.
    const bool bToggle = (m_bLocked || (event->modifiers() & Qt::ControlModifier)) && !bRight;
    // What a hit does next, for fixture and matrix items alike.
    auto afterHit = [&]() {
        update();
        if (bRight) {
            ShowFixturesMenu(m_PressPos);
            return;
        }
        if (m_bLocked)
            return;
        // The start rectangles must be saved before the drag runs: AnyItemMoved compares against
        // them on release.
        GetFixturesRects();
        m_bMoving = true;
    };
    for (int i = 0; i < m_FixtureItems.size(); ++i) {
        CFixtureItem* item = m_FixtureItems.at(i);
        // Read before Contains, which gets the toggle flag and may change the selection during the
        // hit test.
        const bool bWasSelected = item->m_bSelected;
        if (!item->Contains(pt, bToggle))
            continue;
        // Pressing an item that was already selected keeps the others, so that the whole selection
        // can be dragged together. The -1 matches no index, so no matrix item is spared.
        if (!bWasSelected && !bToggle)
            ResetSelection(i, -1);
        if (bShift)
            SelectFixturesFamily(item);
        afterHit();
        return;
    }
    // On a locked plan a plain left press that missed the fixture items starts a band without
    // testing the matrix items; EndBand reaches them on release. Shift or the right button goes on
    // to the loop below.
    if (m_bLocked && !bShift && !bRight) {
        m_BandRect = QRect();
        m_bSelecting = true;
        return;
    }
    for (int i = 0; i < m_MatrixItems.size(); ++i) {
        CMatrixItem* item = m_MatrixItems.at(i);
        const bool bWasSelected = item->m_bSelected;
        if (!item->Contains(pt, bToggle, bShift))
            continue;
        if (!bWasSelected && !bToggle)
            ResetSelection(-1, i);
        afterHit();
        return;
    }
    // An empty band left until release tells EndBand that the mouse was clicked without a drag.
    m_BandRect = QRect();
    if (bRight) {
        ShowDefaultMenu(m_PressPos);
        return;
    }
    m_bSelecting = true;
}

bool CPlanView::MoveItems(const QPoint& p)
{
    if (m_bSelecting) {
        const int dx = p.x() - m_PressPos.x(), dy = p.y() - m_PressPos.y();
        const int left = std::min(p.x(), m_PressPos.x()), top = std::min(p.y(), m_PressPos.y());
        // QRect's second corner is inclusive, hence the -1. A press at (100, 50) dragged to (40,
        // 80) gives corners (40, 50) and (99, 79), 60 x 30 pixels.
        m_BandRect = QRect(QPoint(left, top), QPoint(left + std::abs(dx) - 1, top + std::abs(dy) - 1));
        update();
        return true;
    }
    if (!m_bMoving)
        return false;
    // The offset is the whole way from the press, not from the last move, so truncation does not
    // add up over a drag. At zoom 2, 15 pixels give 7 plan units.
    const int dx = Trunc(float(p.x() - m_PressPos.x()) / m_fZoom);
    const int dy = Trunc(float(p.y() - m_PressPos.y()) / m_fZoom);
    for (CFixtureItem* item : m_FixtureItems)
        if (item->m_bSelected)
            OffsetRect(item, dx, dy);
    for (CMatrixItem* item : m_MatrixItems)
        if (item->m_bSelected)
            OffsetRect(item, dx, dy);
    update();
    return true;
}

void CPlanView::ReleaseItems(const QPoint& pixel, Qt::KeyboardModifiers modifiers)
{
    if (m_bSelecting) {
        EndBand(pixel, modifiers);
        return;
    }
    if (m_bMoving) {
        m_bMoving = false;
        OnSelectionGesture();
        UpdateSelected();
        // A click on an item starts a drag too; only a drag that moved something counts.
        if (AnyItemMoved())
            SetModified();
        return;
    }
    // Reached when neither a band nor a drag ran, as after a click on a locked plan's item: the
    // press may have changed the selection, so the list is still rebuilt.
    OnSelectionGesture();
    UpdateSelected();
}

// Compares with the rectangles saved at the press, so a drag brought back to its start counts as
// no move.
bool CPlanView::AnyItemMoved() const
{
    for (const CFixtureItem* item : m_FixtureItems)
        if (item->m_Rect != item->m_DragRect)
            return true;
    for (const CMatrixItem* item : m_MatrixItems)
        if (item->m_Rect != item->m_DragRect)
            return true;
    return false;
}

void CPlanView::EndBand(const QPoint& pixel, Qt::KeyboardModifiers modifiers)
{
    m_bSelecting = false;
    const bool bToggle = m_bLocked || (modifiers & Qt::ControlModifier);
    const bool bShift = modifiers & Qt::ShiftModifier;
    const float z = m_fZoom;
    const int left = Trunc(float(m_BandRect.left()) / z), top = Trunc(float(m_BandRect.top()) / z);
    // Position and size are scaled apart. At zoom 2 a band from pixel 41, 60 wide, starts at 20
    // and is 30 wide, ending at 49. One pixel of width truncates to 0 and makes the band empty,
    // which is then handled as a click.
    QRect band(QPoint(left, top), QPoint(left + Trunc(float(m_BandRect.width()) / z) - 1,
                                         top + Trunc(float(m_BandRect.height()) / z) - 1));
    // The view's own origin on the plan (a derived view's crop corner): pixel 0 maps there.
    // A click without drag is the one plan point under the mouse, rounded as the view rounds.
    if (band.isEmpty())
        band = QRect(ToPlan(pixel), QSize(1, 1));
    else
        band.translate(ToPlan(QPoint(0, 0)));
    if (!bToggle)
        ResetSelection(false);
    bool bHit = false;
    for (CFixtureItem* item : m_FixtureItems)
        bHit |= item->Intersects(band, bToggle);
    for (CMatrixItem* item : m_MatrixItems)
        bHit |= item->Intersects(band, bToggle, bShift);
    // A toggling band that touches nothing clears the selection, which is how a click on an empty
    // place deselects on a locked plan.
    if (!bHit && bToggle)
        ResetSelection(false);
    m_BandRect = QRect();
    Announce();
}

void CPlanView::ShowFixturesMenu(const QPoint&) {}

void CPlanView::ShowDefaultMenu(const QPoint&) {}

void CPlanView::ForgetToolTip()
{
    // Clearing the pointers also lets the same item arm again, as ToolTips ignores the item they
    // already name.
    m_pToolTipFixture = nullptr;
    m_pToolTipMatrix = nullptr;
    m_bToolTipPending = false;
    m_ToolTipTimer.stop();
}

void CPlanView::ToolTips(const QPoint& pixel)
{
    // The first move after a tip appears only hides it. The pointers still name the item, so its
    // tip does not return until the mouse has been elsewhere.
    if (m_bToolTipShown) {
        QToolTip::hideText();
        m_bToolTipShown = false;
        return;
    }
    const QPoint pt = ToPlan(pixel);
    for (CFixtureItem* item : m_FixtureItems) {
        if (!item->GetRect().contains(pt))
            continue;
        // Moving about within the armed item leaves the timer running instead of starting the wait
        // again.
        if (!item->m_pFixture || item->m_pFixture == m_pToolTipFixture)
            return;
        m_pToolTipFixture = item->m_pFixture;
        m_pToolTipMatrix = nullptr;
        m_bToolTipPending = true;
        m_ToolTipTimer.start();
        return;
    }
    for (CMatrixItem* item : m_MatrixItems) {
        if (!item->GetRect().contains(pt))
            continue;
        if (!item->m_pMatrix || item->m_pMatrix == m_pToolTipMatrix)
            return;
        m_pToolTipMatrix = item->m_pMatrix;
        m_pToolTipFixture = nullptr;
        m_bToolTipPending = true;
        m_ToolTipTimer.start();
        return;
    }
    if (m_bToolTipPending)
        ForgetToolTip();
}

QString CPlanView::ToolTipText() const
{
    if (!m_bToolTipPending)
        return QString();
    if (const CFixture* f = m_pToolTipFixture) {
        // Addresses are stored from 0 and shown from 1: address 9 with 4 channels reads 10 - 13. A
        // fixture without a profile counts as one channel.
        const int channels = f->profile ? f->profile->GetNbChannels() : 1;
        return QStringLiteral("%1 - #%2\n@ : %3 - %4 [U%5]")
            .arg(f->name)
            .arg(f->id)
            .arg(f->address + 1)
            .arg(f->address + channels)
            .arg(f->universe + 1);
    }
    if (const CMatrix* m = m_pToolTipMatrix) {
        return QStringLiteral("Matrix #%1 [%2 x %3]\n%4\n@ : %5 [U%6] - %7 [U%8]")
            .arg(m->id)
            .arg(m->width)
            .arg(m->height)
            .arg(m->profile ? m->profile->GetName() : QString())
            .arg(m->firstAddress + 1)
            .arg(m->firstUniverse + 1)
            .arg(m->lastAddress + 1)
            .arg(m->lastUniverse + 1);
    }
    return QString();
}

void CPlanView::ShowToolTip()
{
    // A project being read or written may have freed what the tip names.
    if (!m_bToolTipPending || IsBusy())
        return;
    const QString text = ToolTipText();
    if (text.isEmpty())
        return;
    // The tip opens where the cursor is now, not where the item was armed.
    QToolTip::showText(QCursor::pos(), text, this);
    m_bToolTipShown = true;
}
