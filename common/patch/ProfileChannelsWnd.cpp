/*
 * Edits the current mode's channel list together with a parallel list of cards: position i in both
 * lists, and in the layout, is the same channel. A dropped type is expanded into its group, then
 * each channel is created, inserted and given a default target. Deleting and replacing a channel
 * first clear or move the partner and target pointers that lead to it. The tab may swap the edited
 * profile when asked to check it, so the mode pointer is fetched again after that call.
 */
#include "patch/ProfileChannelsWnd.h"

#include <QCheckBox>
#include <QDataStream>
#include <QDrag>
#include <QHBoxLayout>
#include <QMenu>
#include <QPixmapCache>

#include "fixtures/FixtureProfile.h"
#include "patch/PatchTab.h"
#include "patch/ProfileChannelCtrl.h"
#include "patch/ProfileChannelsTab.h"
#include "widgets/SkinManager.h"

const char* const kChannelMimeFormat = "ob-channel";

namespace {

QPixmap TypePicture(obChannelType type)
{
    const QString path = GetChannelIconPath(type, pSkinManager ? pSkinManager->m_strChannelsPath : QString());
    QPixmap picture;
    // Pictures are shared through Qt's global pixmap cache under their path, so cards of one type
    // do not each load the file.
    if (!QPixmapCache::find(path, &picture)) {
        picture = QPixmap(path);
        QPixmapCache::insert(path, picture);
    }
    return picture;
}

// The channels a palette entry stands for, in strip order; empty for a plain type.
QList<obChannelType> GroupOf(obChannelType type)
{
    // Only the type that names an entry expands: CHANNEL_RED gives three channels and
    // CHANNEL_WHITE four, while CHANNEL_GREEN or CHANNEL_TILT stays single.
    switch (type) {
    case CHANNEL_PAN: return {CHANNEL_PAN, CHANNEL_TILT};
    case CHANNEL_RED: return {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE};
    case CHANNEL_WHITE: return {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE};
    case CHANNEL_CYAN: return {CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW};
    case CHANNEL_HUE: return {CHANNEL_HUE, CHANNEL_SATURATION, CHANNEL_VALUE};
    default: return {};
    }
}

// The wheel or prism a rotation, index or shake channel works on.
obChannelType HolderOf(obChannelType type)
{
    switch (type) {
    case CHANNEL_COLOR_WHEEL_ROT: return CHANNEL_COLOR_WHEEL;
    case CHANNEL_GOBO_ROT:
    case CHANNEL_GOBO_INDEX:
    case CHANNEL_GOBO_SHAKE:
    case CHANNEL_GOBO_WHEEL_ROT: return CHANNEL_GOBO_WHEEL;
    case CHANNEL_PRISM_ROT:
    case CHANNEL_PRISM_INDEX: return CHANNEL_PRISM;
    default: return CHANNEL_UNDEF;
    }
}

// What a new wheel or prism becomes the target of: channel types and preset types.
bool IsServedBy(obChannelType holder, obChannelType channel)
{
    // The second test matters because HolderOf returns CHANNEL_UNDEF for plain types, which would
    // otherwise match an undefined holder.
    return HolderOf(channel) == holder && holder != CHANNEL_UNDEF;
}

bool IsPresetServedBy(obChannelType holder, obPresetType preset)
{
    switch (holder) {
    case CHANNEL_COLOR_WHEEL: return preset == PRESET_COLOR_WHEEL_ROT;
    // This range test depends on the enum order: any preset type placed between the two bounds
    // counts as served by the gobo wheel.
    case CHANNEL_GOBO_WHEEL: return preset >= PRESET_GOBO_ROT && preset <= PRESET_GOBO_WHEEL_ROT;
    case CHANNEL_PRISM: return preset == PRESET_PRISM_ROT || preset == PRESET_PRISM_INDEX;
    default: return false;
    }
}

// The first channel of a group, which a Speed channel behind a group member serves.
obChannelType GroupHeadOf(obChannelType type)
{
    // Heads themselves, and CHANNEL_WHITE, give CHANNEL_UNDEF, so a Speed channel right behind one
    // of them targets that channel directly.
    switch (type) {
    case CHANNEL_TILT: return CHANNEL_PAN;
    case CHANNEL_GREEN:
    case CHANNEL_BLUE: return CHANNEL_RED;
    case CHANNEL_MAGENTA:
    case CHANNEL_YELLOW: return CHANNEL_CYAN;
    case CHANNEL_SATURATION:
    case CHANNEL_VALUE: return CHANNEL_HUE;
    default: return CHANNEL_UNDEF;
    }
}

void SetTarget(COBChannel* channel, COBChannel* target)
{
    channel->target = target;
    channel->targetIndex = target ? target->index : -1;
}

} // namespace

