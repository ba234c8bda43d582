/*
 * Wraps the shared BPM panel as a window of the live board. Calls from outside go straight to the
 * panel, and the panel reaches the main window through three callbacks set in the constructor. The
 * window itself holds no tempo or beat state, so a change in behaviour belongs in the panel or in
 * the host.
 */
#include "liveboard/BPMWnd.h"

#include <QVBoxLayout>

#include "liveboard/LiveBoardHost.h"
#include "widgets/BPMPanel.h"
#include "widgets/TitleWnd.h"

namespace orbena {

// Title and panel are made with this window as parent, so Qt deletes them with it.
CBPMWnd::CBPMWnd(CIniFile& settings, CBeatDetector& detector, QWidget* parent)
    : CLiveToolWnd(parent), m_pTitle(new CTitleWnd(QStringLiteral("BPM"), this)),
      m_pPanel(new CBPMPanel(settings, detector, this))
{
    setObjectName(QStringLiteral("BPMWnd"));
    // The tempo, the beats and whether beat input is there belong to the main window.
    m_pPanel->updateManualFrequency = [](bool slider) { LiveBoardHost().UpdateManualBPMFrequency(slider); };
    // The callbacks capture nothing and ask for LiveBoardHost at each call, so the host is needed
    // when one runs and not when it is set here.
    m_pPanel->newBeat = [] { LiveBoardHost().NewBeat(); };
    m_pPanel->beatInputAvailable = [] { return LiveBoardHost().BeatInputAvailable(); };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_pTitle);
    column->addWidget(m_pPanel);
}

CHSlider* CBPMWnd::ManualSlider() const
{
    return m_pPanel->FrequencySlider();
}

void CBPMWnd::Update()
{
    m_pPanel->Update();
}

void CBPMWnd::OnBPMOnOff()
{
    m_pPanel->OnBPMOnOff();
}

void CBPMWnd::OnManualBeat()
{
    m_pPanel->OnManualBeat();
}

void CBPMWnd::OnPressBeat()
{
    m_pPanel->OnPressBeat();
}

int CBPMWnd::GetFrequency() const
{
    return m_pPanel->GetFrequency();
}

void CBPMWnd::SetFrequency(int value)
{
    m_pPanel->SetFrequency(value);
}

void CBPMWnd::ShowFrequency(int value)
{
    m_pPanel->ShowFrequency(value);
}

void CBPMWnd::DrawBeat()
{
    m_pPanel->DrawBeat();
}

void CBPMWnd::RefreshLevel(double level)
{
    m_pPanel->RefreshLevel(level);
}

void CBPMWnd::RefreshFrequency(int bpm)
{
    m_pPanel->RefreshFrequency(bpm);
}

void CBPMWnd::RefreshFrequency(int periodMs, int beats)
{
    m_pPanel->RefreshFrequency(periodMs, beats);
}

void CBPMWnd::UpdateLanguage()
{
    m_pPanel->UpdateLanguage();
}

} // namespace orbena
