// The calendar scale's painting, its mouse and its size.

#include "standalone/SaTimeScaleCtrl.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "standalone/SaPictures.h"

namespace {

constexpr int EndWidth = 20;   // each end piece of the handle
// Height of the top band in the cached background; the gradient starts below it.
constexpr int StripHeight = 16;

} // namespace

// The track is at least 60 pixels wide even in a narrower widget, which keeps the f of
// UpdateTimeSteps from going negative.
void CSaTimeScaleCtrl::ResetTrack()
{
    m_track = QRect(QPoint(0, 0), QPoint(std::max(width() - 1, 59), height() - 1));
}

// The track and m_shown must be set before SetZoom, which does nothing while m_shown is false.
// Every show returns to full zoom and puts the cursor back on the stored date, or at 0 in the day
// view.
void CSaTimeScaleCtrl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ResetTrack();
    m_shown = true;
    SetZoom(100);
    UpdateCurrentPos();
}

// Keeps the handle in proportion to the track. Before the first show there is no track to scale
// from, so only the cached background is dropped.
void CSaTimeScaleCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_back.reset();
    if (!m_shown)
        return;
    const QRect old = m_track;
    ResetTrack();
    if (old.isValid() && old.width() > 0) {
        const double r = double(m_track.right() + 1) / old.width();
        // Only the width above the minimum is scaled, and 30 pixels are added back on each side.
        // Shrinking the track from 1000 to 500 pixels turns a handle at 0 to 530 into -15 to 279,
        // which is then moved to 0 to 294.
        const int half = int((m_handle.width() - MinHandle) * r) / 2;
        const int centre = int(((m_handle.left() + m_handle.right()) / 2) * r);
        QRect handle(QPoint(centre - half - 30, m_handle.top()), QPoint(centre + half + 30, m_handle.bottom()));
        if (handle.left() < 0)
            handle.moveLeft(0);
        else if (handle.right() > m_track.right())
            handle.moveRight(m_track.right());
        m_handle = handle;
    }
    UpdateTimeSteps(false);
}

void CSaTimeScaleCtrl::paintEvent(QPaintEvent*)
{
    if (!m_shown)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawBack(painter);
    DrawSlider(painter);
    DrawTimeLine(painter);
    DrawCursor(painter);
}

