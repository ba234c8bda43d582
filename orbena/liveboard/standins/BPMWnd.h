#ifndef ORBENA_BPMWND_H
#define ORBENA_BPMWND_H

#include "liveboard/standins/LiveToolStandIn.h"

namespace orbena {

// Stand-in for the live BPM tool.
class CBPMWnd : public CLiveToolStandIn
{
public:
    explicit CBPMWnd(QWidget* parent) : CLiveToolStandIn("BPMWnd", 0, QSize(300, 140), parent) {}
    void Update() { ++updates; }
    int updates = 0;
};

} // namespace orbena

#endif
