#include "mainwindow/ScenesTabWidget.h"

#include <QDragMoveEvent>
#include <QTabBar>

#include "mainwindow/ScenesTabButton.h"
#include "widgets/CursorSeam.h"

namespace orbena {

CScenesTabWidget::CScenesTabWidget(QWidget* parent) : QTabWidget(parent)
{
    setAcceptDrops(true);
}

void CScenesTabWidget::AddTabButton(int index)
{
    auto* button = new CScenesTabButton(tabBar());
    connect(button, &CScenesTabButton::pressed, this, &CScenesTabWidget::OnButtonPressed);
    tabBar()->setTabButton(index, QTabBar::LeftSide, button);
}

void CScenesTabWidget::InsertTab(int index, QWidget* page, const QString& text)
{
    insertTab(index, page, text);
    AddTabButton(index);
}

void CScenesTabWidget::OnButtonPressed()
{
    // The pointer, not the sender: a button moves with its tab as tabs come and go.
    const QPoint at = mapFromGlobal(CursorSeam().Pos());
    for (int i = 0; i < count(); ++i) {
        if (tabBar()->tabRect(i).translated(tabBar()->pos()).contains(at)) {
            emit removeTab(i);
            return;
        }
    }
}

void CScenesTabWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->accept();
}

void CScenesTabWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void CScenesTabWidget::dragMoveEvent(QDragMoveEvent* event)
{
    const int index = tabBar()->tabAt(tabBar()->mapFrom(this, event->pos()));
    if (index >= 0 && setCurTab)
        setCurTab(index);
}

void CScenesTabWidget::dropEvent(QDropEvent* event)
{
    // The scene lands in the window of the tab the drag selected, not here.
    event->ignore();
}

} // namespace orbena
