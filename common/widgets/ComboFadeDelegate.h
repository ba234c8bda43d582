#ifndef COMBOFADEDELEGATE_H
#define COMBOFADEDELEGATE_H

#include "widgets/ComboBoxDelegate.h"

// Chooses a fade type: "Static" or "Dynamic", in the current language.
class CComboFadeDelegate : public CComboBoxDelegate
{
    Q_OBJECT
public:
    explicit CComboFadeDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

#endif
