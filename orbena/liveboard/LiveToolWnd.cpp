/*
 * Paints the background the live tools share and looks up skin colours and pictures for them, with
 * a fallback for a missing entry.
 */
#include "liveboard/LiveToolWnd.h"

#include <QPainter>

#include "widgets/SkinManager.h"

namespace orbena {

CLiveToolWnd::CLiveToolWnd(QWidget* parent) : QWidget(parent) {}

QColor CLiveToolWnd::SkinColor(int index, const QColor& fallback)
{
    return pSkinManager && index < pSkinManager->m_listColors.size() ? pSkinManager->m_listColors.at(index) : fallback;
}

QPixmap CLiveToolWnd::SkinPicture(const QList<QPixmap>& list, int index)
{
    return list.value(index);
}

void CLiveToolWnd::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), SkinColor(25, Qt::darkGray));
    p.setPen(SkinColor(9, Qt::black));
    // A one-pixel pen draws at x + width, so the rectangle is shrunk by one to keep the right and
    // bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace orbena
