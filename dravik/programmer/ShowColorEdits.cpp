/*
 * Edits one colour component, or takes it out or puts it back, across the selected fixtures.
 * Components() first turns the selection into a flat list of coarse and fine channels, for one
 * colour group or for all groups merged. Level changes then go through RouteComponents() and the
 * edit route, while resets and restores call the show's per-channel methods directly and refresh
 * the views afterwards. While a colour effect is edited, level changes reach master groups only.
 */
#include "playback/EffectScene.h"
#include "show/Show.h"

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "playback/Step.h"
#include "programmer/ColorGroupPick.h"
#include "programmer/LevelRoute.h"
#include "show/Group.h"

#include <functional>

namespace {
// The whole-colour edits in ShowColorPresets.cpp use the same kind, and the channel cursors start
// at 7.
const int kColorUndoKind = 4;

// The coarse and fine channel of one component in one group of a fixture.
struct SComponent {
    // Pointers only, nothing is owned. A list from Components() has no null coarse channel, but
    // fine may be null and is tested at each use.
    CFixture* fixture;
    const COBChannel* coarse;
    const COBChannel* fine;
};

// The component in group `group` (every group with `merged`) of each fixture, fixture by
// fixture and group by group; fixtures that lack the group or the component give nothing.
QList<SComponent> Components(const QList<CFixture*>& fixtures, int group, int component, bool master, bool merged)
{
    QList<SComponent> found;
    for (CFixture* fixture : fixtures) {
        // Group 2 alone runs from 2 to 3, a single pass. Merged with three groups it runs from 0
        // to 3, and `group` is ignored.
        const int first = merged ? 0 : group;
        const int end = merged ? ColorGroupPick::Count(fixture, master) : group + 1;
        for (int g = first; g < end; ++g) {
            const obColorGroup* colors = ColorGroupPick::Group(fixture, g, master);
            if (!colors)
                continue;
            if (const COBChannel* coarse = ColorGroupPick::Coarse(fixture, *colors, component))
                found.append({fixture, coarse, ColorGroupPick::Fine(fixture, *colors, component)});
        }
    }
    return found;
}

QList<CFixture*> SelectedFixtures(const CShow& show)
{
    // Without a current group the list is empty, so the callers' loops do nothing.
    return show.curGroup ? show.curGroup->selectedFixtures : QList<CFixture*>();
}

// The components a reset takes out: one, or all four (white only where offered).
QList<int> ResetComponents(int component)
{
    // Component 2 gives just {2}; a value outside 0 to 3, such as -1, asks for all four. Fixtures
    // without white drop out later, in Components().
    if (component >= 0 && component <= 3)
        return {component};
    return {0, 1, 2, 3};
}
}

namespace {
// One component level through the edit route: mask, layer and steps get the coarse level
// and, on 16-bit profiles, the fine one.
void RouteComponents(CShow& show, const QList<SComponent>& targets, unsigned char level, unsigned char fine)
{
    // The writers refer to `targets` and the levels without copying them. The callers pass a
    // temporary list that lives until this call ends, so the route must not be kept beyond it.
    SLevelRoute route;
    route.toMask = [&] {
        for (const SComponent& t : targets) {
            // This overload tests the selection, so the coarse and fine channels are each checked
            // in their own right.
            show.AddMaskLevel(t.fixture, t.coarse, level);
            if (t.fine)
                show.AddMaskLevel(t.fixture, t.fine, fine);
        }
    };
    route.toLayer = [&](bool live) {
        for (const SComponent& t : targets) {
            t.fixture->SetShowChannelLevel(t.coarse, level, live);
            if (t.fine)
                t.fixture->SetShowChannelLevel(t.fine, fine, live);
        }
    };
    route.toStep = [&](CScene* scene, CStep* step) {
        for (const SComponent& t : targets) {
            step->SetCursorDmxLevel(scene, t.fixture, t.coarse, level);
            if (t.fine)
                step->SetCursorDmxLevel(scene, t.fixture, t.fine, fine);
        }
    };
    route.toStatic = [&](CEffectScene* fx) {
        for (const SComponent& t : targets) {
            fx->AddStaticLevel(t.fixture, t.coarse, level);
            if (t.fine)
                fx->AddStaticLevel(t.fixture, t.fine, fine);
        }
    };
    route.undoKind = kColorUndoKind;
    route.undoText = QStringLiteral("Color");
    route.editor = SLevelRoute::EDITOR_PRESETS;
    show.RouteLevelEdit(route);
}
}

