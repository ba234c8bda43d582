/*
 * Drives the tool bar's beat controls and the detector from the settings, and works out when a
 * manual beat is due. Update applies the switch and the source, and Tick is then called with the
 * elapsed time. beatTime serves both kinds of source: it measures towards the next manual beat, or
 * the window over which beatCount is turned into a tempo. Each display step asks IsDisplayShown
 * first and goes either to the other display or to the tool bar. The controls may not exist yet,
 * so they are tested before use.
 */
#include "widgets/BeatControls.h"

#include <QAction>
#include <QSignalBlocker>
#include <QToolBar>

#include "frame/BPMWndFace.h"
#include "frame/IniFile.h"
#include "frame/OBOem.h"
#include "links/BeatDetector.h"
#include "widgets/BeatFrequencyCtrl.h"
#include "widgets/BeatViewerCtrl.h"
#include "widgets/MiniSoundLevelCtrl.h"

namespace {
bool IsManual(int source)
{
    return source == CBeatControls::BPM_MANUAL || source == CBeatControls::BPM_MANUAL_BEATS;
}
}

CBeatControls::CBeatControls(CIniFile& iniFile, CBeatDetector& detector, QObject* parent)
    : QObject(parent), m_iniFile(iniFile), m_detector(detector)
{
}

// 120 bpm gives 500 ms; 70 gives 857, the fraction cut off. The callers keep 0 out, as dividing by
// it yields infinity, which no int can hold.
int CBeatControls::ManualBeatPeriod(int bpm)
{
    // Single precision, as the stored periods have always been computed.
    return int(1000.0f / (float(bpm) / 60.0f));
}

void CBeatControls::CreateControls(QWidget* parent)
{
    soundLevel = new CMiniSoundLevelCtrl(parent);
    connect(soundLevel, &CSoundLevelCtrl::thresholdChanged, this, &CBeatControls::OnThresholdChanged);
    beatViewer = new CBeatViewerCtrl(parent);
    beatFrequency = new CBeatFrequencyCtrl(parent);
    connect(beatFrequency, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CBeatControls::OnBeatFrequencyChanged);
}

void CBeatControls::AddToToolBar(QToolBar* toolBar)
{
    CreateControls(toolBar);
    const auto gap = [toolBar] {
        auto* widget = new QWidget(toolBar);
        widget->setFixedSize(4, 1);
        toolBar->addWidget(widget);
    };
    // The actions are kept because a widget on a tool bar is shown and hidden through its action,
    // not by its own setVisible.
    actSoundLevel = toolBar->addWidget(soundLevel);
    gap();
    actBeatViewer = toolBar->addWidget(beatViewer);
    gap();
    actBeatFrequency = toolBar->addWidget(beatFrequency);
}

void CBeatControls::Init()
{
    m_detector.SetSoundLevel(m_iniFile.m_iSoundLevel);
    m_detector.SetThresholdLevel(m_iniFile.m_iBpmThreshold / 100.0);
    // The unique connection keeps a repeated Init from delivering each refresh twice.
    connect(&m_detector, &CBeatDetector::refresh, this, &CBeatControls::RefreshSoundLevel, Qt::UniqueConnection);
}

bool CBeatControls::IsDisplayShown() const
{
    // Orbena's other display is the live board's BPM tool, which its owner sets only while
    // the board shows it; Dravik's BPM window is shown as its setting says.
    if (IsOrbena())
        return display != nullptr;
    return m_iniFile.m_bBpmWndShown && display;
}

void CBeatControls::HideControls()
{
    // An action that was not set is skipped, so this also works before the controls are made.
    for (QAction* action : {actSoundLevel, actBeatViewer, actBeatFrequency, actWindow})
        if (action)
            action->setVisible(false);
}

