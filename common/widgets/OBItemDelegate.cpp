#include "widgets/OBItemDelegate.h"

#include <QPainter>

COBItemDelegate::COBItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

void COBItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, option.palette.brush(QPalette::Current, QPalette::Highlight));
    QStyleOptionViewItem plain(option);
    plain.state = option.state & QStyle::State_Enabled;
    QStyledItemDelegate::paint(painter, plain, index);
}
