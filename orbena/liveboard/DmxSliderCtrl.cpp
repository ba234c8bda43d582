/*
 * Keeps the number box, fader and preset strip of one DMX channel in step around a single value,
 * m_iShown, held in the box's units of 0-100 or 0-255. A change on one of the three widgets sets
 * m_iShown, reaches the others with box and fader signals blocked, and goes to the show through
 * UpdateValue. SetValue feeds in outside values; a silent one is not written and may wait for
 * SyncWidgets while the fader is out of view. GetValue turns m_iShown back into a level of 0-255.
 */
#include "liveboard/DmxSliderCtrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "engine/Show.h"
#include "fixtures/Fixture.h"
#include "fixtures/OBChannel.h"
#include "liveboard/SliderModeCtrl.h"
#include "liveboard/SliderPage.h"
#include "widgets/DmxPresetCtrl.h"
#include "widgets/FaderColors.h"
#include "widgets/FaderValueBox.h"
#include "widgets/OBSlider.h"
#include "widgets/SliderTriggerCtrl.h"

namespace orbena {

namespace {

QLabel* PanelLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return label;
}

// The row is made without a parent: the addLayout call that receives it takes ownership.
QHBoxLayout* Row(QWidget* widget, int left, int top, int right, int bottom)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(left, top, right, bottom);
    row->addWidget(widget);
    return row;
}

} // namespace

CDmxSliderCtrl::CDmxSliderCtrl(CShow& show, IFadersHost* host, ISliderPage* page, int universe, short channel,
                               bool percent, QWidget* parent)
    : CPageFader(parent), m_show(show), m_presetSource(show), m_pHost(host), m_pPage(page), m_sChannel(channel),
      m_iUniverse(universe), m_bPercent(percent)
{
    setFixedWidth(54);
    m_colorTop = FaderSkinColor(6);
    m_colorBottom = FaderSkinColor(7);
    const int top = percent ? 100 : 255;

    m_pPresetCtrl = new CDmxPresetCtrl(m_presetSource, universe, this);
    connect(m_pPresetCtrl, &CDmxPresetCtrl::presetChanged, this, &CDmxSliderCtrl::OnPresetValueChanged);

    m_pSpinBox = new CFaderValueBox(this);
    m_pSpinBox->setFrame(false);
    m_pSpinBox->setRange(0, top);
    m_pSpinBox->setAlignment(Qt::AlignLeft);
    m_pSpinBox->setFixedWidth(50);
    connect(m_pSpinBox, &CFaderValueBox::valueChanged, this, &CDmxSliderCtrl::OnSpinBoxValueChanged);

    m_pSlider = new COBSlider(Qt::Vertical, this);
    m_pSlider->setRange(0, top);
    m_pSlider->setTickPosition(QSlider::TicksBothSides);
    m_pSlider->setTickInterval(25);
    m_pSlider->setFixedWidth(54);
    connect(m_pSlider, &COBSlider::valueChanged, this, &CDmxSliderCtrl::OnSliderValueChanged);

    m_pNameLabel = PanelLabel(this);
    // Six characters of a channel name within the fader's 54 pixels.
    QFont small = m_pNameLabel->font();
    // pointSize() is -1 for a font sized in pixels, so 8 stands in for it; a font already smaller
    // than 8 keeps its size.
    small.setPointSize(qMin(small.pointSize() > 0 ? small.pointSize() : 8, 8));
    m_pNameLabel->setFont(small);

    m_pTriggerCtrl = new CSliderTriggerCtrl(false, this);
    connect(m_pTriggerCtrl, &CSliderTriggerCtrl::pressed, this, &CDmxSliderCtrl::OnTriggerPressed);

    m_pModeCtrl = new CSliderModeCtrl(this);
    connect(m_pModeCtrl, &CSliderModeCtrl::modeChanged, this, &CDmxSliderCtrl::OnActivModeChanged);
    // Shown by the faders window in 'activ' mode.
    m_pModeCtrl->hide();

    m_pNumberLabel = PanelLabel(this);
    m_pNumberLabel->setText(QStringLiteral("%1").arg(channel + 1));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_pNameLabel);
    layout->addLayout(Row(m_pPresetCtrl, 2, 0, 2, 0));
    layout->addLayout(Row(m_pSpinBox, 2, 0, 2, 2));
    layout->addWidget(m_pSlider, 1);
    auto* buttons = new QVBoxLayout();
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(m_pTriggerCtrl);
    buttons->addWidget(m_pModeCtrl);
    buttons->addWidget(m_pNumberLabel);
    layout->addLayout(buttons);

    // What a value change repaints paints the face under it: see CFaderBackground.
    m_pSpinBox->SetBackdrop(&m_background);
    m_pPresetCtrl->SetBackdrop(&m_background);
    m_pSlider->SetBackdrop(&m_background);
    m_background.SetOpaque(*this, {m_pSpinBox, m_pPresetCtrl, m_pSlider});
}

