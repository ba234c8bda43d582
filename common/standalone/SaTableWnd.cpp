#include "standalone/SaTableWnd.h"

#include <QHeaderView>

CSaTableWnd::CSaTableWnd(bool memory, QWidget* parent) : QTableWidget(0, COLUMNS, parent), memoryTable(memory)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setVisible(memory);
    horizontalHeader()->setStretchLastSection(true);
}
