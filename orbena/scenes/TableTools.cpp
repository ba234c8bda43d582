#include "scenes/TableTools.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QTableWidget>

#include "widgets/TableCheckBox.h"

namespace orbena {

void CTableTools::PopUpColumns(QWidget* parent, QAction* const* actions, int count, const QPoint& globalPos)
{
    QMenu menu(parent);
    for (int i = 0; i < count; ++i)
        menu.addAction(actions[i]);
    menu.exec(globalPos);
}

void CTableTools::ToggleColumn(QTableWidget* table, QAction* action, int column, bool* flags)
{
    if (table->isColumnHidden(column)) {
        table->setColumnHidden(column, false);
        action->setChecked(true);
        flags[column] = true;
        return;
    }
    int visible = 0;
    for (int i = 0; i < table->columnCount(); ++i)
        visible += table->isColumnHidden(i) ? 0 : 1;
    if (visible > 1) {
        table->setColumnHidden(column, true);
        action->setChecked(false);
        flags[column] = false;
    } else {
        action->setChecked(true);
    }
}

QCheckBox* CTableTools::SetCheckCell(QTableWidget* table, int row, int column, bool checked, const char* property)
{
    auto* check = new QCheckBox;
    check->setChecked(checked);
    check->setProperty(property, row);
    table->setCellWidget(row, column, new CTableCheckBox(check));
    return check;
}

int CTableTools::RowOfBox(const QTableWidget* table, int column, const QObject* box)
{
    const auto* widget = qobject_cast<const QWidget*>(box);
    if (!widget)
        return -1;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QWidget* cell = table->cellWidget(row, column);
        if (cell && cell->isAncestorOf(widget))
            return row;
    }
    return -1;
}

} // namespace orbena
