#ifndef ORBENA_PROGRAMSTABLEWND_H
#define ORBENA_PROGRAMSTABLEWND_H

#include <QTableWidget>

namespace orbena {

class CProgramsWnd;

// The programs table. Drags carry no data of their own: the drag record of the main window
// tells the drop what moves (a program, or a scene of an area).
class CProgramsTableWnd : public QTableWidget
{
    Q_OBJECT
public:
    enum { NB_COLUMNS = 7, ROW_HEIGHT = 20 };
    explicit CProgramsTableWnd(CProgramsWnd* owner);
    // The width the column's texts need.
    int ContentWidth(int column) const { return sizeHintForColumn(column); }

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dropEvent(QDropEvent* event) override;

private:
    CProgramsWnd* m_owner;
};

} // namespace orbena

#endif