QByteArray EncodeChannelDrag(const QPixmap& picture, obChannelType type)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The type is written with a fixed width, and DecodeChannelDrag must read the same fields in
    // the same order.
    stream << picture << qint32(type);
    return bytes;
}

bool DecodeChannelDrag(const QByteArray& bytes, QPixmap& picture, obChannelType& type)
{
    QDataStream stream(bytes);
    QPixmap read;
    qint32 number = -1;
    stream >> read >> number;
    // The outputs are assigned only after this check, so a refused payload leaves the caller's
    // picture and type untouched. The range test must precede the cast to the enum.
    if (stream.status() != QDataStream::Ok || number < 0 || number >= NB_CHANNEL_TYPES)
        return false;
    picture = read;
    type = static_cast<obChannelType>(number);
    return true;
}

CProfileChannelsWnd::CProfileChannelsWnd(IProfileChannelsTab* tab, QWidget* parent)
    : QWidget(parent), m_pLayout(new QHBoxLayout(this)), m_pTab(tab)
{
    setAcceptDrops(true);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    // The stretch stays the last layout item; cards are inserted in front of it and so pack to the
    // left.
    m_pLayout->addStretch(1);
    dragRunner = [](QDrag* drag) { return drag->exec(Qt::MoveAction); };
    menuRunner = [](QMenu* menu, const QPoint& at) { menu->exec(at); };
}

CProfileChannelsWnd::~CProfileChannelsWnd()
{
    // The held channel and card are freed here, and either may be null. The mode's own channels
    // are not deleted by the strip.
    delete m_pHeldChannel;
    delete m_pHeldCard;
}

void CProfileChannelsWnd::DisposeCard(CProfileChannelCtrl* card)
{
    // Detaching comes first because DeleteChannel has already freed the channel by now, and a name
    // edit finished by hide() would write into it.
    card->Detach();
    m_pLayout->removeWidget(card);
    card->hide();
    card->deleteLater();
}

void CProfileChannelsWnd::ResetProfile()
{
    // Only the cards go; the channels remain in their mode.
    for (CProfileChannelCtrl* card : m_lstCards)
        DisposeCard(card);
    m_lstCards.clear();
    m_pMode = nullptr;
    m_nCurrent = -1;
}

void CProfileChannelsWnd::UpdateProfile()
{
    ResetProfile();
    m_pMode = pEditProfile ? pEditProfile->GetCurrentMode() : nullptr;
    if (!m_pMode)
        return;
    for (int i = 0; i < m_pMode->channels.size(); i++) {
        COBChannel* channel = m_pMode->channels.at(i);
        // Indexes are rewritten from the list positions, which the cards display and the targets
        // refer to.
        channel->index = i;
        auto* card = new CProfileChannelCtrl(channel, TypePicture(channel->type), this);
        m_lstCards.append(card);
        m_pLayout->insertWidget(i, card);
        card->show();
    }
}

