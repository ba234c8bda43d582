/*
 * Runs a cell edit from one pick in a combo box. The base editor is empty, so derived delegates
 * override createEditor() to fill it, and setEditorData() then selects the entry matching the
 * cell. A pick goes through OnComboChanged(), whose commit makes the view call setModelData().
 */
#include "wizard/ComboDelegate.h"

#include <QComboBox>

QWidget* CComboDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return new QComboBox(parent);
}

void CComboDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (m_bBusy || !combo)
        return;
    // Done before the connection below, so this first selection is not taken for a pick. A text
    // without a match gives -1, no selection.
    combo->setCurrentIndex(combo->findText(index.data(Qt::DisplayRole).toString(),
                                           Qt::MatchExactly | Qt::MatchCaseSensitive));
    combo->showPopup();
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CComboDelegate::OnComboChanged,
            Qt::UniqueConnection);
}

void CComboDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // An editor left without a pick on a "..." cell keeps the cell as it was.
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (combo && combo->currentIndex() >= 0)
        model->setData(index, combo->currentText(), Qt::EditRole);
}

void CComboDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void CComboDelegate::OnComboChanged(int index)
{
    auto* editor = qobject_cast<QWidget*>(sender());
    m_bBusy = true;
    // Sent before the commit, so a slot still finds the old text in the model.
    emit comboChanged(index);
    if (editor) {
        emit commitData(editor);
        emit closeEditor(editor);
    }
    m_bBusy = false;
}
