/*
 * Paints the parts common to the pickers, with colours and 16-pixel icons looked up by number in
 * the skin manager. Both lookups have a fallback, so painting still works before a skin is loaded
 * or with a shorter list.
 */
#include "widgets/PickerFace.h"

#include <QLinearGradient>
#include <QPainter>

#include "widgets/SkinManager.h"

QColor PickerColor(int n)
{
    // Gray stands in for a colour past the list's end; n must not be negative, as no lower bound
    // is tested.
    return pSkinManager && n < pSkinManager->m_listColors.size() ? pSkinManager->m_listColors.at(n) : QColor(Qt::gray);
}

namespace {

QPixmap Icon16(int n)
{
    return pSkinManager && n < pSkinManager->m_listIcons16.size() ? pSkinManager->m_listIcons16.at(n) : QPixmap();
}

void PaintPageButton(QPainter& p, QRect r, bool bDown, int iPicture, bool bShared)
{
    // Taken before the left edge moves, so the icon stays centred on the full rectangle.
    const QPoint centre = r.center();
    // The two buttons share a column: the right one starts one pixel in.
    if (bShared)
        r.setLeft(r.left() + 1);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, PickerColor(6));
    g.setColorAt(1, PickerColor(bDown ? 25 : 7));
    p.fillRect(r, g);
    p.setPen(PickerColor(12));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's size, hence the -1.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.drawPixmap(centre.x() - 8, centre.y() - 7, Icon16(iPicture));
}

} // namespace

void PaintPickerCaption(QPainter& p, const QRect& rectHeader, int iPicture, const QString& strCaption)
{
    p.drawPixmap(QRect(rectHeader.left() + 7, rectHeader.top() + 7, 16, 16), Icon16(iPicture));
    p.setFont(QFont("Arial", 10));
    p.setPen(PickerColor(8));
    // The 30 pixels are the icon's 7-pixel inset, its 16 pixels and another 7 as a gap.
    p.drawText(rectHeader.adjusted(30, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, strCaption);
}

void PaintPickerPageButtons(QPainter& p, const QRect& rectPrev, bool bPrevDown, const QRect& rectNext, bool bNextDown)
{
    PaintPageButton(p, rectPrev, bPrevDown, 44, false);
    PaintPageButton(p, rectNext, bNextDown, 45, true);
}
