// The presets panel's view of the show: the levels of the first selected fixture, and on
// the mode buttons what the current edit target holds of each control's channels, over
// every selected fixture. Nothing is kept: each refresh reads the layers again.
#include "presets/SelPresetsWnd.h"

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "frame/OBColorConv.h"
#include "playback/EffectScene.h"
#include "presets/ChannelPresetCtrl.h"
#include "presets/ColorPresetCtrl.h"
#include "presets/PanTiltPresetCtrl.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/PresetModeCtrl.h"

namespace {

// The modes of one channel over several fixtures: the first one counts, any other that
// differs makes it mixed; off when no fixture took part.
struct SModeMix
{
    // -1 means nothing was added yet. Add and Result test it with < 0, so the modes passed in must
    // be zero or above.
    int mode = -1;
    // Once mixed it stays mixed: ON, ON, OFF goes ON, ON, MODE_ON_OFF, and a later ON differs from
    // MODE_ON_OFF and gives it again. Callers rely on this to stop early.
    void Add(int m) { mode = mode < 0 ? m : (mode == m ? mode : int(CPresetModeCtrl::MODE_ON_OFF)); }
    int Result() const { return mode < 0 ? int(CPresetModeCtrl::MODE_OFF) : mode; }
};

// Null when there is no show, no current group or an empty selection, so a caller needs just this
// one test before it uses the group.
CFixture* FirstSelected()
{
    if (!pShow || !pShow->curGroup || pShow->curGroup->selectedFixtures.isEmpty())
        return nullptr;
    return pShow->curGroup->selectedFixtures.first();
}

// A level of a layer; 0 outside the show's universes, for a missing channel, and where
// the layer has flags and the channel's is clear.
unsigned char LevelOf(int u, int nAddress, const COBChannel* c, const unsigned char* const* levels,
                      const unsigned char* const* flags)
{
    if (!c || !levels)
        return 0;
    const int a = nAddress + c->index;
    // The slot is tested before either table is indexed with it. Null flags mean that the level
    // counts as it stands.
    if (!CFixture::IsValidSlot(u, a) || (flags && !flags[u][a]))
        return 0;
    return levels[u][a];
}

} // namespace

// ---- Levels ----

void CSelPresetsWnd::UpdateDmxLevels()
{
    // Mask mode goes before an edited scene and the live levels come last, the order GetEditType
    // keeps for the mode buttons; if one changes, the other must follow.
    if (!pShow)
        return;
    CShow& show = *pShow;
    // Turns a show table into an array with one row pointer for each universe, kept in the given
    // member vector. The array holds until that vector is filled again, so levels and flags, which
    // are used together, need a vector each.
    const auto rows = [](std::vector<const unsigned char*>& out, int count, const auto& table) {
        out.resize(static_cast<size_t>(count));
        for (int u = 0; u < count; u++)
            out[static_cast<size_t>(u)] = table[u];
        return out.data();
    };
    if (show.links.IsMaskMode()) {
        UpdateDmxLevels(rows(m_levelRows, show.maskLevels.Count(), show.maskLevels),
                        rows(m_flagRows, show.maskFlags.Count(), show.maskFlags));
    } else if (show.editScene) {
        // The edited scene's levels as they stand, whether recorded or not.
        UpdateDmxLevels(rows(m_levelRows, show.editLevels.Count(), show.editLevels), nullptr);
    } else {
        UpdateDmxLevels(rows(m_levelRows, show.liveLevels.Count(), show.liveLevels),
                        rows(m_flagRows, show.liveFlags.Count(), show.liveFlags));
    }
}

void CSelPresetsWnd::UpdateDmxLevels(const unsigned char* const* levels, const unsigned char* const* flags)
{
    // With no selected fixture, or one without a profile, the controls keep what they show.
    CFixture* f = FirstSelected();
    if (!f || !f->profile || !levels)
        return;
    CFixtureProfile* p = f->profile;
    const int u = f->universe;
    const int a = f->address;
    // A family's controls show the fixture's groups: merged, control 0 its first selected
    // group; else control i group i, as far as the fixture has groups.
    const auto family = [](int count, int groups, bool merged, int firstSelected, const auto& update) {
        if (count == 0 || groups == 0)
            return;
        // Four controls on a fixture with two groups: controls 0 and 1 are set, 2 and 3 keep their
        // last state. Merged, a firstSelected below 0 is passed on and dropped by the range test
        // of the update method.
        if (merged)
            update(0, firstSelected);
        else
            for (int i = 0; i < count && i < groups; i++)
                update(i, i);
    };
    for (const bool master : {true, false})
        family((master ? m_listMasterColorCtrls : m_listColorCtrls).size(),
               master ? p->GetNbMasterColors() : p->GetNbColorBeams(), master ? m_bMasterColorMerged : m_bColorMerged,
               f->GetFirstSelectedTrichroChannel(master),
               [&](int c, int g) { UpdateTrichroDmxLevels(p, u, a, c, g, master, levels, flags); });
    for (const bool master : {true, false})
        family((master ? m_listMasterPanTiltCtrls : m_listPanTiltCtrls).size(),
               master ? p->GetNbMasterPanTilts() : p->GetNbPanTiltBeams(),
               master ? m_bMasterPanTiltMerged : m_bPanTiltMerged, f->GetFirstSelectedPanTiltChannel(master),
               [&](int c, int g) { UpdatePanTiltDmxLevels(p, u, a, c, g, master, levels, flags); });
    for (CChannelPresetCtrl* ctrl : qAsConst(m_listChannelCtrls))
        ctrl->UpdateDmxLevel(f, levels, flags);
}

