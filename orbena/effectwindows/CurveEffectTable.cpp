// The curve editor's channels: which channels of the selection get a curve, the table that
// lists them (beam channels folded into groups), row selection and switching on and off.

#include <QCheckBox>
#include <QFontMetrics>
#include <QStyle>
#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>

#include "effects/CurveEffect.h"
#include "effects/EffectFixture.h"
#include "effects/EffectGenerator.h"
#include "effectwindows/CurveEffectWnd.h"
#include "engine/Show.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "widgets/DrawCurveCtrl.h"
#include "widgets/CurveTableRows.h"

namespace orbena {

namespace {

// The group flags of the curve effect, `groupExpanded` included, hold for ids 0 to 5;
// that flag is set while the group is folded.
bool ValidGroup(int id)
{
    // Segments outside any group carry the id -1, so this test also keeps plain rows from indexing
    // the group arrays.
    return id >= 0 && id < CCurveEffect::GROUP_COUNT;
}

} // namespace

// The order of this list is the numbering of the curves: InitEffect and FillTable both count
// through it from 0. Changing the order or a filter here must therefore affect both alike, or the
// rows would point at other curves' parameters. The list is worked out anew from the show's
// selection flags at each call.
QList<CCurveEffectWnd::Segment> CCurveEffectWnd::Segments() const
{
    QList<Segment> segments;
    const CFixtureProfile* profile = pShow ? pShow->selProfile : nullptr;
    if (!profile)
        return segments;
    // Null channels are dropped and a segment left empty is not added, so FillTable can take the
    // first channel of a group without testing for one.
    const auto add = [&segments](int group, const QList<COBChannel*>& channels) {
        Segment segment{group, {}};
        for (COBChannel* c : channels)
            if (c)
                segment.channels.append(c);
        if (!segment.channels.isEmpty())
            segments.append(segment);
    };
    // Collects the same component across the beams: with three beams, k = 1 gives the second
    // channel of each, in beam order.
    const auto component = [](const QList<obColorGroup>& groups, int k) {
        QList<COBChannel*> channels;
        for (const obColorGroup& g : groups)
            channels.append(g.channels[k]);
        return channels;
    };
    const auto pansAndTilts = [](const QList<obPanTiltGroup>& groups, bool pans) {
        QList<COBChannel*> channels;
        for (const obPanTiltGroup& g : groups)
            channels += pans ? g.pans : g.tilts;
        return channels;
    };
    // The white component is the last one, so a profile without white simply stops at k = 2.
    const int components = profile->hasWhite ? 4 : 3;
    if (pShow->selMasterTrichro)
        for (int k = 0; k < components; k++)
            add(-1, component(profile->masterColors, k));
    if (pShow->selTrichro) {
        // One beam: its components as plain rows; several: one group per component.
        const bool grouped = profile->colorBeams.size() > 1;
        // Here k is both the component and the group id. Four beams without white and with no null
        // channels make three groups of four curves: 0 to 3, 4 to 7 and 8 to 11 when no master
        // colour comes before them.
        for (int k = 0; k < components; k++)
            add(grouped ? k : -1, component(profile->colorBeams, k));
    }
    if (pShow->selMasterPanTilt) {
        // Master channels stay plain rows even when the beams are grouped, which is why
        // OnCheckCurve tests a channel's position and not just its type.
        add(-1, pansAndTilts(profile->masterPanTilts, true));
        add(-1, pansAndTilts(profile->masterPanTilts, false));
    }
    if (pShow->selPanTilt) {
        const bool grouped = profile->panTiltBeams.size() > 1;
        add(grouped ? GROUP_PAN : -1, pansAndTilts(profile->panTiltBeams, true));
        add(grouped ? GROUP_TILT : -1, pansAndTilts(profile->panTiltBeams, false));
    }
    if (pShow->selOther) {
        QList<COBChannel*> free;
        for (COBChannel* c : profile->otherChannels)
            if (c && !c->lsb)
                free.append(c);
        add(-1, free);
    }
    return segments;
}

// Gives the effect its curves in the order of Segments() and notes where each group starts and how
// many channels it has. CreateTable depends on the count set here, so this has to run first.
void CCurveEffectWnd::InitEffect()
{
    unsigned char numbers[OB_CHANNEL_TYPE_SLOTS] = {};
    int k = 0;
    for (const Segment& segment : Segments()) {
        if (ValidGroup(segment.group)) {
            groupStarts[segment.group] = k;
            groupSizes[segment.group] = segment.channels.size();
        }
        for (COBChannel* channel : segment.channels) {
            const int type = channel->type;
            if (type >= 0 && type < OB_CHANNEL_TYPE_SLOTS)
                effect->AddChannel(channel, numbers[type]);
            k++;
        }
    }
    // The count is taken from what the effect holds, not from k; the table and the handlers bound
    // their channel numbers by it.
    curveCount = effect->params.size();
}

int CCurveEffectWnd::GroupMembers(int id) const
{
    return ValidGroup(id) ? groupSizes[id] : 0;
}

void CCurveEffectWnd::CreateTable()
{
    table = new QTableWidget(0, 3, this);
    table->setAlternatingRowColors(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(20);
    table->verticalHeader()->setMinimumSectionSize(20);
    table->horizontalHeader()->setMinimumSectionSize(16);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(1, 21);
    FillTable();
}

// The box is connected only after AddCurveRow has returned it, so a state set while the row is
// built does not reach OnCheckCurve. For a plain row the id is -1 and the fold flag is not read.
void CCurveEffectWnd::AddRow(int kind, int channel, int id, const QString& name, bool checked)
{
    QCheckBox* box = AddCurveRow(table, kind, channel, id, name, checked, ValidGroup(id) && effect->groupExpanded[id]);
    connect(box, &QCheckBox::stateChanged, this, &CCurveEffectWnd::OnCheckCurve);
}

void CCurveEffectWnd::FillTable()
{
    table->clearContents();
    table->setRowCount(0);
    int k = 0;
    bool groups = false;
    int widest = 0;
    const QFontMetrics metrics(table->font());
    // Without curves the loop runs over an empty list and the table stays empty, as after the
    // constructor has released a declined record.
    for (const Segment& segment : curveCount > 0 ? Segments() : QList<Segment>()) {
        // Folded members are measured too, so unfolding a group does not change the width the
        // table needs.
        for (const COBChannel* channel : segment.channels)
            widest = qMax(widest, metrics.horizontalAdvance(channel->name));
        const int id = segment.group;
        if (ValidGroup(id)) {
            groups = true;
            // A group's row carries the number of its first member and borrows that channel's
            // name.
            AddRow(ROW_GROUP, k, id, segment.channels.first()->name, effect->groupChecked[id]);
            if (effect->groupExpanded[id]) {
                // Folded members get no row, yet k still passes over them: after a folded group of
                // four starting at 4, the next row must be channel 8.
                k += segment.channels.size();
                continue;
            }
        }
        for (const COBChannel* channel : segment.channels) {
            if (k >= curveCount)
                break;
            AddRow(ROW_CHANNEL, k, -1, channel->name, effect->activeChannels.value(k));
            k++;
        }
    }
    // The columns keep a width of 16 at least: the icon column goes away by hiding it.
    table->setColumnHidden(0, !groups);
    if (groups)
        table->setColumnWidth(0, 22);
    // Every name shown whole: the icon and box columns, the cell's margins and a scroll bar.
    table->setMinimumWidth(qMax(150, widest + 22 + 21 + 12 + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
}

// Refilling the table and choosing a row both change the selection; `filling` makes OnSelChanged
// ignore that, so the effect's selected entries stay as they were.
void CCurveEffectWnd::RebuildTable()
{
    const SCurveRow current = CurveRowAt(table, table->currentRow());
    filling = true;
    FillTable();
    // The row the user had selected stays selected where it is still shown.
    for (int row = 0; row < table->rowCount(); row++) {
        const SCurveRow shown = CurveRowAt(table, row);
        // The kind is compared as well because an unfolded group and its first member share a
        // channel number. If a member was selected and its group has just been folded, no row
        // matches and none is chosen.
        if (current.channel >= 0 && shown.kind == current.kind && shown.channel == current.channel) {
            table->setCurrentCell(row, 0);
            break;
        }
    }
    filling = false;
}

// Turns a row into the list of curves it stands for. A group of four starting at 8 gives 8, 9, 10
// and 11, but only 8 and 9 when there are 10 curves.
void CCurveEffectWnd::UpdateCurChan(int channel, int kind, int id)
{
    effect->selectedEntries.clear();
    const int count = kind == ROW_GROUP ? GroupMembers(id) : 1;
    for (int i = 0; i < count && channel + i < curveCount; i++)
        effect->selectedEntries.append(channel + i);
    // The list must not end up empty: OnSelChanged takes its first entry.
    if (effect->selectedEntries.isEmpty())
        effect->selectedEntries.append(channel);
}

void CCurveEffectWnd::OnSelChanged()
{
    if (filling || curveCount == 0)
        return;
    const SCurveRow current = CurveRowAt(table, table->currentRow());
    if (current.channel < 0)
        return;
    // ShowParams moves controls that are connected to handlers; the flag marks those changes as
    // the editor's own.
    updating = true;
    UpdateCurChan(qMin(current.channel, curveCount - 1), current.kind, current.id);
    const int first = effect->selectedEntries.first();
    ShowParams(first);
    // The preview is stopped before its samples are exchanged and is started again below only if
    // the curve is switched on.
    drawCurve->StopPlaying();
    // The preview gets the address of the effect's samples, not a copy, so it must be pointed anew
    // whenever another curve is shown.
    drawCurve->samples = &effect->samples.at(first);
    const QList<CEffectFixture*> records = effect->effectFixtures.value(first);
    // Missing records or an empty `coarse` mean there is nothing computed to show, so the effect
    // is computed now; otherwise redrawing the background is enough.
    if (records.isEmpty() || !records.first() || records.first()->coarse.isEmpty())
        UpdateEffect(false, true, true);
    else
        drawCurve->UpdateBackground();
    if (effect->activeChannels.value(first))
        drawCurve->StartPlaying();
    updating = false;
}

void CCurveEffectWnd::OnCelClicked(int row, int column)
{
    const SCurveRow clicked = CurveRowAt(table, row);
    const int id = clicked.id;
    if (column != 0 || clicked.kind != ROW_GROUP || !ValidGroup(id))
        return;
    // The former value is put back rather than false, so a caller that had already set the flag
    // keeps it.
    const bool was = updating;
    updating = true;
    effect->groupExpanded[id] = !effect->groupExpanded[id];
    RebuildTable();
    updating = was;
}

void CCurveEffectWnd::OnCheckCurve(int state)
{
    const QObject* box = sender();
    if (!box)
        return;
    // The row's values are copied out before anything else, since RebuildTable below removes the
    // box they come from.
    const SCurveRow values = CurveRowOfBox(box);
    const int kind = values.kind, channel = values.channel, id = values.id, row = values.row;
    if (channel < 0 || channel >= curveCount)
        return;
    const bool on = state == Qt::Checked;
    const bool group = kind == ROW_GROUP && ValidGroup(id);
    const int members = group ? qMin(GroupMembers(id), curveCount - channel) : 1;
    // A group is selected whole: only the selected curves are computed again.
    bool newSelection = false;
    for (int i = 0; i < members; i++)
        newSelection = newSelection || !effect->selectedEntries.contains(channel + i);
    if (newSelection)
        UpdateCurChan(channel, kind, id);

    bool rebuild = false;
    if (group) {
        effect->groupChecked[id] = on;
        // Switching a group on gives its members all the parameters of the first one, replacing
        // any they had of their own.
        if (on)
            for (int i = 1; i < members; i++)
                effect->params[channel + i] = effect->params.at(channel);
        for (int i = 0; i < members; i++)
            ActivateFixtures(channel + i, on);
        // An unfolded group shows its members' boxes, which have to be redrawn in their new state;
        // a folded one shows only the box just clicked.
        rebuild = !effect->groupExpanded[id];
    } else {
        ActivateFixtures(channel, on);
        // Only a member of the group clears its box: a master channel of the same type
        // is no member.
        const int g = CCurveEffect::GroupOfType(effect->channelTypes.value(channel));
        // With a group of four starting at 3, channels 3 to 6 pass this test and a master at 0
        // does not. Switching a single member on leaves the group's box as it is.
        if (!on && ValidGroup(g) && effect->groupChecked[g] && channel >= groupStarts[g]
            && channel < groupStarts[g] + groupSizes[g]) {
            effect->groupChecked[g] = false;
            rebuild = true;
        }
    }
    // The sender is among the boxes rebuilt: the table releases it once this signal is over.
    if (rebuild)
        RebuildTable();

    // Computed only after the flags and copied parameters are in place, so the result includes
    // them.
    if (on)
        UpdateEffect(false, true, false);
    // Choosing the row runs OnSelChanged, which shows the parameters and starts or stops the
    // preview itself; the other branches do that only when the selection stays.
    if (newSelection && row < table->rowCount())
        table->setCurrentCell(row, 0);
    else if (on)
        drawCurve->StartPlaying();
    else
        drawCurve->StopPlaying();
}

// Switching off first puts back the levels of the driven channels, then clears the flag. Switching
// on writes no level here.
void CCurveEffectWnd::ActivateFixtures(int channel, bool on)
{
    if (channel < 0 || channel >= curveCount)
        return;
    if (!on && pShow)
        effect->ForEachDrivenChannel(channel,
                                     [this](const CFixture* fixture, const COBChannel* c) { ActivateFixture(fixture, c); });
    effect->activeChannels[channel] = on;
}

// Writes the level saved when the editor opened back into the scene, for one channel of one
// fixture. The slot is the fixture's address plus the channel's index: 10 and 3 give 13. The
// caller has already tested `pShow`.
void CCurveEffectWnd::ActivateFixture(const CFixture* fixture, const COBChannel* channel)
{
    // A damaged project can place a fixture's channel past its universe: such a slot was
    // never written, and is left alone.
    const int universe = fixture->universe, address = fixture->address + channel->index;
    if (pShow->HasSlot(universe, address) && universe < savedLevels.size())
        pShow->sceneDmxLevels[universe][address] = savedLevels.at(universe).at(address);
}

} // namespace orbena
