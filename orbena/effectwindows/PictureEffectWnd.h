#ifndef ORBENA_PICTUREEFFECTWND_H
#define ORBENA_PICTUREEFFECTWND_H

#include "effectwindows/EffectFrameWnd.h"

class CMatrixColorEffect;
class CSliderCtrl;
class QLayout;

namespace orbena {

// What the two picture editors share (an animation of the library, the user's media): a
// new record on the matrix, the matrix preview, the colour control followed for its white
// mode only, and the speed, intensity and saturation sliders side by side in their group.
class CPictureEffectWnd : public CEffectFrameWnd
{
    Q_OBJECT

public:
    CPictureEffectWnd(CEffectGenerator* generator, CMatrix* matrix, IEffectColorPicker* picker, QWidget* parent);

    // The preview's and the sliders' group titles, and the full words under the sliders
    // ("Int." and "Sat." until the first change).
    void UpdateLanguage() override;

    CCustomGroupBox* slidersBox = nullptr;
    CSliderCtrl* speedSlider = nullptr;
    CSliderCtrl* intensitySlider = nullptr;
    CSliderCtrl* saturationSlider = nullptr;

protected:
    // Binds `made` (sized for the matrix), builds the preview, its group and the sliders
    // from the record's values. False when the generator declined (and freed) the record:
    // the controls are there, without a preview.
    bool BindPicture(CMatrixColorEffect* made);
    // The outer row: `left` (stretch 0) beside the preview's group (stretch 1) above the
    // sliders' group.
    void LayOut(QLayout* left);

    void WriteSwatchColor(int, const COBColor&) override {}
};

} // namespace orbena

#endif
