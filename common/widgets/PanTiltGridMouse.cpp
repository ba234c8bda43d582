/*
 * Turns the mouse into edits of the figure or of the level pad's single point. In the default mode
 * a press picks a point and hides the pointer, moves drag the point at reduced speed, and the
 * release brings the pointer back on it. In move mode the press fixes a reference rectangle and a
 * handle; each move then places the rectangle's sides and stretches or shifts the control values
 * to match. Both ways end in the grid's rebuild, which refreshes the pixel points and tells the
 * host. The handles have to be recomputed whenever the rectangle changes.
 */
#include <QCoreApplication>
#include <QMouseEvent>

#include "effects/Effect.h"
#include "widgets/CursorSeam.h"
#include "widgets/OBMessageBox.h"
#include "widgets/PanTiltGrid.h"

namespace {

// The cursor shape of each scale function.
Qt::CursorShape ScaleCursor(int function)
{
    switch (function) {
    case CPanTiltGrid::SCALE_TOP:
    case CPanTiltGrid::SCALE_BOTTOM: return Qt::SizeVerCursor;
    case CPanTiltGrid::SCALE_LEFT:
    case CPanTiltGrid::SCALE_RIGHT: return Qt::SizeHorCursor;
    case CPanTiltGrid::SCALE_TOP_LEFT:
    case CPanTiltGrid::SCALE_BOTTOM_RIGHT: return Qt::SizeFDiagCursor;
    case CPanTiltGrid::SCALE_TOP_RIGHT:
    case CPanTiltGrid::SCALE_BOTTOM_LEFT: return Qt::SizeBDiagCursor;
    case CPanTiltGrid::SCALE_MOVE: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

SPixelSides Sides(int left, int top, int right, int bottom)
{
    SPixelSides s;
    s.left = left;
    s.top = top;
    s.right = right;
    s.bottom = bottom;
    return s;
}

} // namespace

int CPanTiltGrid::HitCtrlPoint(const QPoint& p) const
{
    // The box is the square that Draw paints. Where squares overlap the lowest index wins,
    // although Draw paints the highest on top.
    for (int i = 0; i < m_ctrlPts.size(); i++) {
        const QPoint& c = m_ctrlPts.at(i);
        if (p.x() >= c.x() - 4 && p.x() <= c.x() + 3 && p.y() >= c.y() - 4 && p.y() <= c.y() + 3)
            return i;
    }
    return -1;
}

// Qt keeps sending moves to the pressed widget when the mouse is outside it, so positions can be
// negative or beyond 255.
QPoint CPanTiltGrid::GetCursorPos(const QPoint& p) const
{
    return QPoint(qBound(0, p.x(), m_iWidth - 1), qBound(0, p.y(), m_iHeight - 1));
}

void CPanTiltGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    if (!m_pEffect) {
        m_bRelative = event->button() != Qt::RightButton;
        // The extra pixel offsets the truncation in both conversions. A point at x 100 is taken as
        // 101, becomes pan 25855 and is drawn at 100 again; without it, pan 25599 would be drawn
        // at 99, and a mere press would shift the point.
        m_relOffset = CurPoint() - p + QPoint(1, 1);
        m_pressPos = p;
        m_bPressed = true;
        CursorSeam().SetBlank(this, true);
        // The press itself already counts as a drag: with the right button the point jumps to the
        // mouse at once.
        DragLevel(p);
        return;
    }
    if (m_iMode == MODE_ADD) {
        AddCtrlPoint(XToPan(p.x()), YToTilt(p.y()));
        return;
    }
    if (m_iMode == MODE_MOVE) {
        m_lastCursor = GetCursorPos(p);
        // Shift takes its proportions from this copy throughout the drag, so rounding in one move
        // doesn't carry into the ratio of the next.
        m_pressRect = m_moveRect;
        // Chosen again at the press and then kept, since moves with the button down don't call it.
        SetScaleFunc(p);
        m_bPressed = true;
        return;
    }
    const int hit = HitCtrlPoint(p);
    if (hit < 0)
        return;
    if (m_iMode == MODE_REMOVE) {
        if (CtrlCount() <= 2)
            OBInformation(this, QStringLiteral("Pan Tilt"), QStringLiteral("You must keep 2 points at least..."));
        else
            RemoveCtrlPoint(hit);
        return;
    }
    LoadCurrent(hit);
    if (m_iMode == MODE_START) {
        // Only the grid's index changes; the effect receives it through TakeStart.
        m_iStartCtrl = hit;
        UpdateCurPos();
        Refresh();
        return;
    }
    UpdateCurPos();
    m_pressPos = p;
    m_bPressed = true;
    CursorSeam().SetBlank(this, true);
    update();
}

// Scales the travel since the press, not since the last move, so rounding doesn't add up. Pressed
// at x 100 with the mouse now at 150 and a factor of 0.1, the point goes to 105, which is pan
// 26879. Pixels count downwards and tilt upwards, hence the subtraction from the maximum. Results
// are held within 0 .. 65535.
void CPanTiltGrid::DragTo(const QPoint& p, const QPoint& offset)
{
    const float fx = float(m_pressPos.x()) + float(p.x() - m_pressPos.x()) * m_fPrecision + float(offset.x());
    const float fy = float(m_pressPos.y()) + float(p.y() - m_pressPos.y()) * m_fPrecision + float(offset.y());
    m_iPan = qBound(0, int(fx * m_fIx), m_iMaxValue);
    m_iTilt = m_iMaxValue - qBound(0, int(fy * m_fIy), m_iMaxValue);
}

void CPanTiltGrid::DragLevel(const QPoint& p)
{
    DragTo(p, m_bRelative ? m_relOffset : QPoint());
    // Without an effect this only moves the cached point and repaints, so the host needs the
    // separate call that follows.
    UpdatePosition();
    UpdateCurPos();
}

void CPanTiltGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    if (!m_pEffect) {
        if (m_bPressed && m_iMode == MODE_DEFAULT)
            DragLevel(p);
        return;
    }
    if (m_iMode == MODE_MOVE) {
        if (!m_bPressed) {
            SetScaleFunc(p);
            return;
        }
        const QPoint c = GetCursorPos(p);
        ScaleShape(c, event->modifiers() & Qt::ShiftModifier);
        // Stored after the scaling, which needs the previous position to work out how far the
        // mouse moved.
        m_lastCursor = c;
        return;
    }
    if (m_iMode != MODE_DEFAULT || !m_bPressed || m_iCurCtrl < 0 || m_iCurCtrl >= CtrlCount())
        return;
    DragTo(p, QPoint());
    // Has to precede UpdatePosition: the rebuild ends by loading the current point from the effect
    // and would otherwise undo the drag.
    m_pEffect->ctrlX[m_iCurCtrl] = m_iPan;
    m_pEffect->ctrlY[m_iCurCtrl] = m_iTilt;
    UpdatePosition();
}