void CDmxSliderCtrl::SetFixtureChannel(CFixture* fixture, COBChannel* channel)
{
    // Fixture and channel are kept as a pair or not at all, so a test of m_pChannel alone also
    // vouches for m_pFixture.
    m_pFixture = channel ? fixture : nullptr;
    m_pChannel = fixture ? channel : nullptr;
    m_presetSource.profile = m_pFixture ? m_pFixture->profile : nullptr;
    m_pPresetCtrl->Update(m_pChannel);
    m_pNameLabel->setText(m_pChannel ? m_pChannel->name.left(6) : QString());
}

void CDmxSliderCtrl::SetAddress(int channel)
{
    // Addresses count from 0 and the label from 1: channel 0 is shown as "1".
    m_sChannel = static_cast<short>(channel);
    m_pNumberLabel->setText(QStringLiteral("%1").arg(channel + 1));
}

void CDmxSliderCtrl::SetUniverse(int universe)
{
    m_iUniverse = universe;
    // The strip holds its own copy of the universe, so both must change together.
    m_pPresetCtrl->m_iUniverse = universe;
}

void CDmxSliderCtrl::paintEvent(QPaintEvent* event)
{
    m_background.Paint(*this, *event, m_colorTop, m_colorBottom, FaderSkinColor(9), m_pSpinBox->geometry());
    m_background.SetOpaque(*this, {m_pSpinBox, m_pPresetCtrl, m_pSlider});
}

// ---- Values ----

int CDmxSliderCtrl::GetValue() const
{
    // Integer division drops the fraction: 50 percent gives 127, while 0 and 100 give exactly 0
    // and 255.
    return m_bPercent ? m_iShown * 255 / 100 : m_iShown;
}

void CDmxSliderCtrl::SetDisplayMode(bool percent)
{
    if (percent == m_bPercent)
        return;
    m_bPercent = percent;
    const int top = percent ? 100 : 255;
    // A round trip can lose a step: level 128 becomes 50 percent, and 50 percent becomes 127.
    m_iShown = percent ? m_iShown * 100 / 255 : m_iShown * 255 / 100;
    // Narrowing a range clamps the widget's value: a fader at 200 would jump to 100 and signal it
    // as a user's change. With the signals blocked, a change of units writes nothing to the show.
    const QSignalBlocker boxBlocker(m_pSpinBox);
    const QSignalBlocker sliderBlocker(m_pSlider);
    m_pSpinBox->setRange(0, top);
    m_pSlider->setRange(0, top);
    m_bStale = true;
    if (!m_pPage || m_pPage->InView(this))
        SyncWidgets();
}

void CDmxSliderCtrl::SetValue(int level, bool silent)
{
    // In percent, neighbouring levels can share one shown value: 128 and 129 both give 50, so the
    // second returns below with nothing written, even when it is not silent.
    const int shown = ToShown(qBound(0, level, 255));
    if (shown == m_iShown)
        return;
    // The flag holds just for this call. Left set, it would keep the user's next change from
    // reaching the show.
    m_bSilent = silent;
    ShowValue(shown);
    m_bSilent = false;
}

// A value handed in: shown at once, or, while the fader is scrolled out of the page's view,
// when it comes back (setting the widgets of hundreds of faders on every refresh would cost
// the tick more than it has). A silent value of a bare channel has nothing more to do.
void CDmxSliderCtrl::ShowValue(int shown)
{
    m_iShown = shown;
    // Only a silent value may wait. One that is to be written goes on to UpdateValue even when the
    // fader is out of view.
    if (m_bSilent && m_pPage && !m_pPage->InView(this)) {
        m_bStale = true;
        return;
    }
    SetWidgets();
    UpdateValue();
}

void CDmxSliderCtrl::SetWidgets()
{
    // From here the widgets match m_iShown, whichever path led here.
    m_bStale = false;
    if (m_pSpinBox->value() != m_iShown) {
        // Unblocked, setValue would call this fader's own slot and write the same change to the
        // show a second time.
        const QSignalBlocker blocker(m_pSpinBox);
        m_pSpinBox->setValue(m_iShown);
    }
    if (m_pSlider->value() != m_iShown) {
        const QSignalBlocker blocker(m_pSlider);
        m_pSlider->setValue(m_iShown);
    }
    // The strip works in levels of 0-255 in both display modes, so it gets the converted value and
    // not m_iShown.
    const auto level = static_cast<unsigned char>(GetValue());
    if (m_pPresetCtrl->m_ucValue != level) {
        m_pPresetCtrl->m_ucValue = level;
        m_pPresetCtrl->update();
    }
}

