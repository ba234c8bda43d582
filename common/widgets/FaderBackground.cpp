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
    m_pFader = &fader;
    // Colours with transparency blend with what lies below: only opaque ones are kept.
    m_bKept = light.alpha() == 255 && dark.alpha() == 255 && frame.alpha() == 255;
    if (!m_bKept) {
        m_picture = QPixmap();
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

void CFaderBackground::PaintUnder(QPainter& painter, const QWidget& child) const
{
    if (!m_bKept)
        return;
    // Not drawn yet at the fader's size (the child painted first): the fader repaints whole,
    // itself first, and the child after it.
    if (!m_pFader || m_picture.size() != m_pFader->size()) {
        if (QWidget* fader = child.parentWidget())
            fader->update();
        return;
    }
    const QPoint at = child.parentWidget() == m_pFader ? child.pos() : child.mapTo(m_pFader, QPoint());
    painter.drawPixmap(QPointF(0, 0), m_picture, QRectF(QRect(at, child.size())));
}

qint64 CFaderBackground::Key() const
{
    return m_bKept && m_pFader && m_picture.size() == m_pFader->size() ? m_picture.cacheKey() : 0;
}

void CFaderBackground::SetOpaque(QWidget& fader, std::initializer_list<QWidget*> children) const
{
    bool changed = false;
    for (QWidget* child : children) {
        if (child->testAttribute(Qt::WA_OpaquePaintEvent) != m_bKept) {
            child->setAttribute(Qt::WA_OpaquePaintEvent, m_bKept);
            changed = true;
        }
    }
    if (changed)
        fader.update();
}