void CPanTiltGrid::mouseReleaseEvent(QMouseEvent*)
{
    if (m_iMode == MODE_DEFAULT && m_bPressed) {
        // The pointer was hidden while it dragged the point at a fraction of its speed: it
        // comes back on the point, not where the hand left it.
        CursorSeam().MoveTo(mapToGlobal(CurPoint()));
        CursorSeam().SetBlank(this, false);
        QCoreApplication::processEvents();
    }
    m_bPressed = false;
    m_bRelative = false;
}

// Finds the bounds of the control points and remembers which point lies on each side; those are
// the fixed points when the opposite side is dragged. Among equal points the first one counts.
void CPanTiltGrid::UpdateMoveRect()
{
    int minX = 65535, maxX = 0, minY = 65535, maxY = 0;
    for (int i = 0; i < m_ctrlPts.size(); i++) {
        const QPoint& c = m_ctrlPts.at(i);
        if (c.x() < minX) {
            minX = c.x();
            m_iLeftCtrl = i;
        }
        if (c.x() > maxX) {
            maxX = c.x();
            m_iRightCtrl = i;
        }
        if (c.y() < minY) {
            minY = c.y();
            m_iTopCtrl = i;
        }
        if (c.y() > maxY) {
            maxY = c.y();
            m_iBottomCtrl = i;
        }
    }
    // Points at x 40 and 120 give the inclusive sides 40 and 119. Without points the right side is
    // -1, left of the left one, which makes the rectangle empty.
    m_moveRect = Sides(minX, minY, maxX - 1, maxY - 1);
    UpdateScaleRects();
    Refresh();
}

void CPanTiltGrid::UpdateScaleRects()
{
    // Corners are 4 x 4 squares and sides are strips 4 pixels thick along their whole length, so
    // the strips cover the corners too.
    const int l = m_moveRect.left, t = m_moveRect.top, r = m_moveRect.right, b = m_moveRect.bottom;
    m_scaleRects[SCALE_TOP_LEFT - 1] = Sides(l - 2, t - 2, l + 1, t + 1);
    m_scaleRects[SCALE_TOP_RIGHT - 1] = Sides(r - 2, t - 2, r + 1, t + 1);
    m_scaleRects[SCALE_BOTTOM_LEFT - 1] = Sides(l - 2, b - 2, l + 1, b + 1);
    m_scaleRects[SCALE_BOTTOM_RIGHT - 1] = Sides(r - 2, b - 2, r + 1, b + 1);
    m_scaleRects[SCALE_LEFT - 1] = Sides(l - 2, t, l + 1, b);
    m_scaleRects[SCALE_RIGHT - 1] = Sides(r - 2, t, r + 1, b);
    m_scaleRects[SCALE_TOP - 1] = Sides(l, t - 2, r, t + 1);
    m_scaleRects[SCALE_BOTTOM - 1] = Sides(l, b - 2, r, b + 1);
}

