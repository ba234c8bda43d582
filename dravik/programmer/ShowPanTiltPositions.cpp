/*
 * Writes whole pan/tilt positions onto the selected fixtures, with an optional fan that gives each
 * fixture its own coarse levels. The preset updates compute the fan once and hand the show's level
 * route one writer per destination: mask, live or edit layer, static effect levels, or step. The
 * mask writer leads back to the mask methods below, which map coarse levels through the profile's
 * ranges and keep to the selected channels. The levels of a pan/tilt effect under edit skip the
 * route and go straight to the edit layer. Fine levels are not fanned, so the fixtures share them.
 */
#include "playback/EffectScene.h"
#include "show/Show.h"

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "frame/IniFile.h"
#include "playback/Step.h"
#include "frame/EditGuard.h"
#include "programmer/LevelRoute.h"
#include "programmer/PanTiltFan.h"
#include "show/Group.h"

namespace {
const int kPanTiltUndoKind = 5;

QList<CFixture*> SelectedFixtures(const CShow& show)
{
    // Without a current group the list is empty, so the loops over it write nothing. Callers hold
    // their own list, which keeps its places even if the selection changes during the write.
    return show.curGroup ? show.curGroup->selectedFixtures : QList<CFixture*>();
}

// A whole position, with the fan when either offset is set.
struct SPosition {
    // Callers fill this struct by position in braces, so the order of the fields must match
    // theirs. Exchanging pan and tilt would still compile and would swap the axes.
    unsigned char pan;
    unsigned char tilt;
    unsigned char finePan;
    unsigned char fineTilt;
    int panOffset;
    int tiltOffset;
    int offsetRef;

    // The reference alone makes no fan: with both offsets at 0 it has nothing to spread.
    bool Fanned() const { return panOffset != 0 || tiltOffset != 0; }
};

// The coarse pan and tilt of each selected fixture, by its place in the selection.
struct SFan {
    // The count must be the size of the fixture list that is walked later, because the loops use
    // one index for both.
    SFan(int count, const SPosition& p)
        : pans(PanTiltFan(count, p.pan, p.panOffset, p.offsetRef)),
          tilts(PanTiltFan(count, p.tilt, p.tiltOffset, p.offsetRef))
    {
    }
    QVector<unsigned char> pans;
    QVector<unsigned char> tilts;
};

// A position write through the edit route, for group `group` or, with `merged`, every
// group of the family.
void RoutePosition(CShow& show, int group, const SPosition& p, bool master, bool merged)
{
    // The list and the fan are taken once and shared by the writers, so entry i of the fan belongs
    // to fixture i whichever destination is written. The writers refer to these locals, so they
    // have to run before this function returns.
    const QList<CFixture*> fixtures = SelectedFixtures(show);
    const SFan fan(fixtures.size(), p);
    const unsigned char fp = p.finePan;
    const unsigned char ft = p.fineTilt;

    SLevelRoute route;
    route.toMask = [&] {
        for (int i = 0; i < fixtures.size(); ++i) {
            if (merged)
                show.AddPanTiltMaskLevels(fixtures.at(i), fan.pans.at(i), fan.tilts.at(i), fp, ft, master);
            else
                show.AddPanTiltMaskLevel(fixtures.at(i), group, fan.pans.at(i), fan.tilts.at(i), fp, ft, master);
        }
    };
    route.toLayer = [&](bool live) {
        for (int i = 0; i < fixtures.size(); ++i) {
            if (merged)
                fixtures.at(i)->SetShowPanTiltLevels(fan.pans.at(i), fan.tilts.at(i), fp, ft, master, live);
            else
                fixtures.at(i)->SetShowPanTiltLevel(group, fan.pans.at(i), fan.tilts.at(i), fp, ft, master, live);
        }
    };
    route.toStatic = [&](CEffectScene* fx) {
        for (int i = 0; i < fixtures.size(); ++i) {
            if (merged)
                fx->AddStaticPanTiltLevels(fixtures.at(i), fan.pans.at(i), fan.tilts.at(i), fp, ft, master);
            else
                fx->AddStaticPanTiltLevel(fixtures.at(i), group, fan.pans.at(i), fan.tilts.at(i), fp, ft, master);
        }
    };
    route.toStep = [&](CScene* scene, CStep* step) {
        // Without a fan the plain levels hold for the whole selection and one call is enough. An
        // offset on either axis sends both axes through the loop below, fixture by fixture.
        if (!p.Fanned()) {
            // The step walks the show's selected fixtures itself.
            if (merged)
                step->SetPanTiltDmxLevels(scene, p.pan, p.tilt, fp, ft, master);
            else
                step->SetPanTiltDmxLevel(scene, group, p.pan, p.tilt, fp, ft, master);
            return;
        }
        for (int i = 0; i < fixtures.size(); ++i) {
            if (merged)
                step->SetPanTiltDmxLevel(scene, fixtures.at(i), fan.pans.at(i), fan.tilts.at(i), fp, ft, master);
            else
                step->SetPanTiltDmxLevel(scene, fixtures.at(i), group, fan.pans.at(i), fan.tilts.at(i), fp, ft,
                                         master);
        }
    };
    route.undoKind = kPanTiltUndoKind;
    route.undoText = QStringLiteral("Pan Tilt");
    route.editor = SLevelRoute::EDITOR_PRESETS;
    // The output follows on the main window's next tick.
    route.recompose = false;
    show.RouteLevelEdit(route);
}
}