void CBeatControls::Update()
{
    const int source = m_iniFile.m_iBpmSource;
    if (!m_iniFile.m_bBpmOn) {
        if (m_detector.IsActive())
            m_detector.Suspend();
        HideControls();
        return;
    }
    if (source == BPM_THRESHOLD) {
        m_detector.SetThresholdMode(true);
        m_detector.Resume();
        // The counting window starts afresh, so time and beats from the former source do not enter
        // the first detected tempo.
        beatCount = 0;
        beatTime = 0;
    } else if (IsManual(source)) {
        m_detector.SetThresholdMode(false);
        if (m_detector.IsActive())
            m_detector.Suspend();
        if (manualFrequencyHook)
            manualFrequencyHook(true);
        else
            UpdateManualFrequency(true);
    } else {
        m_detector.SetThresholdMode(false);
        m_detector.Resume();
        beatCount = 0;
        beatTime = 0;
    }

    if (!IsDisplayShown() && actSoundLevel && soundLevel && beatFrequency) {
        const bool manual = IsManual(source);
        actSoundLevel->setVisible(!manual);
        actBeatViewer->setVisible(true);
        actBeatFrequency->setVisible(true);
        const bool threshold = source == BPM_THRESHOLD;
        // Without threshold mode the hidden marker rests in the middle.
        soundLevel->SetThreshold(threshold ? m_detector.GetThresholdLevel() : 0.5);
        soundLevel->SetThresholdShown(threshold);
        soundLevel->SetLevel(0);
        beatFrequency->setEnabled(manual);
        if (actWindow)
            actWindow->setVisible(true);
    }
}

void CBeatControls::UpdateManualFrequency(bool bSlider)
{
    const int bpm = m_iniFile.m_iManualBpm;
    // A tempo of 0 leaves the last period in place.
    if (bpm > 0)
        m_iniFile.m_iBeatPeriod = ManualBeatPeriod(bpm);
    if (!IsDisplayShown()) {
        if (beatFrequency) {
            // Showing the tempo must not feed it back as the user's change.
            const QSignalBlocker blocker(beatFrequency);
            beatFrequency->Refresh(bpm);
        }
        return;
    }
    display->RefreshFrequency(bpm);
    // The display's slider ignores the move while the user drags it and clamps it to its range.
    if (bSlider)
        display->ShowFrequency(bpm);
}

void CBeatControls::OnBeatFrequencyChanged(int value)
{
    // Under detection or manual beats a change in the box is dropped.
    if (m_iniFile.m_iBpmSource != BPM_MANUAL)
        return;
    m_iniFile.m_iManualBpm = value;
    // Typing may pass through 0, which is stored as the tempo but leaves the period alone.
    if (value >= 1)
        m_iniFile.m_iBeatPeriod = ManualBeatPeriod(value);
}

void CBeatControls::OnThresholdChanged(qreal level)
{
    m_detector.SetThresholdLevel(level);
    m_iniFile.m_iBpmThreshold = int(level * 100);
}

void CBeatControls::RefreshSoundLevel(double level)
{
    if (IsDisplayShown())
        display->RefreshLevel(level);
    else if (soundLevel)
        soundLevel->SetLevel(level);
}

bool CBeatControls::Tick(int elapsedMs)
{
    if (!m_iniFile.m_bBpmOn)
        return false;
    const int source = m_iniFile.m_iBpmSource;
    if (source == BPM_MANUAL) {
        beatTime += elapsedMs;
        // At most one beat per tick; the rest stays for the next ones.
        if (m_iniFile.m_iBeatPeriod > 0 && beatTime >= m_iniFile.m_iBeatPeriod) {
            // Subtracting keeps the overshoot: with a period of 500, a tick that brings the time
            // to 620 gives a beat and leaves 120 towards the next.
            beatTime -= m_iniFile.m_iBeatPeriod;
            return true;
        }
    } else if (source != BPM_MANUAL_BEATS) {
        beatTime += elapsedMs;
        // The real time goes into the tempo, not a flat 2000: 4 beats in 2040 ms show as 117, and
        // 40 ms carry over.
        if (beatTime > 1999) {
            if (IsDisplayShown()) {
                display->RefreshFrequency(beatTime, beatCount);
            } else if (beatFrequency) {
                // Blocked, so that a detected tempo is not taken for the user's input.
                const QSignalBlocker blocker(beatFrequency);
                beatFrequency->Refresh(beatTime, beatCount);
            }
            beatTime -= 2000;
            beatCount = 0;
        }
    }
    return false;
}