bool CPanTiltGrid::SetScaleFunc(const QPoint& p)
{
    // Corners are tested before sides, because a strip would otherwise take every press on a
    // corner. The inside comes last, as the handles reach into it.
    static const int order[] = {SCALE_TOP_LEFT, SCALE_TOP_RIGHT, SCALE_BOTTOM_LEFT, SCALE_BOTTOM_RIGHT,
                                SCALE_LEFT,     SCALE_RIGHT,     SCALE_TOP,         SCALE_BOTTOM};
    int function = SCALE_NONE;
    for (int f : order)
        if (m_scaleRects[f - 1].Contains(p)) {
            function = f;
            break;
        }
    if (function == SCALE_NONE && m_moveRect.Contains(p))
        function = SCALE_MOVE;
    if (function != m_iScaleFunc) {
        m_iScaleFunc = function;
        setCursor(ScaleCursor(function));
    }
    return function != SCALE_NONE;
}

// With Shift, the dragged corner keeps the proportion of its distances from the opposite
// canvas corner that the press-time rectangle had. A press-time side that would be a
// divisor of 0 leaves that axis to the plain rule.
void CPanTiltGrid::PlaceSides(const QPoint& c, bool bShift)
{
    const int W = m_iWidth, H = m_iHeight;
    const int L0 = m_pressRect.left, T0 = m_pressRect.top, R0 = m_pressRect.right, B0 = m_pressRect.bottom;
    SPixelSides& s = m_moveRect;
    // These four keep at least 10 pixels between opposite sides: with the bottom at 100 and the
    // mouse at y 97, the top stops at 90.
    const auto newTop = [&] { s.top = qMin(s.bottom - 10, c.y()); };
    const auto newBottom = [&] { s.bottom = qMax(s.top + 10, c.y()); };
    const auto newLeft = [&] { s.left = qMin(s.right - 10, c.x()); };
    const auto newRight = [&] { s.right = qMax(s.left + 10, c.x()); };
    const auto shiftLeft = [&] {  // left side: the bottom follows
        newLeft();
        if (!bShift || W - L0 == 0 || B0 == 0)
            return;
        // Distances are measured from the canvas's top right corner. Pressed with left 56 and
        // bottom 100, a left side dragged to 156 halves its distance from 200 to 100, so the
        // bottom goes to 50.
        s.bottom = ((W - s.left) * B0) / (W - L0);
        // When the bottom would leave the canvas it is held at 255 and the left side is worked out
        // back from it. Pressed with left 156 and bottom 200, dragging to 56 asks for 400; the
        // result is bottom 255 and left 129.
        if (s.bottom > H - 1) {
            s.bottom = H - 1;
            s.left = W - ((W - L0) * (H - 1)) / B0;
        }
    };
    const auto shiftRight = [&] {  // right side: the bottom follows
        newRight();
        if (!bShift || R0 == 0 || B0 == 0)
            return;
        // The same rule from the top left corner: right 100 and bottom 50 at the press, with right
        // now at 200, give bottom 100.
        s.bottom = (s.right * B0) / R0;
        if (s.bottom > H - 1) {
            s.bottom = H - 1;
            s.right = (R0 * (H - 1)) / B0;
        }
    };
    switch (m_iScaleFunc) {
    case SCALE_TOP:
        newTop();
        // Measured from the bottom left corner; here the right side follows the top.
        if (bShift && H - T0 != 0 && R0 != 0) {
            s.right = ((H - s.top) * R0) / (H - T0);
            if (s.right > W - 1) {
                s.right = W - 1;
                s.top = H - ((H - T0) * (W - 1)) / R0;
            }
        }
        break;
    case SCALE_BOTTOM:
        newBottom();
        if (bShift && B0 != 0 && R0 != 0) {
            s.right = (s.bottom * R0) / B0;
            if (s.right > W - 1) {
                s.right = W - 1;
                s.bottom = (B0 * (W - 1)) / R0;
            }
        }
        break;
    case SCALE_LEFT: shiftLeft(); break;
    case SCALE_RIGHT: shiftRight(); break;
    case SCALE_TOP_LEFT:
        newLeft();
        if (bShift && W - L0 != 0 && H - T0 != 0) {
            // Measured from the bottom right corner, with the left side already placed. Left 56
            // and top 156 at the press, left now 156: the top becomes 256 - 100 x 100 / 200 = 206.
            s.top = H - ((H - T0) * (W - s.left)) / (W - L0);
            if (s.top < 0) {
                s.top = 0;
                s.left = W - ((W - L0) * H) / (H - T0);
            }
        } else {
            newTop();
        }
        break;
    case SCALE_TOP_RIGHT:
        newRight();
        if (bShift && R0 != 0 && H - T0 != 0) {
            s.top = H - (s.right * (H - T0)) / R0;
            if (s.top < 0) {
                s.top = 0;
                s.right = (R0 * H) / (H - T0);
            }
        } else {
            newTop();
        }
        break;
    case SCALE_BOTTOM_LEFT:
        // With Shift this corner acts just like the left side, which already takes the bottom
        // along; the mouse's y is then ignored.
        if (bShift) {
            shiftLeft();
        } else {
            newLeft();
            newBottom();
        }
        break;
    case SCALE_BOTTOM_RIGHT:
        if (bShift) {
            shiftRight();
        } else {
            newRight();
            newBottom();
        }
        break;
    default: break;
    }
}

