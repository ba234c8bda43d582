/*
 * Supplies the colours, gradient, outline and font that painted controls share. Colours are looked
 * up in the global skin manager at every call, so nothing here holds a copy of the skin.
 */
#include "widgets/PaintedFace.h"

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

#include "frame/OBOem.h"
#include "widgets/SkinManager.h"

QColor KitColor(int n)
{
    if (!pSkinManager)
        return QColor(Qt::black);
    // An index that the skin lacks gives black too.
    return pSkinManager->m_listColors.value(n, QColor(Qt::black));
}

QColor KitFrameColor()
{
    return KitColor(IsOrbena() ? 9 : 12);
}

void PaintKitFace(QPainter& painter, const QWidget* pWidget)
{
    QLinearGradient gradient(0, 0, 0, pWidget->height() - 1);
    gradient.setColorAt(0, KitColor(6));
    gradient.setColorAt(1, KitColor(7));
    painter.fillRect(pWidget->rect(), gradient);
}

void DrawKitFrame(QPainter& painter, const QPoint& topLeft, const QPoint& bottomRight, const QColor& color)
{
    // The caller's pen and brush come back at the restore, so it can go on painting.
    painter.save();
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    // An outlined rectangle with a one-pixel pen covers its size plus one pixel.
    painter.drawRect(topLeft.x(), topLeft.y(), bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y());
    painter.restore();
}

QFont KitButtonFont()
{
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    return font;
}
