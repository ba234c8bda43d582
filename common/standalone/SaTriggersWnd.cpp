/*
 * Edits the remote, contact, DMX input, restart and no-release settings in the trigger of the
 * current scene, g_pCurScene. The Update methods copy the trigger into the controls and disable
 * what the current interface lacks; the On slots write a user's choice back. Both directions share
 * g_bLocked: loading sets it, and the slots return at once while it is set, so showing a scene
 * does not alter it. A slot that assigns a remote, contact or DMX input first has the window reset
 * that choice for the scene's area, then stores it and marks the show modified.
 */
#include "standalone/SaTriggersWnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "devices/DeviceManager.h"
#include "devices/SaLimits.h"
#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "frame/SATrigger.h"
#include "standalone/SaContactNames.h"
#include "standalone/SaPictures.h"
#include "standalone/StandAloneWnd.h"
#include "widgets/OBHelpers.h"
#include "widgets/OBMessageBox.h"

namespace {

constexpr int ChoiceWidth = 110;
constexpr int ReducedLabelWidth = 160;
constexpr int HelpRS232 = 24;
constexpr int HelpNoRelease = 29;

// The capabilities that decide the choices; all present without a current interface.
struct SCaps
{
    bool remote = true;
    bool contacts = true;
    bool contactTypes = true;
    bool dmxIn = true;
    bool noRelease = true;
};

SCaps Caps()
{
    SCaps caps;
    if (const COBDevice* d = g_pCurDevice) {
        caps.remote = d->bRemoteTrigger;
        caps.contacts = d->bContactTrigger;
        caps.contactTypes = d->bContactType;
        caps.dmxIn = d->bDmxInTrigger;
        caps.noRelease = d->bNoReleaseTrigger;
    }
    return caps;
}

// Callers hold g_bLocked: moving to -1 signals a change, and OnRemoteChanged would take it as no
// remote and clear the one stored in the scene.
void Off(QComboBox* combo)
{
    combo->setCurrentIndex(-1);
    combo->setEnabled(false);
}

// Needs g_bLocked as well, or unchecking would write false into the scene.
void Off(QCheckBox* check)
{
    check->setChecked(false);
    check->setEnabled(false);
}

} // namespace

// Builds all controls for both layouts, then connects them, then sets their words.
CSaTriggersWnd::CSaTriggersWnd(CStandAloneWnd* wnd, QWidget* parent) : QWidget(parent), m_wnd(wnd)
{
    m_rs232Label = new QLabel(tr("RS232 :"), this);
    m_remoteLabel = new QLabel(this);
    m_contactsLabel = new QLabel(this);
    m_dmxInLabel = new QLabel(this);
    remoteCombo = new QComboBox(this);
    // The empty first item means no remote, so the item index is the remote's number, 1 to 10.
    remoteCombo->addItem(QString());
    for (int i = 1; i < 10; ++i)
        remoteCombo->addItem(tr("0%1").arg(i));
    remoteCombo->addItem(tr("%1").arg(10));
    contactCombo = new QComboBox(this);
    contactTypeCombo = new QComboBox(this);
    // The order is fixed by the data: ucContactType is the item index plus 1, so On is 1 and
    // Restart is 4.
    contactTypeCombo->addItems({tr("On"), tr("On / Off"), tr("Auto Release"), tr("Restart")});
    dmxInChanCombo = new QComboBox(this);
    // The channel list starts with an empty item for none and its index is the channel. The level
    // list has no such item, so there the index is the level minus 1.
    dmxInChanCombo->addItem(QString());
    dmxInLevelCombo = new QComboBox(this);
    for (int i = 1; i < 256; ++i) {
        dmxInChanCombo->addItem(tr("%1").arg(i));
        dmxInLevelCombo->addItem(tr("%1").arg(i));
    }
    restartCheck = new QCheckBox(this);
    noReleaseCheck = new QCheckBox(this);
    rs232Help = SaFlatButton(SaIcon(SA_ICON52_HELP), 24, this);
    noReleaseHelp = SaFlatButton(SaIcon(SA_ICON52_HELP), 24, this);
    // Default limits, used until UpdateCurrentDevice refills the list for a real interface.
    FillContacts(SSaLimits().contacts);

    if (g_bFullSaDisplay)
        BuildFullLayout();
    else
        BuildReducedLayout();

    using Index = void (QComboBox::*)(int);
    // Connected after the lists are filled, because the first item added to an empty combo box
    // signals an index change. The cast picks the int overload of the signal.
    connect(remoteCombo, static_cast<Index>(&QComboBox::currentIndexChanged), this, &CSaTriggersWnd::OnRemoteChanged);
    connect(contactCombo, static_cast<Index>(&QComboBox::currentIndexChanged), this, &CSaTriggersWnd::OnContactsChanged);
    connect(contactTypeCombo, static_cast<Index>(&QComboBox::currentIndexChanged), this,
            &CSaTriggersWnd::OnContactTypeChanged);
    connect(dmxInChanCombo, static_cast<Index>(&QComboBox::currentIndexChanged), this,
            &CSaTriggersWnd::OnDmxInChanChanged);
    connect(dmxInLevelCombo, static_cast<Index>(&QComboBox::currentIndexChanged), this,
            &CSaTriggersWnd::OnDmxInLevelChanged);
    connect(restartCheck, &QCheckBox::stateChanged, this, &CSaTriggersWnd::OnCheckRestart);
    connect(noReleaseCheck, &QCheckBox::stateChanged, this, &CSaTriggersWnd::OnCheckNoRelease);
    connect(rs232Help, &QPushButton::pressed, this, &CSaTriggersWnd::OnHelpRS232);
    connect(noReleaseHelp, &QPushButton::pressed, this, &CSaTriggersWnd::OnHelpNoRelease);
    // Runs after the layout is built, since FitBoxTexts needs its margins and spacing.
    UpdateLanguage();
}

