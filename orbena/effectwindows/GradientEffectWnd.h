#ifndef ORBENA_GRADIENTEFFECTWND_H
#define ORBENA_GRADIENTEFFECTWND_H

#include "effects/Effect.h"
#include "effectwindows/EffectFrameWnd.h"
#include "widgets/GradientEditing.h"

class CCustomGroupBox;
class CFullDirectionCtrl;
class CMSMsTimeEdit;
class CSliderCtrl;
class QLabel;
class QRadioButton;

namespace orbena {

struct CEffectEditorArgs;

// Orbena's gradient editor: colour pegs along a bar that stands for the effect's length.
// A static gradient spreads the pegs' colours over the targets (along a direction on a
// matrix), a dynamic one fades every target from peg to peg in time. It has no preview:
// on every tick it writes the computed colours into the show's scene layer itself.
//
// Sources: GradientEffectWnd.cpp (building, recomputing, tick), GradientEffectWndSlots.cpp
// (pegs, colours, length, type, direction, intensity).
class CGradientEffectWnd : public CEffectFrameWnd, public CGradientEditing
{
    Q_OBJECT

public:
    // `matrix` and `picker` may be null; neither is owned.
    CGradientEffectWnd(CEffectGenerator* generator, CMatrix* matrix, IEffectColorPicker* picker, QWidget* parent);

    // The effects window's factory of this kind.
    static CEffectWnd* Create(const CEffectEditorArgs& args);

    void UpdateLanguage() override;
    void OnTimer(int elapsed) override;
    // The pegs into the record and the frames computed again; a dynamic gradient plays from
    // its first step with `restart`, or when its play position left the new steps.
    void UpdateEffect(bool restart);

    CGradientEffect* gradient = nullptr;   // the generator's once bound; null when declined
    CCustomGroupBox* durationBox;
    CCustomGroupBox* typeBox;
    CCustomGroupBox* intensityBox;
    CMSMsTimeEdit* timeEdit;
    QRadioButton* staticRadio;
    QRadioButton* dynamicRadio;
    CSliderCtrl* intensity;
    QLabel* hint;
    CFullDirectionCtrl* direction = nullptr;   // only on a matrix

public slots:
    void OnSelPegChanged(int iPeg);
    void OnSelPegMoved(int iPeg);
    void OnColorChanged(unsigned char ucR, unsigned char ucMR, unsigned char ucG, unsigned char ucMG,
                        unsigned char ucB, unsigned char ucMB, unsigned char ucW, unsigned char ucMW) override;
    void OnTimeChanged(int ms);
    void OnIntensityChanged(int value);
    void OnWModeChanged(eWChanMode eMode) override;
    void OnClickedStatic(bool checked);
    void OnClickedDynamic(bool checked);
    void OnDelete();
    void OnDirectionChanged(eFullDirection eDir);

protected:
    // The gradient has no swatches: its colours are the pegs'.
    void WriteSwatchColor(int, const COBColor&) override {}

private:
    void BuildLayout();
};

} // namespace orbena

#endif
