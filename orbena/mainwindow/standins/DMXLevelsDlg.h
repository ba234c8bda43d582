#ifndef ORBENA_DMXLEVELSDLG_H
#define ORBENA_DMXLEVELSDLG_H

#include "mainwindow/standins/StandInWnd.h"

namespace orbena {

// Stand-in for the DMX levels dialog.
class CDMXLevelsDlg : public CStandInWnd
{
public:
    explicit CDMXLevelsDlg(QWidget* parent) : CStandInWnd("DMXLevelsDlg", parent) {}
    virtual void UpdateLanguage() { Record(QStringLiteral("UpdateLanguage")); }
};

} // namespace orbena

#endif
