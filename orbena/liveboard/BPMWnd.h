#ifndef ORBENA_BPMWND_H
#define ORBENA_BPMWND_H

#include "frame/BPMWndFace.h"
#include "liveboard/LiveToolWnd.h"

class CBPMPanel;
class CBeatDetector;
class CHSlider;
class CIniFile;
class CTitleWnd;

namespace orbena {

// The live board's BPM tool: the shared BPM controls under the title "BPM", and the other
// display of the tempo and the level that the main window's beat controls drive while the
// board shows it.
class CBPMWnd : public CLiveToolWnd, public IBPMWnd
{
    Q_OBJECT

public:
    CBPMWnd(CIniFile& settings, CBeatDetector& detector, QWidget* parent);

    CBPMPanel* Panel() const { return m_pPanel; }
    // The manual BPM slider.
    CHSlider* ManualSlider() const;

    // ---- IBPMWnd ----
    void Update() override;
    void OnBPMOnOff() override;
    void OnManualBeat() override;
    void OnPressBeat() override;
    int GetFrequency() const override;
    void SetFrequency(int value) override;
    void ShowFrequency(int value) override;
    // The board places it: nothing to show on its own.
    void Show(const QRect&) override {}
    QRect Geometry() const override { return geometry(); }
    void DrawBeat() override;
    void RefreshLevel(double level) override;
    void RefreshFrequency(int bpm) override;
    void RefreshFrequency(int periodMs, int beats) override;
    void UpdateLanguage() override;

private:
    CTitleWnd* m_pTitle = nullptr;
    CBPMPanel* m_pPanel = nullptr;
};

} // namespace orbena

#endif
