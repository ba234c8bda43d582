#ifndef BPMWND_H
#define BPMWND_H

#include <QDialog>

#include <functional>

#include "show/ShowWindows.h"
#include "widgets/BPMPanel.h"

// Dravik's BPM window: a tool dialog around the shared BPM controls, the main window's
// face of them.
class CBPMWnd : public QDialog, public IBPMWnd
{
    Q_OBJECT
    // First, so that the hooks below can refer into it.
    CBPMPanel* m_pPanel;

public:
    enum { SOURCE_AUTO = CBPMPanel::SOURCE_AUTO, SOURCE_THRESHOLD = CBPMPanel::SOURCE_THRESHOLD,
           SOURCE_MANUAL = CBPMPanel::SOURCE_MANUAL, SOURCE_MANUAL_BEATS = CBPMPanel::SOURCE_MANUAL_BEATS };
    enum { TRIGGER_ON_OFF = CBPMPanel::TRIGGER_ON_OFF, TRIGGER_TAP = CBPMPanel::TRIGGER_TAP,
           TRIGGER_BEAT = CBPMPanel::TRIGGER_BEAT, TRIGGER_FREQUENCY = CBPMPanel::TRIGGER_FREQUENCY };

    CBPMWnd(CIniFile& settings, CBeatDetector& detector, QWidget* parent);

    // The panel's hooks: the main window's tempo refresh and its beat.
    std::function<void(bool)>& updateManualFrequency;
    std::function<void()>& newBeat;

    void Close() { close(); }
    CBPMPanel* Panel() const { return m_pPanel; }

    // ---- IBPMWnd ----
    void Update() override { m_pPanel->Update(); }
    void OnBPMOnOff() override { m_pPanel->OnBPMOnOff(); }
    void OnManualBeat() override { m_pPanel->OnManualBeat(); }
    void OnPressBeat() override { m_pPanel->OnPressBeat(); }
    int GetFrequency() const override { return m_pPanel->GetFrequency(); }
    void SetFrequency(int value) override { m_pPanel->SetFrequency(value); }
    void ShowFrequency(int value) override { m_pPanel->ShowFrequency(value); }
    void Show(const QRect& geometry) override;
    QRect Geometry() const override { return geometry(); }
    void DrawBeat() override { m_pPanel->DrawBeat(); }
    void RefreshLevel(double level) override { m_pPanel->RefreshLevel(level); }
    void RefreshFrequency(int bpm) override { m_pPanel->RefreshFrequency(bpm); }
    void RefreshFrequency(int periodMs, int beats) override { m_pPanel->RefreshFrequency(periodMs, beats); }
    void UpdateLanguage() override;

    CSoundLevelCtrl* LevelMeter() const { return m_pPanel->LevelMeter(); }
    CBeatViewerCtrl* BeatViewer() const { return m_pPanel->BeatViewer(); }
    CBeatFrequencyCtrl* FrequencyBox() const { return m_pPanel->FrequencyBox(); }
    COBSlider* GainSlider() const { return m_pPanel->GainSlider(); }
    CHSlider* FrequencySlider() const { return m_pPanel->FrequencySlider(); }
    QRadioButton* SourceRadio(int i) const { return m_pPanel->SourceRadio(i); }
    QPushButton* TapButton() const { return m_pPanel->TapButton(); }
    QPushButton* BeatButton() const { return m_pPanel->BeatButton(); }
    QPushButton* OnOffButton() const { return m_pPanel->OnOffButton(); }
    int TapCount() const { return m_pPanel->TapCount(); }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes it as its close button does, so that the main window hears of it.
    void keyPressEvent(QKeyEvent* event) override;

};

#endif
