#ifndef VIDEOEFFECTWND_H
#define VIDEOEFFECTWND_H

#include "effecteditors/EffectWnd.h"
#include "effecteditors/EffectWndFaces.h"

class CCustomGroupBox;
class CEffectSlider;
class CMatrixEffectManager;
class CMatrixVideoEffect;

// The parameter pane of a video effect: the file's name, the loop flag, intensity and
// saturation. Nothing decodes the video, so the pane neither shows nor plays it.
class CVideoEffectWnd : public CEffectWnd, public IVideoEffectWnd
{
    Q_OBJECT

public:
    CVideoEffectWnd(CMatrixVideoEffect* effect, CEffectGenerator* generator, QWidget* parent);
    ~CVideoEffectWnd() override;

    void UpdateLanguage() override;
    void UpdateSelection(CMatrix* matrix) override;
    // The manager is never ticked: the edit layer is not written.
    int OnTimer(int) override { return -1; }

    void Open() override;
    void Loop() override;
    void Select() {}
    void Play() override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }
    bool IsPaused() const override { return false; }
    void Update() {}

    CMatrixVideoEffect* effect;   // the working copy, the generator's
    CMatrixEffectManager* manager;
    CEffectSlider* intensitySlider;
    CEffectSlider* saturationSlider;
    CCustomGroupBox* paramsBox;
    // The folder every video pane's open dialog starts in, for the program's run.
    static QString openFolder;

public slots:
    void OnStop();
    void OnSelectedAreaChanged() {}
    void OnVideoSliderMoved(int) {}
    void OnIntensityChanged(int value);
    void OnSaturationChanged(int value);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_bShown = false;
};

#endif
