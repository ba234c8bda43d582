/*
 * Lets the user choose a rectangle on a widget by dragging its corners, its sides or its inside,
 * or by drawing a new one outside it. A press fixes which part is held, each move goes through
 * ScaleArea, and the release reports the result through EmitAreaChanged. Area and bounds are in
 * widget pixels, with bounds starting at 0,0; the width and height ratios carry the size over when
 * the widget is resized. Whatever changes m_rectArea must be followed by UpdateScaleRects, or the
 * grips stay at the old place.
 */
#include "widgets/AreaSelection.h"

#include <QCursor>
#include <QPainter>
#include <QWidget>

#include "widgets/SkinManager.h"

namespace {

Qt::CursorShape HandleCursor(int iHandle)
{
    switch (iHandle) {
    case CAreaSelection::HANDLE_TOP:
    case CAreaSelection::HANDLE_BOTTOM:
        return Qt::SizeVerCursor;
    case CAreaSelection::HANDLE_LEFT:
    case CAreaSelection::HANDLE_RIGHT:
        return Qt::SizeHorCursor;
    case CAreaSelection::HANDLE_TOP_LEFT:
    case CAreaSelection::HANDLE_BOTTOM_RIGHT:
        return Qt::SizeFDiagCursor;
    case CAreaSelection::HANDLE_TOP_RIGHT:
    case CAreaSelection::HANDLE_BOTTOM_LEFT:
        return Qt::SizeBDiagCursor;
    case CAreaSelection::HANDLE_INSIDE:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// Both corners belong to the rectangle, so its width is x2 - x1 + 1. That is why callers subtract
// 1 after adding a width.
QRect Corners(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

} // namespace

// Bounds of 400 by 200 give the corners 100,50 and 299,149, an area of 200 by 100. The grips are
// left to the caller.
void CAreaSelection::SetCentredHalf()
{
    m_fWidthRatio = 0.5f;
    m_fHeightRatio = 0.5f;
    const int w = m_rectBounds.width();
    const int h = m_rectBounds.height();
    const int x1 = m_rectBounds.left() + w / 4;
    const int y1 = m_rectBounds.top() + h / 4;
    m_rectArea = Corners(x1, y1, x1 + w / 2 - 1, y1 + h / 2 - 1);
}

void CAreaSelection::EnableArea(bool bOn)
{
    QWidget* pWidget = AreaWidget();
    m_rectBounds = QRect(0, 0, pWidget->width(), pWidget->height());
    m_bSelectArea = bOn;
    // With tracking on, moves arrive without a button held, which the cursor change over the grips
    // depends on.
    pWidget->setMouseTracking(bOn);
    // An existing area is kept when the selection is switched on again; only one without extent,
    // such as a default QRect, is replaced by the centred half.
    if (bOn && (m_rectArea.left() > m_rectArea.right() || m_rectArea.top() > m_rectArea.bottom())) {
        SetCentredHalf();
        UpdateScaleRects();
    }
    pWidget->update();
}

void CAreaSelection::SetArea(const QRect& rectArea, const QRect& rectReference)
{
    QWidget* pWidget = AreaWidget();
    const int w = pWidget->width();
    const int h = pWidget->height();
    m_rectBounds = QRect(0, 0, w, h);
    const int rw = rectReference.width();
    const int rh = rectReference.height();
    // Area and reference come from effect files: a reference without extent says nothing
    // about where the area lies, so the area starts again as the centred half.
    if (rw < 1 || rh < 1) {
        // Emptied on purpose: EnableArea builds the centred half only when it finds no valid area.
        m_rectArea = QRect();
        EnableArea(true);
        return;
    }
    // Scales the area from the reference's size to the widget's. With a reference of 200 by 100
    // and a widget of 400 by 300, an area at 50,20 of 100 by 50 has both ratios 0.5 and gets the
    // corners 100,60 and 299,209. Only the size of the reference counts, not its position.
    const float sx = float(w) / float(rw);
    const float sy = float(h) / float(rh);
    m_fWidthRatio = float(rectArea.width()) / float(rw);
    m_fHeightRatio = float(rectArea.height()) / float(rh);
    const int x1 = int(float(rectArea.left()) * sx);
    const int y1 = int(float(rectArea.top()) * sy);
    m_rectArea = Corners(x1, y1, x1 + int(m_fWidthRatio * float(w)) - 1, y1 + int(m_fHeightRatio * float(h)) - 1);
    // Needed here because EnableArea recomputes the grips only when it replaces the area.
    UpdateScaleRects();
    EnableArea(true);
}

QPoint CAreaSelection::GetCursorPos(const QPoint& pt) const
{
    // Holds a point inside the bounds, last pixel included: in a width of 400, x = 450 becomes 399
    // and x = -5 becomes 0.
    const int x = pt.x() < m_rectBounds.left() ? m_rectBounds.left() : qMin(pt.x(), m_rectBounds.right());
    const int y = pt.y() < m_rectBounds.top() ? m_rectBounds.top() : qMin(pt.y(), m_rectBounds.bottom());
    return QPoint(x, y);
}

void CAreaSelection::UpdateScaleRects()
{
    const int x1 = m_rectArea.left(), y1 = m_rectArea.top();
    const int x2 = m_rectArea.right(), y2 = m_rectArea.bottom();
    // Each grip is 4 pixels thick across its edge: for x1 = 100 it covers 98 to 101. The side
    // grips run the whole length of a side and so overlap the corner grips.
    m_rectTopLeft = Corners(x1 - 2, y1 - 2, x1 + 1, y1 + 1);
    m_rectTopRight = Corners(x2 - 2, y1 - 2, x2 + 1, y1 + 1);
    m_rectBottomLeft = Corners(x1 - 2, y2 - 2, x1 + 1, y2 + 1);
    m_rectBottomRight = Corners(x2 - 2, y2 - 2, x2 + 1, y2 + 1);
    m_rectLeft = Corners(x1 - 2, y1, x1 + 1, y2);
    m_rectRight = Corners(x2 - 2, y1, x2 + 1, y2);
    m_rectTop = Corners(x1, y1 - 2, x2, y1 + 1);
    m_rectBottom = Corners(x1, y2 - 2, x2, y2 + 1);
}

bool CAreaSelection::SetScaleFunc(const QPoint& pt)
{
    // The first hit wins, so the order matters: corners come before the sides that overlap them,
    // and the inside comes last because the grips reach into it.
    const struct { const QRect& rect; int handle; } order[] = {
        {m_rectTopLeft, HANDLE_TOP_LEFT}, {m_rectTopRight, HANDLE_TOP_RIGHT},
        {m_rectBottomLeft, HANDLE_BOTTOM_LEFT}, {m_rectBottomRight, HANDLE_BOTTOM_RIGHT},
        {m_rectLeft, HANDLE_LEFT}, {m_rectRight, HANDLE_RIGHT},
        {m_rectTop, HANDLE_TOP}, {m_rectBottom, HANDLE_BOTTOM},
        {m_rectArea, HANDLE_INSIDE},
    };
    int iHandle = HANDLE_OUTSIDE;
    for (const auto& o : order)
        if (o.rect.contains(pt)) {
            iHandle = o.handle;
            break;
        }
    // The cursor is set only when the held part changes, not on each mouse move.
    if (iHandle != m_iScaleFunc) {
        m_iScaleFunc = iHandle;
        AreaWidget()->setCursor(HandleCursor(iHandle));
    }
    return iHandle != HANDLE_OUTSIDE;
}

void CAreaSelection::ScaleArea(const QPoint& pt, bool bRepaint)
{
    int x1 = m_rectArea.left(), y1 = m_rectArea.top();
    int x2 = m_rectArea.right(), y2 = m_rectArea.bottom();
    const bool bTop = m_iScaleFunc == HANDLE_TOP || m_iScaleFunc == HANDLE_TOP_LEFT || m_iScaleFunc == HANDLE_TOP_RIGHT;
    const bool bBottom =
        m_iScaleFunc == HANDLE_BOTTOM || m_iScaleFunc == HANDLE_BOTTOM_LEFT || m_iScaleFunc == HANDLE_BOTTOM_RIGHT;
    const bool bLeft = m_iScaleFunc == HANDLE_LEFT || m_iScaleFunc == HANDLE_TOP_LEFT || m_iScaleFunc == HANDLE_BOTTOM_LEFT;
    const bool bRight =
        m_iScaleFunc == HANDLE_RIGHT || m_iScaleFunc == HANDLE_TOP_RIGHT || m_iScaleFunc == HANDLE_BOTTOM_RIGHT;
    // A corner sets two of the flags and so moves two sides. The dragged side stops kMinSpan
    // before the opposite one, so the area can neither collapse nor turn over.
    if (bTop || bBottom || bLeft || bRight) {
        if (bTop)
            y1 = qMin(y2 - kMinSpan, pt.y());
        if (bBottom)
            y2 = qMax(y1 + kMinSpan, pt.y());
        if (bLeft)
            x1 = qMin(x2 - kMinSpan, pt.x());
        if (bRight)
            x2 = qMax(x1 + kMinSpan, pt.x());
        m_rectArea = Corners(x1, y1, x2, y2);
    } else if (m_iScaleFunc == HANDLE_INSIDE) {
        // Moves by the step since the last point, which OnMouseMove updates only after this call.
        // An area pushed over an edge is set back against it with its size unchanged.
        QRect r = m_rectArea.translated(pt - m_ptLast);
        if (r.top() < 0)
            r.moveTop(0);
        else if (r.bottom() > m_rectBounds.bottom())
            r.moveBottom(m_rectBounds.bottom());
        if (r.left() < 0)
            r.moveLeft(0);
        else if (r.right() > m_rectBounds.right())
            r.moveRight(m_rectBounds.right());
        m_rectArea = r;
    } else {
        // Started outside the area, the drag spans a new one from the press point, in any
        // direction: from x = 50 to x = 30 it covers 30 to 49. While the pointer is level with the
        // press point the rectangle has no extent, and PaintArea draws nothing.
        x1 = qMin(m_ptPress.x(), pt.x());
        y1 = qMin(m_ptPress.y(), pt.y());
        m_rectArea = Corners(x1, y1, x1 + qAbs(pt.x() - m_ptPress.x()) - 1, y1 + qAbs(pt.y() - m_ptPress.y()) - 1);
    }
    UpdateScaleRects();
    if (bRepaint)
        AreaWidget()->update();
}

void CAreaSelection::OnMousePress(const QPoint& pt)
{
    if (!m_bSelectArea)
        return;
    m_ptLast = m_ptPress = GetCursorPos(pt);
    // Settles the part that is held for the whole drag, since moves do not test again until the
    // release.
    SetScaleFunc(pt);
    m_bDragging = true;
}

void CAreaSelection::OnMouseMove(const QPoint& pt, bool bRepaint)
{
    if (!m_bSelectArea)
        return;
    if (m_bDragging) {
        const QPoint c = GetCursorPos(pt);
        ScaleArea(c, bRepaint);
        m_ptLast = c;
    } else {
        SetScaleFunc(pt);
    }
}

void CAreaSelection::OnMouseRelease()
{
    if (!m_bSelectArea)
        return;
    m_bDragging = false;
    // Sent on every release while the selection is on, even when the area did not change.
    EmitAreaChanged();
}

void CAreaSelection::ResizeArea(const QSize& size)
{
    const int oldW = m_rectBounds.width();
    const int oldH = m_rectBounds.height();
    // The bounds follow the widget even while the selection is off.
    m_rectBounds = QRect(0, 0, size.width(), size.height());
    if (!m_bSelectArea)
        return;
    // A viewer that had no size yet gives no scale: start from the centred half.
    if (oldW < 1 || oldH < 1) {
        SetCentredHalf();
        UpdateScaleRects();
        return;
    }
    // The corner is scaled from its present place, while the size comes from the stored ratios, so
    // rounding does not add up in it. From 400 by 200 to 800 by 400, a corner at 100,50 with
    // ratios of 0.5 gives 200,100 to 599,299.
    const float sx = float(size.width()) / float(oldW);
    const float sy = float(size.height()) / float(oldH);
    const int x1 = int(float(m_rectArea.left()) * sx);
    const int y1 = int(float(m_rectArea.top()) * sy);
    m_rectArea = Corners(x1, y1, x1 + int(float(size.width()) * m_fWidthRatio) - 1,
                         y1 + int(float(size.height()) * m_fHeightRatio) - 1);
    UpdateScaleRects();
}

void CAreaSelection::PaintArea(QPainter& p) const
{
    if (!m_bSelectArea || !m_rectArea.isValid())
        return;
    // Colour 15 of the skin, or white when there is no skin or its list is shorter.
    const QColor color =
        pSkinManager && pSkinManager->m_listColors.size() > 15 ? pSkinManager->m_listColors.at(15) : QColor(Qt::white);
    p.setPen(QPen(color, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(m_rectArea);
}