void CSaTimeScaleCtrl::DrawBack(QPainter& painter)
{
    // The background is drawn into a pixmap once per size and copied on later paints.
    if (!m_back || m_back->size() != size()) {
        m_back = std::make_unique<QPixmap>(size());
        QPainter back(m_back.get());
        back.drawPixmap(QRect(0, 0, width(), StripHeight), SaPixmap(SA_SLIDER_SCALE_TOP));
        QLinearGradient gradient(0, StripHeight, 0, height() - 2);
        gradient.setColorAt(0, SaColor(SA_CLR_SCALE_BOTTOM));
        gradient.setColorAt(1, SaColor(SA_CLR_SCALE_TOP));
        back.fillRect(QRect(0, StripHeight, width(), height() - StripHeight - 1), gradient);
        back.setPen(Qt::black);
        back.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
    painter.drawPixmap(0, 0, *m_back);
}

void CSaTimeScaleCtrl::DrawSlider(QPainter& painter)
{
    const int h = m_handle.height();
    painter.drawPixmap(QRect(m_handle.left(), m_handle.top(), EndWidth, h), SaPixmap(SA_SLIDER_HANDLE_LEFT));
    painter.drawPixmap(QRect(m_handle.left() + EndWidth, m_handle.top(), std::max(0, m_handle.width() - 2 * EndWidth), h),
                       SaPixmap(SA_SLIDER_HANDLE_MIDDLE));
    // QRect::right() is the last pixel inside, hence the + 1 to end the piece exactly there.
    painter.drawPixmap(QRect(m_handle.right() - EndWidth + 1, m_handle.top(), EndWidth, h),
                       SaPixmap(SA_SLIDER_HANDLE_RIGHT));
}

void CSaTimeScaleCtrl::DrawTimeLine(QPainter& painter)
{
    // Also guards the division by m_pixPerStep below.
    if (m_pixPerStep <= 0)
        return;
    painter.setPen(Qt::black);
    painter.setFont(QFont(QStringLiteral("Arial"), 7));
    const int bottom = m_track.bottom();
    const int left = m_track.left();
    auto minor = [&](int x) { painter.drawLine(x, bottom - 2, x, bottom); };
    int x = left + m_firstPixel;
    // Ticks between the left edge and the first boundary belong to a step that starts outside the
    // view, so the main loop does not draw them.
    if (m_pixPerTick > 0)
        for (int tick = x - m_pixPerTick; tick > left; tick -= m_pixPerTick)
            minor(tick);
    // Runs past the right edge so that a label centred just outside still shows its left half.
    const int last = m_firstIndex + m_track.width() / m_pixPerStep + 1;
    for (int index = m_firstIndex; index <= last; ++index, x += m_pixPerStep) {
        QString label;
        FormatTime(label, index);
        // A day too narrow for its name keeps its number, so neighbours do not run together.
        if (m_mode == TIME_MONTH && painter.fontMetrics().horizontalAdvance(label) > m_pixPerStep - 2)
            label = label.section(QLatin1Char(' '), -1);
        painter.drawText(QRect(x - m_pixPerStep / 2, 15, m_pixPerStep, height() - 15 - 6), Qt::AlignCenter, label);
        painter.drawLine(x, bottom - 4, x, bottom);
        // Starts at 1, because the boundary itself already has its longer line.
        for (int t = 1; t < m_ticks && m_pixPerTick > 0; ++t)
            minor(x + t * m_pixPerTick);
    }
}

void CSaTimeScaleCtrl::DrawCursor(QPainter& painter)
{
    const QPixmap cursor = SaPixmap(SA_SLIDER_CURSOR);
    painter.drawPixmap(m_track.left() + m_cursorPos - 10, m_track.bottom() - 22, cursor);
}

// Each end takes 20 pixels. The minimum handle of 61 pixels thus leaves 21 in the middle for
// moving it.
int CSaTimeScaleCtrl::GetCursorArea(const QPoint& point) const
{
    if (!m_handle.contains(point))
        return 0;
    if (point.x() < m_handle.left() + EndWidth)
        return 2;
    if (point.x() > m_handle.right() - EndWidth)
        return 3;
    return 1;
}

void CSaTimeScaleCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    // Everything below the handle sets the cursor and starts dragging it. In the strip above, a
    // press beside the handle starts no drag.
    if (p.y() > m_handle.bottom()) {
        m_dragMode = DRAG_CURSOR;
        UpdateCurPos(p.x());
        return;
    }
    m_pressArea = GetCursorArea(p);
    m_pressX = p.x();
    m_pressHandle = m_handle;
    m_dragMode = m_pressArea == 2 ? DRAG_LEFT : m_pressArea == 3 ? DRAG_RIGHT : m_pressArea == 1 ? DRAG_HANDLE : DRAG_NONE;
}

void CSaTimeScaleCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const int x = event->pos().x();
    switch (m_dragMode) {
    case DRAG_LEFT:
        // Stopping 60 before the right end leaves 61 pixels, both end pixels included.
        m_handle.setLeft(std::clamp(x, m_track.left(), m_handle.right() - MinHandle));
        UpdateTimeScale(false);
        break;
    case DRAG_RIGHT:
        m_handle.setRight(std::clamp(x, m_handle.left() + MinHandle, m_track.right()));
        UpdateTimeScale(false);
        break;
    case DRAG_HANDLE: {
        // Moved from the handle as it was at the press, not from its last position. After a stop
        // at the track's end, the handle is again under the same point of the mouse when it
        // returns.
        QRect handle = m_pressHandle.translated(x - m_pressX, 0);
        if (handle.left() < m_track.left())
            handle.moveLeft(m_track.left());
        if (handle.right() > m_track.right())
            handle.moveRight(m_track.right());
        m_handle = handle;
        UpdateTimeScale(false);
        break;
    }
    case DRAG_CURSOR:
        UpdateCurPos(x);
        break;
    // Mouse tracking is on, so moves without a button arrive here and set the cursor shape for the
    // part of the handle below it.
    default: {
        const int area = GetCursorArea(event->pos());
        setCursor(area == 1 ? Qt::SizeHorCursor : area ? Qt::SplitHCursor : Qt::ArrowCursor);
        break;
    }
    }
}

void CSaTimeScaleCtrl::mouseReleaseEvent(QMouseEvent*)
{
    setCursor(Qt::ArrowCursor);
    m_dragMode = DRAG_NONE;
}
