#ifndef COLORPRESETPICKER_H
#define COLORPRESETPICKER_H

#include "effects/EffectColorPicker.h"
#include "widgets/ColorPickerControl.h"

// The face an effect editor takes of a colour preset control of either program: the
// control's colour and automatic-white signals relayed, its paint tools and wheel reached.
// It lives and dies with its control.
class CColorPresetPicker : public IEffectColorPicker
{
    Q_OBJECT
public:
    // The face of `ctrl`, a widget that answers IColorPickerControl and has the signals
    // `colorChanged` (eight bytes) and `wModeChanged(eWChanMode)`.
    template <typename Ctrl>
    static CColorPresetPicker* Of(Ctrl* ctrl)
    {
        auto* face = new CColorPresetPicker(*ctrl, ctrl);
        connect(ctrl, &Ctrl::colorChanged, face, &IEffectColorPicker::colorChanged);
        connect(ctrl, &Ctrl::wModeChanged, face, &IEffectColorPicker::wModeChanged);
        return face;
    }

    ePaintToolType GetPaintTool() const override { return m_ctrl.GetPaintTool(); }
    ePaintToolType GetLastPaintTool() const override { return m_ctrl.GetLastPaintTool(); }
    void SelectPaintTool(ePaintToolType tool) override { m_ctrl.SelectPaintTool(tool); }
    void SetWheelColor(const COBColor& color) override;
    bool HasWhite() const override { return m_ctrl.HasWhite(); }
    obColorType GetColorType() const override { return m_ctrl.GetColorType(); }

private:
    CColorPresetPicker(IColorPickerControl& ctrl, QObject* parent) : IEffectColorPicker(parent), m_ctrl(ctrl) {}

    IColorPickerControl& m_ctrl;
};

#endif
