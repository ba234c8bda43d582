/*
 * Builds the beat panel and keeps it in step with the settings, which hold the source, the tempo,
 * the threshold and the gain. A user's action changes the settings and passes on through the
 * detector, the handed-in callbacks or the main window. Update goes the other way and fills the
 * controls from the settings and the detector. Some controls also report values set by code, so a
 * refresh either lets that signal through or blocks it. Actions with a trigger binding ask the
 * main window's SetTrigger before they change anything, and stop there when it answers true.
 */
#include "widgets/BPMPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBClock.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "links/BeatDetector.h"
#include "widgets/BeatFrequencyCtrl.h"
#include "widgets/BeatViewerCtrl.h"
#include "widgets/HSlider.h"
#include "widgets/OBSlider.h"
#include "widgets/SkinManager.h"
#include "widgets/SoundLevelCtrl.h"

namespace {

enum { WORD_AUTO = 64, WORD_MANUAL = 65, WORD_THRESHOLD = 518 };
enum { PIC_ON = 10, PIC_OFF = 11 };            // of the 48-pixel sheet
enum { PIC_BEATS = 35, PIC_FREQUENCY = 36 };   // of the 32-pixel sheet
constexpr int kTaps = 4;

// The member pointer picks which of the skin's icon lists to read. Without a skin manager, or with
// an index the list does not have, the result is an empty pixmap, so the button just shows no
// icon.
QPixmap Icon(const QList<QPixmap> CSkinManager::*list, int i)
{
    return pSkinManager ? (pSkinManager->*list).value(i) : QPixmap();
}

} // namespace

