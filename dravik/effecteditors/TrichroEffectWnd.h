#ifndef TRICHROEFFECTWND_H
#define TRICHROEFFECTWND_H

#include <QList>

#include "effecteditors/EffectWnd.h"
#include "effects/Effect.h"

class CCustomGroupBox;
class CEffectCheckBox;
class CEffectDirection;
class CEffectSlider;
class CTrichroPreviewWnd;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QScrollArea;

// The parameter pane of a colour chase: up to 20 colours that one of twelve patterns moves
// over the selected fixtures or a matrix's cells. The pane edits its own copy of the
// effect, held by the generator; every change recomputes the frames, which the preview
// plays and writes into the edit layer.
//
// Sources: TrichroEffectWnd.cpp (building, controls per chase type, selection, language),
// TrichroEffectWndSlots.cpp (what each control does to the effect).
class CTrichroEffectWnd : public CEffectWnd
{
    Q_OBJECT

public:
    // `effect` (may be null) is copied; the window never deletes its copy.
    CTrichroEffectWnd(CTrichroEffect* effect, CEffectGenerator* generator, QWidget* parent);

    void UpdateLanguage() override;
    void UpdateSelection(CMatrix* matrix) override;
    void SetCurStep(int step, int time) override;
    int GetCurStep() override;
    int GetCurStepTime() override;
    int OnTimer(int elapsed) override;

    // A fixture preview, or a matrix preview, in the scroll area in place of the last one.
    void SetDefaultConfig();
    void SetMatrixConfig();
    // Rebuilds the rows with the tiles a chase type shows; `nColors` is the fixed number of
    // colours of the type, -1 for none.
    void UpdateCtrls(bool bSize, bool bFade, bool bFadeSlider, bool bStep, bool bDirection, bool bLoop,
                     int nColors);
    void AddSlider(QWidget* control, int& n);
    // Recomputes the frames; with `reset` the preview starts again from step 0.
    void UpdateEffect(bool reset);

    CTrichroEffect* effect;   // the copy, owned by the generator
    CTrichroPreviewWnd* preview = nullptr;
    QScrollArea* scrollArea;
    CCustomGroupBox* paramsBox;
    CCustomGroupBox* previewBox;
    QComboBox* combo;
    QLabel* warning;
    CEffectDirection* direction;
    CEffectSlider* numSlider;
    CEffectSlider* sizeSlider;
    CEffectSlider* fadeSlider;
    CEffectSlider* stepSlider;
    CEffectSlider* speedSlider;
    CEffectSlider* intensitySlider;
    CEffectCheckBox* loopCheck;
    CEffectCheckBox* paramCheck;
    CEffectCheckBox* colorCheck;
    CEffectCheckBox* timeCheck;
    QHBoxLayout* upperRow;
    QHBoxLayout* lowerRow;
    // Number, Size, Fade, Step, Speed, Intensity, Loop, Param, Color, Time, Direction.
    QList<QWidget*> controls;
    bool colorLock = false;
    // Set while the window fills its own controls: their change signals are ignored.
    bool busy = false;

public slots:
    void OnComboChanged(int index);
    void OnCheckComeBack(bool bState);
    void OnCheckParam(bool bState);
    void OnCheckTimeFade(bool bState);
    void OnCheckColorFade(bool bState);
    void OnNumValueChanged(int value);
    void OnSizeValueChanged(int value);
    void OnFadeValueChanged(int value);
    void OnStepCoeffValueChanged(int value);
    void OnSpeedValueChanged(int value);
    void OnIntensityChanged(int value);
    void OnWModeChanged(eWChanMode eMode) override;
    void OnDirectionChanged(eDirection eDir);
    void OnSelColorChanged(int iSel);
    void OnColorChanged(unsigned char ucR, unsigned char ucMR, unsigned char ucG, unsigned char ucMG,
                        unsigned char ucB, unsigned char ucMB, unsigned char ucW, unsigned char ucMW) override;

private:
    void BuildControls();
    void BuildLayout();
    // The Fade tile under Wave: range 0 to half the size (at least 1), showing that.
    void ResetWaveFade();
    // The Param tile's title for the chase type (types 1 and 5 only have one).
    void UpdateParamTitle();
};

#endif
