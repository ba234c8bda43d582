#ifndef ORBENA_SCENESTABLEWND_H
#define ORBENA_SCENESTABLEWND_H

#include <QTableWidget>

namespace orbena {

class CScenesWnd;

// The table of one area's scenes. Drags carry no data of their own: the drag record of the
// main window tells the drop what moves (a scene of an area or a program).
class CScenesTableWnd : public QTableWidget
{
    Q_OBJECT
public:
    enum { NB_COLUMNS = 7, ROW_HEIGHT = 20 };
    CScenesTableWnd(int area, CScenesWnd* owner);
    // The area its drags name, moved with its window when an area before it goes.
    void SetArea(int area) { m_area = area; }
    // The width the column's texts need.
    int ContentWidth(int column) const { return sizeHintForColumn(column); }

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dropEvent(QDropEvent* event) override;

private:
    int m_area;
    CScenesWnd* m_owner;
};

} // namespace orbena

#endif
