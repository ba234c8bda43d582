/*
 * Edits a table cell through a spin box: createEditor makes it, setEditorData fills it from the
 * model's text and begins to report its changes, and setModelData writes the number back as text.
 */
#include "widgets/SpinBoxDelegate.h"

#include <QSpinBox>

CSpinBoxDelegate::CSpinBoxDelegate(QObject* parent) : QItemDelegate(parent)
{
}

QWidget* CSpinBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* box = new QSpinBox(parent);
    box->setRange(1, 100);
    return box;
}

void CSpinBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = static_cast<QSpinBox*>(editor);
    // Not a number gives 0, which the range raises to 1.
    box->setValue(index.model()->data(index, Qt::EditRole).toString().toInt());
    // Connected after the value is set, so the first fill is not reported. This method can run
    // again on an open editor; UniqueConnection keeps each change reported once.
    connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &CSpinBoxDelegate::OnValueChanged,
            Qt::UniqueConnection);
}

void CSpinBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* box = static_cast<QSpinBox*>(editor);
    // Takes in typed text that the box has not yet turned into its value.
    box->interpretText();
    model->setData(index, QString("%1").arg(box->value()), Qt::EditRole);
}

void CSpinBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void CSpinBoxDelegate::OnValueChanged(int value)
{
    emit valueChanged(value);
}
