// Which controls a selection gets: colour and pan/tilt controls by the first profile,
// channel controls single or merged across beams and profiles with the presets they share.
#include "presets/SelPresetsWnd.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>

#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "frame/OBTranslate.h"
#include "presets/ChannelPresetCtrl.h"
#include "presets/ColorPresetCtrl.h"
#include "presets/MiniPresetList.h"
#include "presets/PanTiltPresetCtrl.h"
#include "show/Show.h"
#include "widgets/PresetControlRoutes.h"
#include "widgets/ToolBarDragDrop.h"

namespace {

// A type outside the flag tables never indexes them and is not shareable.
bool Shareable(const COBChannel* c)
{
    return c->type >= 0 && static_cast<int>(c->type) < OB_CHANNEL_TYPE_SLOTS &&
           CFixtureProfile::IsCommonChannel(c->type);
}

} // namespace

// Controls without a stored place are appended as new columns, so the order of the calls here is
// also their default order from left to right.
void CSelPresetsWnd::AddPresets()
{
    if (!pShow)
        return;
    const CSelection& sel = pShow->selection;
    if (sel.allMasterColor)
        AddColorControls(true);
    if (sel.allBeamColor)
        AddColorControls(false);
    if (sel.allMasterPanTilt)
        AddPanTiltControls(true);
    if (sel.allBeamPanTilt)
        AddPanTiltControls(false);
    // A single profile shows all its other channels, several profiles just those they can share,
    // and an empty selection none.
    if (sel.profiles.size() == 1)
        AddProfilePresetCtrls(sel.profiles.first());
    else if (sel.profiles.size() > 1)
        AddCommonPresetCtrls();
    // AddPreset puts controls stored as minimised into the strip, so its count is known only after
    // all controls are added.
    if (m_pStrip->GetCount() > 0) {
        m_pStripArea->show();
        m_bStripShown = true;
    }
    // AddPreset makes every column up to the stored one, so gaps can remain: a lone control stored
    // in column 4 leaves 0 to 3 empty. Removing them any sooner would shift the columns that later
    // controls refer to.
    RemoveEmptyLayouts();
    // Fixtures of several profiles that share no control would leave the panel blank, which
    // reads as a fault: one line says why. UpdateLanguage takes its word from the property.
    if (sel.profiles.size() > 1 && PlacedCtrls().isEmpty() && m_pStrip->GetCount() == 0) {
        const int word = 1108;   // "No control common to the fixtures selected"
        auto* note = new QLabel(GetOBWord(word), this);
        note->setObjectName(QStringLiteral("noCommonControl"));
        note->setProperty("obWord", word);
        note->setAlignment(Qt::AlignCenter);
        note->setWordWrap(true);
        m_pMainLayout->insertWidget(0, note, 1);
    }
}

// The first profile alone decides how many controls there are: one per colour group, or a single
// one when the groups are merged.
void CSelPresetsWnd::AddColorControls(bool bMaster)
{
    const CSelection& sel = pShow->selection;
    CFixtureProfile* first = sel.profiles.value(0);
    if (!first)
        return;
    const QList<obColorGroup>& groups = bMaster ? first->masterColors : first->colorBeams;
    const COBChannel* red = groups.isEmpty() ? nullptr : groups.first().channels[0];
    // The first channel of the first group speaks for all groups. With three groups, a common
    // channel gives one control and any other gives three, numbered 0 to 2. Without a group or
    // that channel there is still one control.
    const bool merged = !red || red->common;
    const int count = merged ? 1 : groups.size();
    QList<CColorPresetCtrl*>& list = bMaster ? m_listMasterColorCtrls : m_listColorCtrls;
    for (int i = 0; i < count; i++) {
        auto* ctrl = new CColorPresetCtrl(first, static_cast<obColorType>(sel.colorModel), i, sel.white,
                                          sel.color16Bit, bMaster, this);
        // GetPresetCtrl finds the control by its position in this list, so the append order must
        // follow i.
        list.append(ctrl);
        ConnectPresetControl(ctrl, &CColorPresetCtrl::colorChanged, this, bMaster, &CSelPresetsWnd::OnMasterColorChanged,
                             &CSelPresetsWnd::OnColorChanged, &CSelPresetsWnd::OnMasterColorChannelChanged,
                             &CSelPresetsWnd::OnColorChannelChanged, &CSelPresetsWnd::OnMasterColorModeChanged,
                             &CSelPresetsWnd::OnColorModeChanged);
        ConnectPresetCtrl(ctrl, ctrl->GetHandle());
        AddPreset(ctrl);
    }
    (bMaster ? m_bMasterColorMerged : m_bColorMerged) = merged;
    (bMaster ? m_bHasMasterColor : m_bHasColor) = true;
    if (!bMaster)
        GiveFirstColorToEditor();
}