void CShow::UpdateColorChannelLevels(int group, int component, unsigned char level, unsigned char fine, bool master)
{
    // While a colour effect is edited, its beam groups belong to it.
    if (colorEffectEdit && !master)
        return;
    RouteComponents(*this, Components(SelectedFixtures(*this), group, component, master, false), level, fine);
}

void CShow::UpdateMergedColorChannelLevels(int component, unsigned char level, unsigned char fine, bool master)
{
    if (colorEffectEdit && !master)
        return;
    RouteComponents(*this, Components(SelectedFixtures(*this), 0, component, master, true), level, fine);
}

namespace {
// Takes the selected components out of the edit target; the coarse channel's selection
// decides for its fine partner.
void ResetComponentsOf(CShow& show, const QList<SComponent>& targets)
{
    for (const SComponent& t : targets) {
        // ResetChannelMode() does not look at the selection, so it is tested here.
        if (!t.fixture->IsSelectedChannel(t.coarse))
            continue;
        show.ResetChannelMode(t.fixture, t.coarse->index);
        if (t.fine)
            show.ResetChannelMode(t.fixture, t.fine->index);
    }
}

void RestoreComponentsOf(CShow& show, const QList<SComponent>& targets, unsigned char level, unsigned char fine)
{
    for (const SComponent& t : targets) {
        if (!t.fixture->IsSelectedChannel(t.coarse))
            continue;
        // Restoring skips RouteLevelEdit(): the levels go straight to the mask, the edited scene
        // or the live layer.
        show.RestoreChannelMode(t.fixture, t.coarse->index, level);
        if (t.fine)
            show.RestoreChannelMode(t.fixture, t.fine->index, fine);
    }
}
}

void CShow::ResetSelectedColorActivMode(int group, int component, bool master)
{
    const QList<CFixture*> fixtures = SelectedFixtures(*this);
    // The selection is copied once, and the channel list is built again for each component. The
    // refresh waits until all of them are out.
    for (int c : ResetComponents(component))
        ResetComponentsOf(*this, Components(fixtures, group, c, master, false));
    mainWndFlags.levelsChanged = true;
    UpdateFixtViewLevels();
    UpdateCursorsDmxLevels();
}

void CShow::ResetMergedSelectedColorActivMode(int component, bool master)
{
    const QList<CFixture*> fixtures = SelectedFixtures(*this);
    for (int c : ResetComponents(component))
        ResetComponentsOf(*this, Components(fixtures, 0, c, master, true));
    mainWndFlags.levelsChanged = true;
    UpdateFixtViewLevels();
    UpdateCursorsDmxLevels();
}

void CShow::RestoreSelectedColorActivMode(int group, int component, unsigned char level, unsigned char fine,
                                          bool master)
{
    RestoreComponentsOf(*this, Components(SelectedFixtures(*this), group, component, master, false), level, fine);
    mainWndFlags.levelsChanged = true;
    UpdateFixtViewLevels();
    UpdateCursorsDmxLevels();
}

void CShow::RestoreMergedSelectedColorActivMode(int component, unsigned char level, unsigned char fine, bool master)
{
    // Group 0 is only a filler here, since `merged` walks all the groups.
    RestoreComponentsOf(*this, Components(SelectedFixtures(*this), 0, component, master, true), level, fine);
    mainWndFlags.levelsChanged = true;
    UpdateFixtViewLevels();
    UpdateCursorsDmxLevels();
}
