#ifndef BPMPANEL_H
#define BPMPANEL_H

#include <QWidget>

#include <functional>

class CBeatDetector;
class CBeatFrequencyCtrl;
class CBeatViewerCtrl;
class CHSlider;
class CIniFile;
class COBSlider;
class COBTrigger;
class CSoundLevelCtrl;
class QPushButton;
class QRadioButton;

// The BPM controls: where the beat comes from (detection, detection against a threshold, a
// manual tempo or beats pressed by hand), the detector's threshold and gain, the manual
// tempo by slider, typing or four taps, single beats, and the beat switched on and off.
// Its values are the settings' own, which the main window's beat controls share. Dravik
// holds it in its BPM window, Orbena in its live board's BPM tool; the program kind
// chooses the margins, whether the on/off button waits for beat input, and whether the
// slider's Alt press opens its binding.
class CBPMPanel : public QWidget
{
    Q_OBJECT
public:
    enum { SOURCE_AUTO = 0, SOURCE_THRESHOLD = 1, SOURCE_MANUAL = 2, SOURCE_MANUAL_BEATS = 3 };
    enum { TRIGGER_ON_OFF = 0, TRIGGER_TAP = 1, TRIGGER_BEAT = 2, TRIGGER_FREQUENCY = 3 };

    CBPMPanel(CIniFile& settings, CBeatDetector& detector, QWidget* parent);

    // The main window's tempo refresh (period, frequency box and, with true, the slider)
    // and its beat, handed in when it makes the panel.
    std::function<void(bool)> updateManualFrequency;
    std::function<void()> newBeat;
    // Orbena's on/off button acts only while this answers that beat input is there.
    std::function<bool()> beatInputAvailable;

    // Refreshes every control from the settings.
    void Update();
    void UpdateLanguage();
    int GetFrequency() const;
    void SetFrequency(int value);
    void ShowFrequency(int value);
    void DrawBeat();
    void RefreshLevel(double level);
    void RefreshFrequency(int bpm);
    void RefreshFrequency(int periodMs, int beats);

    CSoundLevelCtrl* LevelMeter() const { return m_pLevel; }
    CBeatViewerCtrl* BeatViewer() const { return m_pBeatViewer; }
    CBeatFrequencyCtrl* FrequencyBox() const { return m_pFrequency; }
    COBSlider* GainSlider() const { return m_pGain; }
    CHSlider* FrequencySlider() const { return m_pSlider; }
    QRadioButton* SourceRadio(int i) const { return m_pRadios[i]; }
    QPushButton* TapButton() const { return m_pTap; }
    QPushButton* BeatButton() const { return m_pBeat; }
    QPushButton* OnOffButton() const { return m_pOnOff; }
    int TapCount() const { return m_nTaps; }

public slots:
    void OnBPMAuto();
    void OnBPMThreshold();
    void OnBPMManual();
    void OnBPMOnOff();
    void OnManualBeat();
    void OnPressBeat();
    void OnThresholdChanged(qreal level);
    void OnSliderLevelMoved(int value);
    void OnSliderManualMoved(int value);
    void OnSliderManualEditTrigger();
    void OnBeatFrequencyChanged(int value);

private:
    void SetSource(int source, bool threshold);
    // The level meter's threshold marker, and its level back to 0.
    void ShowThresholdMarker(bool shown);
    void EnableManual(bool on);
    void UpdateManualBeatButton();
    void UpdateOnOffButton();
    void ShowBeatsPicture(bool beats);
    // Manual beats (3) give way to the manual frequency (2) when the tempo is set.
    void LeaveManualBeats();

    CIniFile& m_settings;
    CBeatDetector& m_detector;
    CSoundLevelCtrl* m_pLevel;
    CBeatViewerCtrl* m_pBeatViewer;
    CBeatFrequencyCtrl* m_pFrequency;
    COBSlider* m_pGain;
    CHSlider* m_pSlider;
    QRadioButton* m_pRadios[3];
    QPushButton* m_pTap;
    QPushButton* m_pBeat;
    QPushButton* m_pOnOff;
    int m_nTaps = 0;
    int m_nTapSumMs = 0;
    qint64 m_lastTapMs = 0;
};

#endif