void CProfileChannelsWnd::InsertChannel(int index, COBChannel* channel, CProfileChannelCtrl* card)
{
    // The strip takes over both objects, so without a mode it has to dispose of them itself.
    if (!m_pMode) {
        delete channel;
        card->deleteLater();
        return;
    }
    // Any index outside the list, including -1, means the end.
    if (index < 0 || index > m_pMode->channels.size())
        index = m_pMode->channels.size();
    m_pMode->channels.insert(index, channel);
    m_lstCards.insert(index, card);
    m_pLayout->insertWidget(index, card);
    // Everything behind the insertion point has moved: inserting at 1 turns the old channels 1 and
    // 2 into 2 and 3. The footers are repainted afterwards because they show target numbers.
    for (int i = 0; i < m_pMode->channels.size(); i++)
        m_pMode->channels.at(i)->index = i;
    card->show();
    UpdateFooters();
}

void CProfileChannelsWnd::InsertDropChannel(int index, obChannelType type, const QPixmap& picture)
{
    // After CheckProfile has replaced the profile, the old mode pointer no longer belongs to the
    // edited one.
    if (m_pTab->CheckProfile() || !m_pMode)
        m_pMode = pEditProfile ? pEditProfile->GetCurrentMode() : nullptr;
    if (!pEditProfile) {
        m_pTab->CreateProfile();
        m_pMode = pEditProfile ? pEditProfile->GetCurrentMode() : nullptr;
    }
    if (!m_pMode)
        return;
    auto* channel = new COBChannel;
    channel->type = type;
    channel->name = GetChannelName(type);
    channel->UpdateParams();
    // A new dimmer starts with a preset over the whole range from 0 to 255.
    if (type == CHANNEL_DIMMER)
        channel->AddDimmerPreset(0, 255, true);
    auto* card = new CProfileChannelCtrl(channel, picture, this);
    InsertChannel(index, channel, card);
    // This has to follow the insertion, since the search uses the channel's position and index in
    // the mode.
    SetDefaultTarget(channel, card);
}

void CProfileChannelsWnd::InsertDropChannels(int index, obChannelType type, const QPixmap& picture)
{
    const QList<obChannelType> group = GroupOf(type);
    if (group.isEmpty()) {
        InsertDropChannel(index, type, picture);
        return;
    }
    if (index < 0) {
        // Members go to InsertDropChannel directly; sending CHANNEL_RED through this method again
        // would expand it without end.
        for (obChannelType t : group)
            InsertDropChannel(-1, t, TypePicture(t));
        return;
    }
    // Inserting backwards at a fixed index gives the right order: for RGB at 2, blue goes in
    // first, green pushes it to 3, and red moves them to 3 and 4.
    for (int i = group.size() - 1; i >= 0; i--)
        InsertDropChannel(index, group.at(i), TypePicture(group.at(i)));
}

void CProfileChannelsWnd::SetDefaultTarget(COBChannel* channel, CProfileChannelCtrl* card)
{
    if (!m_pMode)
        return;
    const QList<COBChannel*>& channels = m_pMode->channels;
    const obChannelType type = channel->type;
    if (type == CHANNEL_COLOR_WHEEL || type == CHANNEL_GOBO_WHEEL || type == CHANNEL_PRISM) {
        // A new wheel or prism adopts the matching channels and presets that have no target yet;
        // existing targets are kept.
        for (COBChannel* c : channels) {
            if (!c->target && IsServedBy(type, c->type))
                SetTarget(c, channel);
            for (COBPreset* p : c->presets)
                if (!p->target && IsPresetServedBy(type, p->type)) {
                    p->target = channel;
                    p->targetIndex = channel->index;
                }
        }
        UpdateFooters();
        return;
    }
    if (channel->target)
        return;
    const obChannelType holder = HolderOf(type);
    if (holder != CHANNEL_UNDEF) {
        // The first matching wheel or prism in strip order wins, even when a later one is nearer.
        for (COBChannel* c : channels)
            if (c->type == holder) {
                SetTarget(channel, c);
                break;
            }
    } else if (type == CHANNEL_SPEED) {
        const int at = channels.indexOf(channel);
        // Covers both a channel that is not in the mode (-1) and one at the front, which has
        // nothing before it to serve.
        if (at <= 0)
            return;
        int found = at - 1;
        COBChannel* target = channels.at(found);
        // A Speed channel behind a fine channel must serve its coarse half, so the search goes
        // back to the nearest coarse channel of that type.
        if (target->lsb) {
            for (int i = found - 1; i >= 0; i--)
                if (channels.at(i)->type == target->type && channels.at(i)->msb) {
                    found = i;
                    break;
                }
            target = channels.at(found);
        }
        // From a group member the target moves on to the group's head. For Pan, u Pan, Tilt, u
        // Tilt, Speed, the steps are u Tilt at 3, Tilt at 2, then Pan at 0, with u Pan skipped as
        // fine.
        const obChannelType head = GroupHeadOf(target->type);
        if (head != CHANNEL_UNDEF) {
            for (int i = found - 1; i >= 0; i--)
                if (channels.at(i)->type == head && !channels.at(i)->lsb) {
                    target = channels.at(i);
                    break;
                }
        }
        SetTarget(channel, target);
    } else {
        return;
    }
    if (card)
        card->UpdateFooter();
}

