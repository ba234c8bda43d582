#ifndef ORBENA_COMBOJUMPDELEGATE_H
#define ORBENA_COMBOJUMPDELEGATE_H

#include "widgets/ComboBoxDelegate.h"

namespace orbena {

// The "Jump" cell's list: "Stop", "Pause", "Next", then every other scene of the current
// area. A row outside the list, or a scene that loops for ever (it never reaches its
// jump), gets no editor.
class CComboJumpDelegate : public CComboBoxDelegate
{
    Q_OBJECT
public:
    enum { FIRST_SCENE_ENTRY = 3 };
    explicit CComboJumpDelegate(QObject* parent = nullptr);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace orbena

#endif
