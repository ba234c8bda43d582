#ifndef COMBOBOXDELEGATE_H
#define COMBOBOXDELEGATE_H

#include <QItemDelegate>

// Edits a cell by choosing in a list, kept as the chosen entry's text. The list opens at
// once and a choice ends the edit. Subclasses fill the list.
class CComboBoxDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit CComboBoxDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Set while a choice is committed: the view writes the editor again then, which must
    // neither reselect nor reopen the list.
    bool m_bCommitting = false;

public slots:
    void OnComboChanged(int index);

signals:
    void comboChanged(int index);
};

#endif
