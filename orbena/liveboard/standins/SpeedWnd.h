/*
 * Takes fader moves, steps and direct sets to one Apply, which stores the live speed when there is
 * a show and can emit speedChanged.
 */
#ifndef ORBENA_SPEEDWND_H
#define ORBENA_SPEEDWND_H

#include "engine/Show.h"
#include "liveboard/LiveBoardHost.h"
#include "liveboard/standins/LiveFaderStandIn.h"

namespace orbena {

// Stand-in for the live speed tool.
class CSpeedWnd : public CLiveFaderStandIn
{
    Q_OBJECT

public:
    explicit CSpeedWnd(QWidget* parent) : CLiveFaderStandIn("SpeedWnd", 111, parent) {}

    void SetSpeed(int value, bool notify) { Apply(value, notify); }
    void IncreaseSpeed(int step) { Step(step); }
    void DecreaseSpeed(int step) { Step(-step); }

signals:
    void speedChanged(int nSpeed);

protected:
    int ShowValue() const override { return pShow ? pShow->liveOpts.speed : GetSlider()->GetValue(); }
    void Apply(int value, bool notify) override
    {
        if (pShow)
            pShow->liveOpts.speed = value;
        // The dimmer's Apply sets this same flag to true, so each of the two setters overwrites
        // the other's mark.
        g_bCursorArea = false;
        if (notify)
            emit speedChanged(value);
    }
};

} // namespace orbena

#endif
