#ifndef OBITEMDELEGATE_H
#define OBITEMDELEGATE_H

#include <QStyledItemDelegate>

// Draws a selected cell as a flat highlight under its normal text and icon, without the
// style's selection colouring and focus frame.
class COBItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit COBItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

#endif
