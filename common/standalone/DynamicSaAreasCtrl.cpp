/*
 * Turns the ends of the areas, kept as channel indexes 0..1023 in pSaShow, into pixel rectangles
 * and lets the user drag the boundaries between them. Refresh() rebuilds the rectangles from the
 * show, and mouse moves pick a handle in m_active or pass the position to Drag(). Drag() shifts
 * the rectangles itself and emits areaChanged(); storing the new end is left to the receiver.
 * Painting takes the rectangles from here but the addresses from the show.
 */
#include "standalone/DynamicSaAreasCtrl.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "devices/SaShow.h"
#include "standalone/SaAreasPaint.h"
#include "standalone/SaPictures.h"

namespace {

constexpr int HANDLE = 4;

// Without a show, areas report the last channel as their end, so the layout code needs no null
// checks.
int End(int area) { return pSaShow ? pSaShow->GetSaAreaEnd(area) : SA_LAST_CHANNEL; }

} // namespace

CDynamicSaAreasCtrl::CDynamicSaAreasCtrl(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(100);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Hovering must be noticed with no button down, and Qt sends such moves only with tracking on.
    setMouseTracking(true);
}

// Pixels left for channels once the n - 1 handles are taken out.
int CDynamicSaAreasCtrl::UsableWidth() const { return width() - HANDLE * (SaAreasCount() - 1); }

// index counts the handles lying left of the position, each adding 4 px to the scaled value. With
// two areas and a width of 1027, 1023 px are usable, so value 511 at index 1 gives 4 + 511 = 515.
int CDynamicSaAreasCtrl::GetPosFromValue(int index, int value) const
{
    return static_cast<int>(HANDLE * index + static_cast<float>(value) * (static_cast<float>(UsableWidth()) / 1023.0f));
}

int CDynamicSaAreasCtrl::GetValueFromPos(int index, int x) const
{
    // A bar narrower than its handles has no channel scale; returning 0 avoids dividing by zero.
    const int usable = UsableWidth();
    if (usable <= 0)
        return 0;
    return static_cast<int>(static_cast<float>(x - HANDLE * index) / static_cast<float>(usable) * 1023.0f);
}

void CDynamicSaAreasCtrl::Refresh()
{
    const int n = SaAreasCount();
    for (QRect& r : m_areas)
        r = QRect();
    for (QRect& r : m_handles)
        r = QRect();
    const int bottom = height() - 1;
    m_areas[0] = QRect(QPoint(0, 0), QPoint(width() - 1, bottom));
    for (int k = 1; k < n; ++k) {
        // p is the last pixel of handle k - 1, which is why k handles are counted. With p = 515
        // the handle covers 512..515, the area before it ends at 511 and the next starts at 516.
        const int p = GetPosFromValue(k, End(k - 1));
        m_areas[k] = QRect(QPoint(p + 1, 0), QPoint(width() - 1, bottom));
        m_handles[k - 1] = QRect(QPoint(p - 3, 0), QPoint(p, bottom));
        m_areas[k - 1].setRight(p - 4);
    }
    m_areas[n - 1].setRight(width() - 1);
    update();
}

void CDynamicSaAreasCtrl::mousePressEvent(QMouseEvent*) { m_held = true; }

void CDynamicSaAreasCtrl::mouseReleaseEvent(QMouseEvent*) { m_held = false; }

void CDynamicSaAreasCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // While a button is held the handle chosen by hovering stays active, even if the pointer runs
    // off it. A press away from the handles leaves m_active at -1 and drags nothing.
    if (m_held) {
        if (m_active >= 0)
            Drag(static_cast<int>(std::lround(event->localPos().x())));
        return;
    }
    const int n = SaAreasCount();
    for (int h = 0; h + 1 < n; ++h) {
        if (m_handles[h].contains(event->pos())) {
            if (m_active < 0)
                setCursor(Qt::SizeHorCursor);
            m_active = h;
            return;
        }
    }
    if (m_active >= 0) {
        m_active = -1;
        setCursor(Qt::ArrowCursor);
    }
}

void CDynamicSaAreasCtrl::Drag(int x)
{
    const int h = m_active;
    const int left = m_areas[h].left();
    const int right = m_areas[h + 1].right();
    int value;
    // Far left, the area keeps one pixel and one channel: its end becomes its own first channel.
    if (x <= left) {
        value = h == 0 ? 0 : End(h - 1) + 1;
        x = left + 1;
        m_areas[h].setRight(left);
    } else if (x >= right - 3) {
        // Far right, the next area keeps its last channel and one pixel. With right = 1026 the
        // handle covers 1022..1025.
        value = End(h + 1) - 1;
        x = right - 4;
        m_areas[h].setRight(right - 5);
    } else {
        // x is the handle's left edge, with h handles before it, so the index is h here and not h
        // + 1.
        value = GetValueFromPos(h, x);
        m_areas[h].setRight(x - 1);
    }
    m_handles[h].moveLeft(x);
    m_areas[h + 1].setLeft(m_handles[h].right() + 1);
    emit areaChanged(h, value);
    update();
}

void CDynamicSaAreasCtrl::leaveEvent(QEvent*)
{
    if (m_active >= 0) {
        m_active = -1;
        setCursor(Qt::ArrowCursor);
    }
}

void CDynamicSaAreasCtrl::paintEvent(QPaintEvent*)
{
    const int n = SaAreasCount();
    QPainter painter(this);
    PaintSaAreas(painter, this, m_areas, n);
    const QPixmap left = SaPixmap(SA_ICON16_AREA_LEFT);
    const QPixmap right = SaPixmap(SA_ICON16_AREA_RIGHT);
    for (int j = 0; j + 1 < n; ++j) {
        const QPoint c = m_handles[j].center();
        // The arrows sit over the neighbouring areas, so each is dropped when its area is too
        // narrow.
        if (m_areas[j].width() > 23)
            painter.drawPixmap(c.x() - 15, c.y() - 8, left);
        if (m_areas[j + 1].width() > 23)
            painter.drawPixmap(c.x() + 1, c.y() - 8, right);
    }
    // Finds the area holding the universe edge, because its index is the number of handles to
    // skip. An end of exactly 511 does not count: the line then falls on the handle after that
    // area.
    int k = n - 1;
    for (int i = 0; i + 1 < n; ++i) {
        if (End(i) > 511) {
            k = i;
            break;
        }
    }
    PaintSaUniverseLine(painter, this, GetPosFromValue(k, 511));
}

void CDynamicSaAreasCtrl::resizeEvent(QResizeEvent*) { Refresh(); }
