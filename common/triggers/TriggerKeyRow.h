#ifndef TRIGGERKEYROW_H
#define TRIGGERKEYROW_H

#include <memory>

class COBTrigger;
class QComboBox;
class QGroupBox;
class QGridLayout;
class QLabel;
class QSpinBox;
class QString;
class QWidget;

// The shortcut rows of the trigger dialogs: the editable key combo (an empty entry, then
// the key names) and, for a value trigger, the value a key sets. Dravik sets each label
// beside its box; Orbena sets the two labels side by side above the two boxes.
class CTriggerKeyRow
{
public:
    // Builds the rows into `grid` (on `parent`), showing `trigger`'s key and value.
    CTriggerKeyRow(const COBTrigger& trigger, QGridLayout* grid, QWidget* parent);

    // Orbena's "Shortcut" group over `parent`: picture 6 between 10-pixel spacings, then the
    // rows of `trigger`, which `row` gets.
    static QGroupBox* NewOrbenaGroup(const COBTrigger& trigger, std::unique_ptr<CTriggerKeyRow>& row,
                                     QWidget* parent);

    // A key typed into the dialog: its text (empty for a key without one).
    void KeyPressEvent(const QString& text);
    // The key name, its code (-1 for a text that names no key) and the value into `trigger`.
    void Apply(COBTrigger& trigger) const;

    QComboBox* pComboKey;
    QLabel* pLabelValue;
    QSpinBox* pSpinValue;
};

#endif
