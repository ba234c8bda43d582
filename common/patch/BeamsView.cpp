/*
 * Lets the user arrange a profile's beams as symbols on a grid. UpdateProfile or UpdateBeamNumber
 * rebuilds the items and sizes the scene to them, the mouse handlers select and move them, and
 * GetBeamPositions turns their places back into profile coordinates. A press starts either a drag
 * or a rubber band, the move handler follows whichever flag was set, and the release ends it and
 * emits selChanged. Grid lines live in a background pixmap that is rebuilt whenever the scene size
 * is set.
 */
#include "patch/BeamsView.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "fixtures/OBProfile.h"
#include "patch/BeamItem.h"
#include "patch/PatchSkin.h"

namespace {

enum { COLOR_RUBBER_BAND = 15, COLOR_FRAME = 14, PICTURE_SELECT_RECT = 28 };

}  // namespace

CBeamsView::CBeamsView(QWidget* parent) : QWidget(parent)
{
    // With tracking on, moves also arrive while no button is held; the handler acts on them only
    // through the flags a press has set.
    setMouseTracking(true);
    SetSceneSize(600, 400);
}

CBeamsView::~CBeamsView()
{
    Release();
}

// Deletes the items without a repaint. The callers that refill the list get theirs from
// ComputeSceneSize, and Clear asks for its own.
void CBeamsView::Release()
{
    qDeleteAll(m_lstItems);
    m_lstItems.clear();
}

void CBeamsView::Clear()
{
    Release();
    update();
}

void CBeamsView::UpdateProfile(COBProfile* profile)
{
    Release();
    const obShapeType shape = profile ? profile->shape : obShapeType(0);
    // A layout of fewer than two positions is shown as a single symbol numbered 1.
    if (profile && profile->beamPos.size() >= 2) {
        for (int i = 0; i < profile->beamPos.size(); ++i) {
            auto* item = new CBeamItem(shape, i + 1);
            const COBProfile::obBeamPos& pos = profile->beamPos.at(i);
            // Positions count in cells of 20 pixels and the view keeps a 10-pixel margin, so x = 2
            // lands at pixel 50.
            item->rect.moveTopLeft(QPoint(int(CELL * pos.x) + GRID_STEP, int(CELL * pos.y) + GRID_STEP));
            m_lstItems.append(item);
        }
    } else {
        auto* item = new CBeamItem(shape, 1);
        item->rect.moveTopLeft(QPoint(GRID_STEP, GRID_STEP));
        m_lstItems.append(item);
    }
    ComputeSceneSize();
}

void CBeamsView::GetBeamPositions(COBProfile* profile) const
{
    if (!profile)
        return;
    profile->beamPos.clear();
    // With fewer than two items the position list stays empty, the same form UpdateProfile reads
    // as a single beam.
    if (m_lstItems.size() >= 2) {
        float minX = 0, minY = 0;
        for (int i = 0; i < m_lstItems.size(); ++i) {
            const QRect& r = m_lstItems.at(i)->rect;
            const COBProfile::obBeamPos pos{float(r.left()) / CELL, float(r.top()) / CELL};
            minX = i == 0 ? pos.x : std::min(minX, pos.x);
            minY = i == 0 ? pos.y : std::min(minY, pos.y);
            profile->beamPos.append(pos);
        }
        // Subtracting the smallest values removes the margin and any free space before the layout:
        // left edges of 10 and 50 become 0.5 and 2.5, then 0 and 2.
        for (COBProfile::obBeamPos& pos : profile->beamPos) {
            pos.x -= minX;
            pos.y -= minY;
        }
    }
    profile->UpdateBeamPosMax();
}

