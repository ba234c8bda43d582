#ifndef PANTILTWND_H
#define PANTILTWND_H

#include <QPointer>
#include <QWidget>

#include "widgets/DrvSliderCtrl.h"

#include "widgets/PanTiltGridHost.h"

class CEffectGenerator;
class CPanTiltEffect;
class CPanTiltGrid;
class CPTOffsetPreset;

// The pan/tilt canvas with the faders of its current point, the effect's offset controls
// (placed by the effect editor) and the preview that steps through the computed frames,
// moving the canvas's mark and writing the driven fixtures' pan/tilt into the edit layer.
class CPanTiltWnd : public QWidget, public IPanTiltGridHost
{
    Q_OBJECT

public:
    CPanTiltWnd(CEffectGenerator* generator, CPanTiltEffect* effect, bool b16Bit, int offsetX, int offsetY,
                QWidget* parent);
    ~CPanTiltWnd() override;

    void SetPos(unsigned char pan, unsigned char tilt, unsigned char mpan, unsigned char mtilt) override;
    void UpdatePanTilt(unsigned char pan, unsigned char tilt, unsigned char mpan, unsigned char mtilt);
    void Set16BitMode(bool b16Bit);
    void SetPrecision(int precision);
    int GetPrecision() const;
    void InitShape();
    void UpdateShape(bool restart);
    void StartPlaying(bool restart);
    void StopPlaying();
    void SetCurStep(int step, int time);
    // The preview tick; the fixtures' levels are written only with `writeLevels`.
    void OnTimer(bool writeLevels, int elapsedMs);

    int curStep = 0;
    int nextStep = 1;
    int stepDuration;    // ms
    int timeInStep = 0;  // ms
    bool b16Bit;
    bool updating = false;
    unsigned char finePan = 0;
    unsigned char fineTilt = 0;
    bool playing = false;
    CEffectGenerator* generator;
    CPanTiltGrid* grid;
    CDrvSliderCtrl* X;
    CDrvSliderCtrl* uX;
    CDrvSliderCtrl* Y;
    CDrvSliderCtrl* uY;
    // Placed by the effect editor, which gives them their parent; they may go before the
    // host does.
    QPointer<CDrvSliderCtrl> dX;
    QPointer<CDrvSliderCtrl> dY;
    QPointer<CDrvSliderCtrl> Ref;
    CPTOffsetPreset* offsetPreset;

signals:
    void posChanged(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan, unsigned char ucMTilt);
    void offsetChanged(int nOffsetX, int nOffsetY, int iRef);

public slots:
    void OnPanValueChanged(int value);
    void OnMPanValueChanged(int value);
    void OnTiltValueChanged(int value);
    void OnMTiltValueChanged(int value);
    void OnOffsetXChanged(int value);
    void OnOffsetYChanged(int value);
    void OnOffsetRefChanged(int value);
    void OnOffsetPos(int nDx, int nDy, int iRef);

private:
    // The position and offsets into the edit layer, while the preview does not play.
    void PreviewPosition(unsigned char pan, unsigned char tilt, unsigned char mpan, unsigned char mtilt);
    void PreviewOffsets();
    void ResetSteps();
};

#endif
