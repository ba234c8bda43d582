#ifndef ORBENA_STEPSTABLEWND_H
#define ORBENA_STEPSTABLEWND_H

#include <QTableWidget>

namespace orbena {

// The steps table: fade, hold and running time of each step, whole rows selected, several
// at a time; coloured for the programs or for an area.
class CStepsTableWnd : public QTableWidget
{
    Q_OBJECT
public:
    enum { NB_COLUMNS = 3, ROW_HEIGHT = 20 };
    CStepsTableWnd(bool programs, QWidget* parent);
};

} // namespace orbena

#endif