void CShow::UpdatePanTiltPresetLevels(int group, unsigned char pan, unsigned char tilt, unsigned char finePan,
                                      unsigned char fineTilt, int panOffset, int tiltOffset, int offsetRef,
                                      bool master)
{
    // While a pan/tilt effect is edited, its beam groups belong to it.
    if (panTiltEffectEdit && !master)
        return;
    RoutePosition(*this, group, {pan, tilt, finePan, fineTilt, panOffset, tiltOffset, offsetRef}, master, false);
}

void CShow::UpdateMergedPanTiltPresetLevels(unsigned char pan, unsigned char tilt, unsigned char finePan,
                                            unsigned char fineTilt, int panOffset, int tiltOffset, int offsetRef,
                                            bool master)
{
    if (panTiltEffectEdit && !master)
        return;
    // The group number 0 has no effect, since a merged write goes to every group of the family.
    RoutePosition(*this, 0, {pan, tilt, finePan, fineTilt, panOffset, tiltOffset, offsetRef}, master, true);
}

namespace {
// The selected channels of one axis of a group into the current mask: coarse levels
// mapped through their ranges, and on 16-bit profiles the fine partners as given.
void AddAxisMask(CShow& show, const CFixture* fixture, const QList<COBChannel*>& coarse,
                 const QList<COBChannel*>& fines, const QList<COBPreset*>& ranges, unsigned char level,
                 unsigned char fine)
{
    // Place k ties a coarse channel to its range and its fine partner. The range and fine lists
    // may be shorter: a missing range is passed on as null, and a missing partner is skipped.
    for (int k = 0; k < coarse.size(); ++k) {
        const COBChannel* channel = coarse.at(k);
        // The coarse channel's selection decides for its fine partner as well, so the pair enters
        // the mask together or not at all.
        if (!channel || !fixture->IsSelectedChannel(channel))
            continue;
        show.AddMaskLevel(fixture->universe, fixture->address + channel->index,
                          CFixture::MapToRange(level, ranges.value(k, nullptr)));
        // On an 8-bit profile the fine level is dropped, even where the group lists fine channels.
        if (fixture->profile->panTilt16Bit)
            if (const COBChannel* partner = fines.value(k, nullptr))
                show.AddMaskLevel(fixture->universe, fixture->address + partner->index, fine);
    }
}
}

void CShow::AddPanTiltMaskLevel(CFixture* fixture, int group, unsigned char pan, unsigned char tilt,
                                unsigned char finePan, unsigned char fineTilt, bool master)
{
    if (!fixture || !fixture->profile)
        return;
    const QList<obPanTiltGroup>& family = master ? fixture->profile->masterPanTilts : fixture->profile->panTiltBeams;
    // Fixtures of a mixed selection can have different numbers of groups. With group 2 asked for,
    // a fixture with two groups (0 and 1) is passed over while the others are written.
    if (group < 0 || group >= family.size())
        return;
    const obPanTiltGroup& pt = family.at(group);
    AddAxisMask(*this, fixture, pt.pans, pt.finePans, pt.panPresets, pan, finePan);
    AddAxisMask(*this, fixture, pt.tilts, pt.fineTilts, pt.tiltPresets, tilt, fineTilt);
}

void CShow::AddPanTiltMaskLevels(CFixture* fixture, unsigned char pan, unsigned char tilt, unsigned char finePan,
                                 unsigned char fineTilt, bool master)
{
    if (!fixture || !fixture->profile)
        return;
    // The count comes from the same family that the single-group method will index. With two
    // groups it writes 0 and 1, with none it writes nothing.
    const int count = master ? fixture->profile->GetNbMasterPanTilts() : fixture->profile->GetNbPanTiltBeams();
    for (int group = 0; group < count; ++group)
        AddPanTiltMaskLevel(fixture, group, pan, tilt, finePan, fineTilt, master);
}

void CShow::UpdatePanTiltEffectLevels(unsigned char pan, unsigned char tilt, unsigned char finePan,
                                      unsigned char fineTilt, int panOffset, int tiltOffset, int offsetRef)
{
    // Nothing is written while the settings switch DMX off; having no settings object counts as
    // on.
    if (pIniFile && !pIniFile->m_bEnableDmx)
        return;
    // The guard works on the show's busy flag and stays in place for the whole write. If it is not
    // held, this update is dropped, not queued.
    CEditGuard guard(busy);
    if (!guard.IsHeld())
        return;
    // Only the edit layer changes: the composition shows it while the effect is edited.
    const QList<CFixture*> fixtures = SelectedFixtures(*this);
    // The fan is worked out as for a preset write, so the same offsets spread the fixtures alike
    // in both cases.
    const SFan fan(fixtures.size(), {pan, tilt, finePan, fineTilt, panOffset, tiltOffset, offsetRef});
    // The two closing false arguments choose the beam groups instead of the master groups, and the
    // edit layer instead of the live one. Every beam group of a fixture takes the same position.
    for (int i = 0; i < fixtures.size(); ++i)
        fixtures.at(i)->SetShowPanTiltLevels(fan.pans.at(i), fan.tilts.at(i), finePan, fineTilt, false, false);
}
