#ifndef GIFEFFECTWND_H
#define GIFEFFECTWND_H

#include <QList>

#include "effecteditors/PreviewedEffectWnd.h"
#include "effects/MatrixEffectManager.h"
#include "effects/Effect.h"

class CCustomGroupBox;
class CEffectSlider;
class CGifEffectsTab;
class QTabWidget;

// The pane of an animated picture on a matrix: a thumbnail chosen from five category
// folders, with speed, intensity and saturation. It has no preview widget: a player plays
// the frames into the edit layer.
class CGifEffectWnd : public CPreviewedEffectWnd
{
    Q_OBJECT

public:
    // `effect` (may be null) is copied; the window never deletes its copy.
    CGifEffectWnd(CMatrixGifEffect* effect, CEffectGenerator* generator, QWidget* parent);

    void UpdateLanguage() override;
    void UpdateSelection(CMatrix* matrix) override;

    CMatrixGifEffect* effect;   // the copy, owned by the generator
    CMatrixEffectManager player;
    QTabWidget* tabs;
    QList<CGifEffectsTab*> pages;
    CCustomGroupBox* paramsBox;
    CEffectSlider* speedSlider;
    CEffectSlider* intensitySlider;
    CEffectSlider* saturationSlider;

public slots:
    void OnSpeedValueChanged(int value);
    void OnIntensityChanged(int value);
    void OnSaturationChanged(int value);
    void OnWModeChanged(eWChanMode eMode) override;
    void OnSelChanged(QString sFile);
};

#endif
