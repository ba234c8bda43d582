#ifndef SASCENEDELEGATE_H
#define SASCENEDELEGATE_H

#include <QStyledItemDelegate>

// The painting of one kind of column of a scene table: name, duration and area on the
// scene's colour, or the properties or triggers cell. The row's scene is looked up in the
// model on every paint, so a row without a scene draws only its background.
class CSaSceneDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum eCell { CELL_COLOR, CELL_PROPERTIES, CELL_TRIGGERS };
    CSaSceneDelegate(bool memoryTable, eCell cell, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const bool m_memoryTable;
    const eCell m_cell;
};

#endif