void CDmxSliderCtrl::SyncWidgets()
{
    // The group's strips are repainted too, since ShowValue returned before doing so when it put
    // the value off. Nothing is written to the show.
    SetWidgets();
    RepaintGroup();
}

void CDmxSliderCtrl::RepaintGroup()
{
    if (!m_pChannel)
        return;
    // The strips of a colour group show the group's mixed colour: one member's level moves
    // them all.
    m_pPresetCtrl->update();
    for (CDmxSliderCtrl* linked : qAsConst(m_listLinked))
        linked->m_pPresetCtrl->update();
}

void CDmxSliderCtrl::UpdateValue()
{
    const auto level = static_cast<unsigned char>(GetValue());
    // A silent value is the show's own: marking it 'activ' would mark every channel the
    // page shows.
    const bool mark = !m_bSilent && m_show.CanMarkActiv();
    if (!m_pChannel) {
        if (m_bSilent)
            return;
        // A bare channel is written by universe and address, a patched one below by its fixture
        // and channel.
        m_show.UpdateChannelLevel(m_iUniverse, m_sChannel, level);
        if (mark)
            SetActivMark(true);
        return;
    }
    if (!m_bSilent)
        m_show.UpdateFixtChannelLevel(m_pFixture, m_pChannel, level);
    // The partner gets the mark only; its level is not touched here.
    if (mark) {
        SetActivMark(true);
        if (m_pPartner)
            m_pPartner->SetActivMark(true);
    }
    RepaintGroup();
}

// The box and the fader keep each other in step; the user's one change is written once.
void CDmxSliderCtrl::OnSpinBoxValueChanged(int value)
{
    m_iShown = value;
    SetWidgets();
    UpdateValue();
}

void CDmxSliderCtrl::OnSliderValueChanged(int value)
{
    m_iShown = value;
    SetWidgets();
    UpdateValue();
}

void CDmxSliderCtrl::OnPresetValueChanged(int level)
{
    // In percent the picked level is rounded down to what the box can show: 200 becomes 78, and
    // 198 is written.
    m_iShown = ToShown(qBound(0, level, 255));
    SetWidgets();
    UpdateValue();
}

// ---- Marks ----

void CDmxSliderCtrl::SetActivMark(bool activ)
{
    // This touches the button alone, and an unchanged mark costs no repaint.
    if (m_pModeCtrl->m_bActiv == activ)
        return;
    m_pModeCtrl->m_bActiv = activ;
    m_pModeCtrl->update();
}

bool CDmxSliderCtrl::IsActivMarked() const
{
    return m_pModeCtrl->m_bActiv;
}

void CDmxSliderCtrl::SetTriggerMarks(bool midi, bool dmx)
{
    m_pTriggerCtrl->SetMarks(midi, dmx);
}

// The mode button lets the click through only while the program's marks may change.
void CDmxSliderCtrl::OnActivModeChanged(bool on)
{
    // Switching on sends the level now shown, just as if the user had set it, and marks the
    // partner as well.
    if (on) {
        UpdateValue();
        return;
    }
    // Silent, so that the 0 is only displayed and not written as a new level before the mark is
    // released.
    SetValue(0, true);
    if (!m_pChannel) {
        m_show.ResetChannelActivMode(m_iUniverse, m_sChannel);
    } else {
        m_show.ResetChannelActivMode(m_pFixture, m_pChannel->index, false);
        if (m_pPartner)
            m_pPartner->SetActivMark(false);
    }
}

void CDmxSliderCtrl::Reset()
{
    // The channel goes first, so that the silent 0 further down runs as a bare channel's and
    // repaints no group. Address and universe stay as they are.
    SetFixtureChannel(nullptr, nullptr);
    m_pPartner = nullptr;
    m_listLinked.clear();
    m_colorTop = FaderSkinColor(6);
    m_colorBottom = FaderSkinColor(7);
    m_pModeCtrl->m_clrTop = m_colorTop;
    m_pModeCtrl->m_clrBottom = m_colorBottom;
    m_pModeCtrl->update();
    SetTriggerMarks(false, false);
    SetActivMark(false);
    SetValue(0, true);
    update();
}

CDmxSliderCtrl* CDmxSliderCtrl::PageFader(int channel) const
{
    // Null is a normal result, without a page for instance, so callers test for it.
    return m_pPage ? m_pPage->GetFader(channel) : nullptr;
}

} // namespace orbena
