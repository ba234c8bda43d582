/*
 * Passes colours between a bar and its picker: TakeBarColor sets white and wheel from a swatch,
 * and GetBarColor reads them back, using black for the colour when there is no wheel.
 */
#include "patch/ColorPickerOwner.h"

#include "patch/ColorCircle.h"

void IColorPickerOwner::TakeBarColor(const COBColor& color)
{
    if (HasWhite() && GetWValue() != color.w)
        SetWValue(color.w);
    if (CColorCircle* wheel = GetWheel())
        wheel->SetOBColor(color, false);
}

COBColor IColorPickerOwner::GetBarColor() const
{
    const CColorCircle* wheel = GetWheel();
    const QColor c = wheel ? wheel->GetColor() : QColor(Qt::black);
    return COBColor(static_cast<unsigned char>(c.red()), static_cast<unsigned char>(c.green()),
                    static_cast<unsigned char>(c.blue()), static_cast<unsigned char>(GetWValue()));
}
