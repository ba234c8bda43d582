/*
 * Fills the curve pane's channel table and answers selection, folding and check boxes.
 * RebuildTable walks the first selected profile and gives each row a curve number, the index into
 * the effect's params, samples and activeChannels. OnSelChanged loads the selected curve into the
 * controls, and OnCheckCurve switches curves on or off. The effect's selectedEntries holds the
 * curves chosen by the current row. The filling flag silences OnSelChanged while rows are being
 * replaced.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTableWidget>

#include "effecteditors/CurveEffectWnd.h"
#include "widgets/DrawCurveCtrl.h"
#include "effects/CurveEffect.h"
#include "effects/EffectFixture.h"
#include "effects/EffectGenerator.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "show/Show.h"
#include "widgets/EffectSlider.h"
#include "widgets/FullDirectionCtrl.h"
#include "widgets/SkinManager.h"
#include "widgets/CurveTableRows.h"

namespace {

// OnSelChanged and OnCelClicked read these back from the item in column 0, so they must agree with
// what the row was given.
enum { ROLE_KIND = Qt::UserRole, ROLE_CURVE, ROLE_GROUP, ROLE_ROW };

// The channels of a group in the profile's order: components 0 to 3 across the colour
// beams, 4 and 5 the beam pans and tilts.
QList<COBChannel*> GroupChannels(const CFixtureProfile* profile, int group)
{
    QList<COBChannel*> channels;
    if (!profile)
        return channels;
    // Beams without the component are skipped: of four beams, one lacking channel 3, group 3 gets
    // three members. A group outside 0 to 5 gives an empty list.
    if (group >= 0 && group <= 3) {
        for (const obColorGroup& g : profile->colorBeams)
            if (g.channels[group])
                channels.append(g.channels[group]);
    } else if (group == 4 || group == 5) {
        for (const obPanTiltGroup& g : profile->panTiltBeams)
            channels += group == 4 ? g.pans : g.tilts;
    }
    return channels;
}

} // namespace

int CCurveEffectWnd::GroupOfType(int channelType)
{
    return CCurveEffect::GroupOfType(channelType);
}

int CCurveEffectWnd::GroupMembers(int group) const
{
    return GroupChannels(FirstProfile(), group).size();
}

// The curve effect keeps one flag per group, set while the group's rows are folded away;
// every group starts folded.
bool CCurveEffectWnd::IsCollapsed(int group) const
{
    // Mind the name: true in groupExpanded means folded. Channel rows pass group -1, which counts
    // as open.
    return group >= 0 && group < CCurveEffect::GROUP_COUNT && effect->groupExpanded[group];
}

void CCurveEffectWnd::AddRow(int kind, int curve, int group, const QString& name, bool checked)
{
    QCheckBox* box = AddCurveRow(table, kind, curve, group, name, checked, IsCollapsed(group));
    // Connected after the box has its state, so building a row does not run OnCheckCurve.
    connect(box, &QCheckBox::stateChanged, this, &CCurveEffectWnd::OnCheckCurve);
}

void CCurveEffectWnd::RebuildTable()
{
    table->clearContents();
    table->setRowCount(0);
    const CFixtureProfile* profile = FirstProfile();
    if (!profile || curveCount == 0) {
        table->setColumnWidth(0, 0);
        return;
    }
    int curve = 0;
    bool groups = false;
    const auto channelRow = [&](const COBChannel* channel) {
        // A channel gets a row when its type equals that of the next unplaced curve; otherwise the
        // index stays put. With curve types 5 and 7, channels of types 5, 9 and 7 give rows for
        // curves 0 and 1, and the 9 is passed over. The walk below must therefore follow the order
        // of the effect's own arrays.
        if (!channel || curve >= curveCount || effect->channelTypes.value(curve) != channel->type)
            return;
        AddRow(ROW_CHANNEL, curve, -1, channel->name, effect->activeChannels.value(curve));
        curve++;
    };
    const auto groupRows = [&](int group) {
        const QList<COBChannel*> members = GroupChannels(profile, group);
        if (members.isEmpty())
            return;
        groups = true;
        // The group row shares the curve number of its first member and does not advance it.
        AddRow(ROW_GROUP, curve, group, members.first()->name, effect->groupChecked[group]);
        if (IsCollapsed(group)) {
            // Folded members still use up their numbers: a group of four at curve 3 leaves the
            // next row at curve 7.
            curve += members.size();
            return;
        }
        for (const COBChannel* channel : members)
            channelRow(channel);
    };
    // Without white the fourth component is left out. The component is the outer loop, so all the
    // first components come before the second ones.
    const int components = profile->hasWhite ? 4 : 3;
    for (int k = 0; k < components; k++)
        for (const obColorGroup& g : profile->masterColors)
            channelRow(g.channels[k]);
    // A single beam gets plain rows; two or more are gathered into one group per component.
    if (profile->colorBeams.size() == 1) {
        for (int k = 0; k < components; k++)
            channelRow(profile->colorBeams.first().channels[k]);
    } else if (profile->colorBeams.size() > 1) {
        for (int k = 0; k < components; k++)
            groupRows(k);
    }
    for (const obPanTiltGroup& g : profile->masterPanTilts)
        for (const COBChannel* channel : g.pans)
            channelRow(channel);
    for (const obPanTiltGroup& g : profile->masterPanTilts)
        for (const COBChannel* channel : g.tilts)
            channelRow(channel);
    // As with the colours, a lone pan or tilt needs no group row.
    for (int group : {4, 5}) {
        const QList<COBChannel*> channels = GroupChannels(profile, group);
        if (channels.size() >= 2)
            groupRows(group);
        else if (channels.size() == 1)
            channelRow(channels.first());
    }
    // A last pass over the whole mode picks up the curves not placed above, leaving out the
    // channels marked lsb.
    if (const COBMode* mode = profile->GetCurrentMode())
        for (const COBChannel* channel : mode->channels)
            if (!channel->lsb)
                channelRow(channel);
    // The first column is opened just when a group row exists to fold.
    table->setColumnWidth(0, groups ? 22 : 0);
}

void CCurveEffectWnd::SelectCurves(int kind, int curve, int group)
{
    effect->selectedEntries.clear();
    // Members of a group have consecutive curve numbers: a group of four at curve 3 selects 3, 4,
    // 5 and 6.
    const int count = kind == ROW_GROUP ? GroupMembers(group) : 1;
    for (int i = 0; i < count; i++)
        effect->selectedEntries.append(curve + i);
}

void CCurveEffectWnd::OnSelChanged()
{
    if (filling)
        return;
    busy = true;
    if (curveCount > 0) {
        // With no current row currentRow() is -1, which becomes row 0; a missing item then falls
        // back to channel curve 0.
        const int row = qMax(0, table->currentRow());
        const QTableWidgetItem* item = table->item(row, 0);
        const int kind = item ? item->data(ROLE_KIND).toInt() : ROW_CHANNEL;
        const int curve = item ? item->data(ROLE_CURVE).toInt() : 0;
        const int group = item ? item->data(ROLE_GROUP).toInt() : -1;
        SelectCurves(kind, curve, group);
        // The first selected curve supplies the values shown for a whole group. An empty selection
        // reads as 0, and the bound keeps the index valid for params and samples.
        const int first = qBound(0, effect->selectedEntries.value(0), curveCount - 1);
        const curveEffectParam& param = effect->params.at(first);
        {
            // setCurrentIndex would signal OnCurveChanged; the sliders below take a false argument
            // for the same purpose.
            const QSignalBlocker blocker(curveCombo);
            curveCombo->setCurrentIndex(param.curveType);
        }
        phiSlider->SetValue(param.phi, false);
        lagSlider->SetValue(param.offset2, false);
        ampliSlider->SetValue(param.amplitude, false);
        phaseSlider->SetValue(param.phase, false);
        offsetSlider->SetValue(param.offset, false);
        ratioSlider->SetValue(int(param.ratio), false);
        if (directionCtrl->m_eDir != eFullDirection(param.direction)) {
            directionCtrl->m_eDir = eFullDirection(param.direction);
            directionCtrl->update();
        }
        drawCurve->StopPlaying();
        // This points into the effect's own list, so it has to be cleared or set again whenever
        // that list is rebuilt.
        drawCurve->samples = &effect->samples.at(first);
        const QList<CEffectFixture*> records = effect->effectFixtures.value(first);
        // An empty coarse list on the first record, as the constructor leaves it, means the curve
        // has to be computed before it can be drawn.
        if (!records.isEmpty() && records.first() && !records.first()->coarse.isEmpty())
            drawCurve->UpdateBackground();
        else
            UpdateEffect(false, true, true);
        if (effect->activeChannels.value(first))
            drawCurve->StartPlaying();
    } else {
        {
            const QSignalBlocker blocker(curveCombo);
            curveCombo->setCurrentIndex(0);
        }
        for (CEffectSlider* slider : {phiSlider, lagSlider, ampliSlider, phaseSlider, ratioSlider, offsetSlider})
            slider->SetValue(0, false);
        directionCtrl->m_eDir = FDIR_CENTER;
        directionCtrl->update();
        drawCurve->StopPlaying();
        drawCurve->samples = nullptr;
        drawCurve->UpdateBackground();
    }
    busy = false;
}

void CCurveEffectWnd::OnCelClicked(int row, int column)
{
    busy = true;
    const QTableWidgetItem* item = table->item(row, 0);
    // Just the fold column of a group row reacts; clicks elsewhere are left to the selection.
    if (column == 0 && item && item->data(ROLE_KIND).toInt() == ROW_GROUP) {
        const int group = item->data(ROLE_GROUP).toInt();
        if (group >= 0 && group < CCurveEffect::GROUP_COUNT) {
            effect->groupExpanded[group] = !effect->groupExpanded[group];
            RebuildTable();
        }
    }
    busy = false;
}

void CCurveEffectWnd::OnCheckCurve(int state)
{
    const QObject* box = sender();
    if (!box)
        return;
    // Copied out now, because the rebuild below replaces the box.
    const SCurveRow values = CurveRowOfBox(box);
    const int kind = values.kind;
    const int curve = values.channel;
    const int group = values.id;
    const int row = values.row;
    const bool checked = state == Qt::Checked;
    if (curve < 0 || curve >= curveCount)
        return;
    // A box can be ticked in a row that is not selected, so the selection moves to its curves
    // first.
    const bool newSelection = !effect->selectedEntries.contains(curve);
    if (newSelection)
        SelectCurves(kind, curve, group);
    bool rebuild = false;
    if (kind == ROW_GROUP) {
        const int members = GroupMembers(group);
        if (group >= 0 && group < CCurveEffect::GROUP_COUNT)
            effect->groupChecked[group] = checked;
        // Switching a group on makes its members alike: for four members at curve 3, curves 4, 5
        // and 6 take the params of 3.
        if (checked && members >= 2)
            for (int i = 1; i < members && curve + i < curveCount; i++)
                effect->params[curve + i] = effect->params.at(curve);
        for (int i = 0; i < members && curve + i < curveCount; i++)
            ActivateFixtures(curve + i, checked);
        // When the group is open, its members' boxes must be redrawn with their new state; a
        // folded group has none to redraw.
        rebuild = !IsCollapsed(group);
    } else {
        const int typeGroup = GroupOfType(effect->channelTypes.value(curve));
        ActivateFixtures(curve, checked);
        // A group stays ticked no longer than all its members are, and the rebuild shows the
        // cleared box.
        if (!checked && typeGroup >= 0 && effect->groupChecked[typeGroup]) {
            effect->groupChecked[typeGroup] = false;
            rebuild = true;
        }
    }
    if (rebuild) {
        // The boxes being rebuilt include the sender: it goes once this signal is over.
        filling = true;
        RebuildTable();
        filling = false;
    }
    if (checked) {
        // The effect takes only the fixtures that have a channel of an active curve: one
        // just switched on may bring fixtures it did not hold yet.
        if (pShow)
            pShow->UpdateSelectedEffectFixtures(effect);
        generator->SetEffect(effect);
        UpdateEffect(false, true, false);
    } else {
        effect->modified = true;
        if (pShow)
            pShow->UpdateStaticEffectLevels();
    }
    UpdatePresetsChanMode();
    // Moving the current cell lets OnSelChanged load the controls and start or stop the drawing.
    // For a curve already selected, the drawing is switched here.
    if (newSelection && row < table->rowCount())
        table->setCurrentCell(row, 0);
    else if (checked)
        drawCurve->StartPlaying();
    else
        drawCurve->StopPlaying();
}
