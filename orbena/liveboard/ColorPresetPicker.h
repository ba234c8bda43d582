#ifndef ORBENA_COLORPRESETPICKER_H
#define ORBENA_COLORPRESETPICKER_H

#include "effects/EffectColorPicker.h"

namespace orbena {

class CColorPresetCtrl;

// The face an effect editor takes of Orbena's colour control: the control's colour and
// automatic-white signals relayed and its wheel reached. Orbena's control has no paint
// tools. It lives and dies with its control.
class CColorPresetPicker : public IEffectColorPicker
{
    Q_OBJECT
public:
    explicit CColorPresetPicker(CColorPresetCtrl* pCtrl);

    ePaintToolType GetPaintTool() const override { return PAINT_NONE; }
    ePaintToolType GetLastPaintTool() const override { return PAINT_NONE; }
    void SelectPaintTool(ePaintToolType) override {}
    void SetWheelColor(const COBColor& color) override;
    bool HasWhite() const override;
    obColorType GetColorType() const override;

    CColorPresetCtrl* GetCtrl() const { return m_pCtrl; }

private:
    CColorPresetCtrl* m_pCtrl;
};

} // namespace orbena

#endif
