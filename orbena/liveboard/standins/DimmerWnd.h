/*
 * Takes fader moves, steps and direct sets to one Apply, which writes the show's dimmer, has the
 * show update it and can emit dimmerChanged.
 */
#ifndef ORBENA_DIMMERWND_H
#define ORBENA_DIMMERWND_H

#include "engine/Show.h"
#include "liveboard/LiveBoardHost.h"
#include "liveboard/standins/LiveFaderStandIn.h"

namespace orbena {

// Stand-in for the live dimmer tool.
class CDimmerWnd : public CLiveFaderStandIn
{
    Q_OBJECT

public:
    explicit CDimmerWnd(QWidget* parent) : CLiveFaderStandIn("DimmerWnd", 144, parent) {}

    // Goes straight to Apply, so the fader and its spin box keep their old position.
    void SetDimmer(int value, bool notify) { Apply(value, notify); }
    void IncreaseDimmer(int step) { Step(step); }
    void DecreaseDimmer(int step) { Step(-step); }

signals:
    void dimmerChanged(int nDimmer);

protected:
    // Steps count from this value: 95 and a step of 10 are clamped to 100.
    int ShowValue() const override { return pShow ? pShow->liveOpts.dimmer : GetSlider()->GetValue(); }
    void Apply(int value, bool notify) override
    {
        if (pShow) {
            pShow->liveOpts.dimmer = value;
            pShow->UpdateDimmer();
        }
        g_bCursorArea = true;
        if (notify)
            emit dimmerChanged(value);
    }
};

} // namespace orbena

#endif
