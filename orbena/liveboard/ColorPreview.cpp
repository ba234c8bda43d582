/*
 * Paints a framed swatch of one colour and works out mixed colours for it. A repaint is requested
 * only when the colour really changes.
 */
#include "liveboard/ColorPreview.h"

#include <QPainter>

#include "widgets/PaintedFace.h"

namespace orbena {

CColorPreview::CColorPreview(QWidget* pParent) : QWidget(pParent)
{
    setFixedSize(57, 24);
}

void CColorPreview::SetColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QColor CColorPreview::Interpolate(const QColor& zero, const QColor& full, unsigned char level)
{
    const double f = level / 255.0;
    // The cast cuts off fractions, so equal ends are returned directly to keep rounding from
    // lowering them by one. From 0 to 200, level 128 gives 100.
    const auto mix = [f](int z, int c) { return z == c ? c : static_cast<int>(c * f + z * (1 - f)); };
    return QColor(mix(zero.red(), full.red()), mix(zero.green(), full.green()), mix(zero.blue(), full.blue()));
}

void CColorPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 1, height() - 1), KitColor(9));
}

} // namespace orbena
