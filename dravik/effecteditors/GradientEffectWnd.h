#ifndef GRADIENTEFFECTWND_H
#define GRADIENTEFFECTWND_H

#include "effecteditors/EffectWnd.h"
#include "effecteditors/EffectWndFaces.h"
#include "effects/Effect.h"
#include "widgets/GradientEditing.h"

class CCustomGroupBox;
class CDrvSliderCtrl;
class CFullDirectionCtrl;
class CSMsTimeEdit;
class QComboBox;
class QLabel;

// The pane of a gradient: colour pegs along a bar make a gradient laid over the selected
// fixtures or a matrix (static) or run through in time (dynamic). It has no preview
// widget: it plays the computed frames itself into the edit layer.
//
// Sources: GradientEffectWnd.cpp (building, selection, recomputation, tick),
// GradientEffectWndSlots.cpp (pegs, colours, time, type, direction, intensity).
class CGradientEffectWnd : public CEffectWnd, public IEffectLenWnd, public CGradientEditing
{
    Q_OBJECT

public:
    // `effect` (may be null) is copied; the window never deletes its copy.
    CGradientEffectWnd(CGradientEffect* effect, CEffectGenerator* generator, QWidget* parent);

    void UpdateLanguage() override;
    void UpdateSelection(CMatrix* matrix) override;
    void SetCurStep(int step, int time) override;
    int GetCurStep() override { return player.curStep; }
    int GetCurStepTime() override { return player.timeInStep; }
    int OnTimer(int elapsed) override;
    // IEffectLenWnd: the effect scene's loop is shorter than the gradient.
    void SetEffectLen(int nLen) override;

    // Takes the bar's pegs, recomputes; with `reset` a dynamic gradient plays from step 0.
    void UpdateEffect(bool reset);

    CGradientEffect* effect;    // the copy, owned by the generator
    bool colorLock = false;
    CCustomGroupBox* durationBox;
    CCustomGroupBox* typeBox;
    CCustomGroupBox* gradientBox;
    CCustomGroupBox* intensityBox;
    CSMsTimeEdit* timeEdit;
    QComboBox* typeCombo;
    QLabel* hint;
    CFullDirectionCtrl* direction;
    CDrvSliderCtrl* intensity;

public slots:
    void OnSelPegChanged(int iPeg);
    void OnSelPegMoved(int iPeg);
    void OnTimeChanged(int nTime);
    void OnIntensityChanged(int value);
    void OnWModeChanged(eWChanMode eMode) override;
    void OnGradientTypeChanged(int index);
    void OnDelete();
    void OnDirectionChanged(eFullDirection eDir);
    void OnColorChanged(unsigned char ucR, unsigned char ucMR, unsigned char ucG, unsigned char ucMG,
                        unsigned char ucB, unsigned char ucMB, unsigned char ucW, unsigned char ucMW) override;

private:
    void BuildLayout();
    // The length into the effect and the bar's ruler.
    void TakeLength(int nTime);
};

#endif
