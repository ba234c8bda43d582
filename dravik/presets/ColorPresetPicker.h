#ifndef COLORPRESETPICKER_H
#define COLORPRESETPICKER_H

#include "effects/EffectColorPicker.h"

class CColorPresetCtrl;

// The face an effect editor takes of a colour preset control: the control's colour and
// automatic-white signals relayed, its paint tools and wheel reached. It lives and dies
// with its control.
class CColorPresetPicker : public IEffectColorPicker
{
    Q_OBJECT
public:
    explicit CColorPresetPicker(CColorPresetCtrl* pCtrl);

    ePaintToolType GetPaintTool() const override;
    ePaintToolType GetLastPaintTool() const override;
    void SelectPaintTool(ePaintToolType tool) override;
    void SetWheelColor(const COBColor& color) override;
    bool HasWhite() const override;
    obColorType GetColorType() const override;

    CColorPresetCtrl* GetCtrl() const { return m_pCtrl; }

private:
    CColorPresetCtrl* m_pCtrl;
};

#endif