// Reads the four channels of one colour group, converts the first three to RGB where the profile's
// colour type is CMY or HSV, and hands the result to the control's wheel. The fourth, white, is
// not converted.
void CSelPresetsWnd::UpdateTrichroDmxLevels(CFixtureProfile* pProfile, int nUniverse, int nAddress, int iCtrl,
                                            int iGroup, bool bMaster, const unsigned char* const* levels,
                                            const unsigned char* const* flags)
{
    const QList<obColorGroup>& groups = bMaster ? pProfile->masterColors : pProfile->colorBeams;
    CColorPresetCtrl* ctrl = (bMaster ? m_listMasterColorCtrls : m_listColorCtrls).value(iCtrl);
    if (!ctrl || iGroup < 0 || iGroup >= groups.size())
        return;
    const obColorGroup& g = groups[iGroup];
    unsigned char c[4];
    for (int i = 0; i < 4; i++)
        c[i] = LevelOf(nUniverse, nAddress, g.channels[i], levels, flags);
    if (pProfile->colorType == COLOR_CMY)
        CMYtoRGB(c[0], c[1], c[2]);
    else if (pProfile->colorType == COLOR_HSV)
        HSVtoRGB(c[0], c[1], c[2]);
    if (ctrl->GetPaintTool() == PAINT_PICK) {
        // The pick took this colour from the plan already: back to the tool of before.
        ctrl->SelectPaintTool(ctrl->GetLastPaintTool());
        // The wheel is not touched in this pass, so the levels read above do not replace the
        // picked colour.
        return;
    }
    if (ctrl->GetWheel())
        ctrl->GetWheel()->SetOBColor(COBColor(c[0], c[1], c[2], c[3]), true);
}

void CSelPresetsWnd::UpdatePanTiltDmxLevels(CFixtureProfile* pProfile, int nUniverse, int nAddress, int iCtrl,
                                            int iGroup, bool bMaster, const unsigned char* const* levels,
                                            const unsigned char* const* flags)
{
    const QList<obPanTiltGroup>& groups = bMaster ? pProfile->masterPanTilts : pProfile->panTiltBeams;
    CPanTiltPresetCtrl* ctrl = (bMaster ? m_listMasterPanTiltCtrls : m_listPanTiltCtrls).value(iCtrl);
    if (!ctrl || iGroup < 0 || iGroup >= groups.size())
        return;
    const obPanTiltGroup& g = groups[iGroup];
    const bool fine = pProfile->panTilt16Bit;
    // A place past the end of the list gives a null channel and so level 0: a group without tilt
    // channels shows tilt 0.
    const auto coarseOf = [&](const QList<COBChannel*>& list, int k) {
        return LevelOf(nUniverse, nAddress, list.value(k), levels, flags);
    };
    // Without 16-bit pan/tilt the fine byte is 0 even if the group lists fine channels.
    const auto fineOf = [&](const QList<COBChannel*>& list, int k) {
        return fine ? LevelOf(nUniverse, nAddress, list.value(k), levels, flags) : static_cast<unsigned char>(0);
    };
    ctrl->SetPanTilt(coarseOf(g.pans, 0), coarseOf(g.tilts, 0), fineOf(g.finePans, 0), fineOf(g.fineTilts, 0), false);
    // Number 0 went into SetPanTilt, so the count starts at 1: a group with three pans makes calls
    // for 1 and 2, one with a single pan makes none.
    for (int k = 1; k < g.pans.size(); k++)
        ctrl->SetSubPan(k, coarseOf(g.pans, k), fineOf(g.finePans, k), false);
    for (int k = 1; k < g.tilts.size(); k++)
        ctrl->SetSubTilt(k, coarseOf(g.tilts, k), fineOf(g.fineTilts, k), false);
}

