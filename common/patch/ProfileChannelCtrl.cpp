/*
 * Builds and runs one card of the channel strip: child controls show a channel owned elsewhere,
 * and their signals write to that channel or go to the strip. UpdateChannel sets which controls
 * are usable from the channel's state, while the painted cells read the channel whenever they
 * repaint, so UpdateFooter only has to ask for a repaint. Deleting and 16-bit switching are left
 * to the strip, because they change its channel list. Editing may replace the channel object, so
 * the strip must move its links before the old object is deleted.
 */
#include "patch/ProfileChannelCtrl.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "fixtures/OBChannel.h"
#include "frame/OBClock.h"
#include "patch/ChannelDialogs.h"
#include "patch/ColorDimmerDlg.h"
#include "patch/EditChannelDlg.h"
#include "patch/GradientColorCtrl.h"
#include "patch/PatchSkin.h"
#include "patch/ProfileChannelFooterCtrl.h"
#include "patch/ProfileChannelIconCtrl.h"
#include "patch/ProfileChannelIndexCtrl.h"
#include "patch/ProfileChannelsTab.h"
#include "patch/ProfileChannelsWnd.h"
#include "widgets/OBBoxHook.h"

namespace {

QToolButton* CardButton(QWidget* parent, int icon)
{
    auto* button = new QToolButton(parent);
    button->setFixedSize(32, 32);
    button->setIconSize(QSize(24, 24));
    button->setIcon(QIcon(PatchSkinIcon32(icon)));
    return button;
}

// Roller X and the colour components are edited through their colour or position, not
// through presets.
bool HasNoPresets(obChannelType type)
{
    return type == CHANNEL_ROLLER_X || (type >= CHANNEL_RED && type <= CHANNEL_WHITE) ||
           (type >= CHANNEL_HUE && type <= CHANNEL_VALUE);
}

} // namespace

CProfileChannelCtrl::CProfileChannelCtrl(COBChannel* channel, const QPixmap& picture, QWidget* parent)
    : QWidget(parent), m_pixmap(picture), m_pChannel(channel)
{
    setFixedWidth(112);
    // The card's texts ("u Channel", "Target : #12", the beams) must fit its 112 pixels.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    m_pIndex = new CProfileChannelIndexCtrl(this);
    m_pName = new QLineEdit(this);
    m_pCheck16Bit = new QCheckBox(this);
    m_pEdit = CardButton(this, 115);
    m_pDelete = CardButton(this, 11);
    m_pIcon = new CProfileChannelIconCtrl(this);
    m_pFooter = new CProfileChannelFooterCtrl(this);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(2);
    top->addWidget(m_pIndex);
    top->addWidget(m_pName);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(m_pEdit);
    buttons->addWidget(m_pDelete);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(2);
    column->addLayout(top);
    column->addWidget(m_pCheck16Bit);
    column->addSpacing(2);
    column->addLayout(buttons);
    column->addWidget(m_pIcon, 1);
    column->addWidget(m_pFooter);

    connect(m_pName, &QLineEdit::editingFinished, this, &CProfileChannelCtrl::OnNameChanged);
    connect(m_pCheck16Bit, &QCheckBox::stateChanged, this, &CProfileChannelCtrl::OnCheck16Bit);
    connect(m_pEdit, &QToolButton::pressed, this, &CProfileChannelCtrl::OnChannelEdit);
    connect(m_pDelete, &QToolButton::pressed, this, &CProfileChannelCtrl::OnChannelDelete);
    connect(TargetButton(), &QToolButton::pressed, this, &CProfileChannelCtrl::OnTarget);

    // The picture is already stored by the initializer, so a partial update is enough here; the
    // name is set separately below.
    UpdateChannel(picture, false);
    m_pName->setText(channel->name);
    m_createdMs = OBClock().NowMs();
}

QToolButton* CProfileChannelCtrl::TargetButton() const
{
    return m_pFooter->TargetButton();
}

void CProfileChannelCtrl::SetSelected(bool selected)
{
    if (m_bSelected != selected) {
        m_bSelected = selected;
        update();
    }
}

