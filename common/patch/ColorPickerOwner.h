#ifndef COLORPICKEROWNER_H
#define COLORPICKEROWNER_H

#include "frame/OBColor.h"

class CColorCircle;

// What a colour wheel and its colour bars ask of the picker they sit in: the patch's
// pickers and the live colour picker lay out and report the same wheel and bars their own
// way.
class IColorPickerOwner
{
public:
    virtual ~IColorPickerOwner() = default;

    // Shows the colour in the picker's colour sliders; reports it unless `bNoSignal`.
    virtual void SetColorValue(unsigned char r, unsigned char g, unsigned char b, bool bNoSignal) = 0;
    // The patch pickers' wheel; null for a picker whose wheel is of another kind.
    virtual CColorCircle* GetWheel() const = 0;
    virtual bool HasWhite() const = 0;
    // The white slider's value, 0 without one.
    virtual int GetWValue() const = 0;
    // Moves the white slider without reporting it.
    virtual void SetWValue(int w) = 0;

    // A colour picked from a bar: the white slider first and silently, so that the wheel's
    // one report carries it, then the wheel, which reports the colour.
    virtual void TakeBarColor(const COBColor& color);
    // The colour a bar saves: the wheel's colour with the white slider's level.
    virtual COBColor GetBarColor() const;
};

#endif
