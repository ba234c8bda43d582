/*
 * Numbers the entries from 1 behind the translated word 69, so entry 0 ends in "1" and entry 127
 * in "128".
 */
#include "wizard/ComboUniverseDelegate.h"

#include "frame/OBTranslate.h"

#include <QComboBox>

QWidget* CComboUniverseDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                              const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    const QString word = GetOBWord(69);
    for (int i = 1; i <= NbUniverses; ++i)
        combo->addItem(QStringLiteral("%1 %2").arg(word).arg(i));
    return combo;
}