// Works like AddColorControls, with the first pan channel of the first group deciding between one
// merged control and one per group.
void CSelPresetsWnd::AddPanTiltControls(bool bMaster)
{
    const CSelection& sel = pShow->selection;
    CFixtureProfile* first = sel.profiles.value(0);
    if (!first)
        return;
    const QList<obPanTiltGroup>& groups = bMaster ? first->masterPanTilts : first->panTiltBeams;
    // value(0) gives null for a group without pan channels, which then counts as merged.
    const COBChannel* pan = groups.isEmpty() ? nullptr : groups.first().pans.value(0);
    const bool merged = !pan || pan->common;
    const int count = merged ? 1 : groups.size();
    QList<CPanTiltPresetCtrl*>& list = bMaster ? m_listMasterPanTiltCtrls : m_listPanTiltCtrls;
    for (int i = 0; i < count; i++) {
        auto* ctrl = new CPanTiltPresetCtrl(first, i, sel.panTilt16Bit, bMaster, this);
        list.append(ctrl);
        ConnectPresetControl(ctrl, &CPanTiltPresetCtrl::posChanged, this, bMaster,
                             &CSelPresetsWnd::OnMasterPanTiltChanged, &CSelPresetsWnd::OnPanTiltChanged,
                             &CSelPresetsWnd::OnMasterPanTiltChannelChanged, &CSelPresetsWnd::OnPanTiltChannelChanged,
                             &CSelPresetsWnd::OnMasterPanTiltModeChanged, &CSelPresetsWnd::OnPanTiltModeChanged);
        // Dravik's pan/tilt control also offers its preset positions.
        connect(ctrl, &CPanTiltPresetCtrl::presetPos, this,
                bMaster ? &CSelPresetsWnd::OnMasterPanTiltPreset : &CSelPresetsWnd::OnPanTiltPreset);
        ConnectPresetCtrl(ctrl, ctrl->GetHandle());
        AddPreset(ctrl);
    }
    (bMaster ? m_bMasterPanTiltMerged : m_bPanTiltMerged) = merged;
    (bMaster ? m_bHasMasterPanTilt : m_bHasPanTilt) = true;
}

// Connects the signals that all kinds of control share. A control without a handle starts no drag
// but still gets the other connections.
void CSelPresetsWnd::ConnectPresetCtrl(CPresetCtrl* pCtrl, CToolBarDragDrop* pHandle)
{
    if (pHandle)
        connect(pHandle, &CToolBarDragDrop::startDrag, this, &CSelPresetsWnd::OnStartDragging);
    connect(pCtrl, &CPresetCtrl::dropPreset, this, &CSelPresetsWnd::OnDropPreset);
    connect(pCtrl, &CPresetCtrl::minimize, this, &CSelPresetsWnd::OnMinimizePreset);
    // The signal shares its name with QWidget::resize, so the form with one int is named
    // explicitly.
    connect(pCtrl, QOverload<int>::of(&CPresetCtrl::resize), this, &CSelPresetsWnd::OnResizePreset);
    connect(pCtrl, &CPresetCtrl::mergeChannels, this, &CSelPresetsWnd::MergeChannels);
}

// GetPresetCtrl reads an id from 0 up as a position in m_listChannelCtrls, so each control built
// with m_nNextChannelId must be appended here once, in the order the ids were given.
void CSelPresetsWnd::AddChannelCtrl(CChannelPresetCtrl* pCtrl)
{
    ConnectPresetCtrl(pCtrl, pCtrl->GetHandle());
    m_listChannelCtrls.append(pCtrl);
    AddPreset(pCtrl);
}

void CSelPresetsWnd::AddProfilePresetCtrls(CFixtureProfile* pProfile)
{
    if (!pProfile)
        return;
    QList<COBChannel*> channels = pProfile->otherChannels;
    // With one beam at most there is nothing to merge across beams.
    if (pProfile->GetNbBeams() <= 1) {
        AddSingleChannels(pProfile, channels);
        return;
    }
    QList<COBChannel*> common;
    QList<COBChannel*> single;
    // A channel is merged only if it is marked common, has a shareable type and belongs to a beam;
    // failing one of these, it gets a control of its own.
    for (COBChannel* c : qAsConst(channels))
        (c->common && Shareable(c) && !c->beams.isEmpty() ? common : single).append(c);
    if (!common.isEmpty())
        AddCommonChannels(pProfile, common, true, true);
    if (!single.isEmpty())
        AddSingleChannels(pProfile, single);
}

void CSelPresetsWnd::AddSingleChannels(CFixtureProfile* pProfile, QList<COBChannel*>& channels)
{
    for (COBChannel* c : qAsConst(channels))
        AddChannelCtrl(new CChannelPresetCtrl(m_nNextChannelId++, pProfile, c, this));
}

