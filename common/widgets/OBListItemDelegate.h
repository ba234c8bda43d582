#ifndef OBLISTITEMDELEGATE_H
#define OBLISTITEMDELEGATE_H

#include <QItemDelegate>

// Paints list rows as usual and frames the selected one in the skin's highlight colour.
class COBListItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit COBListItemDelegate(QObject* pParent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

#endif
