#ifndef COLORPICKERCONTROL_H
#define COLORPICKERCONTROL_H

#include "fixtures/OBTypes.h"
#include "frame/OBColorConv.h"

class CColorCircleCtrl;
class QWidget;

// What an effect editor's colour picker face reads of the colour control behind it, in
// either program. A control without paint tools (Orbena's) keeps the defaults: no tool is
// ever active and selecting one does nothing.
class IColorPickerControl
{
public:
    virtual ~IColorPickerControl() = default;

    virtual ePaintToolType GetPaintTool() const { return PAINT_NONE; }
    virtual ePaintToolType GetLastPaintTool() const { return PAINT_NONE; }
    virtual void SelectPaintTool(ePaintToolType) {}
    virtual CColorCircleCtrl* GetColorWheel() const = 0;
    virtual bool HasWhite() const = 0;
    virtual obColorType GetColorType() const = 0;
};

// A colour control's automatic-white box changed to `state` (a Qt::CheckState): the
// settings keep the choice, the wheel derives the white (linear) or leaves it to the white
// fader (manual), and the fader, when there is one, is enabled only when manual. Answers
// the wheel's white mode, which the control reports.
eWChanMode ApplyAutoWhite(int state, CColorCircleCtrl& wheel, QWidget* whiteFader);

#endif