// The settings and the detector are kept as references, so both must outlive the panel.
CBPMPanel::CBPMPanel(CIniFile& settings, CBeatDetector& detector, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_detector(detector)
{
    // Orbena's tool sits in a narrow column: tighter margins.
    const int m = IsOrbena() ? 6 : 10;
    updateManualFrequency = [](bool) {};
    newBeat = [] {};

    m_pLevel = new CSoundLevelCtrl(this);
    m_pBeatViewer = new CBeatViewerCtrl(this);
    m_pFrequency = new CBeatFrequencyCtrl(this);
    m_pGain = new COBSlider(Qt::Horizontal, this);
    m_pGain->setRange(-9, 9);
    m_pGain->setTickPosition(QSlider::TicksAbove);
    m_pGain->setTickInterval(1);
    m_pGain->setFocusPolicy(Qt::NoFocus);
    m_pSlider = new CHSlider(this);
    m_pSlider->m_bShowRange = true;
    m_pSlider->setFocusPolicy(Qt::NoFocus);
    for (QRadioButton*& radio : m_pRadios) {
        radio = new QRadioButton(this);
        radio->setFocusPolicy(Qt::NoFocus);
    }
    m_pTap = new QPushButton(this);
    m_pTap->setFixedHeight(48);
    m_pTap->setFocusPolicy(Qt::NoFocus);
    m_pBeat = new QPushButton(this);
    m_pBeat->setFixedHeight(48);
    m_pBeat->setIconSize(QSize(32, 32));
    m_pBeat->setFocusPolicy(Qt::NoFocus);
    m_pOnOff = new QPushButton(this);
    m_pOnOff->setFixedWidth(80);
    m_pOnOff->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pOnOff->setIconSize(QSize(48, 48));
    m_pOnOff->setFocusPolicy(Qt::NoFocus);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(m, 6, m, 0);
    top->addWidget(m_pLevel);
    top->addWidget(m_pBeatViewer);
    top->addWidget(m_pFrequency);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(m, m, m, 0);
    grid->addWidget(m_pRadios[0], 0, 0);
    grid->addWidget(m_pGain, 0, 1, 1, 2);
    // The on/off button spans all three rows on the right; the tap and beat buttons share the two
    // lower rows under the gain slider.
    grid->addWidget(m_pOnOff, 0, 3, 3, 1);
    grid->addWidget(m_pRadios[1], 1, 0);
    grid->addWidget(m_pTap, 1, 1, 2, 1);
    grid->addWidget(m_pBeat, 1, 2, 2, 1);
    grid->addWidget(m_pRadios[2], 2, 0);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(m, 0, m, m);
    bottom->addWidget(m_pSlider);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(top);
    column->addLayout(grid);
    column->addLayout(bottom);

    // The radios are wired by pressed, which setChecked does not emit, so Update can check one
    // without running SetSource.
    connect(m_pRadios[0], &QRadioButton::pressed, this, &CBPMPanel::OnBPMAuto);
    connect(m_pRadios[1], &QRadioButton::pressed, this, &CBPMPanel::OnBPMThreshold);
    connect(m_pRadios[2], &QRadioButton::pressed, this, &CBPMPanel::OnBPMManual);
    connect(m_pOnOff, &QPushButton::pressed, this, &CBPMPanel::OnBPMOnOff);
    connect(m_pLevel, &CSoundLevelCtrl::thresholdChanged, this, &CBPMPanel::OnThresholdChanged);
    // valueChanged also fires when Update sets the slider, and the detector's level then goes back
    // to it and into the settings.
    connect(m_pGain, &COBSlider::valueChanged, this, &CBPMPanel::OnSliderLevelMoved);
    connect(m_pSlider, &CHSlider::sliderMoved, this, &CBPMPanel::OnSliderManualMoved);
    connect(m_pSlider, &CHSlider::editTrigger, this, &CBPMPanel::OnSliderManualEditTrigger);
    connect(m_pTap, &QPushButton::pressed, this, &CBPMPanel::OnManualBeat);
    connect(m_pBeat, &QPushButton::pressed, this, &CBPMPanel::OnPressBeat);
    connect(m_pFrequency, QOverload<int>::of(&QSpinBox::valueChanged), this, &CBPMPanel::OnBeatFrequencyChanged);
    UpdateManualBeatButton();
    UpdateOnOffButton();
    UpdateLanguage();
}

void CBPMPanel::UpdateLanguage()
{
    // In the order of the radios, which is not the order of the word numbers: the threshold sits
    // between automatic and manual.
    const int words[3] = {WORD_AUTO, WORD_THRESHOLD, WORD_MANUAL};
    for (int i = 0; i < 3; i++)
        m_pRadios[i]->setText(GetOBWord(words[i]));
}

void CBPMPanel::Update()
{
    // The range goes in before UpdateCurPos and before EnableManual sets a value, so both work
    // with the current limits.
    m_pSlider->m_nMin = m_settings.m_iBpmLow;
    m_pSlider->m_nMax = m_settings.m_iBpmHigh;
    m_pSlider->UpdateCurPos();
    const int source = m_settings.m_iBpmSource;
    const bool manual = source == SOURCE_MANUAL || source == SOURCE_MANUAL_BEATS;
    // Four sources share three radios: 1 checks the middle one, 2 and 3 both check the last, and
    // any other value falls back to automatic.
    m_pRadios[source == SOURCE_THRESHOLD ? 1 : manual ? 2 : 0]->setChecked(true);
    ShowThresholdMarker(source == SOURCE_THRESHOLD);
    EnableManual(manual);
    // The box reports what it is shown: a tempo it must clamp is stored back clamped.
    m_pFrequency->Refresh(m_settings.m_iManualBpm);
    UpdateManualBeatButton();
    UpdateOnOffButton();
    m_pGain->setValue(m_detector.GetSoundLevel());
}

void CBPMPanel::ShowThresholdMarker(bool shown)
{
    // Hidden, the marker waits in the middle.
    m_pLevel->SetThreshold(shown ? m_detector.GetThresholdLevel() : 0.5);
    m_pLevel->SetThresholdShown(shown);
    m_pLevel->SetLevel(0);
}

void CBPMPanel::EnableManual(bool on)
{
    // Only the controls of the manual tempo are switched; the level meter and the gain stay usable
    // with every source.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pFrequency, m_pTap, m_pBeat, m_pSlider})
        w->setEnabled(on);
    m_pSlider->SetValue(on ? m_settings.m_iManualBpm : 0, false);
    ShowBeatsPicture(on && m_settings.m_iBpmSource == SOURCE_MANUAL_BEATS);
}

void CBPMPanel::ShowBeatsPicture(bool beats)
{
    m_pBeat->setIcon(QIcon(Icon(&CSkinManager::m_listIcons32, beats ? PIC_BEATS : PIC_FREQUENCY)));
}

void CBPMPanel::UpdateManualBeatButton()
{
    // Shows the taps still to come: "Beat X4" before the first, "Beat X1" after the third, and
    // "Beat X4" again once the fourth has reset the count.
    m_pTap->setText(QStringLiteral("Beat X%1").arg(kTaps - m_nTaps));
}

void CBPMPanel::UpdateOnOffButton()
{
    const bool on = m_settings.m_bBpmOn;
    m_pOnOff->setIcon(QIcon(Icon(&CSkinManager::m_listIcons48, on ? PIC_ON : PIC_OFF)));
    m_pOnOff->setToolTip(on ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

void CBPMPanel::LeaveManualBeats()
{
    // With any other source nothing changes, so setting a tempo never switches detection over to
    // manual.
    if (m_settings.m_iBpmSource != SOURCE_MANUAL_BEATS)
        return;
    m_settings.m_iBpmSource = SOURCE_MANUAL;
    ShowBeatsPicture(false);
}

// ---- The source ----

void CBPMPanel::SetSource(int source, bool threshold)
{
    // Stored first, because EnableManual reads the source back from the settings to choose the
    // beat button's picture.
    m_settings.m_iBpmSource = source;
    ShowThresholdMarker(threshold);
    EnableManual(source == SOURCE_MANUAL);
    MainWndHost().UpdateBPM();
}

void CBPMPanel::OnBPMAuto()
{
    SetSource(SOURCE_AUTO, false);
}

void CBPMPanel::OnBPMThreshold()
{
    SetSource(SOURCE_THRESHOLD, true);
}

void CBPMPanel::OnBPMManual()
{
    SetSource(SOURCE_MANUAL, false);
}

void CBPMPanel::OnThresholdChanged(qreal level)
{
    // The detector gets the exact level, the settings only whole hundredths with the rest cut off:
    // 0.756 is stored as 75.
    m_detector.SetThresholdLevel(level);
    m_settings.m_iBpmThreshold = int(level * 100);
}

void CBPMPanel::OnSliderLevelMoved(int value)
{
    m_detector.SetSoundLevel(value);
    m_settings.m_iSoundLevel = value;
}

// ---- The manual tempo ----

void CBPMPanel::OnSliderManualMoved(int value)
{
    COBTrigger& binding = m_settings.m_bpmTriggers[TRIGGER_FREQUENCY];
    // On true the move ends here: tempo and source stay as they were and no trigger goes out.
    if (MainWndHost().SetTrigger(binding))
        return;
    LeaveManualBeats();
    m_settings.m_iManualBpm = value;
    // False leaves the slider alone, since the move came from it.
    updateManualFrequency(false);
    MainWndHost().TriggerOut(binding, value, m_settings.m_iBpmLow, m_settings.m_iBpmHigh);
}

void CBPMPanel::OnSliderManualEditTrigger()
{
    // Dravik learns the slider's binding through its trigger mode instead.
    if (IsOrbena())
        MainWndHost().EditTrigger(m_settings.m_bpmTriggers[TRIGGER_FREQUENCY], this);
}

// Runs for typed values and for those Refresh sets with signals on. If the owner's refresh shows
// the same tempo in the box again, the value does not change, so no second signal comes and the
// round ends.
void CBPMPanel::OnBeatFrequencyChanged(int value)
{
    LeaveManualBeats();
    m_settings.m_iManualBpm = value;
    // LeaveManualBeats has already turned source 3 into 2, so the slider follows in both manual
    // modes and stays put for the detected sources.
    updateManualFrequency(m_settings.m_iBpmSource == SOURCE_MANUAL);
}

void CBPMPanel::OnManualBeat()
{
    COBTrigger& binding = m_settings.m_bpmTriggers[TRIGGER_TAP];
    if (MainWndHost().SetTrigger(binding))
        return;
    const qint64 now = OBClock().NowMs();
    // The first tap only starts the clock; a gap needs two taps.
    if (m_nTaps == 0) {
        m_nTaps = 1;
        m_nTapSumMs = 0;
    } else {
        // The gaps add up to the time from the first tap to the latest one.
        m_nTapSumMs += static_cast<int>(now - m_lastTapMs);
        if (++m_nTaps == kTaps) {
            // Taps within one millisecond give no tempo: the count starts again.
            if (m_nTapSumMs > 0) {
                // Four taps enclose three gaps. Taps 500 ms apart sum to 1500, and 3 / 1500 *
                // 60000 gives 120 beats per minute; a fraction is cut off.
                m_settings.m_iManualBpm = int(3.0f / float(m_nTapSumMs) * 60000.0f);
                updateManualFrequency(true);
            }
            m_nTaps = 0;
            m_nTapSumMs = 0;
        }
    }
    // Kept for every tap, as the next one measures its gap from here.
    m_lastTapMs = now;
    UpdateManualBeatButton();
    MainWndHost().TriggerOut(binding, true);
}

void CBPMPanel::OnPressBeat()
{
    COBTrigger& binding = m_settings.m_bpmTriggers[TRIGGER_BEAT];
    if (MainWndHost().SetTrigger(binding))
        return;
    // Only the manual frequency turns into manual beats. With another source the setting stays,
    // yet the beat below is still given.
    if (m_settings.m_iBpmSource == SOURCE_MANUAL) {
        m_settings.m_iBpmSource = SOURCE_MANUAL_BEATS;
        ShowBeatsPicture(true);
    }
    newBeat();
    MainWndHost().TriggerOut(binding, true);
}

void CBPMPanel::OnBPMOnOff()
{
    // In Orbena a callback that was not set counts as no beat input. The test comes before
    // SetTrigger, so such a press does not reach the binding either.
    if (IsOrbena() && !(beatInputAvailable && beatInputAvailable()))
        return;
    if (MainWndHost().SetTrigger(m_settings.m_bpmTriggers[TRIGGER_ON_OFF]))
        return;
    // Switched before UpdateBPM and UpdateOnOffButton, so that the button's icon and tooltip are
    // drawn from the new state.
    m_settings.m_bBpmOn = !m_settings.m_bBpmOn;
    m_pLevel->SetLevel(0);
    MainWndHost().UpdateBPM();
    UpdateOnOffButton();
}

int CBPMPanel::GetFrequency() const
{
    // Read from the slider, not from the settings' manual tempo.
    return m_pSlider->m_nValue;
}

void CBPMPanel::SetFrequency(int value)
{
    m_pSlider->SetValue(value, true);
}

void CBPMPanel::ShowFrequency(int value)
{
    m_pSlider->SetValue(value, false);
}

// ---- What the main window shows on it ----

void CBPMPanel::DrawBeat()
{
    m_pBeatViewer->DrawBeat();
}

void CBPMPanel::RefreshLevel(double level)
{
    m_pLevel->SetLevel(level);
}

// Signals stay on here, unlike in the overload below: a tempo that differs from the one shown runs
// OnBeatFrequencyChanged and is stored as the manual tempo.
void CBPMPanel::RefreshFrequency(int bpm)
{
    m_pFrequency->Refresh(bpm);
}

void CBPMPanel::RefreshFrequency(int periodMs, int beats)
{
    // The detected tempo is only shown: it is not the manual one.
    const QSignalBlocker blocker(m_pFrequency);
    m_pFrequency->Refresh(periodMs, beats);
}
