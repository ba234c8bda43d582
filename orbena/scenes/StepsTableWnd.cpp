#include "scenes/StepsTableWnd.h"

#include <QHeaderView>

#include "scenes/TableColor.h"

namespace orbena {

CStepsTableWnd::CStepsTableWnd(bool programs, QWidget* parent) : QTableWidget(0, NB_COLUMNS, parent)
{
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The minimum first: Qt bounds a default below the minimum of the font (25 px here).
    verticalHeader()->setMinimumSectionSize(ROW_HEIGHT);
    verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultSectionSize(200);
    horizontalHeader()->setMinimumSectionSize(100);

    ApplyTableColor(this, programs ? 24 : 23);
}

} // namespace orbena
