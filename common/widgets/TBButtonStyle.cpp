#include "widgets/TBButtonStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionToolButton>

#include "widgets/PaintedFace.h"
#include "widgets/SkinManager.h"

CTBButtonStyle::CTBButtonStyle() : QProxyStyle() {}

void CTBButtonStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    if (control == CC_ComboBox) {
        QApplication::style()->drawComplexControl(control, option, painter, widget);
        return;
    }
    if (control != CC_ToolButton) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    if (!button)
        return;
    if (button->icon.isNull()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const bool enabled = button->state & State_Enabled;
    const bool on = button->state & State_On;
    const QRect& rect = button->rect;
    QPixmap pixmap = button->icon.pixmap(button->iconSize.boundedTo(rect.size()),
                                         enabled ? QIcon::Normal : QIcon::Disabled, on ? QIcon::On : QIcon::Off);
    QRect target = rect;
    if (button->state & State_Sunken)
        target.translate(1, 1);
    const bool skin2 = pSkinManager && pSkinManager->m_iSkin == 2;
    if (skin2 && !enabled && !pixmap.isNull()) {
        // Source-atop darkens only the icon's opaque pixels, not the square around it.
        QPainter dark(&pixmap);
        dark.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        dark.setOpacity(0.3);
        dark.fillRect(pixmap.rect(), Qt::black);
    }
    const QSize size = pixmap.size() / pixmap.devicePixelRatio();
    painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, target), pixmap);
    if (on)
        DrawKitFrame(*painter, QPoint(rect.left() + 1, rect.top() + 1), QPoint(rect.right() - 2, rect.bottom() - 2),
                     KitColor(skin2 ? 15 : 8));
}
