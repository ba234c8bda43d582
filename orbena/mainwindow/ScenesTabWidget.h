#ifndef ORBENA_SCENESTABWIDGET_H
#define ORBENA_SCENESTABWIDGET_H

#include <QTabWidget>

#include <functional>

namespace orbena {

// The main window's area tabs: one per area with its close button, the add-area tab and
// the programs tab. A scene dragged over a tab selects it, so that it can be dropped into
// another area's window; the tabs themselves take no drop.
class CScenesTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit CScenesTabWidget(QWidget* parent = nullptr);

    // Gives tab `index` its close button.
    void AddTabButton(int index);
    // Inserts an area's tab with its close button.
    void InsertTab(int index, QWidget* page, const QString& text);

    // Selects the tab a drag moves over (the main window's SetCurTab).
    std::function<void(int index)> setCurTab;

signals:
    // The close button of tab `index` was pressed.
    void removeTab(int index);

public slots:
    // A close button was pressed: the tab under the pointer asks to be removed.
    void OnButtonPressed();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace orbena

#endif
