#ifndef SATABLEWND_H
#define SATABLEWND_H

#include <QTableWidget>

class CStandAloneWnd;

// One scene table of the stand-alone window: the scenes for interface memory, or the
// others. The window fills it from the shared model after every change; a drop never
// changes the table itself, it moves or renumbers scenes and the fill follows.
class CSaTableWnd : public QTableWidget
{
    Q_OBJECT

public:
    enum { COLUMNS = 5, RowHeight = 20 };
    CSaTableWnd(bool memory, CStandAloneWnd* wnd);

    // The memory table takes every drop; the other only a drag from the memory table.
    bool EnableDrop() const;
    // The button of the last press, for the memory table's menu.
    Qt::MouseButton LastPressButton() const { return m_lastButton; }
    // The column titles, each column at least as wide as its title.
    void SetTitles(const QStringList& titles);
    // The width at which every column title shows whole.
    int TitlesWidth() const;
    static int StandardWidth(int column);

    const bool memoryTable;

protected:
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CStandAloneWnd* m_wnd;
    Qt::MouseButton m_lastButton = Qt::NoButton;
};

#endif
