/*
 * Draws a tool button that has an icon as the bare icon with its hover, pressed and on marks, and
 * hands other controls to another style. drawComplexControl first sorts out what it does not draw
 * itself, then prepares the pixmap and its target, and finishes on either the Orbena path or the
 * skin path.
 */
#include "widgets/TBButtonStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionToolButton>

#include "frame/OBOem.h"
#include "widgets/PaintedFace.h"
#include "widgets/SkinManager.h"

CTBButtonStyle::CTBButtonStyle() : QProxyStyle() {}

void CTBButtonStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    const bool orbena = IsOrbena();
    // Dravik's combo boxes keep the application's look; Orbena's follow this proxy.
    if (control == CC_ComboBox && !orbena) {
        // This proxy must not itself be the application's style here, or the call would come back
        // to this method without end.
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
    // boundedTo keeps the icon inside the button: an icon size of 32 x 32 in a button of 24 x 28
    // asks for 24 x 28.
    QPixmap pixmap = button->icon.pixmap(button->iconSize.boundedTo(rect.size()),
                                         enabled ? QIcon::Normal : QIcon::Disabled, on ? QIcon::On : QIcon::Off);
    // Only this copy moves while the button is pressed; the on frame is measured from `rect` and
    // keeps its place.
    QRect target = rect;
    if (button->state & State_Sunken)
        target.translate(1, 1);
    if (orbena) {
        // One look in both skins: the hover fill and the on outline stay put while a
        // pressed icon moves by a pixel.
        const QRect inset(QPoint(rect.left() + 1, rect.top() + 1), QPoint(rect.right() - 2, rect.bottom() - 2));
        if (button->state & State_MouseOver)
            painter->fillRect(inset, KitColor(6));
        drawItemPixmap(painter, target, Qt::AlignCenter, pixmap);
        if (on)
            DrawKitFrame(*painter, inset.topLeft(), inset.bottomRight(), KitColor(8));
        return;
    }
    const bool skin2 = pSkinManager && pSkinManager->m_iSkin == 2;
    // A painter cannot begin on a null pixmap, hence the last condition.
    if (skin2 && !enabled && !pixmap.isNull()) {
        // Source-atop darkens only the icon's opaque pixels, not the square around it.
        QPainter dark(&pixmap);
        // Painting detaches the pixmap from any data it shares, so the icon's own picture stays
        // undarkened. The block ends this painter before the pixmap is drawn.
        dark.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        dark.setOpacity(0.3);
        dark.fillRect(pixmap.rect(), Qt::black);
    }
    // The pixmap's size counts device pixels: 48 x 48 at a ratio of 2 is 24 x 24 in the painter's
    // units, which centres it without scaling.
    const QSize size = pixmap.size() / pixmap.devicePixelRatio();
    painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, target), pixmap);
    if (on)
        DrawKitFrame(*painter, QPoint(rect.left() + 1, rect.top() + 1), QPoint(rect.right() - 2, rect.bottom() - 2),
                     KitColor(skin2 ? 15 : 8));
}
