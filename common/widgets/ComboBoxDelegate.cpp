/*
 * Edits a cell through a combo box whose popup opens as soon as the cell's text is loaded. A new
 * choice runs OnComboChanged, which has the view store the text through setModelData and then
 * close the editor.
 */
#include "widgets/ComboBoxDelegate.h"

#include <QComboBox>

CComboBoxDelegate::CComboBoxDelegate(QObject* parent) : QItemDelegate(parent)
{
}

QWidget* CComboBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return new QComboBox(parent);
}

void CComboBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (m_bCommitting)
        return;
    auto* combo = static_cast<QComboBox*>(editor);
    const QString text = index.model()->data(index, Qt::EditRole).toString();
    // Text that is not in the list gives index -1, which leaves nothing selected.
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    combo->showPopup();
    // Connected after the initial selection, so loading the cell does not count as a choice;
    // UniqueConnection prevents a second connection on a reload.
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CComboBoxDelegate::OnComboChanged,
            Qt::UniqueConnection);
}

void CComboBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}

void CComboBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void CComboBoxDelegate::OnComboChanged(int index)
{
    auto* editor = qobject_cast<QWidget*>(sender());
    m_bCommitting = true;
    emit comboChanged(index);
    if (editor) {
        // The commit comes first because it still needs the editor that closeEditor gives up.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    m_bCommitting = false;
}
