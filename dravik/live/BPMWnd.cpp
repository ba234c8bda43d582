#include "live/BPMWnd.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBClock.h"
#include "frame/OBTranslate.h"
#include "links/BeatDetector.h"
#include "pages/PageSkin.h"
#include "widgets/BeatFrequencyCtrl.h"
#include "widgets/BeatViewerCtrl.h"
#include "widgets/HSlider.h"
#include "widgets/OBSlider.h"
#include "widgets/SoundLevelCtrl.h"

namespace {

enum { WORD_AUTO = 64, WORD_MANUAL = 65, WORD_THRESHOLD = 518, WORD_BPM = 642 };
enum { PIC_ON = 10, PIC_OFF = 11 };            // of the 48-pixel sheet
enum { PIC_BEATS = 35, PIC_FREQUENCY = 36 };   // of the 32-pixel sheet
constexpr int kTaps = 4;

QPixmap Icon(const QList<QPixmap> CSkinManager::*list, int i)
{
    return pSkinManager ? PageSkin::At(pSkinManager->*list, i) : QPixmap();
}

} // namespace

CBPMWnd::CBPMWnd(CIniFile& settings, CBeatDetector& detector, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_settings(settings), m_detector(detector)
{
    setMinimumWidth(340);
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
    top->setContentsMargins(10, 6, 10, 0);
    top->addWidget(m_pLevel);
    top->addWidget(m_pBeatViewer);
    top->addWidget(m_pFrequency);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(10, 10, 10, 0);
    grid->addWidget(m_pRadios[0], 0, 0);
    grid->addWidget(m_pGain, 0, 1, 1, 2);
    grid->addWidget(m_pOnOff, 0, 3, 3, 1);
    grid->addWidget(m_pRadios[1], 1, 0);
    grid->addWidget(m_pTap, 1, 1, 2, 1);
    grid->addWidget(m_pBeat, 1, 2, 2, 1);
    grid->addWidget(m_pRadios[2], 2, 0);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(10, 0, 10, 10);
    bottom->addWidget(m_pSlider);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(top);
    column->addLayout(grid);
    column->addLayout(bottom);

    connect(m_pRadios[0], &QRadioButton::pressed, this, &CBPMWnd::OnBPMAuto);
    connect(m_pRadios[1], &QRadioButton::pressed, this, &CBPMWnd::OnBPMThreshold);
    connect(m_pRadios[2], &QRadioButton::pressed, this, &CBPMWnd::OnBPMManual);
    connect(m_pOnOff, &QPushButton::pressed, this, &CBPMWnd::OnBPMOnOff);
    connect(m_pLevel, &CSoundLevelCtrl::thresholdChanged, this, &CBPMWnd::OnThresholdChanged);
    connect(m_pGain, &COBSlider::valueChanged, this, &CBPMWnd::OnSliderLevelMoved);
    connect(m_pSlider, &CHSlider::sliderMoved, this, &CBPMWnd::OnSliderManualMoved);
    connect(m_pTap, &QPushButton::pressed, this, &CBPMWnd::OnManualBeat);
    connect(m_pBeat, &QPushButton::pressed, this, &CBPMWnd::OnPressBeat);
    connect(m_pFrequency, QOverload<int>::of(&QSpinBox::valueChanged), this, &CBPMWnd::OnBeatFrequencyChanged);
    UpdateManualBeatButton();
    UpdateOnOffButton();
    UpdateLanguage();
}

void CBPMWnd::UpdateLanguage()
{
    setWindowTitle(GetOBWord(WORD_BPM));
    const int words[3] = {WORD_AUTO, WORD_THRESHOLD, WORD_MANUAL};
    for (int i = 0; i < 3; i++)
        m_pRadios[i]->setText(GetOBWord(words[i]));
}

void CBPMWnd::Update()
{
    m_pSlider->m_nMin = m_settings.m_iBpmLow;
    m_pSlider->m_nMax = m_settings.m_iBpmHigh;
    m_pSlider->UpdateCurPos();
    const int source = m_settings.m_iBpmSource;
    const bool manual = source == SOURCE_MANUAL || source == SOURCE_MANUAL_BEATS;
    m_pRadios[source == SOURCE_THRESHOLD ? 1 : manual ? 2 : 0]->setChecked(true);
    ShowThresholdMarker(source == SOURCE_THRESHOLD);
    EnableManual(manual);
    // The box reports what it is shown: a tempo it must clamp is stored back clamped.
    m_pFrequency->Refresh(m_settings.m_iManualBpm);
    UpdateManualBeatButton();
    UpdateOnOffButton();
    m_pGain->setValue(m_detector.GetSoundLevel());
}

void CBPMWnd::ShowThresholdMarker(bool shown)
{
    // Hidden, the marker waits in the middle.
    m_pLevel->SetThreshold(shown ? m_detector.GetThresholdLevel() : 0.5);
    m_pLevel->SetThresholdShown(shown);
    m_pLevel->SetLevel(0);
}

void CBPMWnd::EnableManual(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_pFrequency, m_pTap, m_pBeat, m_pSlider})
        w->setEnabled(on);
    m_pSlider->SetValue(on ? m_settings.m_iManualBpm : 0, false);
    ShowBeatsPicture(on && m_settings.m_iBpmSource == SOURCE_MANUAL_BEATS);
}

void CBPMWnd::ShowBeatsPicture(bool beats)
{
    m_pBeat->setIcon(QIcon(Icon(&CSkinManager::m_listIcons32, beats ? PIC_BEATS : PIC_FREQUENCY)));
}

