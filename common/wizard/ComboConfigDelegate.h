#ifndef COMBOCONFIGDELEGATE_H
#define COMBOCONFIGDELEGATE_H

#include "wizard/ComboDelegate.h"

// A port's role: entry 0 "In" (DMX input), entry 1 "Out" (DMX output).
class CComboConfigDelegate : public CComboDelegate
{
    Q_OBJECT
public:
    explicit CComboConfigDelegate(QObject* parent = nullptr) : CComboDelegate(parent) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

#endif
