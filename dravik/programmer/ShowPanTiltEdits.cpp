#include "playback/EffectScene.h"
#include "show/Show.h"

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "playback/Step.h"
#include "programmer/LevelRoute.h"
#include "programmer/PanTiltFan.h"
#include "show/Group.h"

namespace {
const int kPanTiltUndoKind = 5;
const int kPan = 0;
const int kTilt = 1;

// One pan or tilt channel of a fixture with its fine partner (null when 8-bit) and the
// coarse level it takes.
struct SPanTiltChannel {
    CFixture* fixture;
    const COBChannel* coarse;
    const COBChannel* fine;
    unsigned char level;
};

QList<CFixture*> SelectedFixtures(const CShow& show)
{
    return show.curGroup ? show.curGroup->selectedFixtures : QList<CFixture*>();
}

const QList<obPanTiltGroup>* Family(const CFixture* fixture, bool master)
{
    if (!fixture->profile)
        return nullptr;
    return master ? &fixture->profile->masterPanTilts : &fixture->profile->panTiltBeams;
}

// Channel `sub` of an axis list of a group, with its fine partner on 16-bit profiles.
void AddAxisChannel(QList<SPanTiltChannel>& found, CFixture* fixture, const obPanTiltGroup& group, int axis,
                    int sub, unsigned char level)
{
    const QList<COBChannel*>& coarse = axis == kPan ? group.pans : group.tilts;
    const QList<COBChannel*>& fines = axis == kPan ? group.finePans : group.fineTilts;
    if (sub < 0 || sub >= coarse.size() || !coarse.at(sub))
        return;
    const COBChannel* fine = fixture->profile->panTilt16Bit ? fines.value(sub, nullptr) : nullptr;
    found.append({fixture, coarse.at(sub), fine, level});
}

// The channels of group `group` (every group of the family with `merged`) of each
// fixture, fixture by fixture and group by group. Axis 0 or 1 gives channel `sub` of that
// axis; with `wholeGroup` any other axis gives every pan channel, then every tilt channel.
// `levels` holds the coarse level of each fixture, by its place in `fixtures`.
QList<SPanTiltChannel> Channels(const QList<CFixture*>& fixtures, int group, int axis, int sub, bool master,
                                bool merged, bool wholeGroup, const QVector<unsigned char>& levels)
{
    QList<SPanTiltChannel> found;
    for (int f = 0; f < fixtures.size(); ++f) {
        CFixture* fixture = fixtures.at(f);
        const QList<obPanTiltGroup>* family = Family(fixture, master);
        if (!family)
            continue;
        const int first = merged ? 0 : group;
        const int end = merged ? family->size() : group + 1;
        const unsigned char level = levels.value(f, 0);
        for (int g = qMax(first, 0); g < end && g < family->size(); ++g) {
            const obPanTiltGroup& pt = family->at(g);
            if (axis == kPan || axis == kTilt) {
                AddAxisChannel(found, fixture, pt, axis, sub, level);
            } else if (wholeGroup) {
                for (int k = 0; k < pt.pans.size(); ++k)
                    AddAxisChannel(found, fixture, pt, kPan, k, level);
                for (int k = 0; k < pt.tilts.size(); ++k)
                    AddAxisChannel(found, fixture, pt, kTilt, k, level);
            }
        }
    }
    return found;
}

// One coarse level per selected fixture: the fan, or `level` for every one.
QVector<unsigned char> CoarseLevels(int count, unsigned char level, int offset, int offsetRef)
{
    return PanTiltFan(count, level, offset, offsetRef);
}

// The level write of a pan or tilt channel through the edit route. An axis other than pan
// or tilt finds no channel: the route then only refreshes and marks the document.
void RoutePanTilt(CShow& show, const QList<SPanTiltChannel>& targets, unsigned char fine)
{
    SLevelRoute route;
    route.toMask = [&] {
        for (const SPanTiltChannel& t : targets) {
            show.AddMaskLevel(t.fixture, t.coarse, t.level);
            if (t.fine)
                show.AddMaskLevel(t.fixture, t.fine, fine);
        }
    };
    route.toLayer = [&](bool live) {
        for (const SPanTiltChannel& t : targets) {
            t.fixture->SetShowChannelLevel(t.coarse, t.level, live);
            if (t.fine)
                t.fixture->SetShowChannelLevel(t.fine, fine, live);
        }
    };
    route.toStatic = [&](CEffectScene* fx) {
        for (const SPanTiltChannel& t : targets) {
            fx->AddStaticLevel(t.fixture, t.coarse, t.level);
            if (t.fine)
                fx->AddStaticLevel(t.fixture, t.fine, fine);
        }
    };
    route.toStep = [&](CScene* scene, CStep* step) {
        for (const SPanTiltChannel& t : targets) {
            step->SetCursorDmxLevel(scene, t.fixture, t.coarse, t.level);
            if (t.fine)
                step->SetCursorDmxLevel(scene, t.fixture, t.fine, fine);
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

void CShow::UpdatePanTiltChannelLevels(int group, int axis, int sub, unsigned char level, unsigned char fine,
                                       int offset, int offsetRef, bool master)
{
    // While a pan/tilt effect is edited, its beam groups belong to it.
    if (panTiltEffectEdit && !master)
        return;
    const QList<CFixture*> fixtures = SelectedFixtures(*this);
    const QVector<unsigned char> levels = CoarseLevels(fixtures.size(), level, offset, offsetRef);
    RoutePanTilt(*this, Channels(fixtures, group, axis, sub, master, false, false, levels), fine);
}

void CShow::UpdateMergedPanTiltChannelLevels(int axis, int sub, unsigned char level, unsigned char fine,
                                             int offset, int offsetRef, bool master)
{
    if (panTiltEffectEdit && !master)
        return;
    const QList<CFixture*> fixtures = SelectedFixtures(*this);
    const QVector<unsigned char> levels = CoarseLevels(fixtures.size(), level, offset, offsetRef);
    RoutePanTilt(*this, Channels(fixtures, 0, axis, sub, master, true, false, levels), fine);
}

namespace {
// The coarse channel's selection decides for its fine partner.
void ResetChannelsOf(CShow& show, const QList<SPanTiltChannel>& targets)
{
    for (const SPanTiltChannel& t : targets) {
        if (!t.fixture->IsSelectedChannel(t.coarse))
            continue;
        show.ResetChannelMode(t.fixture, t.coarse->index);
        if (t.fine)
            show.ResetChannelMode(t.fixture, t.fine->index);
    }
}

void RestoreChannelsOf(CShow& show, const QList<SPanTiltChannel>& targets, unsigned char fine)
{
    for (const SPanTiltChannel& t : targets) {
        if (!t.fixture->IsSelectedChannel(t.coarse))
            continue;
        show.RestoreChannelMode(t.fixture, t.coarse->index, t.level);
        if (t.fine)
            show.RestoreChannelMode(t.fixture, t.fine->index, fine);
    }
}
}

void CShow::ResetSelectedPanTiltActivMode(int group, int axis, int sub, bool master)
{
    const QList<CFixture*> fixtures = SelectedFixtures(*this);
    ResetChannelsOf(*this, Channels(fixtures, group, axis, sub, master, false, true, {}));
    mainWndFlags.levelsChanged = true;
    UpdateCursorsDmxLevels();
}

void CShow::ResetMergedSelectedPanTiltActivMode(int axis, int sub, bool master)
{
    const QList<CFixture*> fixtures = SelectedFixtures(*this);
    ResetChannelsOf(*this, Channels(fixtures, 0, axis, sub, master, true, true, {}));
    mainWndFlags.levelsChanged = true;
    UpdateCursorsDmxLevels();
}

void CShow::RestoreSelectedPanTiltActivMode(int group, int axis, int sub, unsigned char level, unsigned char fine,
                                            bool master)
{
    const QList<CFixture*> fixtures = SelectedFixtures(*this);
    const QVector<unsigned char> levels(fixtures.size(), level);
    RestoreChannelsOf(*this, Channels(fixtures, group, axis, sub, master, false, false, levels), fine);
    mainWndFlags.levelsChanged = true;
    UpdateCursorsDmxLevels();
}

void CShow::RestoreMergedSelectedPanTiltActivMode(int axis, int sub, unsigned char level, unsigned char fine,
                                                  bool master)
{
    const QList<CFixture*> fixtures = SelectedFixtures(*this);
    const QVector<unsigned char> levels(fixtures.size(), level);
    RestoreChannelsOf(*this, Channels(fixtures, 0, axis, sub, master, true, false, levels), fine);
    mainWndFlags.levelsChanged = true;
    UpdateCursorsDmxLevels();
}

void CShow::UpdatePanTiltEditChannels()
{
    const QList<CFixture*> fixtures = SelectedFixtures(*this);
    if (fixtures.isEmpty())
        return;
    for (const CFixture* fixture : fixtures) {
        const CFixtureProfile* profile = fixture->profile;
        if (!profile)
            continue;
        auto flag = [&](const QList<COBChannel*>& channels) {
            for (const COBChannel* channel : channels) {
                if (!channel)
                    continue;
                const int address = fixture->address + channel->index;
                if (IsShowChannel(fixture->universe, address))
                    editFlags[fixture->universe][address] = 1;
            }
        };
        // The effect moves the beams; master groups stay with the operator.
        for (const obPanTiltGroup& group : profile->panTiltBeams) {
            flag(group.pans);
            flag(group.tilts);
            if (profile->panTilt16Bit) {
                flag(group.finePans);
                flag(group.fineTilts);
            }
        }
    }
    if (ISelPresetsWnd* panel = links.SelPresetsWnd())
        panel->SetPanTiltEffectMode();
    if (links.dmxChannelsWnd)
        links.dmxChannelsWnd->SetPanTiltEffectMode();
}
