#ifndef ORBENA_DIMMERWND_H
#define ORBENA_DIMMERWND_H

#include "liveboard/standins/LiveToolStandIn.h"

namespace orbena {

// Stand-in for the live dimmer tool.
class CDimmerWnd : public CLiveToolStandIn
{
    Q_OBJECT

public:
    explicit CDimmerWnd(QWidget* parent) : CLiveToolStandIn("DimmerWnd", 144, QSize(140, 120), parent) {}

signals:
    void dimmerChanged(int nDimmer);
};

} // namespace orbena

#endif
