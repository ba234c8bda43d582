#ifndef SATABLEWND_H
#define SATABLEWND_H

#include <QTableWidget>

// One scene table of the stand-alone window: the scenes for interface memory, or the
// others. The window fills it from the shared model.
class CSaTableWnd : public QTableWidget
{
    Q_OBJECT

public:
    enum { COLUMNS = 5 };
    CSaTableWnd(bool memory, QWidget* parent = nullptr);

    const bool memoryTable;
};

#endif
