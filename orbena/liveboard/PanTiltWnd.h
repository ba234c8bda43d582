#ifndef ORBENA_PANTILTWND_H
#define ORBENA_PANTILTWND_H

#include <QWidget>

#include "widgets/PanTiltGridHost.h"
#include "widgets/PosPreset.h"

class CEffectGenerator;
class CFixtureProfile;
class COBChannel;
class COBPreset;
class CPanTiltGrid;
class CPresetModeCtrl;
class CSliderCtrl;
class CSliderTriggerCtrl;

namespace orbena {

class CPanTiltPresetWnd;

// The pan/tilt panel of the selection: the 256-pixel grid, a fader column for pan and one for
// tilt (or a presets column where the profile's first pan or tilt channel has presets), the
// trigger buttons and activ mode controls, eight saved positions and the drag precision.
// Every change of position goes out as a signal; the level panel writes the show. Built around
// an effect generator it is the pan/tilt effect editor's host: the grid edits the effect's
// points and previews them on the selection.
class CPanTiltWnd : public QWidget, public IPanTiltGridHost, public IPosPresetOwner
{
    Q_OBJECT
public:
    CPanTiltWnd(bool b16, bool master, bool percent, CFixtureProfile* profile, CEffectGenerator* generator,
                QWidget* parent);

    // Shows a position (the show's) on the grid and the faders; sends nothing.
    void SetPanTilt(unsigned char pan, unsigned char tilt, unsigned char finePan, unsigned char fineTilt);
    void UpdateSlidersValues(unsigned char pan, unsigned char tilt, unsigned char finePan, unsigned char fineTilt);
    // IPanTiltGridHost: the grid's position, mapped into the position presets.
    void SetPos(unsigned char pan, unsigned char tilt, unsigned char finePan, unsigned char fineTilt) override;
    // IPosPresetOwner: the grid's 16-bit position.
    bool PositionToSave(QPoint& position) const override;
    void SetDisplayMode(bool percent);
    void SetPrecision(int p);
    int GetPrecision() const;
    void SelectPanSlider();
    void SelectTiltSlider();
    void UpdatePosPresets();
    COBChannel* GetChannel(const CFixtureProfile* profile, int iChan, int index) const;
    void SetChannelTrigger(int iChan);
    // Effect mode.
    // The figure of the effect's shape type and point count anew; the play position restarts.
    void InitShape();
    void UpdateShape(bool reset);
    void StartPlaying(bool restart);
    void OnTimer(int ms);
    void StopPlaying();
    void SetStepTime(int ms) { m_iStepTime = ms; }
    bool IsPlaying() const { return m_bPlaying; }
    int StepTime() const { return m_iStepTime; }
    // The play position: the step shown, the step faded towards, the ms spent in the step.
    int CurStep() const { return m_iCurPoint; }
    int NextStep() const { return m_iNextPoint; }
    int Elapsed() const { return m_iElapsed; }
    // Back to the first pair of steps with nothing elapsed.
    void RestartPlayPos();

    CPanTiltGrid* m_pGrid = nullptr;
    CSliderCtrl* m_pPanSlider = nullptr;
    CSliderCtrl* m_pFinePanSlider = nullptr;
    CSliderCtrl* m_pTiltSlider = nullptr;
    CSliderCtrl* m_pFineTiltSlider = nullptr;
    CSliderTriggerCtrl* m_pPanTrigger = nullptr;
    CSliderTriggerCtrl* m_pTiltTrigger = nullptr;
    CPresetModeCtrl* m_pPanMode = nullptr;
    CPresetModeCtrl* m_pTiltMode = nullptr;
    CPosPreset* m_pPositions = nullptr;
    CPanTiltPresetWnd* m_pPanPresets = nullptr;
    CPanTiltPresetWnd* m_pTiltPresets = nullptr;

signals:
    void channelChanged(int iChan, unsigned char ucLevel, unsigned char ucMLevel);
    void posChanged(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan, unsigned char ucMTilt);
    void modeChanged(int iChan, bool bActiv);

public slots:
    void OnPrecValueChanged(int value) { SetPrecision(value); }
    void OnPanTiltPos(int nPan, int nTilt);
    void OnPanValueChanged(int value) { OnValueChanged(0, value); }
    void OnMPanValueChanged(int value) { OnFineValueChanged(0, value); }
    void OnTiltValueChanged(int value) { OnValueChanged(1, value); }
    void OnMTiltValueChanged(int value) { OnFineValueChanged(1, value); }
    void OnPanTriggerPressed() { SetChannelTrigger(0); }
    void OnTiltTriggerPressed() { SetChannelTrigger(1); }
    void OnPanModeChanged(bool bActiv);
    void OnTiltModeChanged(bool bActiv);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CSliderCtrl* Fader(int iChan, bool fine) const;
    CPanTiltPresetWnd* Presets(int iChan) const { return iChan == 0 ? m_pPanPresets : m_pTiltPresets; }
    CPresetModeCtrl* Mode(int iChan) const { return iChan == 0 ? m_pPanMode : m_pTiltMode; }
    void OnValueChanged(int iChan, int value);
    void OnFineValueChanged(int iChan, int value);
    // A coarse level of the grid mapped into the column's position preset, and back.
    unsigned char ToPreset(int iChan, unsigned char level) const;
    void MarkActiv(int iChan);
    void ShowFader(CSliderCtrl* fader, int level);
    int Level(int value) const { return m_bPercent ? value * 255 / 100 : value; }
    int Shown(int level) const { return m_bPercent ? level * 100 / 255 : level; }
    void SendPos(unsigned char pan, unsigned char tilt, unsigned char finePan, unsigned char fineTilt);

    int m_iCurPoint = 0;
    int m_iNextPoint = 1;
    int m_iStepTime = 40;
    int m_iElapsed = 0;
    bool m_b16;
    bool m_bUpdating = false;
    bool m_bMaster;
    bool m_bPercent;
    bool m_bEffectMode;
    unsigned char m_ucFine[2] = {0, 0};
    CEffectGenerator* m_pGenerator;
    bool m_bPlaying = false;
};

} // namespace orbena

#endif