void CSaTriggersWnd::BuildFullLayout()
{
    for (QComboBox* combo : {contactCombo, contactTypeCombo, dmxInChanCombo, dmxInLevelCombo})
        combo->setFixedWidth(ChoiceWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    // Puts the widgets side by side at the left; the stretch at the end takes the spare width.
    auto row = [](std::initializer_list<QWidget*> widgets) {
        auto* layout = new QHBoxLayout;
        for (QWidget* w : widgets)
            layout->addWidget(w);
        layout->addStretch();
        return layout;
    };
    column->addLayout(row({m_rs232Label, rs232Help}));
    column->addStretch();
    column->addLayout(row({m_remoteLabel, remoteCombo}));
    column->addStretch();
    column->addWidget(m_contactsLabel);
    column->addLayout(row({contactCombo, contactTypeCombo}));
    column->addStretch();
    // A long word flows onto a second line in the fixed-width pane.
    m_dmxInLabel->setWordWrap(true);
    column->addWidget(m_dmxInLabel);
    column->addLayout(row({dmxInChanCombo, dmxInLevelCombo}));
    column->addStretch();
    column->addWidget(restartCheck);
    column->addStretch();
    column->addLayout(row({noReleaseCheck, noReleaseHelp}));
}

// Shows only the remote and contact choices. The other controls are hidden but still exist, so the
// Update methods can set them without asking which layout is in use.
void CSaTriggersWnd::BuildReducedLayout()
{
    for (QWidget* hidden : std::initializer_list<QWidget*>{m_rs232Label, rs232Help, contactTypeCombo, m_dmxInLabel,
                                                           dmxInChanCombo, dmxInLevelCombo, restartCheck,
                                                           noReleaseCheck, noReleaseHelp})
        hidden->hide();
    auto* grid = new QGridLayout(this);
    for (QLabel* label : {m_remoteLabel, m_contactsLabel}) {
        label->setFixedWidth(ReducedLabelWidth);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    grid->addWidget(m_remoteLabel, 0, 0);
    grid->addWidget(remoteCombo, 0, 1);
    grid->addWidget(m_contactsLabel, 1, 0);
    grid->addWidget(contactCombo, 1, 1);
    grid->setRowStretch(2, 1);
}

void CSaTriggersWnd::UpdateLanguage()
{
    m_remoteLabel->setText(GetOBWord(295) + tr(" :"));
    m_contactsLabel->setText(GetOBWord(195) + tr(" :"));
    m_dmxInLabel->setText(GetOBWord(296) + tr(" :"));
    restartCheck->setText(GetOBWord(631));
    noReleaseCheck->setText(GetOBWord(675));
    // Comes last, as it measures the remote label's new text.
    FitBoxTexts();
}

void CSaTriggersWnd::FitBoxTexts()
{
    // The pane's width is fixed by the window: the longer words of the two boxes take a
    // smaller font or two lines in it.
    if (!g_bFullSaDisplay || !layout())
        return;
    const QMargins margins = layout()->contentsMargins();
    // Width left for a control inside the margins. The no-release box also gives up the width of
    // its help button and one spacing.
    const int room = width() - margins.left() - margins.right();
    const int spacing = std::max(0, layout()->spacing());
    SetFittedButtonText(restartCheck, GetOBWord(631), room);
    SetFittedButtonText(noReleaseCheck, GetOBWord(675), room - noReleaseHelp->width() - spacing);
    // The remote's label beside its choice: a smaller font for a long word.
    QFont font = QWidget::font();
    const int labelRoom = room - remoteCombo->minimumSizeHint().width() - spacing;
    // Starts from the widget's own font each time, so a shorter word gets its full size back. The
    // size drops by half a point until the text fits or 7 points are reached: 8 goes to 7.5, then
    // 7, and stops there even if the text is still too long.
    for (qreal size = QFontInfo(font).pointSizeF(); size > 7 && QFontMetrics(font).horizontalAdvance(m_remoteLabel->text()) > labelRoom;
         size -= 0.5)
        font.setPointSizeF(size - 0.5);
    m_remoteLabel->setFont(font);
}

void CSaTriggersWnd::paintEvent(QPaintEvent*)
{
    if (!g_bFullSaDisplay)
        return;
    QPainter painter(this);
    painter.setPen(SaColor(SA_CLR_FRAME));
    // A one pixel pen draws the right and bottom lines just outside the given rectangle, so it is
    // made one smaller to stay visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Replaces the contact list without touching the scene. Unlocked, the refill would select item 0
// and OnContactsChanged would clear the scene's contact. The former lock is restored rather than
// set to false, so a caller that already holds it keeps it.
void CSaTriggersWnd::FillContacts(int count)
{
    const bool locked = g_bLocked;
    g_bLocked = true;
    contactCombo->clear();
    contactCombo->addItems(SaContactItems(count));
    g_bLocked = locked;
}

void CSaTriggersWnd::UpdateCurrentDevice()
{
    if (g_pCurDevice)
        FillContacts(GetSaLimits(g_pCurDevice).contacts);
    // Refilling loses the selected contact, so the scene is loaded again; this also applies the
    // new interface's capabilities.
    UpdateCurrentScene();
}

// Needs a current scene, and g_bLocked held by the caller.
void CSaTriggersWnd::ShowRemoteAndContacts(bool remote, bool contacts, bool contactTypes)
{
    const CSATrigger& trigger = g_pCurScene->GetSaTrigger();
    if (remote) {
        remoteCombo->setEnabled(true);
        // A remote number beyond the list shows as empty, while the scene keeps its value.
        remoteCombo->setCurrentIndex(trigger.ucRemote < remoteCombo->count() ? trigger.ucRemote : -1);
    } else {
        Off(remoteCombo);
    }
    if (contacts) {
        contactCombo->setEnabled(true);
        // Contacts count from 0 with -1 for none, so the list is shifted by one: -1 selects item
        // 0, contact 2 selects item 3.
        const int index = trigger.nContact + 1;
        contactCombo->setCurrentIndex(index >= 0 && index < contactCombo->count() ? index : -1);
        // A type has a meaning only with a contact. A stored type of 0 gives index -1, an empty
        // choice.
        if (contactTypes && trigger.nContact >= 0) {
            contactTypeCombo->setEnabled(true);
            contactTypeCombo->setCurrentIndex(trigger.ucContactType - 1);
        } else {
            Off(contactTypeCombo);
        }
    } else {
        Off(contactCombo);
        Off(contactTypeCombo);
    }
}

// Loads every control from the current scene under the lock. With limited devices only the remote
// and contact remain usable, and without a scene everything is off.
void CSaTriggersWnd::UpdateCurrentScene()
{
    const bool locked = g_bLocked;
    g_bLocked = true;
    const SCaps caps = Caps();
    if (!g_bLimitedSaDevices && g_pCurScene) {
        const CSATrigger& trigger = g_pCurScene->GetSaTrigger();
        ShowRemoteAndContacts(caps.remote, caps.contacts, caps.contactTypes);
        if (caps.dmxIn) {
            dmxInChanCombo->setEnabled(true);
            dmxInChanCombo->setCurrentIndex(trigger.ucInChannel);
            dmxInLevelCombo->setCurrentIndex(int(trigger.ucInLevel) - 1);
            // The level is still shown without a channel but cannot be changed, as it belongs to
            // the channel.
            dmxInLevelCombo->setEnabled(trigger.ucInChannel != 0);
        } else {
            Off(dmxInChanCombo);
            Off(dmxInLevelCombo);
        }
        restartCheck->setEnabled(true);
        restartCheck->setChecked(trigger.bRestart);
        if (caps.noRelease) {
            noReleaseCheck->setEnabled(true);
            noReleaseCheck->setChecked(trigger.bNoRelease);
        } else {
            Off(noReleaseCheck);
        }
    } else {
        Off(contactTypeCombo);
        Off(dmxInChanCombo);
        Off(dmxInLevelCombo);
        Off(restartCheck);
        Off(noReleaseCheck);
        if (g_pCurScene) {
            ShowRemoteAndContacts(caps.remote, caps.contacts, false);
        } else {
            Off(remoteCombo);
            Off(contactCombo);
        }
    }
    g_bLocked = locked;
}

// Refreshes the type choice alone after the contact changed. Needs a current scene, and takes the
// lock so that showing the type does not call OnContactTypeChanged.
void CSaTriggersWnd::UpdateContactType()
{
    const bool types = !g_pCurDevice || g_pCurDevice->bContactType;
    const CSATrigger& trigger = g_pCurScene->GetSaTrigger();
    const bool locked = g_bLocked;
    g_bLocked = true;
    if (types && trigger.nContact >= 0) {
        contactTypeCombo->setEnabled(true);
        contactTypeCombo->setCurrentIndex(trigger.ucContactType - 1);
    } else {
        Off(contactTypeCombo);
    }
    g_bLocked = locked;
}

void CSaTriggersWnd::OnRemoteChanged(int index)
{
    if (g_bLocked || !g_pCurScene)
        return;
    CSATrigger& trigger = g_pCurScene->GetSaTrigger();
    // Read before the change: UpdateScenesTriggers below is needed only when the scene gains or
    // loses its remote, not when 3 becomes 5.
    const bool had = trigger.ucRemote != 0;
    if (index <= 0) {
        trigger.ucRemote = 0;
        if (had)
            m_wnd->UpdateScenesTriggers(g_pCurScene);
    } else {
        // Called before the number is stored, so the scene does not hold the new remote yet while
        // the area is reset.
        m_wnd->ResetSaRemote(static_cast<unsigned char>(index), g_pCurScene->GetSaArea());
        trigger.ucRemote = static_cast<unsigned char>(index);
        // A scene without a memory goes through EnsureCurSceneMemory as soon as it gets a trigger,
        // even if it had a remote before.
        if (!g_pCurScene->GetSaMemory())
            m_wnd->EnsureCurSceneMemory();
        else if (!had)
            m_wnd->UpdateScenesTriggers(g_pCurScene);
    }
    MainWndHost().SetModified();
}

void CSaTriggersWnd::OnContactsChanged(int index)
{
    // Unlike the remote, an index of -1 is ignored here: it means no selection, while item 0 means
    // no contact.
    if (g_bLocked || !g_pCurScene || index < 0)
        return;
    CSATrigger& trigger = g_pCurScene->GetSaTrigger();
    const bool had = trigger.nContact >= 0;
    if (index == 0) {
        trigger.nContact = -1;
        if (had)
            m_wnd->UpdateScenesTriggers(g_pCurScene);
    } else {
        // The item index is one above the contact, so item 3 resets and stores contact 2.
        m_wnd->ResetSaContact(index - 1, g_pCurScene->GetSaArea());
        trigger.nContact = index - 1;
        if (!g_pCurScene->GetSaMemory())
            m_wnd->EnsureCurSceneMemory();
        else if (!had)
            m_wnd->UpdateScenesTriggers(g_pCurScene);
    }
    // Must follow the change of nContact, which decides whether the type can be chosen.
    UpdateContactType();
    MainWndHost().SetModified();
}

void CSaTriggersWnd::OnContactTypeChanged(int index)
{
    if (g_bLocked || !g_pCurScene)
        return;
    // With no selection the stored type is kept.
    if (index >= 0)
        g_pCurScene->GetSaTrigger().ucContactType = static_cast<unsigned char>(index + 1);
    MainWndHost().SetModified();
}

void CSaTriggersWnd::OnDmxInChanChanged(int index)
{
    if (g_bLocked || !g_pCurScene || index < 0)
        return;
    CSATrigger& trigger = g_pCurScene->GetSaTrigger();
    const bool had = trigger.ucInChannel != 0;
    if (index == 0) {
        trigger.ucInChannel = 0;
        // Only the control is disabled; ucInLevel stays in the trigger and applies again when a
        // channel is chosen.
        dmxInLevelCombo->setEnabled(false);
        if (had)
            m_wnd->UpdateScenesTriggers(g_pCurScene);
    } else {
        // The reset takes channel and level together, here the new channel with the level already
        // stored.
        m_wnd->ResetSaDmxIn(static_cast<unsigned char>(index), trigger.ucInLevel, g_pCurScene->GetSaArea());
        trigger.ucInChannel = static_cast<unsigned char>(index);
        dmxInLevelCombo->setEnabled(true);
        if (!g_pCurScene->GetSaMemory())
            m_wnd->EnsureCurSceneMemory();
        else if (!had)
            m_wnd->UpdateScenesTriggers(g_pCurScene);
    }
    MainWndHost().SetModified();
}

void CSaTriggersWnd::OnDmxInLevelChanged(int index)
{
    if (g_bLocked || !g_pCurScene)
        return;
    CSATrigger& trigger = g_pCurScene->GetSaTrigger();
    // No selection is stored as level 0, which UpdateCurrentScene shows as an empty choice again.
    if (index < 0) {
        trigger.ucInLevel = 0;
    } else {
        // Pairs the stored channel with the new level, before that level is stored. Item 0 is
        // level 1 and item 254 is level 255, so the value fits an unsigned char.
        m_wnd->ResetSaDmxIn(trigger.ucInChannel, static_cast<unsigned char>(index + 1), g_pCurScene->GetSaArea());
        trigger.ucInLevel = static_cast<unsigned char>(index + 1);
    }
    MainWndHost().SetModified();
}

void CSaTriggersWnd::OnCheckRestart(int state)
{
    if (g_bLocked || !g_pCurScene)
        return;
    g_pCurScene->GetSaTrigger().bRestart = state == Qt::Checked;
    // Called for checking and unchecking alike, where the combo slots do so only when a trigger
    // appears or goes.
    m_wnd->UpdateScenesTriggers(g_pCurScene);
    MainWndHost().SetModified();
}

void CSaTriggersWnd::OnCheckNoRelease(int state)
{
    if (g_bLocked || !g_pCurScene)
        return;
    // Only the flag is stored; this slot does not call UpdateScenesTriggers.
    g_pCurScene->GetSaTrigger().bNoRelease = state == Qt::Checked;
    MainWndHost().SetModified();
}

void CSaTriggersWnd::OnHelpNoRelease() { OBInformation(this, GetOBWord(619), COBTranslate::GetOBHelp(HelpNoRelease)); }

void CSaTriggersWnd::OnHelpRS232() { OBInformation(this, tr("RS232 Protocol"), COBTranslate::GetOBHelp(HelpRS232)); }
