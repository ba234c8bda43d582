#ifndef ORBENA_COMBOLOOPDELEGATE_H
#define ORBENA_COMBOLOOPDELEGATE_H

#include "widgets/ComboBoxDelegate.h"

namespace orbena {

// The "Loops" cell's list: "Always loop", then 1 to 255 loops; the entry's index is the
// loop count the owning window applies.
class CComboLoopDelegate : public CComboBoxDelegate
{
    Q_OBJECT
public:
    enum { NB_ENTRIES = 256 };
    explicit CComboLoopDelegate(QObject* parent = nullptr);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace orbena

#endif