void CBeamsView::UpdateBeamNumber(int n, obShapeType shape)
{
    Release();
    for (int k = 1; k <= n + 1; ++k) {
        auto* item = new CBeamItem(shape, k);
        // Beam 11 starts the second row, at (10, 30).
        item->rect.moveTopLeft(QPoint(GRID_STEP + CELL * ((k - 1) % 10), GRID_STEP + CELL * ((k - 1) / 10)));
        m_lstItems.append(item);
    }
    ComputeSceneSize();
}

QRect CBeamsView::GetMinViewRect() const
{
    if (m_lstItems.isEmpty())
        return QRect(QPoint(0, 0), QPoint(9, 9));
    int right = 0, bottom = 0;
    for (const CBeamItem* item : m_lstItems) {
        right = std::max(right, item->rect.right());
        bottom = std::max(bottom, item->rect.bottom());
    }
    // QRect's right and bottom are inclusive, so one item at (10, 10) ends at 29 and the result is
    // 40 × 40, with the margin on both sides.
    return QRect(QPoint(0, 0), QPoint(right + GRID_STEP, bottom + GRID_STEP));
}

void CBeamsView::ComputeSceneSize()
{
    const QRect extent = GetMinViewRect();
    // Twice the larger side leaves room to drag beams apart. A single beam gives 80 and a scene of
    // 100 × 80, a full row of ten gives 440 × 440, and an empty view gives 20 and falls to 100 ×
    // 60.
    const int s = 2 * std::max(extent.width(), extent.height());
    if (s <= 60)
        SetSceneSize(100, 60);
    else if (s <= 100)
        SetSceneSize(100, s);
    else
        SetSceneSize(s, s);
}

void CBeamsView::SetSceneSize(int width, int height)
{
    m_rcScene = QRect(0, 0, width, height);
    UpdateSceneSize();
}

void CBeamsView::UpdateSceneSize()
{
    if (!m_rcScene.isValid())
        return;
    // The size has to be set first, because the background pixmap is created from it.
    setFixedSize(m_rcScene.size());
    UpdateBackground();
}

void CBeamsView::UpdateBackground()
{
    m_background = QPixmap(size());
    m_background.fill(Qt::white);
    if (m_bShowGrid) {
        QPainter p(&m_background);
        p.setPen(QColor(200, 200, 200));
        for (int i = 1; i <= m_rcScene.width() / m_nGridStep; ++i)
            p.drawLine(i * m_nGridStep, m_rcScene.top(), i * m_nGridStep, m_rcScene.bottom());
        for (int i = 1; i <= m_rcScene.height() / m_nGridStep; ++i)
            p.drawLine(m_rcScene.left(), i * m_nGridStep, m_rcScene.right(), i * m_nGridStep);
    }
    update();
}

void CBeamsView::ResetSelection()
{
    for (CBeamItem* item : m_lstItems)
        item->bSelected = false;
}

// Leaves the flag of item `keep` as it is rather than setting it.
void CBeamsView::ResetSelection(int keep)
{
    for (int i = 0; i < m_lstItems.size(); ++i) {
        if (i != keep)
            m_lstItems.at(i)->bSelected = false;
    }
}

// Records where every item stands at the start of a drag; OffsetRect measures from these
// rectangles.
void CBeamsView::GetFixturesRects()
{
    for (CBeamItem* item : m_lstItems)
        item->dragStartRect = item->rect;
}

void CBeamsView::OffsetRect(CBeamItem* item, int dx, int dy)
{
    // Offsets apply to the start of the drag, not to the last position, so the rounding to the
    // grid cannot add up over many moves. A start of 30 moved by 14 gives 44 and snaps to 40.
    item->rect = item->dragStartRect.translated(dx, dy);
    if (m_bShowGrid && m_bSnapToGrid)
        item->rect.moveTopLeft(QPoint(item->rect.left() - item->rect.left() % m_nGridStep,
                                      item->rect.top() - item->rect.top() % m_nGridStep));
    // Snapping rounds towards zero and can still leave a negative position, such as -13 becoming
    // -10; this brings it back to the scene's edge.
    CheckValidRect(item);
}

