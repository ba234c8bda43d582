#ifndef PANTILTEFFECTWND_H
#define PANTILTEFFECTWND_H

#include <QList>

#include "effecteditors/EffectWnd.h"
#include "effecteditors/EffectWndFaces.h"

class CCustomGroupBox;
class CDrvSliderCtrl;
class CPanTiltEffect;
class CPanTiltWnd;
class CSMsTimeEdit;
class QPushButton;

// The parameter pane of a pan/tilt effect: nine figures, the step duration, phasing,
// steps per control point and drag precision, the offsets with their presets, and the
// canvas with its position faders. It edits a copy of the effect, bound to the generator.
class CPanTiltEffectWnd : public CEffectWnd, public IPanTiltEffectWnd
{
    Q_OBJECT

public:
    CPanTiltEffectWnd(CPanTiltEffect* effect, CEffectGenerator* generator, QWidget* parent);

    void UpdateLanguage() override;
    void UpdateSelection(CMatrix* matrix) override;
    void SetCurStep(int step, int time) override;
    int GetCurStep() override;
    int GetCurStepTime() override;
    int OnTimer(int elapsed) override;

    void Play() override;
    void SwitchDirection() override;
    void DefaultMode() override;
    void StartMode() override;
    void MoveMode() override;
    void AddMode() override;
    void RemoveMode() override;
    bool IsPlaying() const override { return playing; }
    bool NeedsRecompute() const override { return recomputeNeeded; }

    // Button index -> shape type, and a shape's title and proposed points.
    static int ShapeOfButton(int button);
    static QString ShapeTitle(int shapeType);
    static int ProposedPoints(int shapeType);
    // The chosen number as the shape accepts it.
    static int AcceptedPoints(int shapeType, int chosen);

    bool playing = false;
    bool recomputeNeeded = true;
    CPanTiltEffect* effect;   // the working copy, the generator's
    CSMsTimeEdit* timeEdit;
    CDrvSliderCtrl* phiSlider;
    CDrvSliderCtrl* stepsSlider;
    CDrvSliderCtrl* precSlider;
    CPanTiltWnd* panTiltWnd;
    CCustomGroupBox* timeBox;
    CCustomGroupBox* paramsBox;
    CCustomGroupBox* offsetBox;
    CCustomGroupBox* panTiltBox;
    QList<QPushButton*> shapeButtons;

public slots:
    void OnPanTiltShape();
    void OnPhiSliderMoved(int value);
    void OnStepsValueChanged(int value);
    void OnPrecValueChanged(int value);
    void OnTimeChanged(int nTime);
    void OnPanTiltChanged(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan, unsigned char ucMTilt);
    void OnOffsetChanged(int nOffsetX, int nOffsetY, int iRef);

private:
    void BuildLayout();
    void UpdateEffect();
    void UpdateTimeTotal();
    void UpdateShape(bool restart);
    void ComputeWhileStopped();
    int FixtureEntries() const;
};

#endif