// Refreshes levels and mode buttons together; unlike UpdateSelection it leaves triggers, paint
// tools and offset windows alone.
void CSelPresetsWnd::UpdateDmxLevelsFromCursors()
{
    UpdateDmxLevels();
    UpdateActivChannels();
}

// ---- Channel modes ----

int CSelPresetsWnd::GetEditType(CScene* pScene) const
{
    // The order decides: mask mode wins even with a scene in edit, without a scene the target is
    // live even if the effect window is shown, and an effect scene stays EDIT_EFFECT_SCENE beside
    // that window.
    if (pShow && pShow->links.IsMaskMode())
        return EDIT_MASK;
    if (!pScene)
        return EDIT_LIVE;
    if (pScene->IsEffect())
        return EDIT_EFFECT_SCENE;
    if (pShow && pShow->effectWndShown)
        return EDIT_EFFECT_WND;
    return EDIT_SCENE;
}

// Tells how the edit target holds one channel of one fixture. nOffset is the channel's index in
// the fixture; nEditType comes from GetEditType, which callers ask once before their loops.
int CSelPresetsWnd::GetFixtureState(CScene* pScene, CFixture* pFixture, int nOffset, int nEditType) const
{
    const int on = CPresetModeCtrl::MODE_ON;
    const int off = CPresetModeCtrl::MODE_OFF;
    const int u = pFixture->universe;
    const int a = pFixture->address + nOffset;
    if (!pShow || !CFixture::IsValidSlot(u, a))
        return off;
    // The row count is tested before the row is read, so a universe past the table's last row
    // counts as a clear flag.
    const auto flag = [u, a](const auto& table) { return u < table.Count() && table[u][a] != 0; };
    switch (nEditType) {
    case EDIT_MASK: return flag(pShow->maskFlags) ? on : off;
    // Live channels have a mode of their own: a set flag gives MODE_LIVE, not MODE_ON.
    case EDIT_LIVE: return flag(pShow->liveFlags) ? int(CPresetModeCtrl::MODE_LIVE) : off;
    case EDIT_EFFECT_SCENE:
        // An effect scene is asked by profile and channel offset, not by universe and address, so
        // two fixtures with the same profile give the same answer.
        return pScene && pScene->IsEffect() &&
                       static_cast<CEffectScene*>(pScene)->IsActivChannel(pFixture->profile, nOffset)
                   ? on
                   : off;
    case EDIT_EFFECT_WND: return flag(pShow->effectFlags) ? on : off;
    default: return pScene && pScene->IsActivChannel(u, a) ? on : off;
    }
}

// One mode for the same channel index in every selected fixture, whichever profile each has. With
// no group, no channel or no selected fixture the result is MODE_OFF.
int CSelPresetsWnd::GetActivState(CScene* pScene, CGroup* pGroup, COBChannel* pChannel) const
{
    if (!pGroup || !pChannel)
        return CPresetModeCtrl::MODE_OFF;
    const int type = GetEditType(pScene);
    SModeMix mix;
    for (CFixture* f : qAsConst(pGroup->selectedFixtures)) {
        mix.Add(GetFixtureState(pScene, f, pChannel->index, type));
        if (mix.mode == CPresetModeCtrl::MODE_ON_OFF)
            break;
    }
    return mix.Result();
}

// The counterpart of GetActivState for a common control: each fixture's channels are matched to a
// reference channel with IsCommonChannel, not by a fixed index, so the matching channel may sit at
// another offset in each fixture.
int CSelPresetsWnd::GetCommonActivState(CScene* pScene, CGroup* pGroup, const QList<COBChannel*>& channels,
                                        bool bCrossBeam) const
{
    if (!pGroup || pGroup->selectedFixtures.isEmpty() || channels.isEmpty())
        return CPresetModeCtrl::MODE_OFF;
    const CFixture* first = pGroup->selectedFixtures.first();
    const COBChannel* ref = channels.first();
    for (int i = 1; i < channels.size(); i++)
        if (first->IsSelectedChannel(channels[i])) {
            ref = channels[i];
            break;
        }
    const int type = GetEditType(pScene);
    SModeMix mix;
    for (CFixture* f : qAsConst(pGroup->selectedFixtures)) {
        const CFixtureProfile* p = f->profile;
        if (!p)
            continue;
        // At least 1, so a profile that reports no beams goes into the match as one with a single
        // beam.
        const int beams = qMax(1, p->GetNbBeams());
        for (const COBChannel* c : p->otherChannels) {
            // Unselected channels do not count, and one fixture may add several: if two of its
            // channels match, one ON and one OFF, this fixture alone makes the mix MODE_ON_OFF.
            if (!f->IsSelectedChannel(c) || !c->IsCommonChannel(ref, bCrossBeam, beams))
                continue;
            mix.Add(GetFixtureState(pScene, f, c->index, type));
            if (mix.mode == CPresetModeCtrl::MODE_ON_OFF)
                return mix.mode;
        }
    }
    return mix.Result();
}

