/*
 * Paints a horizontal level meter and turns mouse drags into a threshold. The setters store a
 * value and ask for a repaint; paintEvent then lays the picture, the black rest, the threshold bar
 * and the frame over each other in that order. Level and threshold are fractions of the width,
 * which the setters do not clamp. A subclass can move the parts through PaintGeometry.
 */
#include "widgets/SoundLevelCtrl.h"

#include "frame/OBOem.h"
#include "widgets/SkinManager.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

CSoundLevelCtrl::CSoundLevelCtrl(QWidget* parent)
    : CSoundLevelCtrl(QSize(210, 16), SkinPicture(11, 10, QSize(210, 16)), parent)
{
}

CSoundLevelCtrl::CSoundLevelCtrl(const QSize& size, const QPixmap& picture, QWidget* parent)
    : QWidget(parent), m_picture(picture)
{
    setFixedSize(size);
}

QColor CSoundLevelCtrl::SkinFrameColor()
{
    // An entry the list lacks comes back as an invalid colour and so ends in the grey, like a
    // missing skin.
    const int index = IsOrbena() ? 11 : 14;
    if (pSkinManager && pSkinManager->m_listColors.value(index).isValid())
        return pSkinManager->m_listColors.value(index);
    return QColor(96, 96, 96);
}

QPixmap CSoundLevelCtrl::SkinPicture(int dravikIndex, int orbenaIndex, const QSize& size)
{
    if (pSkinManager) {
        const QPixmap skin = pSkinManager->m_listPictures.value(IsOrbena() ? orbenaIndex : dravikIndex);
        if (!skin.isNull())
            return skin;
    }
    // `size` serves only this gradient; a skin picture is returned in its own size. At 210 pixels
    // wide the yellow sits at x = 147.
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), 0);
    gradient.setColorAt(0.0, QColor(0, 170, 0));
    gradient.setColorAt(0.7, QColor(230, 210, 0));
    gradient.setColorAt(1.0, QColor(220, 0, 0));
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

CSoundLevelCtrl::Geometry CSoundLevelCtrl::PaintGeometry() const
{
    // drawRect's outline runs one pixel past the rectangle's corner, so a corner at width - 2 puts
    // the line on the last column.
    return {0, 0, height(), QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2))};
}

void CSoundLevelCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const Geometry g = PaintGeometry();
    if (m_level > 0) {
        painter.drawPixmap(0, g.pictureTop, m_picture);
        // The black starts where the level ends: at width 210 and level 0.25, int(157.5) = 157
        // columns are black, from x = 53.
        const int x = w - int(w * (1.0 - m_level));
        painter.fillRect(QRect(x, g.blackTop, w - x, g.blackHeight), Qt::black);
    } else {
        painter.fillRect(rect(), Qt::black);
    }
    if (m_bThresholdShown) {
        const int x = int(w * m_threshold);
        painter.fillRect(QRect(x - 1, 0, 2, h), Qt::red);
    }
    painter.setPen(m_frameColor);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(g.frame);
}

void CSoundLevelCtrl::UpdateThreshold(const QPoint& position)
{
    // Without the snap at the ends the right edge of a 210-pixel meter would give 209 / 210, never
    // 1. A drag that leaves the widget gives 0 or 1 too.
    const int x = position.x();
    const int w = width();
    if (x < 1)
        m_threshold = 0.0;
    else if (x >= w - 1)
        m_threshold = 1.0;
    else
        m_threshold = double(x) / double(w);
    update();
    // Sent for each mouse step, even when the value is the same. SetThreshold does not send it, so
    // a listener may write the value back without a loop.
    emit thresholdChanged(m_threshold);
}

void CSoundLevelCtrl::mousePressEvent(QMouseEvent* event)
{
    m_bDragging = true;
    if (m_bThresholdShown)
        UpdateThreshold(event->localPos().toPoint());
}

void CSoundLevelCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging && m_bThresholdShown)
        UpdateThreshold(event->localPos().toPoint());
}

void CSoundLevelCtrl::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
}
