/*
 * Shows scenes as rows and turns drags between the two tables into requests to the owning window.
 * The drag mode kept in that window tells a drop where the drag began: startDrag sets it,
 * EnableDrop and dropEvent read it, and dropEvent clears it whether or not the drop was taken.
 */
#include "standalone/SaTableWnd.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QVector>

#include "devices/SaShow.h"
#include "standalone/StandAloneWnd.h"

// The last column is left out when the show has no area mode; without a show all five are made.
CSaTableWnd::CSaTableWnd(bool memory, CStandAloneWnd* wnd)
    : QTableWidget(0, pSaShow && !pSaShow->GetSaAreaMode() ? COLUMNS - 1 : COLUMNS, wnd), memoryTable(memory),
      m_wnd(wnd)
{
    setDragDropMode(QAbstractItemView::DragDrop);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setVisible(memory);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    verticalHeader()->setMinimumSectionSize(RowHeight);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultSectionSize(100);
    horizontalHeader()->setMinimumSectionSize(20);
    for (int column = 0; column < columnCount(); ++column)
        setColumnWidth(column, StandardWidth(column));
}

int CSaTableWnd::StandardWidth(int column)
{
    return column == 2 || column == 3 ? 125 : column == 4 ? 20 : 100;
}

void CSaTableWnd::SetTitles(const QStringList& titles)
{
    setHorizontalHeaderLabels(titles);
    // A title longer than its column in the language widens the column, the room taken from
    // columns whose titles leave some of theirs, so that no title loses its end (the last
    // column stretches over what is left).
    const int last = columnCount() - 1;
    QVector<int> widths(columnCount()), needs(columnCount());
    // The last column counts with its title's need alone, as it stretches anyway.
    int total = needs[last] = horizontalHeader()->sectionSizeHint(last);
    for (int column = 0; column < last; ++column) {
        needs[column] = horizontalHeader()->sectionSizeHint(column);
        widths[column] = qMax(StandardWidth(column), needs[column]);
        total += widths[column];
    }
    const int frame = 2 * frameWidth() + (verticalHeader()->isVisible() ? verticalHeader()->sizeHint().width() : 0);
    // The part that does not fit is taken from the left on, from each column no more than its
    // spare room. With 480 pixels free, title needs of 60, 140, 80, 90 and 30 first give widths of
    // 100, 140, 125 and 125, or 520 with the last; the first column then gives all 40.
    int excess = total - (width() - frame);
    for (int column = 0; column < last && excess > 0; ++column) {
        const int give = qMin(excess, widths[column] - needs[column]);
        widths[column] -= give;
        excess -= give;
    }
    for (int column = 0; column < last; ++column)
        setColumnWidth(column, widths[column]);
}

int CSaTableWnd::TitlesWidth() const
{
    int total = 2 * frameWidth() + (verticalHeader()->isVisible() ? verticalHeader()->sizeHint().width() : 0);
    for (int column = 0; column < columnCount(); ++column)
        total += qMax(horizontalHeader()->sectionSizeHint(column), column + 1 < columnCount() ? 0 : 20);
    return total;
}

bool CSaTableWnd::EnableDrop() const { return memoryTable || m_wnd->DragMode() == CStandAloneWnd::DRAG_MEMORY; }

void CSaTableWnd::startDrag(Qt::DropActions actions)
{
    // Set before the base call, which runs the whole drag and returns only after the drop that
    // reads the mode.
    m_wnd->SetDragMode(memoryTable ? CStandAloneWnd::DRAG_MEMORY : CStandAloneWnd::DRAG_SCENES);
    QTableWidget::startDrag(actions);
}

void CSaTableWnd::dragEnterEvent(QDragEnterEvent* event)
{
    if (EnableDrop())
        QTableWidget::dragEnterEvent(event);
    else
        event->ignore();
}

void CSaTableWnd::dragMoveEvent(QDragMoveEvent* event)
{
    if (EnableDrop())
        QTableWidget::dragMoveEvent(event);
    else
        event->ignore();
}

void CSaTableWnd::dropEvent(QDropEvent* event)
{
    if (!EnableDrop()) {
        event->ignore();
        m_wnd->SetDragMode(CStandAloneWnd::DRAG_NONE);
        return;
    }
    const int mode = m_wnd->DragMode();
    if (!memoryTable) {
        m_wnd->SetCurSceneMemory(false);
    } else if (mode == CStandAloneWnd::DRAG_SCENES) {
        m_wnd->SetCurSceneMemory(true);
    } else if (mode == CStandAloneWnd::DRAG_MEMORY) {
        // With no item under the cursor the row passed on is -1.
        const QTableWidgetItem* target = itemAt(event->pos());
        m_wnd->MoveCurSceneInMemory(target ? target->row() : -1);
    }
    m_wnd->SetDragMode(CStandAloneWnd::DRAG_NONE);
    // The fill has rebuilt the rows: the standard drop would move items a second time.
    event->setDropAction(Qt::IgnoreAction);
    // The ignored action also reaches the base startDrag, which would clear the dragged rows after
    // a move.
    event->accept();
}

void CSaTableWnd::mousePressEvent(QMouseEvent* event)
{
    // Stored before the base class handles the press, so that whatever the press triggers already
    // reads this button.
    m_lastButton = event->button();
    QTableWidget::mousePressEvent(event);
}
