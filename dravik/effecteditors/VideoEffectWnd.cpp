/*
 * Edits the settings of a video effect on a working copy that the generator holds. The sliders
 * write intensity and saturation into that copy and mark it modified, while Open and
 * UpdateSelection hand over to helpers shared with other panes. The matrix manager is owned by the
 * pane and is created after the effect has been given to the generator.
 */
#include "effecteditors/VideoEffectWnd.h"

#include <QCoreApplication>
#include <QHBoxLayout>

#include "effecteditors/EffectWndPattern.h"
#include "effects/MatrixEffectManager.h"
#include "effecteditors/MatrixPaneSteps.h"
#include "effects/VideoFiles.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "frame/OBTranslate.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/EffectSlider.h"

QString CVideoEffectWnd::openFolder = QStringLiteral("Media");

// A given effect is copied, so edits do not reach the caller's object; a null one yields a default
// effect.
CVideoEffectWnd::CVideoEffectWnd(CMatrixVideoEffect* given, CEffectGenerator* generator, QWidget* parent)
    : CEffectWnd(generator, parent), effect(given ? new CMatrixVideoEffect(given) : new CMatrixVideoEffect)
{
    generator->SetEffect(effect);
    manager = new CMatrixEffectManager(generator);
    manager->stepTime = effect->fade;
    CreateEffectSlider(false);

    // Intensity starts at 1, while saturation may go down to 0.
    intensitySlider = MakeEffectSlider(this, 285, 46, 1, 100, effect->intensity, &CVideoEffectWnd::OnIntensityChanged);
    saturationSlider = MakeEffectSlider(this, 286, 49, 0, 100, effect->saturation,
                                        &CVideoEffectWnd::OnSaturationChanged);

    paramsBox = MakeParamsBox(this, {intensitySlider, saturationSlider});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(paramsBox, 1);
    layout->addWidget(cursorBox);
}

CVideoEffectWnd::~CVideoEffectWnd()
{
    // The manager is created with no parent, so it has to be deleted here; the effect is left to
    // the generator.
    delete manager;
}

// As the media pane: only the first show opens the effect unchanged.
void CVideoEffectWnd::showEvent(QShowEvent* event)
{
    CEffectWnd::showEvent(event);
    if (m_bShown)
        return;
    m_bShown = true;
    Update();
    // Cleared after the first set-up, so that merely opening the pane does not count as an edit.
    // Later shows return above and keep the flag.
    effect->modified = false;
}

void CVideoEffectWnd::Open()
{
    // The translated pieces enclose the patterns in parentheses, the form in which Qt file dialogs
    // expect a filter.
    const QString filter = QCoreApplication::translate("CVideoEffectWnd", "Video files (") + VideoPatterns() +
                           QCoreApplication::translate("CVideoEffectWnd", ")");
    OpenPaneFile(this, QCoreApplication::translate("CVideoEffectWnd", "Open video"), filter);
}

void CVideoEffectWnd::Loop()
{
    effect->loop = !effect->loop;
}

void CVideoEffectWnd::OnStop()
{
    emit stop();
}

void CVideoEffectWnd::OnIntensityChanged(int value)
{
    effect->intensity = value;
    effect->modified = true;
}

void CVideoEffectWnd::OnSaturationChanged(int value)
{
    effect->saturation = value;
    effect->modified = true;
}

void CVideoEffectWnd::UpdateSelection(CMatrix* matrix)
{
    BindMatrixEffect(this, effect, manager, matrix);
}

void CVideoEffectWnd::UpdateLanguage()
{
    paramsBox->SetTitle(GetOBWord(112));
    // The captions are plain fields, so each slider needs an explicit repaint after its text
    // changes.
    intensitySlider->m_strCaption = GetOBWord(285);
    saturationSlider->m_strCaption = GetOBWord(286);
    intensitySlider->update();
    saturationSlider->update();
}