void CPanTiltGrid::Rescale(QVector<int>& values, int anchor, int e0, int e1)
{
    if (anchor < 0 || anchor >= values.size())
        return;
    const int a = values.at(anchor);
    // Every point at the side's value (a figure flat on this axis): nothing to stretch.
    if (e0 == a)
        return;
    // Distances from the anchor grow by one ratio. With the anchor at 10000 and the side going
    // from 30000 to 50000 the ratio is 2, so a value of 20000 becomes 30000.
    const double r = double(e1 - a) / double(e0 - a);
    for (int i = 0; i < values.size(); i++)
        if (i != anchor)
            values[i] = qBound(0, int(a + (values.at(i) - a) * r), m_iMaxValue);
}

void CPanTiltGrid::ScaleShape(const QPoint& c, bool bShift)
{
    if (!m_pEffect)
        return;
    const int W = m_iWidth, H = m_iHeight;
    // Copied before any side moves, as the control values are changed by the difference between
    // the old and new rectangles.
    const SPixelSides old = m_moveRect;
    QVector<int>& pans = m_pEffect->ctrlX;
    QVector<int>& tilts = m_pEffect->ctrlY;
    const auto sidePan = [&](int side) { return int(side * 65535.0 / W); };
    // Side 128 is pan 32767 and tilt 32768, because tilt grows upwards.
    const auto sideTilt = [&](int side) { return 65535 - int(side * 65535.0 / H); };
    if (m_iScaleFunc == SCALE_MOVE) {
        SPixelSides& s = m_moveRect;
        const int dx = c.x() - m_lastCursor.x(), dy = c.y() - m_lastCursor.y();
        s = Sides(s.left + dx, s.top + dy, s.right + dx, s.bottom + dy);
        // Size taken before the limits apply, so a rectangle pushed against an edge stops there
        // without shrinking: sides -5 and 40 become 0 and 45.
        const int h = s.bottom - s.top, w = s.right - s.left;
        if (s.top < 0) {
            s.top = 0;
            s.bottom = h;
        } else if (s.bottom > H - 1) {
            s.bottom = H - 1;
            s.top = s.bottom - h;
        }
        if (s.left < 0) {
            s.left = 0;
            s.right = w;
        } else if (s.right > W - 1) {
            s.right = W - 1;
            s.left = s.right - w;
        }
        // Uses the distance the rectangle really moved after the limits, not the mouse travel, so
        // the points stop with it. Ten pixels are 2559 in value.
        const int dPan = int((s.left - old.left) * 65535.0 / W);
        const int dTilt = int((old.top - s.top) * 65535.0 / H);
        for (int i = 0; i < qMin(pans.size(), tilts.size()); i++) {
            pans[i] = qBound(0, pans.at(i) + dPan, m_iMaxValue);
            tilts[i] = qBound(0, tilts.at(i) + dTilt, m_iMaxValue);
        }
        UpdateScaleRects();
    } else if (m_iScaleFunc >= SCALE_TOP && m_iScaleFunc <= SCALE_BOTTOM_RIGHT) {
        PlaceSides(c, bShift);
        UpdateScaleRects();
        const SPixelSides& s = m_moveRect;
        // PlaceSides moves at most one side per axis, so one branch for each is enough. The anchor
        // is the point on the opposite side, which stays where it is.
        if (s.right != old.right)
            Rescale(pans, m_iLeftCtrl, sidePan(old.right), sidePan(s.right));
        else if (s.left != old.left)
            Rescale(pans, m_iRightCtrl, sidePan(old.left), sidePan(s.left));
        if (s.top != old.top)
            Rescale(tilts, m_iBottomCtrl, sideTilt(old.top), sideTilt(s.top));
        else if (s.bottom != old.bottom)
            Rescale(tilts, m_iTopCtrl, sideTilt(old.bottom), sideTilt(s.bottom));
    }
    // False keeps the rectangle as placed above, and with it the anchor points found when it was
    // last measured.
    UpdateShape(false);
}
