#ifndef ORBENA_SCENESTABWIDGET_H
#define ORBENA_SCENESTABWIDGET_H

#include <QTabWidget>

namespace orbena {

// The main window's area tabs: one per area, the add-area tab and the programs tab.
class CScenesTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit CScenesTabWidget(QWidget* parent = nullptr);

    // Inserts an area's tab.
    void InsertTab(int index, QWidget* page, const QString& text);

signals:
    // The close button of tab `index` was pressed.
    void removeTab(int index);
};

} // namespace orbena

#endif
