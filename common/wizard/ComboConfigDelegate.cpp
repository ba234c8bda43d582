/*
 * Fills the editor with two fixed entries, whose order gives the index that comboChanged()
 * reports.
 */
#include "wizard/ComboConfigDelegate.h"

#include <QComboBox>

QWidget* CComboConfigDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    combo->addItems({tr("In"), tr("Out")});
    return combo;
}