void CBPMWnd::UpdateManualBeatButton()
{
    m_pTap->setText(QStringLiteral("Beat X%1").arg(kTaps - m_nTaps));
}

void CBPMWnd::UpdateOnOffButton()
{
    const bool on = m_settings.m_bBpmOn;
    m_pOnOff->setIcon(QIcon(Icon(&CSkinManager::m_listIcons48, on ? PIC_ON : PIC_OFF)));
    m_pOnOff->setToolTip(on ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

void CBPMWnd::LeaveManualBeats()
{
    if (m_settings.m_iBpmSource != SOURCE_MANUAL_BEATS)
        return;
    m_settings.m_iBpmSource = SOURCE_MANUAL;
    ShowBeatsPicture(false);
}

// ---- The source ----

void CBPMWnd::SetSource(int source, bool threshold)
{
    m_settings.m_iBpmSource = source;
    ShowThresholdMarker(threshold);
    EnableManual(source == SOURCE_MANUAL);
    MainWndHost().UpdateBPM();
}

void CBPMWnd::OnBPMAuto()
{
    SetSource(SOURCE_AUTO, false);
}

void CBPMWnd::OnBPMThreshold()
{
    SetSource(SOURCE_THRESHOLD, true);
}

void CBPMWnd::OnBPMManual()
{
    SetSource(SOURCE_MANUAL, false);
}

void CBPMWnd::OnThresholdChanged(qreal level)
{
    m_detector.SetThresholdLevel(level);
    m_settings.m_iBpmThreshold = int(level * 100);
}

void CBPMWnd::OnSliderLevelMoved(int value)
{
    m_detector.SetSoundLevel(value);
    m_settings.m_iSoundLevel = value;
}

// ---- The manual tempo ----

void CBPMWnd::OnSliderManualMoved(int value)
{
    COBTrigger& binding = m_settings.m_bpmTriggers[TRIGGER_FREQUENCY];
    if (MainWndHost().SetTrigger(binding))
        return;
    LeaveManualBeats();
    m_settings.m_iManualBpm = value;
    updateManualFrequency(false);
    MainWndHost().TriggerOut(binding, value, m_settings.m_iBpmLow, m_settings.m_iBpmHigh);
}

void CBPMWnd::OnBeatFrequencyChanged(int value)
{
    LeaveManualBeats();
    m_settings.m_iManualBpm = value;
    updateManualFrequency(m_settings.m_iBpmSource == SOURCE_MANUAL);
}

void CBPMWnd::OnManualBeat()
{
    COBTrigger& binding = m_settings.m_bpmTriggers[TRIGGER_TAP];
    if (MainWndHost().SetTrigger(binding))
        return;
    const qint64 now = OBClock().NowMs();
    if (m_nTaps == 0) {
        m_nTaps = 1;
        m_nTapSumMs = 0;
    } else {
        m_nTapSumMs += static_cast<int>(now - m_lastTapMs);
        if (++m_nTaps == kTaps) {
            // Taps within one millisecond give no tempo: the count starts again.
            if (m_nTapSumMs > 0) {
                m_settings.m_iManualBpm = int(3.0f / float(m_nTapSumMs) * 60000.0f);
                updateManualFrequency(true);
            }
            m_nTaps = 0;
            m_nTapSumMs = 0;
        }
    }
    m_lastTapMs = now;
    UpdateManualBeatButton();
    MainWndHost().TriggerOut(binding, true);
}

void CBPMWnd::OnPressBeat()
{
    COBTrigger& binding = m_settings.m_bpmTriggers[TRIGGER_BEAT];
    if (MainWndHost().SetTrigger(binding))
        return;
    if (m_settings.m_iBpmSource == SOURCE_MANUAL) {
        m_settings.m_iBpmSource = SOURCE_MANUAL_BEATS;
        ShowBeatsPicture(true);
    }
    newBeat();
    MainWndHost().TriggerOut(binding, true);
}

void CBPMWnd::OnBPMOnOff()
{
    if (MainWndHost().SetTrigger(m_settings.m_bpmTriggers[TRIGGER_ON_OFF]))
        return;
    m_settings.m_bBpmOn = !m_settings.m_bBpmOn;
    m_pLevel->SetLevel(0);
    MainWndHost().UpdateBPM();
    UpdateOnOffButton();
}

int CBPMWnd::GetFrequency() const
{
    return m_pSlider->m_nValue;
}

void CBPMWnd::SetFrequency(int value)
{
    m_pSlider->SetValue(value, true);
}

void CBPMWnd::ShowFrequency(int value)
{
    m_pSlider->SetValue(value, false);
}

// ---- What the main window shows on it ----

void CBPMWnd::Show(const QRect& geometry)
{
    if (geometry.isValid())
        setGeometry(geometry);
    show();
    raise();
    activateWindow();
}

void CBPMWnd::DrawBeat()
{
    m_pBeatViewer->DrawBeat();
}

void CBPMWnd::RefreshLevel(double level)
{
    m_pLevel->SetLevel(level);
}

void CBPMWnd::RefreshFrequency(int bpm)
{
    m_pFrequency->Refresh(bpm);
}

void CBPMWnd::RefreshFrequency(int periodMs, int beats)
{
    // The detected tempo is only shown: it is not the manual one.
    const QSignalBlocker blocker(m_pFrequency);
    m_pFrequency->Refresh(periodMs, beats);
}

void CBPMWnd::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    emit closed();
}

void CBPMWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QDialog::keyPressEvent(event);
}