// Empties `channels`: each pass moves the head and all channels with its type and master flag into
// one group, and the group becomes one control. Types A, B, A with equal master flags give two
// controls, one for both A and one for B. The head always matches itself, so each pass shortens
// the list and the loop ends.
void CSelPresetsWnd::AddCommonChannels(CFixtureProfile* pProfile, QList<COBChannel*>& channels, bool bFirst,
                                       bool bCrossBeam)
{
    while (!channels.isEmpty()) {
        const COBChannel* head = channels.first();
        QList<COBChannel*> group;
        bool b16Bit = false;
        for (int i = 0; i < channels.size();) {
            COBChannel* c = channels[i];
            if (c->type == head->type && c->master == head->master) {
                group.append(c);
                // One channel with an msb is enough to make the whole control 16-bit.
                b16Bit = b16Bit || c->msb;
                // i stays where it is after a removal, since the next channel has moved into its
                // place.
                channels.removeAt(i);
            } else {
                i++;
            }
        }
        // The presets at least two channels share, in the order they first appear.
        QList<QPair<COBPreset*, COBChannel*>> pool;
        for (COBChannel* c : qAsConst(group))
            for (COBPreset* p : qAsConst(c->presets))
                pool.append({p, c});
        QList<COBPreset*> shared;
        while (!pool.isEmpty()) {
            const auto first = pool.takeFirst();
            // Channel X with presets P and Q and channel Y with P and R: P also takes Y's copy out
            // of the pool, reaches 2 and is kept, while Q and R stay at 1 and are dropped.
            int taken = 1;
            for (int i = 0; i < pool.size();) {
                // Copies within the same channel don't count, so a preset that one channel holds
                // twice is not shared by that alone.
                if (pool[i].second != first.second && pool[i].first->IsSamePreset(first.first)) {
                    pool.removeAt(i);
                    taken++;
                } else {
                    i++;
                }
            }
            if (taken > 1)
                shared.append(first.first);
        }
        // A group of one has no other channel to share with and ends up here; a larger group gets
        // a merged control even when its channels share no preset.
        if (shared.isEmpty() && group.size() == 1)
            AddChannelCtrl(new CChannelPresetCtrl(m_nNextChannelId++, pProfile, group.first(), this));
        else
            AddChannelCtrl(new CChannelPresetCtrl(m_nNextChannelId++, pProfile, group, bFirst, b16Bit, bCrossBeam,
                                                  shared, this));
    }
}

// Works in two passes: the first finds the types present in every profile, apart for beam and
// master channels; the second collects the channels of those types from each profile and hands
// them over for grouping.
void CSelPresetsWnd::AddCommonPresetCtrls()
{
    bool beamTypes[OB_CHANNEL_TYPE_SLOTS];
    bool masterTypes[OB_CHANNEL_TYPE_SLOTS];
    // All true at the start, so that the first profile's types pass the AND below unchanged. If
    // one profile has beam types A and B and the next B and C, only B is left.
    std::fill(beamTypes, beamTypes + OB_CHANNEL_TYPE_SLOTS, true);
    std::fill(masterTypes, masterTypes + OB_CHANNEL_TYPE_SLOTS, true);
    const QList<CFixtureProfile*>& profiles = pShow->selection.profiles;
    QList<QList<COBChannel*>> lists;
    for (CFixtureProfile* profile : profiles) {
        bool beam[OB_CHANNEL_TYPE_SLOTS] = {};
        bool master[OB_CHANNEL_TYPE_SLOTS] = {};
        QList<COBChannel*> own;
        for (COBChannel* c : qAsConst(profile->otherChannels)) {
            // This test also keeps the type within the bounds of the arrays it indexes below.
            if (!Shareable(c))
                continue;
            own.append(c);
            (c->master ? master : beam)[c->type] = true;
        }
        for (int t = 0; t < OB_CHANNEL_TYPE_SLOTS; t++) {
            beamTypes[t] = beamTypes[t] && beam[t];
            masterTypes[t] = masterTypes[t] && master[t];
        }
        lists.append(own);
    }
    QList<COBChannel*> result;
    bool crossBeam = false;
    CFixtureProfile* last = nullptr;
    for (int p = 0; p < profiles.size(); p++) {
        // After the loop this is the selection's last profile, the one the merged controls are
        // built with.
        last = profiles[p];
        QList<COBChannel*>& own = lists[p];
        // Runs backwards so that takeAt doesn't move the channels still to be visited; each
        // profile's channels therefore enter the result in reverse order.
        for (int i = own.size() - 1; i >= 0; i--) {
            COBChannel* c = own[i];
            bool take = false;
            if (c->master) {
                // Of a master type, each profile gives only its first occurrence.
                take = masterTypes[c->type] && c->occurrence == 0;
            } else if (beamTypes[c->type]) {
                if (c->occurrence == 0) {
                    take = true;
                } else if (c->IsBeamChannel(last->GetNbBeams())) {
                    // Later occurrences count only as channels of the profile's beams, and a
                    // single one makes all the merged controls cross-beam.
                    take = true;
                    crossBeam = true;
                }
            }
            if (take)
                result.append(own.takeAt(i));
        }
    }
    // A lone channel has no partner to be merged with, so it gets no control.
    if (result.size() > 1)
        AddCommonChannels(last, result, false, crossBeam);
}
