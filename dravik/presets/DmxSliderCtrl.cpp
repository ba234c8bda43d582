/*
 * Runs one fader's widgets and carries its value both ways between the user and the show. Slider,
 * preset and full-level moves go through the spin box, whose change signal updates the other
 * widgets, writes the level, refreshes the mode and echoes the value. Values coming from the show
 * go through ShowValue instead, which blocks that signal so that nothing is written back. m_iValue
 * holds the current value even while the widgets lag behind out of view. MODE_EFFECT holds the
 * fader at 0 and disabled until a forced mode change releases it.
 */
#include "presets/DmxSliderCtrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "fixtures/Fixture.h"
#include "fixtures/OBChannel.h"
#include "frame/MainWndHost.h"
#include "frame/OBTrigger.h"
#include "presets/DmxChannelsWnd.h"
#include "show/Show.h"
#include "widgets/DmxPresetCtrl.h"
#include "widgets/DmxSlider.h"
#include "widgets/FaderBackground.h"
#include "widgets/FaderColors.h"
#include "widgets/FaderValueBox.h"
#include "widgets/OBButton.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

CDmxSliderCtrl::CDmxSliderCtrl(CShow& show, IFadersHost* host, CDmxChannelsWnd* page, int universe, short address,
                               QWidget* parent)
    : CPageFader(parent), m_show(show), m_presetSource(show), m_pHost(host), m_pPage(page), m_sAddress(address), m_iUniverse(universe)
{
    setFixedWidth(54);
    m_colorLight = FaderSkinColor(6);
    m_colorDark = FaderSkinColor(7);

    m_pLabel = new QLabel(this);
    m_pLabel->setAlignment(Qt::AlignCenter);
    m_pLabel->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    // Six characters of a channel name within the fader's 54 pixels.
    QFont small = m_pLabel->font();
    // The size is capped at 8 points, so 10 becomes 8 and 7 stays 7. A font sized in pixels
    // reports -1 and gets 8.
    small.setPointSize(qMin(small.pointSize() > 0 ? small.pointSize() : 8, 8));
    m_pLabel->setFont(small);

    m_pSpinBox = new CFaderValueBox(this);
    m_pSpinBox->setFrame(false);
    m_pSpinBox->setRange(0, 255);
    m_pSpinBox->setAlignment(Qt::AlignLeft);
    m_pSpinBox->setFixedWidth(52);
    connect(m_pSpinBox, &CFaderValueBox::valueChanged, this, &CDmxSliderCtrl::OnSpinBoxValueChanged);

    m_pPresetCtrl = new CDmxPresetCtrl(m_presetSource, universe, this);
    connect(m_pPresetCtrl, &CDmxPresetCtrl::presetChanged, this, &CDmxSliderCtrl::OnPresetValueChanged);

    m_pFullButton = new COBButton(QStringLiteral("100%"), this);
    connect(m_pFullButton, &COBButton::pressed, this, &CDmxSliderCtrl::OnFullLevel);

    m_pSlider = new CDmxSlider(address, this);
    connect(m_pSlider, &CDmxSlider::valueChanged, this, &CDmxSliderCtrl::OnSliderValueChanged);

    m_pTriggerCtrl = new CSliderTriggerCtrl(this);
    connect(m_pTriggerCtrl, &CSliderTriggerCtrl::pressed, this, &CDmxSliderCtrl::OnTriggerPressed);

    m_pModeCtrl = new CPresetModeCtrl(this);
    m_pModeCtrl->m_nMode = CPresetModeCtrl::MODE_OFF;
    connect(m_pModeCtrl, &CPresetModeCtrl::modeChanged, this, &CDmxSliderCtrl::OnModeChanged);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pLabel);
    auto* spinLayout = new QHBoxLayout();
    spinLayout->setContentsMargins(0, 1, 0, 0);
    spinLayout->addWidget(m_pSpinBox);
    layout->addLayout(spinLayout);
    layout->addWidget(m_pPresetCtrl);
    layout->addWidget(m_pFullButton);
    layout->addSpacing(4);
    auto* sliderLayout = new QHBoxLayout();
    sliderLayout->setContentsMargins(0, 0, 0, 0);
    sliderLayout->addWidget(m_pSlider);
    layout->addLayout(sliderLayout, 1);
    layout->addSpacing(3);
    layout->addWidget(m_pTriggerCtrl);
    layout->addWidget(m_pModeCtrl);

    // What a value change repaints paints the face under it: see CFaderBackground.
    m_pSpinBox->SetBackdrop(&m_background);
    m_pPresetCtrl->SetBackdrop(&m_background);
    m_pSlider->SetBackdrop(&m_background);
    m_background.SetOpaque(*this, {m_pSpinBox, m_pPresetCtrl, m_pSlider});
}

int CDmxSliderCtrl::GetValue() const
{
    return m_iValue;
}

int CDmxSliderCtrl::GetMode() const
{
    return m_pModeCtrl->m_nMode;
}

