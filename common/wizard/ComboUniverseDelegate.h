#ifndef COMBOUNIVERSEDELEGATE_H
#define COMBOUNIVERSEDELEGATE_H

#include "wizard/ComboDelegate.h"

// A port's show universe: entry i is universe i, shown from 1 to 128.
class CComboUniverseDelegate : public CComboDelegate
{
    Q_OBJECT
public:
    static constexpr int NbUniverses = 128;

    explicit CComboUniverseDelegate(QObject* parent = nullptr) : CComboDelegate(parent) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

#endif
