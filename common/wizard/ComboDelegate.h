#ifndef COMBODELEGATE_H
#define COMBODELEGATE_H

#include <QItemDelegate>

// Edits a table cell with a combo box whose list opens at once: one pick commits the cell,
// closes the editor and tells the owner through comboChanged(). The busy flag keeps the
// commit from re-selecting the entry of the text it just wrote.
class CComboDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit CComboDelegate(QObject* parent = nullptr) : QItemDelegate(parent) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    bool IsBusy() const { return m_bBusy; }

signals:
    void comboChanged(int index);

public slots:
    void OnComboChanged(int index);

private:
    bool m_bBusy = false;
};

#endif