void CDmxSliderCtrl::SetUniverse(int universe)
{
    m_iUniverse = universe;
    // The preset strip keeps its own universe number, so both must change together.
    m_pPresetCtrl->m_iUniverse = universe;
}

void CDmxSliderCtrl::SetAddress(int address)
{
    m_sAddress = static_cast<short>(address);
    // Addresses count from 0 and the slider's label from 1, so address 0 reads "1".
    m_pSlider->m_strChannel = QString::number(address + 1);
    m_pSlider->update();
}

void CDmxSliderCtrl::paintEvent(QPaintEvent* event)
{
    m_background.Paint(*this, *event, m_colorLight, m_colorDark, FaderSkinColor(12), m_pSpinBox->geometry());
    m_background.SetOpaque(*this, {m_pSpinBox, m_pPresetCtrl, m_pSlider});
}

// ---- Values ----

void CDmxSliderCtrl::WriteLevel(int value)
{
    const auto level = static_cast<unsigned char>(value);
    if (m_pChannel && m_pFixture) {
        // The partner supplies the fine byte, so that moving this fader keeps it. Without a
        // partner the fine byte is 0.
        const auto fine = static_cast<unsigned char>(m_pPartner ? m_pPartner->GetValue() : 0);
        m_show.UpdateCursorChannelLevel(m_pFixture, m_pChannel, level, fine);
        for (CDmxSliderCtrl* linked : qAsConst(m_listLinked))
            linked->m_pPresetCtrl->update();
    } else {
        // An address with no patched channel is written directly by universe and address.
        m_show.UpdateCursorChannelLevel(m_iUniverse, m_sAddress, level);
    }
}

void CDmxSliderCtrl::Echo(int value)
{
    if (m_pTrigger)
        MainWndHost().TriggerOut(*m_pTrigger, value, 0, 255);
}

void CDmxSliderCtrl::UpdateValue(int value)
{
    WriteLevel(value);
    const int mode = m_show.GetEditChanMode();
    // Without force, a fader in MODE_EFFECT stays in it. The partner gets the same mode because
    // its value was written along with this one.
    SetChanMode(mode, false);
    if (m_pPartner)
        m_pPartner->SetChanMode(mode, false);
    Echo(value);
}

void CDmxSliderCtrl::OnSpinBoxValueChanged(int value)
{
    m_iValue = value;
    // Slider, strip and value are all set here, so there is nothing left to catch up on.
    m_bStale = false;
    m_pSlider->SetValue(value, false);
    m_pPresetCtrl->m_ucValue = static_cast<unsigned char>(value);
    m_pPresetCtrl->update();
    UpdateValue(value);
}

// A value the show hands in: shown at once, or, while the fader is scrolled out of the
// page's view, when it comes back (setting the widgets of hundreds of faders on every
// refresh would cost the tick more than it has).
void CDmxSliderCtrl::ShowValue(int value)
{
    // The value is stored before the view test, so GetValue and the equality checks are right even
    // while the widgets are stale.
    m_iValue = value;
    if (m_pPage && !m_pPage->InView(this)) {
        m_bStale = true;
        return;
    }
    SyncWidgets();
}

void CDmxSliderCtrl::SyncWidgets()
{
    m_bStale = false;
    if (m_pSpinBox->value() != m_iValue) {
        // Without the blocker, the box would signal a change and OnSpinBoxValueChanged would write
        // the show's own value back to it.
        const QSignalBlocker blocker(m_pSpinBox);
        m_pSpinBox->setValue(m_iValue);
    }
    m_pSlider->SetValue(m_iValue, false);
    m_pPresetCtrl->m_ucValue = static_cast<unsigned char>(m_iValue);
    m_pPresetCtrl->update();
    // The strips of a colour group show the group's mixed colour: one member's value moves
    // them all.
    for (CDmxSliderCtrl* linked : qAsConst(m_listLinked))
        linked->m_pPresetCtrl->update();
}

// The user's moves reach the show only through the spin box's change, so one move is one
// write and one echo; a value the box shows already is applied once as it stands.
void CDmxSliderCtrl::OnSliderValueChanged(int value)
{
    // The box must show the current value before it is compared. Suppose it still reads 40 while
    // the show has moved the fader to 120: a move to 40 would look like no change, and m_iValue
    // would stay at 120.
    if (m_bStale)
        SyncWidgets();
    // The box signals only a real change. An equal value therefore goes straight to UpdateValue,
    // so choosing a preset at the level already shown still writes it and refreshes the mode.
    if (m_pSpinBox->value() != value)
        m_pSpinBox->setValue(value);
    else
        UpdateValue(value);
}

void CDmxSliderCtrl::OnPresetValueChanged(int value)
{
    OnSliderValueChanged(value);
}

void CDmxSliderCtrl::OnFullLevel()
{
    if (m_bHeld)
        return;
    OnSliderValueChanged(255);
}