void CProfileChannelCtrl::UpdateChannel(const QPixmap& picture, bool full)
{
    if (full) {
        m_pixmap = picture;
        m_pName->setText(m_pChannel->name);
        m_pIcon->update();
    }
    const bool fine = m_pChannel->lsb;
    {
        // Without the blocker, setChecked would emit stateChanged and OnCheck16Bit would ask the
        // strip to add or remove a fine channel just because the card was refreshed.
        const QSignalBlocker block(m_pCheck16Bit);
        m_pCheck16Bit->setText(fine ? QStringLiteral("u Channel") : QStringLiteral("16 Bits"));
        m_pCheck16Bit->setChecked(m_pChannel->msb || m_pChannel->lsb);
    }
    // A fine channel is governed by its coarse partner, so its own check box, edit button and
    // target button stay disabled. A coarse channel of type CHANNEL_RED also has its edit button
    // disabled, through HasNoPresets.
    m_pCheck16Bit->setEnabled(!fine);
    m_pEdit->setEnabled(!fine && !HasNoPresets(m_pChannel->type));
    TargetButton()->setEnabled(m_pChannel->MustTarget() && !fine);
    UpdateFooter();
}

void CProfileChannelCtrl::Detach()
{
    // Disconnecting with the card as receiver drops every signal from these controls to it,
    // whichever slot they were connected to.
    for (QObject* control : std::initializer_list<QObject*>{m_pName, m_pCheck16Bit, m_pEdit, m_pDelete, TargetButton()})
        control->disconnect(this);
}

void CProfileChannelCtrl::UpdateFooter()
{
    m_pIndex->update();
    m_pFooter->update();
}

CProfileChannelsWnd* CProfileChannelCtrl::Strip() const
{
    // Gives null when the parent is not a strip, so callers test the result before using it.
    return qobject_cast<CProfileChannelsWnd*>(parentWidget());
}

bool CProfileChannelCtrl::TooYoung() const
{
    // With a card made at 1000 ms, a press at 1499 is still ignored and one at 1500 is accepted.
    return OBClock().NowMs() - m_createdMs < PRESS_GUARD_MS;
}

void CProfileChannelCtrl::OnNameChanged()
{
    m_pChannel->name = m_pName->text();
}

void CProfileChannelCtrl::OnCheck16Bit(int state)
{
    if (CProfileChannelsWnd* strip = Strip())
        strip->Switch16BitChannelState(this, m_pChannel, state == Qt::Checked);
}

void CProfileChannelCtrl::OnChannelDelete()
{
    if (TooYoung())
        return;
    // The strip deletes the channel during this call and the card later, so nothing may use
    // m_pChannel afterwards.
    if (CProfileChannelsWnd* strip = Strip())
        strip->DeleteChannel(this);
}

void CProfileChannelCtrl::OnChannelEdit()
{
    if (TooYoung())
        return;
    // These channels are changed in place: only the two colour limits are written, and only on
    // acceptance, so no links need moving.
    if (m_pChannel->IsColorDimmerChannel()) {
        CColorDimmerDlg dlg(m_pChannel->colorMin, m_pChannel->colorMax, this);
        dlg.setWindowModality(Qt::ApplicationModal);
        if (RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()}) == QDialog::Accepted) {
            m_pChannel->colorMin = dlg.Bar()->Low();
            m_pChannel->colorMax = dlg.Bar()->High();
        }
        return;
    }
    CProfileChannelsWnd* strip = Strip();
    // The 3D fields are stored in the edited profile before the dialog opens.
    if (strip && strip->Tab())
        strip->Tab()->Get3DParams();
    COBChannel* edited = nullptr;
    bool accepted = false;
    {
        // The inner scope ends the dialog before the channel is replaced. The edited copy has to
        // be taken from it while it still exists.
        CEditChannelDlg dlg(m_pChannel, this);
        dlg.setWindowModality(Qt::ApplicationModal);
        accepted = RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()}) == QDialog::Accepted;
        if (accepted)
            edited = dlg.TakeEditedChannel();
    }
    // A refused copy went with the dialog.
    if (!accepted)
        return;
    // The strip repoints the list entry, partners and targets from old to edited first; deleting
    // old earlier would leave them dangling.
    COBChannel* old = m_pChannel;
    if (strip)
        strip->UpdateChannel(old, edited);
    m_pChannel = edited;
    delete old;
    TargetButton()->setEnabled(edited->MustTarget() && !edited->lsb);
    UpdateFooter();
    m_pIcon->update();
}

void CProfileChannelCtrl::OnTarget()
{
    const SChannelDialogs& dialogs = ChannelDialogs();
    // The handler is optional, and the footer repaints only when it reports a change.
    if (dialogs.editTarget && dialogs.editTarget(m_pChannel, this))
        UpdateFooter();
}

void CProfileChannelCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), PatchSkinColor(m_bSelected ? 7 : 6, m_bSelected ? QColor(200, 210, 230) : QColor(235, 235, 235)));
    painter.setPen(PatchSkinColor(12, Qt::gray));
    // The strip lays its cards out without spacing, so this line on the right edge is what
    // separates neighbours.
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
}
