/*
 * Shows seven fixed colours in a row and remembers the index of the chosen one. SwatchRect serves
 * both painting and hit testing, so the two agree. A choice sends no signal; it is read through
 * GetColor.
 */
#include "patch/ColorViewer.h"

#include <QMouseEvent>
#include <QPainter>

#include "patch/PatchSkin.h"

namespace {

const Qt::GlobalColor kColors[CColorViewer::COUNT] = {Qt::green, Qt::blue, Qt::red, Qt::cyan,
                                                      Qt::magenta, Qt::yellow, Qt::white};
enum { COLOR_FRAME = 14 };

}  // namespace

CColorViewer::CColorViewer(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(22);
    setMinimumWidth(COUNT * SWATCH + 16);
}

QColor CColorViewer::GetColor() const
{
    return QColor(kColors[m_nSelected]);
}

void CColorViewer::SetColor(const QColor& color)
{
    m_nSelected = 0;
    for (int i = 0; i < COUNT; ++i) {
        // QColor compares alpha too, so a half-transparent blue matches nothing and leaves index
        // 0, green.
        if (QColor(kColors[i]) == color) {
            m_nSelected = i;
            break;
        }
    }
    update();
}

QRect CColorViewer::SwatchRect(int index) const
{
    // Seven swatches have 8 gaps, ends included: at the minimum width of 156 each is (156 - 140) /
    // 8 = 2 pixels, and the swatch at index 1 starts at 24.
    const int gap = (width() - COUNT * SWATCH) / 8;
    return QRect(gap + index * (gap + SWATCH), (height() - SWATCH) / 2, SWATCH, SWATCH);
}

void CColorViewer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int i = 0; i < COUNT; ++i) {
        const QRect r = SwatchRect(i);
        p.fillRect(r, kColors[i]);
        if (i == m_nSelected)
            continue;
        p.setPen(PatchSkinColor(COLOR_FRAME, QColor(60, 60, 60)));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    const QRect r = SwatchRect(m_nSelected);
    p.setPen(QPen(Qt::black, 2, Qt::DashLine));
    p.drawRect(QRect(QPoint(r.left() + 1, r.top() + 1), r.bottomRight()));
}

void CColorViewer::mousePressEvent(QMouseEvent* event)
{
    for (int i = 0; i < COUNT; ++i) {
        if (SwatchRect(i).contains(event->pos())) {
            m_nSelected = i;
            update();
            return;
        }
    }
}