void CProfileChannelsWnd::UpdateCurrentChannel(int index, obChannelType type, const QPixmap& picture)
{
    // One channel cannot turn into several, so types that expand into a group are refused.
    if (!m_pMode || index < 0 || index >= m_pMode->channels.size() || !GroupOf(type).isEmpty())
        return;
    COBChannel* channel = m_pMode->channels.at(index);
    channel->type = type;
    channel->name = GetChannelName(type);
    channel->UpdateParams();
    m_lstCards.at(index)->UpdateChannel(picture, true);
    // Both halves of a 16-bit pair must keep the same type, so the partner and its card follow.
    if ((channel->msb || channel->lsb) && channel->partner) {
        const int other = IndexOf(channel->partner);
        if (other >= 0) {
            channel->partner->type = type;
            channel->partner->name = GetChannelName(type);
            m_lstCards.at(other)->UpdateChannel(picture, true);
        }
    }
}

int CProfileChannelsWnd::IndexOf(const COBChannel* channel) const
{
    if (!m_pMode || !channel)
        return -1;
    // The const_cast only satisfies the list's element type; the pointer is compared and not
    // dereferenced.
    return m_pMode->channels.indexOf(const_cast<COBChannel*>(channel));
}

CProfileChannelCtrl* CProfileChannelsWnd::CardOf(const COBChannel* channel) const
{
    const int i = IndexOf(channel);
    return i >= 0 && i < m_lstCards.size() ? m_lstCards.at(i) : nullptr;
}

void CProfileChannelsWnd::UpdateFooters()
{
    for (CProfileChannelCtrl* card : m_lstCards)
        card->UpdateFooter();
}

