#include "widgets/FaderBackground.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

void CFaderBackground::Draw(QPainter& painter, const QRect& area, const QColor& light, const QColor& dark,
                            const QColor& frame, const QRect& box)
{
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0, light);
    gradient.setColorAt(1, dark);
    painter.fillRect(area, gradient);
    painter.setPen(frame);
    painter.drawRect(box.adjusted(-1, -1, 0, 0));
}

void CFaderBackground::Paint(QWidget& fader, const QPaintEvent&, const QColor& light, const QColor& dark,
                             const QColor& frame, const QRect& box)
{
    QPainter painter(&fader);
    // Colours with transparency blend with what lies below: only opaque ones are kept.
    if (light.alpha() != 255 || dark.alpha() != 255 || frame.alpha() != 255) {
        Draw(painter, fader.rect(), light, dark, frame, box);
        return;
    }
    if (m_picture.size() != fader.size() || m_colors[0] != light || m_colors[1] != dark || m_colors[2] != frame ||
        m_box != box) {
        m_picture = QPixmap(fader.size());
        m_colors[0] = light;
        m_colors[1] = dark;
        m_colors[2] = frame;
        m_box = box;
        QPainter picture(&m_picture);
        Draw(picture, m_picture.rect(), light, dark, frame, box);
    }
    // Whole: the paint's clip keeps it to what is exposed, and a part of a pixmap would be
    // an allocation on every repaint.
    painter.drawPixmap(0, 0, m_picture);
}
