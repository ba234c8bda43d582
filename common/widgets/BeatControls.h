#ifndef BEATCONTROLS_H
#define BEATCONTROLS_H

#include <QObject>

#include <functional>

class CBeatDetector;
class CBeatFrequencyCtrl;
class CBeatViewerCtrl;
class CIniFile;
class CMiniSoundLevelCtrl;
class IBPMWnd;
class QAction;
class QToolBar;
class QWidget;

// The beat's tool-bar controls (sound level with its threshold, beat viewer, frequency)
// over the settings' "BpmOpt" members and the beat detector, and the tick's tempo step.
// While the owner's other display (`display`, an IBPMWnd) is shown, the level and the
// tempo go there and the tool-bar controls hide. What a beat does stays the owner's.
class CBeatControls : public QObject
{
    Q_OBJECT

public:
    enum { BPM_AUTO = 0, BPM_THRESHOLD = 1, BPM_MANUAL = 2, BPM_MANUAL_BEATS = 3 };

    CBeatControls(CIniFile& iniFile, CBeatDetector& detector, QObject* parent = nullptr);

    // The manual beat period (ms) of `bpm` beats per minute; `bpm` must be positive.
    static int ManualBeatPeriod(int bpm);

    // Makes the three controls as children of `parent` (the tool bar), wired to this
    // object. The owner places them and stores the actions that hold them below.
    void CreateControls(QWidget* parent);
    // CreateControls on `toolBar`, then the three at its end, 4 pixels apart, each held by
    // the action stored below.
    void AddToToolBar(QToolBar* toolBar);
    // The settings' sound level and threshold to the detector; its level refreshes reach
    // RefreshSoundLevel.
    void Init();
    // Follows the settings' beat switch and source: the detector suspended, resumed or in
    // threshold mode, and which controls show (none while the display is shown).
    void Update();
    // The manual tempo's period from the settings' BPM, and its display; `bSlider` also
    // moves the display's slider.
    void UpdateManualFrequency(bool bSlider);
    // The tool bar's frequency control changed (manual frequency only).
    void OnBeatFrequencyChanged(int value);
    void OnThresholdChanged(qreal level);
    void RefreshSoundLevel(double level);
    // The tick: true when a beat of the manual frequency is due (at most one per tick, the
    // rest carried); for the detected sources, the counted tempo every two seconds.
    bool Tick(int elapsedMs);
    // The display is set shown and exists.
    bool IsDisplayShown() const;

    // The controls and the actions that hold them on the tool bar (the owner's window
    // action shows and hides with them); null before CreateControls.
    CMiniSoundLevelCtrl* soundLevel = nullptr;
    CBeatViewerCtrl* beatViewer = nullptr;
    CBeatFrequencyCtrl* beatFrequency = nullptr;
    QAction* actSoundLevel = nullptr;
    QAction* actBeatViewer = nullptr;
    QAction* actBeatFrequency = nullptr;
    QAction* actWindow = nullptr;
    // The other display, null while closed; not owned.
    IBPMWnd* display = nullptr;
    // Beats counted and milliseconds since the last count or manual beat.
    int beatCount = 0;
    int beatTime = 0;
    // Called in place of UpdateManualFrequency when set (the owner's own step).
    std::function<void(bool bSlider)> manualFrequencyHook;

private:
    void HideControls();

    CIniFile& m_iniFile;
    CBeatDetector& m_detector;
};

#endif
