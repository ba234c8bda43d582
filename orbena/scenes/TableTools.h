#ifndef ORBENA_TABLETOOLS_H
#define ORBENA_TABLETOOLS_H

class QAction;
class QCheckBox;
class QObject;
class QPoint;
class QTableWidget;
class QWidget;

namespace orbena {

// What the scenes and programs tables do alike: their column menu, their check-box cells
// and where a drop lands.
class CTableTools
{
public:
    // The menu of the column actions at a global position.
    static void PopUpColumns(QWidget* parent, QAction* const* actions, int count, const QPoint& globalPos);
    // Shows a hidden column or hides a shown one, its action and flag following; the last
    // shown column stays shown and its action checked.
    static void ToggleColumn(QTableWidget* table, QAction* action, int column, bool* flags);
    // A check box set in from the left of the cell, carrying its row in `property`.
    static QCheckBox* SetCheckCell(QTableWidget* table, int row, int column, bool checked, const char* property);
    // The row whose cell in `column` holds `box` now (rows inserted or removed above it
    // moved it), -1 when none does.
    static int RowOfBox(const QTableWidget* table, int column, const QObject* box);
    // Where a drop puts what it brings: after the row under the pointer, else at the end.
    static int DropTarget(int rowUnder, int count) { return rowUnder >= 0 ? rowUnder + 1 : count; }
};

} // namespace orbena

#endif
