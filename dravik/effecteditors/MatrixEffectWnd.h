#ifndef MATRIXEFFECTWND_H
#define MATRIXEFFECTWND_H

#include "effecteditors/ColorChaseWnd.h"

class CMatrixPreviewWnd;

// The pane of a matrix animation: one of 17 animations drawn over a matrix's cells, with
// its colours and the parameters that suit it. Every change recomputes the frames, which
// the matrix preview plays and writes into the edit layer.
class CMatrixEffectWnd : public CColorChaseWnd
{
    Q_OBJECT

public:
    // `effect` (may be null) is copied; the window never deletes its copy.
    CMatrixEffectWnd(CMatrixAnimEffect* effect, CEffectGenerator* generator, QWidget* parent);

    void UpdateLanguage() override;
    void UpdateSelection(CMatrix* matrix) override;

    // Rebuilds the rows with the tiles an animation shows; `nColors` is its fixed number of
    // colours, below 1 for none.
    void UpdateCtrls(bool bSize, bool bSpace, bool bFade, bool bFadeSlider, bool bStep, bool bDirection,
                     bool bFourWay, bool bLoop, int nColors);

    CMatrixAnimEffect* effect;   // the copy, owned by the generator
    CMatrixPreviewWnd* matrixPreview;

public slots:
    void OnComboChanged(int index);
    void OnSpaceValueChanged(int value);
    void OnCheckParam(bool bState);
    void OnDirectionChanged(eDirection eDir);

protected:
    bool FadeFollowsSize() const override { return effect->EnableFadeSize(); }
    bool StepsExceeded() const override;
    void PrepareFadeSlider() override;
    void PrepareParam() override;
    void PrepareDirection() override;
    int Space() const override { return effect->space; }

private:
    bool m_fourWay = false;   // the direction of the pattern being placed
};

#endif