void CBeamsView::CheckValidRect(CBeamItem* item)
{
    QRect& r = item->rect;
    if (r.left() < m_rcScene.left())
        r.translate(m_rcScene.left() - r.left(), 0);
    else if (r.right() > m_rcScene.right())
        r.translate(m_rcScene.right() - r.right(), 0);
    if (r.top() < m_rcScene.top())
        r.translate(0, m_rcScene.top() - r.top());
    else if (r.bottom() > m_rcScene.bottom())
        r.translate(0, m_rcScene.bottom() - r.bottom());
}

void CBeamsView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_background.isNull())
        p.fillRect(rect(), Qt::white);
    else
        p.drawPixmap(0, 0, m_background);
    for (CBeamItem* item : m_lstItems)
        item->Draw(&p);
    if (m_bRubberBand) {
        const QPixmap band = PatchSkinPicture(PICTURE_SELECT_RECT);
        if (!band.isNull())
            p.drawPixmap(m_rcRubberBand, band);
        p.setBrush(Qt::NoBrush);
        p.setPen(PatchSkinColor(COLOR_RUBBER_BAND, QColor(230, 120, 70)));
        p.drawRect(m_rcRubberBand.adjusted(0, 0, -1, -1));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(PatchSkinColor(COLOR_FRAME, QColor(60, 60, 60)));
    p.drawRect(0, 0, width() - 1, height() - 1);
}

void CBeamsView::mousePressEvent(QMouseEvent* event)
{
    m_ptPress = event->localPos().toPoint();
    int hit = -1;
    bool wasSelected = false;
    for (int i = 0; i < m_lstItems.size() && hit < 0; ++i) {
        // Read before the hit test, since Contains selects the item it hits. The search stops at
        // the first hit, so among overlapping beams the lowest number wins.
        wasSelected = m_lstItems.at(i)->bSelected;
        if (m_lstItems.at(i)->Contains(m_ptPress))
            hit = i;
    }
    if (hit < 0) {
        m_rcRubberBand = QRect();
        m_bRubberBand = true;
        return;
    }
    if (!(event->modifiers() & Qt::ControlModifier)) {
        // A press on an already selected beam keeps the others selected, so the whole group can be
        // dragged. With Ctrl, the press toggles only the beam hit.
        if (!wasSelected)
            ResetSelection(hit);
    } else if (wasSelected) {
        m_lstItems.at(hit)->bSelected = false;
    }
    update();
    GetFixturesRects();
    m_bDragging = true;
}

void CBeamsView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->localPos().toPoint();
    if (m_bRubberBand) {
        const QPoint d = point - m_ptPress;
        // Taking the smaller corner and absolute sizes lets the band be drawn in any direction.
        m_rcRubberBand = QRect(std::min(point.x(), m_ptPress.x()), std::min(point.y(), m_ptPress.y()),
                               std::abs(d.x()), std::abs(d.y()));
    } else if (m_bDragging) {
        const QPoint d = point - m_ptPress;
        for (CBeamItem* item : m_lstItems) {
            if (item->bSelected)
                OffsetRect(item, d.x(), d.y());
        }
    }
    update();
}

void CBeamsView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bRubberBand) {
        m_bDragging = false;
        emit selChanged();
        return;
    }
    m_bRubberBand = false;
    // A click without movement, or a perfectly straight drag, leaves an empty band; a single pixel
    // at the release point is tested instead.
    const QRect band = m_rcRubberBand.isEmpty() ? QRect(event->localPos().toPoint(), QSize(1, 1)) : m_rcRubberBand;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (!ctrl)
        ResetSelection();
    bool any = false;
    for (CBeamItem* item : m_lstItems)
        any = item->Intersects(band) || any;
    // Ctrl adds to the selection, but a Ctrl band that touches nothing clears it.
    if (ctrl && !any)
        ResetSelection();
    update();
    emit selChanged();
}