void CProfileChannelsWnd::DeleteChannel(CProfileChannelCtrl* card)
{
    if (!m_pMode)
        return;
    if (m_pTab->CheckProfile())
        m_pMode = pEditProfile ? pEditProfile->GetCurrentMode() : nullptr;
    // The card is looked up after CheckProfile because a rebuilt strip may no longer list it; in
    // that case nothing is deleted.
    int at = m_lstCards.indexOf(card);
    if (!m_pMode || at < 0 || at >= m_pMode->channels.size())
        return;
    COBChannel* channel = m_pMode->channels.at(at);

    // Every target pointer to the channel, from channels and from their presets, is cleared before
    // the object is freed.
    for (COBChannel* c : m_pMode->channels) {
        if (c->target == channel) {
            SetTarget(c, nullptr);
            if (CProfileChannelCtrl* other = CardOf(c))
                other->UpdateFooter();
        }
        for (COBPreset* p : c->presets)
            if (p->target == channel) {
                p->target = nullptr;
                p->targetIndex = -1;
            }
    }

    // A partner counts only while it is in the current mode. Deleting a coarse channel takes its
    // fine half with it, whereas deleting the fine half turns the coarse one back into a single
    // channel.
    COBChannel* partner = IndexOf(channel->partner) >= 0 ? channel->partner : nullptr;
    if (partner && channel->msb) {
        DeleteChannel(CardOf(partner));
    } else if (partner && channel->lsb) {
        // The link is cut before the box is unchecked, because unchecking can run
        // Switch16BitChannelState, which would otherwise find the partner and delete the same card
        // again.
        partner->msb = false;
        partner->partner = nullptr;
        partner->partnerIndex = -1;
        if (CProfileChannelCtrl* other = CardOf(partner))
            other->Check16Bit()->setChecked(false);
    }

    // The nested deletion or the check box may have changed the lists, so the earlier position
    // cannot be reused.
    at = m_lstCards.indexOf(card);
    if (at < 0)
        return;
    m_pMode->channels.removeAt(at);
    m_lstCards.removeAt(at);
    delete channel;
    DisposeCard(card);
    // The current position follows its card: with 5 current, deleting 2 makes it 4, and deleting 5
    // itself leaves none.
    if (m_nCurrent == at)
        m_nCurrent = -1;
    else if (m_nCurrent > at)
        m_nCurrent--;
    // The tab renumbers the channels, which changes the numbers shown on other cards and in their
    // targets.
    m_pTab->UpdateNbChannels();
    UpdateFooters();
}

void CProfileChannelsWnd::UpdateChannel(COBChannel* old, COBChannel* edited)
{
    if (!m_pMode)
        return;
    const int at = m_pMode->channels.indexOf(old);
    // The copy takes the old position, so the matching card stays valid and needs no move.
    if (at >= 0)
        m_pMode->channels[at] = edited;
    // This runs after the swap, so links inside the edited channel itself that still point to the
    // old object are moved too.
    for (COBChannel* c : m_pMode->channels) {
        if (c->partner == old)
            c->partner = edited;
        if (c->target == old)
            c->target = edited;
        for (COBPreset* p : c->presets)
            if (p->target == old)
                p->target = edited;
    }
    m_pTab->SetModified(true);
}

void CProfileChannelsWnd::Switch16BitChannelState(CProfileChannelCtrl* card, COBChannel* channel, bool on)
{
    // One switch at a time in the process: the check boxes it sets itself must not switch again.
    static bool bLocked = false;
    if (bLocked || !m_pMode)
        return;
    bLocked = true;
    if (on) {
        const int at = IndexOf(channel);
        if (at >= 0) {
            // Flags and links are set before the card is built, because its constructor reads them
            // to choose the text and the enabled controls. For a channel at 3, the fine one lands
            // at 4 and each stores the other's position.
            auto* fine = new COBChannel;
            fine->type = channel->type;
            fine->occurrence = channel->occurrence;
            fine->name = QStringLiteral("u %1").arg(channel->name);
            fine->lsb = true;
            fine->partner = channel;
            fine->partnerIndex = at;
            channel->msb = true;
            channel->partner = fine;
            channel->partnerIndex = at + 1;
            InsertChannel(at + 1, fine, new CProfileChannelCtrl(fine, card->Picture(), this));
        }
    } else {
        // A missing partner gives -1, so unchecking a channel whose fine half is already gone only
        // resets its fields.
        const int at = IndexOf(channel->partner);
        if (at >= 0)
            DeleteChannel(m_lstCards.at(at));
        channel->msb = false;
        channel->partnerIndex = -1;
        channel->partner = nullptr;
    }
    bLocked = false;
    // The deletion may have rebuilt the strip, so the card is refreshed only while it is still
    // listed.
    if (m_lstCards.contains(card))
        card->UpdateChannel(card->Picture(), false);
    // InsertChannel does not inform the tab, so the beam and channel counts are refreshed here for
    // both directions.
    m_pTab->UpdateNbBeams();
    m_pTab->UpdateNbChannels();
}
