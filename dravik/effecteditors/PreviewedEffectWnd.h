#ifndef PREVIEWEDEFFECTWND_H
#define PREVIEWEDEFFECTWND_H

#include "effecteditors/EffectWnd.h"

class CMatrixColorEffect;
class CTrichroEffectManager;

// An editor whose frames a preview or a bare player plays: the host's step position and
// tick go to that player.
class CPreviewedEffectWnd : public CEffectWnd
{
    Q_OBJECT

public:
    using CEffectWnd::CEffectWnd;

    void SetCurStep(int step, int time) override;
    int GetCurStep() override;
    int GetCurStepTime() override;
    // The player plays `elapsed` ms with the edit-output flag; -1 (no time to show).
    int OnTimer(int elapsed) override;

    // The player in use (the editor's preview widget, or its own player); null for none.
    CTrichroEffectManager* manager = nullptr;

protected:
    // With the player stopped: the effect takes the matrix and its cells, the show gives it
    // the selection's fixtures, the generator binds it and computes its frames. The caller
    // starts the player again.
    void BindMatrix(CMatrixColorEffect* effect, CMatrix* matrix);
};

#endif
