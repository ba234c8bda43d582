/*
 * Runs one custom channel as a vertical strip with a slider, a spin box and buttons. A change from
 * the slider or the spin box ends in UpdateValue, which applies it by kind: to scenes, to the
 * stored value alone, or to DMX addresses. m_bUpdating is raised while one control is set to match
 * another, so that the echo does not apply the value again. The channel is held by pointer and not
 * deleted here; Update must be called when it is edited or replaced.
 */
#include "live/CustomChannelWnd.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "frame/MainWndHost.h"
#include "live/LiveCommandsHost.h"
#include "pages/LiveOptions.h"
#include "pages/PageSkin.h"
#include "playback/Scene.h"
#include "show/CustomChannel.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/OnOffCtrl.h"
#include "widgets/PaintedFace.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SliderTriggerCtrl.h"
#include "widgets/VWideSlider.h"

namespace {

constexpr int kRemoveIcon = 121;
constexpr int kEditIcon = 122;
constexpr int kNeutral = 50;

QPushButton* FlatButton(const QPixmap& icon, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(QIcon(icon));
    button->setFixedSize(20, 20);
    return button;
}

} // namespace

CCustomChannelWnd::CCustomChannelWnd(CCustomChannel* channel, int nType, CShow& show, ILiveCommandsHost& host,
                                     QWidget* parent)
    : CLiveCmdWnd(nType, channel->name, channel->GetIcon(), parent), m_show(show), m_host(host), m_pChannel(channel)
{
    m_pRemoveButton = FlatButton(PageSkin::Icon16(kRemoveIcon), this);
    m_pEditButton = FlatButton(PageSkin::Icon16(kEditIcon), this);
    m_pSpinBox = new QSpinBox(this);
    m_pSpinBox->setAlignment(Qt::AlignCenter);
    m_pSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pSpinBox->setStyleSheet(
        QStringLiteral("QSpinBox { border-style: outset; background: transparent; color: black; font: 11px }"));
    m_pSpinBox->setFixedWidth(40);
    m_pIconButton = new QPushButton(this);
    m_pIconButton->setFlat(true);
    m_pIconButton->setFocusPolicy(Qt::NoFocus);
    m_pIconButton->setFixedSize(32, 32);
    m_pIconButton->setIconSize(QSize(32, 32));
    m_pIconButton->setIcon(QIcon(QPixmap(channel->icon)));
    m_pSlider = new CVWideSlider(this);
    m_pSlider->setFixedWidth(60);
    // The slider points straight at the channel's trigger, so Update has to repoint it when the
    // channel object changes.
    m_pSlider->m_pTrigger = &channel->trigger;
    m_pDefault = new COnOffCtrl(this);
    m_pModeCtrl = new CPresetModeCtrl(this);
    m_pModeCtrl->setFixedHeight(20);
    m_pTriggerCtrl = new CSliderTriggerCtrl(this);
    m_pTriggerCtrl->setFixedHeight(19);

    // Range before value, since QSpinBox clamps to its range: at its default of 0 to 99 a value of
    // 200 would become 99.
    m_pSpinBox->setRange(channel->minimum, channel->maximum);
    m_pSpinBox->setValue(channel->value);
    m_pSlider->SetRange(channel->minimum, channel->maximum);
    m_pSlider->SetValue(channel->value, false);
    // For the kinds other than CC_DMX the light means that the value is away from 50.
    SetDefaultLit(!IsPlain() && channel->value != kNeutral);
    ShowKindControls();
    UpdateIndicators();

    // Connected after the first values are in, so that filling the controls does not reach
    // UpdateValue and mark the show modified.
    connect(m_pSlider, &CVWideSlider::sliderMoved, this, &CCustomChannelWnd::OnSliderValueChanged);
    connect(m_pSlider, &CVWideSlider::triggerModified, this, &CCustomChannelWnd::OnSliderTriggerModified);
    connect(m_pSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &CCustomChannelWnd::OnSpinBoxValueChanged);
    connect(m_pIconButton, &QPushButton::pressed, this, &CCustomChannelWnd::OnIconPressed);
    connect(m_pRemoveButton, &QPushButton::pressed, this, &CCustomChannelWnd::OnRemove);
    connect(m_pEditButton, &QPushButton::pressed, this, &CCustomChannelWnd::OnEdit);
    connect(m_pDefault, &COnOffCtrl::stateChanged, this, &CCustomChannelWnd::OnModeChanged);
    connect(m_pModeCtrl, &CPresetModeCtrl::modeChanged, this, &CCustomChannelWnd::OnModeChanged);
    connect(m_pTriggerCtrl, &CSliderTriggerCtrl::pressed, this, &CCustomChannelWnd::OnTriggerPressed);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(2, 2, 2, 0);
    buttons->setSpacing(0);
    buttons->addWidget(m_pRemoveButton);
    buttons->addStretch();
    buttons->addWidget(m_pSpinBox);
    buttons->addStretch();
    buttons->addWidget(m_pEditButton);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(TitleBar());
    column->addLayout(buttons);
    column->addSpacing(4);
    column->addWidget(m_pIconButton, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    column->addWidget(m_pSlider, 1, Qt::AlignHCenter);
    column->addSpacing(10);
    column->addWidget(m_pDefault);
    column->addWidget(m_pModeCtrl);
    column->addWidget(m_pTriggerCtrl);
    setFixedWidth(100);
}

bool CCustomChannelWnd::IsPlain() const
{
    return m_pChannel->kind == CC_DMX;
}

void CCustomChannelWnd::ShowKindControls()
{
    m_pDefault->setVisible(!IsPlain());
    m_pModeCtrl->setVisible(IsPlain());
}

void CCustomChannelWnd::SetDefaultLit(bool lit)
{
    if (m_pDefault->m_bState == lit)
        return;
    // Assigning the field emits no stateChanged, so OnModeChanged does not run and move the
    // slider.
    m_pDefault->m_bState = lit;
    m_pDefault->update();
}

bool CCustomChannelWnd::ValidUniverse(int universe) const
{
    return universe >= 0 && universe < m_show.GetNbUniverses();
}

bool CCustomChannelWnd::IsActiv() const
{
    return m_pModeCtrl->m_nMode != CPresetModeCtrl::MODE_OFF;
}

// ---- Value entry ----

void CCustomChannelWnd::OnSliderValueChanged(int value)
{
    // Without the flag the spin box would answer through OnSpinBoxValueChanged, and UpdateValue
    // would run twice for one move.
    m_bUpdating = true;
    m_pSpinBox->setValue(value);
    m_bUpdating = false;
    UpdateValue(value);
}

void CCustomChannelWnd::OnSpinBoxValueChanged(int value)
{
    if (m_bUpdating)
        return;
    m_pSlider->SetValue(value, false);
    UpdateValue(value);
}

void CCustomChannelWnd::OnIconPressed()
{
    // Passes true and leaves the follow-up to the slider, where OnSpinBoxValueChanged passes false
    // and calls UpdateValue itself.
    m_pSlider->SetValue(m_pChannel->maximum, true);
}

void CCustomChannelWnd::UpdateValue(int value)
{
    CCustomChannel& channel = *m_pChannel;
    switch (channel.kind) {
    case CC_SPEED:
    case CC_DIMMER: {
        // Saved before the overwrite, because UpdateScenes looks for a crossing between the old
        // value and the new one.
        const int previous = channel.value;
        channel.value = value;
        UpdateScenes(value, previous);
        SetDefaultLit(value != kNeutral);
        break;
    }
    case CC_MASTER:
        // The composition scales the channel's addresses by it.
        channel.value = value;
        SetDefaultLit(value != kNeutral);
        break;
    case CC_DMX:
        channel.value = value;
        // Universes and address lists are paired by index. The surplus of the longer list is
        // ignored, and a universe the show lacks is skipped.
        for (int j = 0; j < channel.universes.size() && j < channel.addresses.size(); j++) {
            const int universe = channel.universes.at(j);
            if (!ValidUniverse(universe))
                continue;
            for (int address : channel.addresses.at(j))
                m_show.UpdateCursorChannelLevel(universe, address, static_cast<unsigned char>(value));
        }
        // Moving the value of a channel that is off switches its control to the show's edit mode.
        // The field is written directly, which emits no modeChanged, so Activate does not run.
        if (m_pModeCtrl->m_nMode == CPresetModeCtrl::MODE_OFF) {
            const int mode = m_show.GetEditChanMode();
            if (mode != CPresetModeCtrl::MODE_OFF) {
                m_pModeCtrl->m_nMode = mode;
                m_pModeCtrl->update();
            }
        }
        break;
    }
    MainWndHost().TriggerOut(channel.trigger, value, channel.minimum, channel.maximum);
    MainWndHost().SetModified();
}

// Writes the value into each linked scene, then starts or stops the scenes whose threshold was
// crossed. With a threshold of 60, going from 55 to 60 starts, 60 to 70 does nothing and 70 to 59
// stops: reaching the threshold counts as above it.
void CCustomChannelWnd::UpdateScenes(int value, int previous)
{
    CCustomChannel& channel = *m_pChannel;
    const bool speed = channel.kind == CC_SPEED;
    // The five lists are parallel, so the shortest one bounds the loop.
    const int n = std::min({channel.scenes.size(), channel.pages.size(), channel.startFlags.size(),
                            channel.stopFlags.size(), channel.levels.size()});
    for (int i = 0; i < n; i++) {
        CScene* scene = channel.scenes.at(i);
        CPage* page = channel.pages.at(i);
        if (!scene || !page)
            continue;
        (speed ? scene->speed : scene->dimmer) = value;
        const int threshold = channel.levels.at(i);
        const bool playing = page->GetPlayingScene(scene) != nullptr;
        if (channel.startFlags.at(i) && value >= threshold && previous < threshold && !playing) {
            if (page->ShortCut(scene, true, false, false))
                if (IPageWnd* pageWnd = m_show.links.NormalPageWnd())
                    pageWnd->StartPlayingScene(page, scene);
        }
        if (channel.stopFlags.at(i) && value < threshold && previous >= threshold && playing)
            page->ShortCut(scene, false, true, false);
    }
    // An open options window showing one of these scenes is given the new value, so that it does
    // not keep displaying the old one.
    if (ILiveOptWnd* options = m_host.LiveOptWnd()) {
        if (options->IsVisible() && channel.scenes.contains(options->GetScene())) {
            if (speed)
                options->SetSpeedValue(value);
            else
                options->SetDimmerValue(value);
        }
    }
}

// ---- Activation ----

void CCustomChannelWnd::OnModeChanged(bool bActiv)
{
    Activate(bActiv);
}

// Switching off remembers the slider's value and switching on puts it back. For CC_DMX, off also
// releases the addresses; the other kinds merely go to a neutral value.
void CCustomChannelWnd::Activate(bool bActiv)
{
    if (!IsPlain()) {
        if (bActiv) {
            m_pSlider->SetValue(m_iRememberedValue, true);
            return;
        }
        m_iRememberedValue = m_pSlider->GetValue();
        // The neutral value is 50 brought into the slider's range: 0 to 100 gives 50, 60 to 200
        // gives 60, and 0 to 40 gives 40.
        const int neutral =
            m_pSlider->GetMin() > kNeutral - 1 ? m_pSlider->GetMin() : std::min(kNeutral, m_pSlider->GetMax());
        m_pSlider->SetValue(neutral, true);
        return;
    }
    if (bActiv) {
        m_pSlider->SetValue(m_iRememberedValue, true);
        return;
    }
    // Raised so that setting the spin box does not run UpdateValue, which would write the minimum
    // to the addresses and could switch the mode back on.
    m_bUpdating = true;
    m_iRememberedValue = m_pSlider->GetValue();
    m_pSlider->SetValue(m_pChannel->minimum, false);
    m_pSpinBox->setValue(m_pChannel->minimum);
    const CCustomChannel& channel = *m_pChannel;
    for (int j = 0; j < channel.universes.size() && j < channel.addresses.size(); j++) {
        const int universe = channel.universes.at(j);
        if (!ValidUniverse(universe))
            continue;
        // Each address is handed back through ResetChannelMode instead of being written with a
        // level.
        for (int address : channel.addresses.at(j))
            m_show.ResetChannelMode(universe, address);
        m_show.mainWndFlags.levelsChanged = true;
        m_show.UpdateFixtViewLevels();
    }
    // A release from outside (the release commands) leaves the control showing it too.
    if (m_pModeCtrl->m_nMode != CPresetModeCtrl::MODE_EFFECT) {
        m_pModeCtrl->m_nMode = CPresetModeCtrl::MODE_OFF;
        m_pModeCtrl->update();
    }
    m_bUpdating = false;
}

// ---- After the channel dialog ----

void CCustomChannelWnd::Update(CCustomChannel* channel)
{
    // Replaced first, because IsPlain and UpdateIndicators read m_pChannel further down.
    m_pChannel = channel;
    SetIcon(channel->GetIcon());
    SetTitle(channel->name);
    m_pIconButton->setIcon(QIcon(QPixmap(channel->icon)));
    m_pSlider->m_pTrigger = &channel->trigger;
    SetDefaultLit(false);
    if (m_pModeCtrl->m_nMode != CPresetModeCtrl::MODE_OFF && m_pModeCtrl->m_nMode != CPresetModeCtrl::MODE_EFFECT) {
        m_pModeCtrl->m_nMode = CPresetModeCtrl::MODE_OFF;
        m_pModeCtrl->update();
    }
    ShowKindControls();
    UpdateIndicators();
    if (channel->minimum == m_pSlider->GetMin() && channel->maximum == m_pSlider->GetMax() &&
        channel->value == m_pSlider->GetValue()) {
        m_pSlider->update();
        return;
    }
    // Narrowing the range can make the spin box clamp and signal by itself, for example 200
    // becoming 100 under a range of 0 to 100. The flag keeps that from reaching UpdateValue.
    m_bUpdating = true;
    m_pSpinBox->setRange(channel->minimum, channel->maximum);
    m_pSlider->SetRange(channel->minimum, channel->maximum);
    m_pSpinBox->setValue(channel->value);
    m_pSlider->SetValue(channel->value, false);
    m_bUpdating = false;
}

// ---- Buttons and bindings ----

void CCustomChannelWnd::OnRemove()
{
    // Just a signal: neither the panel nor the channel is deleted here.
    emit remove();
}

void CCustomChannelWnd::OnEdit()
{
    emit edit();
}

void CCustomChannelWnd::OnTriggerPressed()
{
    if (!MainWndHost().EditTrigger(m_pChannel->trigger, this))
        return;
    UpdateIndicators();
    MainWndHost().SetModified();
}

// The slider works on the channel's own trigger through its pointer, so there is nothing to copy
// back and the marks are refreshed from m_pChannel.
void CCustomChannelWnd::OnSliderTriggerModified()
{
    UpdateIndicators();
    MainWndHost().SetModified();
}

void CCustomChannelWnd::UpdateIndicators()
{
    ShowBindingMarks(m_pTriggerCtrl, m_pChannel->trigger);
}

void CCustomChannelWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Highlighting replaces the channel's own colour across the whole panel.
    painter.fillRect(rect(), IsHighlighted() ? KitColor(4) : m_pChannel->color);
    DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 1, height() - 1), KitColor(12));
}
