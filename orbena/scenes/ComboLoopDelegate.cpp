#include "scenes/ComboLoopDelegate.h"

#include <QComboBox>

#include "frame/OBTranslate.h"

namespace orbena {

CComboLoopDelegate::CComboLoopDelegate(QObject* parent) : CComboBoxDelegate(parent)
{
}

QWidget* CComboLoopDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    // The same texts as the scene's own loop text, so the cell's choice is preselected.
    QStringList entries;
    entries.reserve(NB_ENTRIES);
    entries << GetOBWord(187);
    const QString loops = GetOBWord(2);
    for (int n = 1; n < NB_ENTRIES; ++n)
        entries << QStringLiteral("%1 %2").arg(n).arg(loops);
    combo->addItems(entries);
    return combo;
}

} // namespace orbena
