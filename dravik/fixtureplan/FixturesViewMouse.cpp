// The plan's mouse: paint tools and resize handles before the shared item gestures.

#include "fixtureplan/FixturesView.h"

#include <QCursor>
#include <QMouseEvent>

#include <algorithm>

#include "fixtureplan/FixtViewScrollArea.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "plan/MatrixItem.h"
#include "mainwindow/DravikKeys.h"
#include "show/Show.h"

namespace {
// Routes the plan's mouse events to a resize handle, a paint tool or the shared item gestures. A
// press goes to the handle that Hover found on an earlier move, then to the paint tool, and only
// then to the items. While a paint tool is set, moves do not reach Hover. A handle drag keeps its
// rectangle in m_BandRect, in view pixels, and ResizeView turns it into a new crop or scene size
// on release.
int Max0(int v)
{
    return v >= 0 ? v : 0;
}

// Cuts towards zero: 12.9 gives 12 and -0.5 gives 0.
int Trunc(float v)
{
    return int(v);
}
}

void CFixturesView::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = true;
    if (m_iHandle != HANDLE_NONE) {
        m_bResizing = true;
        return;
    }
    // The press is kept in view pixels; the tools and items get the plan point.
    m_PressPos = event->pos();
    const QPoint pt = ToPlan(m_PressPos);
    switch (m_ePaintTool) {
    case PAINT_PEN: Pen(pt, true); return;
    case PAINT_LINE:
    case PAINT_RECT:
    case PAINT_CIRCLE: StartShape(pt); return;
    case PAINT_PICK: Pick(pt); return;
    case PAINT_FILL: Fill(pt); return;
    default: break;
    }
    PressItems(event, pt);
}

void CFixturesView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    switch (m_ePaintTool) {
    // Paints along the drag. Passing false keeps the tool on when the stroke crosses a gap between
    // items.
    case PAINT_PEN:
        if (m_bPressed)
            Pen(ToPlan(p), false);
        return;
    case PAINT_LINE:
    case PAINT_RECT:
    case PAINT_CIRCLE:
        if (m_bPressed)
            Shape(ToPlan(p));
        return;
    case PAINT_PICK:
    case PAINT_FILL: return;
    default: break;
    }
    if (MoveItems(p))
        return;
    if (m_bResizing) {
        DragHandle(p);
    } else {
        Hover(p);
    }
}

// While a crop is in force its corner is drawn at the view's top left, so the base starts at 0,0
// with the crop's size.
QRect CFixturesView::BaseRect() const
{
    return m_bCrop ? QRect(0, 0, m_CropRect.width(), m_CropRect.height()) : m_SceneRect;
}

void CFixturesView::DragHandle(const QPoint& p)
{
    const QRect base = BaseRect();
    const float z = m_fZoom;
    // QRect's right and bottom are one less than left + width and top + height: a 400 wide base at
    // zoom 2 gives zr 798 but zw 800.
    const int zl = Trunc(float(base.left()) * z), zt = Trunc(float(base.top()) * z);
    const int zr = Trunc(float(base.right()) * z), zb = Trunc(float(base.bottom()) * z);
    const int zw = Trunc(float(base.width()) * z), zh = Trunc(float(base.height()) * z);
    int l = 0, t = 0, r = 0, b = 0;
    // Handles are numbered row by row: 0 to 2 along the top, 3 and 4 at the sides, 5 to 7 along
    // the bottom. The edges a handle does not move stay on the base. Max0 stops a size at zero, so
    // dragging handle 4 left of zl gives an empty rectangle rather than a mirrored one.
    switch (m_iHandle) {
    case 0: l = p.x(); t = p.y(); r = p.x() + Max0(zr - p.x()) - 1; b = p.y() + Max0(zb - p.y()) - 1; break;
    case 1: l = zl; t = p.y(); r = zl + zw - 1; b = p.y() + Max0(zb - p.y()) - 1; break;
    case 2: l = zl; t = p.y(); r = zl + Max0(p.x() - zl) - 1; b = p.y() + Max0(zb - p.y()) - 1; break;
    case 3: l = p.x(); t = zt; r = p.x() + Max0(zr - p.x()) - 1; b = zt + zh - 1; break;
    case 4: l = zl; t = zt; r = zl + Max0(p.x() - zl) - 1; b = zt + zh - 1; break;
    case 5: {
        const int w5 = p.x() <= zl ? Max0(zw + zl - p.x()) : Max0(zr - p.x());
        l = p.x(); t = zt; r = p.x() + w5 - 1; b = zt + Max0(p.y() - zt) - 1;
        break;
    }
    case 6: l = zl; t = zt; r = zl + zw - 1; b = zt + Max0(p.y() - zt) - 1; break;
    case 7: l = zl; t = zt; r = zl + Max0(p.x() - zl) - 1; b = zt + Max0(p.y() - zt) - 1; break;
    default: return;
    }
    m_BandRect = QRect(QPoint(l, t), QPoint(r, b));
    update();
    if (m_pScrollArea)
        m_pScrollArea->Update(m_BandRect, true);
}

