#ifndef MEDIAEFFECTWND_H
#define MEDIAEFFECTWND_H

#include <QPointer>

#include "effecteditors/EffectWnd.h"
#include "effecteditors/EffectWndFaces.h"

class CAreaSelection;
class CCustomGroupBox;
class CEffectSlider;
class CGifViewer;
class CMatrixEffectManager;
class CMatrixMediaEffect;
class CPictureViewer;
class QVBoxLayout;

// The parameter pane of a media effect: a still picture or an animated GIF, or a selected
// area of it, on a matrix at a chosen speed, intensity and saturation. A video file can be
// chosen but is neither shown nor played.
class CMediaEffectWnd : public CEffectWnd, public IMediaEffectWnd
{
    Q_OBJECT

public:
    CMediaEffectWnd(CMatrixMediaEffect* effect, CEffectGenerator* generator, QWidget* parent);
    ~CMediaEffectWnd() override;

    void UpdateLanguage() override;
    void UpdateSelection(CMatrix* matrix) override;
    void SetCurStep(int step, int time) override;
    int GetCurStep() override;
    int GetCurStepTime() override;
    int OnTimer(int elapsed) override;

    void Open() override;
    void Select() override;
    void Options() override;
    void Play() override {}
    void Stop() override {}
    void Record() override {}
    bool IsPlaying() const override { return false; }
    bool IsPaused() const override { return false; }
    bool IsRecording() const override { return false; }

    // Replaces the viewer by the kind of the effect's file.
    void Update();

    CMatrixMediaEffect* effect;   // the working copy, the generator's
    CMatrixEffectManager* manager;
    QVBoxLayout* viewerBox;
    QPointer<CPictureViewer> pictureViewer;
    QPointer<CGifViewer> gifViewer;
    CEffectSlider* speedSlider;
    CEffectSlider* intensitySlider;
    CEffectSlider* saturationSlider;
    CCustomGroupBox* paramsBox;
    // The folder every media pane's open dialog starts in, for the program's run.
    static QString openFolder;

public slots:
    void OnStop();
    void OnSelectedAreaChanged();
    void OnVideoSliderMoved(int value) {}
    void OnSpeedValueChanged(int value);
    void OnIntensityChanged(int value);
    void OnSaturationChanged(int value);
    void OnWModeChanged(eWChanMode eMode) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ReleaseViewers();
    // The viewer's area selection, null without a viewer.
    CAreaSelection* CurrentArea() const;
    // The viewer's area flag, area and rectangle into the effect.
    void TakeViewerArea();
    bool m_bShown = false;
};

#endif
