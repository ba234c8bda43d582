#include "widgets/OBItemDelegate.h"

#include <QPainter>

COBItemDelegate::COBItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

void COBItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem plain(option);
    plain.state = option.state & QStyle::State_Enabled;
    if (option.state & QStyle::State_Selected) {
        const QBrush highlight = option.palette.brush(QPalette::Current, QPalette::Highlight);
        painter->fillRect(option.rect, highlight);
        // The text keeps its colour on the highlight, unless a skin's pair reads as one
        // (Orbena's dark grey text on its near-black highlight): then the highlighted text's.
        const QColor text = option.palette.color(QPalette::Current, QPalette::Text);
        if (qAbs(qGray(text.rgb()) - qGray(highlight.color().rgb())) < 64)
            plain.palette.setColor(QPalette::Text, option.palette.color(QPalette::Current, QPalette::HighlightedText));
    }
    QStyledItemDelegate::paint(painter, plain, index);
}
