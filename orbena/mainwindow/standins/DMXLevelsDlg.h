#ifndef ORBENA_DMXLEVELSDLG_H
#define ORBENA_DMXLEVELSDLG_H

#include "mainwindow/standins/StandInWnd.h"

namespace orbena {

// Stand-in for the DMX levels dialog.
class CDMXLevelsDlg : public CStandInWnd
{
public:
    explicit CDMXLevelsDlg(QWidget* parent) : CStandInWnd("DMXLevelsDlg", parent) {}
    // The tick's refresh while shown; `changed`: the levels changed since the last one.
    virtual void Update(bool changed) {}
};

} // namespace orbena

#endif
