#ifndef MASKCHANNELSDELEGATE_H
#define MASKCHANNELSDELEGATE_H

#include <QStyledItemDelegate>

// Draws, in the row of each mask of the show, one icon per kind of channel the mask sets,
// in the order of its channel levels.
class CMaskChannelsDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CMaskChannelsDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

#endif
