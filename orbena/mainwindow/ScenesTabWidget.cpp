#include "mainwindow/ScenesTabWidget.h"

namespace orbena {

CScenesTabWidget::CScenesTabWidget(QWidget* parent) : QTabWidget(parent) {}

void CScenesTabWidget::InsertTab(int index, QWidget* page, const QString& text)
{
    insertTab(index, page, text);
}

} // namespace orbena