void CSelPresetsWnd::UpdateActivChannels()
{
    // FirstSelected() also proves that the current group exists, which the calls below use without
    // a test of their own.
    if (!pShow || !FirstSelected())
        return;
    CGroup* group = pShow->curGroup;
    CScene* scene = pShow->editScene;
    UpdateTrichroActivChannels(group, scene, true);
    UpdateTrichroActivChannels(group, scene, false);
    UpdatePanTiltActivChannels(group, scene, true);
    UpdatePanTiltActivChannels(group, scene, false);
    for (CChannelPresetCtrl* ctrl : qAsConst(m_listChannelCtrls)) {
        const int mode = ctrl->IsCommon()
                             ? GetCommonActivState(scene, group, ctrl->GetChannels(), ctrl->IsAcrossBeams())
                             : GetActivState(scene, group, ctrl->GetChannel());
        ctrl->SetChanMode(mode, false);
    }
}

// The controls follow the first profile: in an unmerged family a fixture with fewer groups
// than there are controls gives nothing to the controls past its groups.
void CSelPresetsWnd::UpdateTrichroActivChannels(CGroup* pGroup, CScene* pScene, bool bMaster)
{
    const QList<CColorPresetCtrl*>& ctrls = bMaster ? m_listMasterColorCtrls : m_listColorCtrls;
    if (ctrls.isEmpty())
        return;
    const bool merged = bMaster ? m_bMasterColorMerged : m_bColorMerged;
    const int type = GetEditType(pScene);
    const int count = merged ? 1 : ctrls.size();
    for (int i = 0; i < count; i++) {
        SModeMix mix[4];
        for (CFixture* f : qAsConst(pGroup->selectedFixtures)) {
            const CFixtureProfile* p = f->profile;
            const QList<obColorGroup>* groups = p ? (bMaster ? &p->masterColors : &p->colorBeams) : nullptr;
            if (!groups || groups->isEmpty())
                continue;
            // Merged, each fixture gives its own first selected group, so one may give group 0 and
            // the next group 2; a number outside its groups leaves the fixture out.
            const int g = merged ? f->GetFirstSelectedTrichroChannel(bMaster) : i;
            if (g < 0 || g >= groups->size())
                continue;
            const obColorGroup& group = (*groups)[g];
            // An absent channel counts as MODE_OFF instead of being left out: with white ON in one
            // fixture and no white channel in the next, the white button shows MODE_ON_OFF.
            for (int c = 0; c < 4; c++)
                mix[c].Add(group.channels[c] ? GetFixtureState(pScene, f, group.channels[c]->index, type)
                                             : int(CPresetModeCtrl::MODE_OFF));
        }
        ctrls[i]->SetChanMode(mix[0].Result(), mix[1].Result(), mix[2].Result(), mix[3].Result(), false);
    }
}

void CSelPresetsWnd::UpdatePanTiltActivChannels(CGroup* pGroup, CScene* pScene, bool bMaster)
{
    const QList<CPanTiltPresetCtrl*>& ctrls = bMaster ? m_listMasterPanTiltCtrls : m_listPanTiltCtrls;
    if (ctrls.isEmpty())
        return;
    const bool merged = bMaster ? m_bMasterPanTiltMerged : m_bPanTiltMerged;
    const int type = GetEditType(pScene);
    const int count = merged ? 1 : ctrls.size();
    for (int i = 0; i < count; i++) {
        SModeMix pan;
        SModeMix tilt;
        for (CFixture* f : qAsConst(pGroup->selectedFixtures)) {
            const CFixtureProfile* p = f->profile;
            const QList<obPanTiltGroup>* groups = p ? (bMaster ? &p->masterPanTilts : &p->panTiltBeams) : nullptr;
            if (!groups || groups->isEmpty())
                continue;
            const int g = merged ? f->GetFirstSelectedPanTiltChannel(bMaster) : i;
            if (g < 0 || g >= groups->size())
                continue;
            // Each pan of the group counts, so two pans, one ON and one OFF, give MODE_ON_OFF with
            // a single fixture. A group without tilts adds nothing to the tilt mix, unlike an
            // absent colour channel.
            for (const COBChannel* c : (*groups)[g].pans)
                pan.Add(GetFixtureState(pScene, f, c->index, type));
            for (const COBChannel* c : (*groups)[g].tilts)
                tilt.Add(GetFixtureState(pScene, f, c->index, type));
        }
        ctrls[i]->SetChanMode(pan.Result(), tilt.Result(), false);
    }
}
