/*
 * Paints a mask's row as a background and a line of channel icons. The row number doubles as the
 * mask's index in the show, so the view must list masks in the show's order.
 */
#include "widgets/MaskChannelsDelegate.h"

#include <QPainter>
#include <QSet>

#include "fixtures/OBTypes.h"
#include "frame/ShowQuery.h"
#include "widgets/SkinManager.h"

CMaskChannelsDelegate::CMaskChannelsDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

void CMaskChannelsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int row = index.row();
    QPalette::ColorRole role = row % 2 ? QPalette::AlternateBase : QPalette::Base;
    if (option.state & QStyle::State_Selected)
        role = QPalette::Highlight;
    // The background is filled before the checks below, so a row without a mask still gets its
    // colour.
    painter->fillRect(option.rect, option.palette.brush(QPalette::Current, role));
    if (!pShowQuery || row < 0 || row >= pShowQuery->GetMaskCount())
        return;
    const QString folder = pSkinManager ? pSkinManager->m_strChannelsPath : QString();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPoint at = option.rect.topLeft() + QPoint(2, 2);
    QSet<int> drawn;
    for (const QPair<int, int>& level : pShowQuery->GetMaskAddresses(row)) {
        const int type = pShowQuery->GetPatchedChannelType(level.first, level.second);
        // Addresses with a negative type are skipped, and a repeated type is drawn once: types 3,
        // 5, 3 give two icons, 2 and 30 pixels from the left edge.
        if (type < 0 || drawn.contains(type))
            continue;
        drawn.insert(type);
        painter->drawPixmap(QRect(at, QSize(24, 24)), QPixmap(GetChannelIconPath(obChannelType(type), folder)));
        at.rx() += 28;
    }
    painter->restore();
}
