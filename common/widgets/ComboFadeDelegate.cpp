/*
 * Fills the base delegate's combo box with two translated words, whose text is what the cell
 * stores.
 */
#include "widgets/ComboFadeDelegate.h"

#include <QComboBox>

#include "frame/OBTranslate.h"

CComboFadeDelegate::CComboFadeDelegate(QObject* parent) : CComboBoxDelegate(parent)
{
}

QWidget* CComboFadeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    // The cast relies on the base class creating a plain QComboBox.
    auto* combo = static_cast<QComboBox*>(CComboBoxDelegate::createEditor(parent, option, index));
    combo->addItem(GetOBWord(126));
    combo->addItem(GetOBWord(127));
    return combo;
}
