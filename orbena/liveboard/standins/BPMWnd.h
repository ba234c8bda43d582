#ifndef ORBENA_BPMWND_H
#define ORBENA_BPMWND_H

#include "liveboard/LiveBoardHost.h"
#include "liveboard/standins/LiveToolStandIn.h"
#include "mainwindow/OrbenaIniFile.h"
#include "widgets/HSlider.h"

namespace orbena {

// Stand-in for the live BPM tool: its manual BPM slider over the settings' bounds, the
// on/off switch on the settings' flag, and the two beat buttons counted.
class CBPMWnd : public CLiveToolStandIn
{
public:
    explicit CBPMWnd(QWidget* parent)
        : CLiveToolStandIn("BPMWnd", 0, QSize(300, 140), parent), m_pManual(new CHSlider(this))
    {
        // Kept out of sight: the stand-in draws no slider of its own.
        m_pManual->hide();
        TakeBounds();
    }
    void Update()
    {
        ++updates;
        TakeBounds();
    }
    void OnBPMOnOff()
    {
        COrbenaIniFile& settings = LiveSettings();
        settings.m_bBpmOn = !settings.m_bBpmOn;
        ++onOffs;
    }
    void OnManualBeat() { ++manualBeats; }
    void OnPressBeat() { ++pressBeats; }
    CHSlider* ManualSlider() const { return m_pManual; }

    int updates = 0;
    int onOffs = 0;
    int manualBeats = 0;
    int pressBeats = 0;

private:
    void TakeBounds()
    {
        const COrbenaIniFile& settings = LiveSettings();
        m_pManual->m_nMin = settings.m_iBpmLow;
        m_pManual->m_nMax = settings.m_iBpmHigh;
        m_pManual->SetValue(settings.m_iManualBpm, false);
    }
    CHSlider* m_pManual;
};

} // namespace orbena

#endif
