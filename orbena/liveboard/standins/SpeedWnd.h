#ifndef ORBENA_SPEEDWND_H
#define ORBENA_SPEEDWND_H

#include "liveboard/standins/LiveToolStandIn.h"

namespace orbena {

// Stand-in for the live speed tool.
class CSpeedWnd : public CLiveToolStandIn
{
    Q_OBJECT

public:
    explicit CSpeedWnd(QWidget* parent) : CLiveToolStandIn("SpeedWnd", 111, QSize(140, 120), parent) {}

signals:
    void speedChanged(int nSpeed);
};

} // namespace orbena

#endif
