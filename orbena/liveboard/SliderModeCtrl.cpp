/*
 * Paints a small on/off switch and toggles it on a mouse press, telling its owner through
 * `modeChanged`.
 */
#include "liveboard/SliderModeCtrl.h"

#include <QLinearGradient>
#include <QPainter>

#include "frame/ShowQuery.h"
#include "widgets/PaintedFace.h"

namespace orbena {

CSliderModeCtrl::CSliderModeCtrl(QWidget* parent)
    : QWidget(parent), m_bActiv(false), m_clrTop(KitColor(6)), m_clrBottom(KitColor(7))
{
    setFixedHeight(22);
    setFocusPolicy(Qt::NoFocus);
}

void CSliderModeCtrl::mousePressEvent(QMouseEvent*)
{
    if (!pShowQuery || !pShowQuery->CanMarkActiv())
        return;
    // Toggled before the signal, so a receiver reads the new state. Since `update()` only
    // schedules a repaint, a receiver that sets `m_bActiv` back has its value painted.
    m_bActiv = !m_bActiv;
    emit modeChanged(m_bActiv);
    update();
}

void CSliderModeCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height() - 1);
    gradient.setColorAt(0, m_clrTop);
    gradient.setColorAt(1, m_clrBottom);
    painter.fillRect(rect(), gradient);
    painter.setFont(KitButtonFont());
    painter.setPen(m_bActiv ? QColor(0, 255, 0) : KitColor(8));
    painter.drawText(rect(), Qt::AlignCenter, m_bActiv ? QStringLiteral("on") : QStringLiteral("off"));
}

} // namespace orbena
