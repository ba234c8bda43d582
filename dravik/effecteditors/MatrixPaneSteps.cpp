/*
 * Provides two steps for matrix effect panes: moving an effect to another matrix with new frames,
 * and building the group that holds the parameter sliders.
 */
#include "effecteditors/MatrixPaneSteps.h"

#include <QVBoxLayout>

#include "effecteditors/EffectWnd.h"
#include "effects/TrichroEffectManager.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "frame/OBTranslate.h"
#include "show/Show.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/EffectSlider.h"

void BindMatrixEffect(CEffectWnd* wnd, CMatrixColorEffect* effect, CTrichroEffectManager* manager, CMatrix* matrix)
{
    if (!matrix)
        return;
    // Playback stops before the matrix and the frames change under it, and starts again once the
    // new frames are there.
    manager->StopPlaying();
    effect->SetMatrix(matrix);
    if (pShow)
        pShow->UpdateSelectedEffectFixtures(effect);
    wnd->generator->SetEffect(effect);
    wnd->generator->ComputeEffect();
    manager->StartPlaying(false);
    emit wnd->effectLenChanged(effect->length);
}

CCustomGroupBox* MakeParamsBox(CEffectWnd* wnd, std::initializer_list<CEffectSlider*> sliders)
{
    auto* box = new CCustomGroupBox(GetOBWord(112), wnd);
    auto* params = new QVBoxLayout;
    params->setContentsMargins(10, 10, 10, 10);
    params->setSpacing(0);
    params->addStretch();
    for (CEffectSlider* s : sliders) {
        params->addWidget(s);
        // A stretch before the first slider and after each one spreads them evenly: three sliders
        // get four equal gaps.
        params->addStretch();
    }
    box->SetLayout(params, false);
    return box;
}
