#ifndef SPINBOXDELEGATE_H
#define SPINBOXDELEGATE_H

#include <QItemDelegate>

// Edits a whole number from 1 to 100 kept as text; reports each change of the open editor.
class CSpinBoxDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit CSpinBoxDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

public slots:
    void OnValueChanged(int value);

signals:
    void valueChanged(int value);
};

#endif