void CFixturesView::Hover(const QPoint& p)
{
    int found = HANDLE_NONE;
    for (int i = 0; i < NB_HANDLES; ++i) {
        // Handles with a null rectangle are passed over, and the first one under the pointer wins.
        if (!m_Handles[i].isNull() && m_Handles[i].contains(p)) {
            found = i;
            break;
        }
    }
    if (found != HANDLE_NONE) {
        if (m_iHandle == HANDLE_NONE) {
            static const Qt::CursorShape shapes[NB_HANDLES] = {
                Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                Qt::SizeHorCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor};
            setCursor(shapes[found]);
            m_iHandle = found;
        }
        return;
    }
    if (m_iHandle != HANDLE_NONE) {
        setCursor(Qt::ArrowCursor);
        m_iHandle = HANDLE_NONE;
    }
    ToolTips(p);
}

void CFixturesView::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared before any return, so later moves no longer paint.
    m_bPressed = false;
    if (m_ePaintTool != PAINT_NONE) {
        if (m_bShape)
            EndShape(ToPlan(event->pos()));
        return;
    }
    if (m_bResizing && !m_bSelecting && !m_bMoving) {
        ResizeView();
        m_bResizing = false;
        if (m_pScrollArea)
            m_pScrollArea->Update(QRect(), false);
        update();
        return;
    }
    ReleaseItems(event->pos(), event->modifiers());
}

void CFixturesView::ResizeView()
{
    // The band is relative to the crop on show, so the old corner is added: a crop at 50 and a
    // band starting at plan unit 10 give a new left edge of 60.
    if (m_bCropMode) {
        if (m_BandRect.isValid()) {
            QRect band = m_BandRect;
            DivRect(band, m_fZoom);
            if (m_CropRect.isValid()) {
                m_CropRect = QRect(QPoint(m_CropRect.left() + band.left(), m_CropRect.top() + band.top()),
                                   QPoint(m_CropRect.left() + band.right(), m_CropRect.top() + band.bottom()));
            } else {
                m_CropRect = band;
                m_bCrop = true;
            }
            CheckValidCropRect();
            UpdateSceneSize();
        }
    } else {
        const QRect m = GetMinViewRect();
        // Only the band's size counts here, and it cannot go below the minimum view: 600 pixels at
        // zoom 1.5 make 400, raised to 450 if the minimum is 450.
        const int w = std::max(Trunc(float(m_BandRect.width()) / m_fZoom), m.width());
        const int h = std::max(Trunc(float(m_BandRect.height()) / m_fZoom), m.height());
        SetSceneRect(QRect(0, 0, w, h));
    }
    m_BandRect = QRect();
    SetModified();
}
