#ifndef TRICHROEFFECTWND_H
#define TRICHROEFFECTWND_H

#include "effecteditors/ColorChaseWnd.h"

// The parameter pane of a colour chase: up to 20 colours that one of twelve patterns moves
// over the selected fixtures or a matrix's cells. The pane edits its own copy of the
// effect, held by the generator; every change recomputes the frames, which the preview
// plays and writes into the edit layer.
class CTrichroEffectWnd : public CColorChaseWnd
{
    Q_OBJECT

public:
    // `effect` (may be null) is copied; the window never deletes its copy.
    CTrichroEffectWnd(CTrichroEffect* effect, CEffectGenerator* generator, QWidget* parent);

    void UpdateLanguage() override;
    void UpdateSelection(CMatrix* matrix) override;

    // A fixture preview, or a matrix preview, in the scroll area in place of the last one.
    void SetDefaultConfig();
    void SetMatrixConfig();
    // Rebuilds the rows with the tiles a chase type shows; `nColors` is the fixed number of
    // colours of the type, -1 for none.
    void UpdateCtrls(bool bSize, bool bFade, bool bFadeSlider, bool bStep, bool bDirection, bool bLoop,
                     int nColors);

    CTrichroEffect* effect;   // the copy, owned by the generator

public slots:
    void OnComboChanged(int index);
    void OnCheckParam(bool bState);
    void OnDirectionChanged(eDirection eDir);

protected:
    bool FadeFollowsSize() const override { return effect->trichroType == TRICHRO_WAVE; }
    bool StepsExceeded() const override;
    void PrepareFadeSlider() override;
    void PrepareParam() override;

private:
    // The Param tile's title for the chase type (types 1 and 5 only have one).
    void UpdateParamTitle();
};

#endif