void CDmxSliderCtrl::SetValue(int value, bool display)
{
    // The equality test also covers calls without display: handing in the value already shown
    // writes nothing and leaves the mode alone.
    if (m_bHeld || m_iValue == value)
        return;
    if (display) {
        ShowValue(value);
        // The echo goes out even when the fader is out of view and its widgets are not updated
        // yet.
        Echo(value);
    } else {
        OnSliderValueChanged(value);
    }
}

void CDmxSliderCtrl::UpdateFromPresets(int value, int mode)
{
    if (m_iValue != value)
        ShowValue(value);
    // A fader taken by an effect keeps MODE_EFFECT. Setting the mode directly, not through
    // SetChanMode, leaves the held state untouched.
    if (mode != m_pModeCtrl->m_nMode && m_pModeCtrl->m_nMode != CPresetModeCtrl::MODE_EFFECT) {
        m_pModeCtrl->m_nMode = mode;
        m_pModeCtrl->update();
    }
}

// ---- Modes ----

void CDmxSliderCtrl::Hold()
{
    // The value must go to 0 before m_bHeld is set, since SetValue ignores a held fader.
    SetValue(0, true);
    setEnabled(false);
    m_bHeld = true;
}

// Changes the mode and keeps the held state in step with it. Entering MODE_EFFECT holds the fader,
// and leaving it, which takes force, enables it again. For example, MODE_EFFECT to MODE_OFF is
// refused without force, while with force it releases the fader.
void CDmxSliderCtrl::SetChanMode(int mode, bool force)
{
    const int cur = m_pModeCtrl->m_nMode;
    if (mode != cur && (force || cur != CPresetModeCtrl::MODE_EFFECT)) {
        // A forced return to off leaves a channel that is on, on.
        if (force && cur == CPresetModeCtrl::MODE_ON && mode == CPresetModeCtrl::MODE_OFF)
            return;
        m_pModeCtrl->m_nMode = mode;
        m_pModeCtrl->update();
        if (mode == CPresetModeCtrl::MODE_EFFECT) {
            Hold();
        } else if (m_bHeld) {
            setEnabled(true);
            m_bHeld = false;
        }
        return;
    }
    // With MODE_EFFECT asked for, this point is reached only if the fader is already in that mode,
    // so just a missing hold is made good.
    if (mode == CPresetModeCtrl::MODE_EFFECT && !m_bHeld)
        Hold();
}

// Answers the mode control. Switching off releases the channel and its partner from the show;
// switching on writes the value already shown, so the channel joins at its current level.
void CDmxSliderCtrl::OnModeChanged(bool bActiv)
{
    if (!bActiv) {
        // Shown at 0 without a write: the release below takes the channel out instead.
        ShowValue(0);
        m_show.ResetChannelMode(m_iUniverse, m_sAddress);
        if (m_pPartner) {
            m_show.ResetChannelMode(m_pPartner->m_iUniverse, m_pPartner->m_sAddress);
            m_pPartner->SetChanMode(CPresetModeCtrl::MODE_OFF, false);
        }
        // The release bypasses WriteLevel, so the level change is flagged and the dependent views
        // are refreshed here.
        m_show.mainWndFlags.levelsChanged = true;
        m_show.UpdateFixtViewLevels();
        m_show.UpdatePresetsDmxLevels();
    } else {
        WriteLevel(m_iValue);
        if (m_pPartner)
            m_pPartner->SetChanMode(m_show.GetEditChanMode(), false);
    }
    // After switching off, m_iValue is 0, so the trigger's feedback drops to 0 as well.
    Echo(m_iValue);
}

// The order matters. The links go first, so the reset value does not repaint old group members.
// The trigger goes before the value, so the 0 is not echoed to the old binding. The forced mode
// change comes before SetValue, which a held fader would ignore.
void CDmxSliderCtrl::Reset()
{
    m_pFixture = nullptr;
    m_pChannel = nullptr;
    m_pPartner = nullptr;
    m_listLinked.clear();
    m_colorLight = FaderSkinColor(6);
    m_colorDark = FaderSkinColor(7);
    m_pLabel->clear();
    m_pPresetCtrl->Update(nullptr);
    SetTriggerMode(nullptr, false, false);
    SetChanMode(CPresetModeCtrl::MODE_OFF, true);
    SetValue(0, true);
    update();
}

// ---- Trigger marks ----

void CDmxSliderCtrl::SetTriggerMode(COBTrigger* trigger)
{
    // One MIDI mark stands for an input or an output binding. A null trigger clears both marks.
    const bool midi = trigger && (trigger->midiTrigger.IsBound() || trigger->midiOutTrigger.IsBound());
    const bool dmx = trigger && trigger->dmxTrigger.IsBound();
    SetTriggerMode(trigger, midi, dmx);
}

void CDmxSliderCtrl::SetTriggerMode(COBTrigger* trigger, bool midi, bool dmx)
{
    m_pTrigger = trigger;
    m_pTriggerCtrl->SetMarks(midi, dmx);
}

CDmxSliderCtrl* CDmxSliderCtrl::PageFader(int address) const
{
    // Without a page there is no fader to find, and callers must accept null.
    return m_pPage ? m_pPage->GetFader(address) : nullptr;
}
