#ifndef FAKECOLORPICKER_H
#define FAKECOLORPICKER_H

#include <QList>

#include "effects/EffectColorPicker.h"

// A colour picker that records what an editor asks of it; the test sets its tools and its
// white flag and emits its signals.
class CFakeColorPicker : public IEffectColorPicker
{
public:
    ePaintToolType GetPaintTool() const override { return tool; }
    ePaintToolType GetLastPaintTool() const override { return lastTool; }
    void SelectPaintTool(ePaintToolType t) override
    {
        selected.append(t);
        tool = t == tool ? PAINT_NONE : t;
    }
    void SetWheelColor(const COBColor& color) override { wheel.append(color); }
    bool HasWhite() const override { return white; }
    obColorType GetColorType() const override { return colorType; }

    ePaintToolType tool = PAINT_NONE;
    ePaintToolType lastTool = PAINT_NONE;
    bool white = false;
    obColorType colorType = COLOR_RGB;
    QList<ePaintToolType> selected;  // every SelectPaintTool
    QList<COBColor> wheel;           // every colour the wheel was given
};

#endif
