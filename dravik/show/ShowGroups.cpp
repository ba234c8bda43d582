/*
 * Keeps the show's groups, fixtures and matrices consistent with each other and with the plan
 * layout. Fixtures outside a matrix, and matrices, hold one plan entry per group, numbered like
 * the group list, so adding, removing or swapping groups changes the entries in step with the
 * list. Index 0 is treated as the global group's and cannot be removed, swapped or used as a
 * target. Removal works from the outside in: pages, effects and other groups let go of an item
 * before the global group does, because that last call ends its life.
 */
#include "show/Show.h"

#include <algorithm>

#include "effects/Effect.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "frame/OBKeyMap.h"
#include "playback/Step.h"
#include "programmer/PanTiltPos.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/ShowGroupSwap.h"

namespace {
// The smallest id from 1 that no item of the list has.
template <typename T>
int FreeId(const QList<T*>& items)
{
    // Ends after at most size + 1 tries, as a finite list cannot hold every id. Ids 1, 2 and 4
    // give 3, and an empty list gives 1.
    for (int id = 1;; ++id)
        if (std::none_of(items.cbegin(), items.cend(), [id](const T* item) { return item->id == id; }))
            return id;
}

bool Inverts(const CFixture* fixture) { return fixture->invertPan || fixture->invertTilt; }

// A fixture outside a matrix, or a matrix, copies its plan entry `from` to `to`; a
// fixture inside a matrix keeps its single entry.
void CopyPlanEntry(CPlanPlacement* placement, int from, int to)
{
    placement->groups.Set(to, placement->GetGroupPos(from), placement->GetGroupZoom(from),
                          placement->GetGroupDrawType(from));
}

void CopyPlanEntry(CFixture* fixture, int from, int to)
{
    // A negative matrixId means the fixture is in no matrix. The cast selects the overload above;
    // without it this function would call itself for ever.
    if (fixture->matrixId < 0)
        CopyPlanEntry(static_cast<CPlanPlacement*>(fixture), from, to);
}
}

// Builds the group from the selection of the current group, or of the global group when there is
// none, and makes it current.
CGroup* CShow::AddGroup(const QString& name)
{
    CGroup* source = curGroup ? curGroup : globalGroup;
    // The index the new group will have once it is appended at the end; the plan entries are
    // written under it before that.
    const int n = groups.size();
    // indexOf gives -1 for a source that is not in the list, and the entries are then copied from
    // slot 0.
    const int sourceIndex = std::max(groups.indexOf(source), 0);
    auto* group = new CGroup(name);

    if (source) {
        for (CFixture* fixture : qAsConst(source->selectedFixtures)) {
            if (fixture->matrixId < 0) {
                group->fixtures.append(fixture);
                continue;
            }
            // Another selected fixture may have brought the matrix in already. With fixtures 1 to
            // 4 in a matrix and 2 and 3 selected, 2 appends all four and 3 is skipped here.
            if (group->fixtures.contains(fixture))
                continue;
            // A fixture of a matrix brings its whole matrix.
            if (const CMatrix* matrix = source->GetMatrixFromID(fixture->matrixId))
                group->fixtures.append(matrix->fixtures);
            else
                group->fixtures.append(fixture);
        }
        group->matrices = source->selectedMatrices;
        group->selectedFixtures = source->selectedFixtures;
        group->selectedMatrices = source->selectedMatrices;
        group->commonPos = source->commonPos;
    }

    // Every fixture and matrix of the show first gets an entry for the new group, copied from slot
    // 0. The loops below then overwrite the members' entries with their layout in the source
    // group, so this pass has to come first.
    if (globalGroup) {
        for (CFixture* fixture : qAsConst(globalGroup->fixtures))
            CopyPlanEntry(fixture, 0, n);
        for (CMatrix* matrix : qAsConst(globalGroup->matrices))
            CopyPlanEntry(matrix, 0, n);
    }
    for (CFixture* fixture : qAsConst(group->fixtures)) {
        // One beam selection per fixture, appended in the order of the fixture list.
        group->beamSelections.append(new CSelectedBeam(fixture->selectedBeam));
        CopyPlanEntry(fixture, sourceIndex, n);
    }
    for (CMatrix* matrix : qAsConst(group->matrices))
        CopyPlanEntry(matrix, sourceIndex, n);

    // The shortcut follows the index and wraps after twelve: index 1 gives F2, 11 gives F12 and 12
    // gives F1. If another group has the key, the new one gets no shortcut from here.
    const QString key = QStringLiteral("F%1").arg(n % 12 + 1);
    const bool taken = std::any_of(groups.cbegin(), groups.cend(),
                                   [&key](const CGroup* g) { return g->trigger.strShortCut == key; });
    if (!taken) {
        group->trigger.strShortCut = key;
        group->trigger.nKey = GetKeyCode(key);
    }

    groups.append(group);
    curGroup = group;
    return group;
}

void CShow::RemoveGroup(int index)
{
    if (index <= 0 || index >= groups.size())
        return;
    CGroup* group = groups.at(index);
    // The current group must not point at the object deleted below.
    if (curGroup == group)
        curGroup = globalGroup;
    delete groups.takeAt(index);
    if (!globalGroup)
        return;
    // The groups behind the removed one have moved down by one, so the plan entry goes too: with
    // group 2 removed, the former group 3 is now looked up at 2.
    for (CFixture* fixture : qAsConst(globalGroup->fixtures))
        fixture->RemoveGroup(index);
    for (CMatrix* matrix : qAsConst(globalGroup->matrices))
        matrix->RemoveGroup(index);
}

void SwapShowGroups(CShow& show, int a, int b)
{
    QList<CGroup*>& groups = show.groups;
    CGroup* globalGroup = show.globalGroup;
    if (a <= 0 || b <= 0 || a >= groups.size() || b >= groups.size() || a == b)
        return;
    groups.swapItemsAt(a, b);
    if (!globalGroup)
        return;
    // Each fixture keeps its layout per group index: the slots move with their groups.
    auto swapSlots = [a, b](CPlanGroups& layout) {
        // Both entries are held as copies before the first Set, which overwrites slot a.
        const QPoint posA = layout.Pos(a), posB = layout.Pos(b);
        const float zoomA = layout.Zoom(a), zoomB = layout.Zoom(b);
        const eFixtDrawType typeA = layout.DrawType(a), typeB = layout.DrawType(b);
        layout.Set(a, posB, zoomB, typeB);
        layout.Set(b, posA, zoomA, typeA);
    };
    for (CFixture* fixture : qAsConst(globalGroup->fixtures))
        if (fixture->matrixId < 0)
            swapSlots(fixture->groups);
    for (CMatrix* matrix : qAsConst(globalGroup->matrices))
        swapSlots(matrix->groups);
}

// Adds the current group's selection to the group at `index` and makes that group current, with
// only the newly added items selected.
void CShow::AddSelectedToGroup(int index)
{
    if (index <= 0 || index >= groups.size() || !curGroup)
        return;
    CGroup* target = groups.at(index);
    CGroup* source = curGroup;
    const int sourceIndex = std::max(groups.indexOf(source), 0);
    target->selectedFixtures.clear();
    target->selectedMatrices.clear();
    for (CFixture* fixture : qAsConst(source->selectedFixtures)) {
        // An item already in the target keeps its layout there and is left out of the new
        // selection.
        if (target->fixtures.contains(fixture))
            continue;
        CopyPlanEntry(fixture, sourceIndex, index);
        target->AddFixture(fixture);
        target->selectedFixtures.append(fixture);
    }
    for (CMatrix* matrix : qAsConst(source->selectedMatrices)) {
        if (target->matrices.contains(matrix))
            continue;
        CopyPlanEntry(matrix, sourceIndex, index);
        target->matrices.append(matrix);
        target->selectedMatrices.append(matrix);
    }
    curGroup = target;
}

CFixture* CShow::AddFixture(int address, int universe, int id, int matrixId, const QString& name,
                            CFixtureProfile* profile, bool invertPan, bool invertTilt, IPlanItem* item)
{
    if (!globalGroup)
        return nullptr;
    CFixture* fixture = globalGroup->AddFixture(address, universe, id, matrixId, name, profile, invertPan, invertTilt,
                                                groups.size(), item);
    // The global group has the fixture already, so it is added here only when another group is
    // current.
    if (curGroup && curGroup != globalGroup)
        curGroup->AddFixture(fixture);
    // `inverting` says whether invertingFixtures has entries; RemoveFixtures lowers it again when
    // the last one leaves.
    if (Inverts(fixture)) {
        invertingFixtures.append(fixture);
        inverting = true;
    }
    return fixture;
}

CMatrix* CShow::AddMatrix(CFixtureProfile* profile, int id, int columns, int rows, IPlanItem* item)
{
    if (!globalGroup)
        return nullptr;
    CMatrix* matrix = globalGroup->AddMatrix(profile, id, columns, rows, groups.size(), item);
    if (curGroup && curGroup != globalGroup)
        curGroup->AddMatrix(matrix);
    return matrix;
}

// Refuses while an effect is being edited; otherwise each page must agree, and the first refusal
// ends the search. A show without pages allows it.
bool CShow::CanRemoveFixtures(QList<CFixture*>& fixtures)
{
    if (links.PagesMode() == IPagesWnd::MODE_EFFECT_EDIT)
        return false;
    return std::all_of(pages.cbegin(), pages.cend(),
                       [&fixtures](CPage* page) { return page->CanRemoveFixtures(fixtures); });
}

void CShow::RemoveFixtures(QList<CFixture*>& fixtures, bool fromMatrix)
{
    if (fixtures.isEmpty())
        return;
    for (CPage* page : qAsConst(pages))
        page->RemoveFixtures(fixtures);
    // Effect scenes, their playing copies and the clipboard are not on a page but keep
    // fixtures too: a later save, copy or start would reach deleted ones.
    RemoveFixturesOffPages(fixtures);
    // A paste would bring the deleted fixtures back.
    for (CStep* step : qAsConst(copiedSteps))
        step->RemoveFixtures(fixtures);

    for (CFixture* fixture : fixtures) {
        for (CPanTiltPos* memory : qAsConst(panTiltPos))
            memory->RemoveFixture(fixture);
        for (int g = 1; g < groups.size(); ++g)
            groups.at(g)->RemoveFixture(fixture, false, false);
        if (invertingFixtures.removeAll(fixture) > 0)
            inverting = !invertingFixtures.isEmpty();
        saFixtures.removeAll(fixture);
        if (!globalGroup)
            continue;
        // Read before the global group removes the fixture, which may not be touched afterwards.
        CFixtureProfile* profile = fixture->profile;
        globalGroup->RemoveFixture(fixture, fromMatrix, true);
        // Other fixtures may share the profile, so it stays for as long as the global group still
        // contains it.
        if (profile && !globalGroup->Contains(profile))
            globalGroup->RemoveProfile(profile);
    }
    // The patch maps pointed at the deleted fixtures.
    UpdateFixtureChannels();
}

void CShow::RemoveMatrix(CMatrix* matrix)
{
    // A matrix the global group does not list is ignored, so a repeated call for a removed one
    // does nothing.
    if (!matrix || !globalGroup || !globalGroup->matrices.contains(matrix))
        return;
    for (int g = 1; g < groups.size(); ++g)
        groups.at(g)->RemoveMatrix(matrix, false);
    // An effect keeps its matrix across copies and saves: none may keep this one.
    ForEachEffect([matrix](CEffect* effect) {
        if (effect->matrix == matrix)
            effect->ReleaseMatrix();
    });
    globalGroup->RemoveMatrix(matrix, true);
}

void CShow::PatchFixturesOnFreeSpaces(QList<CFixture*>& fixtures)
{
    if (fixtures.isEmpty())
        return;
    for (CPage* page : qAsConst(pages))
        page->PatchFixturesOnFreeSpaces(fixtures);
}

bool CShow::IsAddrFree(int universe, int address) const
{
    // Without a global group nothing is patched, and every address counts as free.
    return !globalGroup || !globalGroup->GetFixtureFromAddr(universe, address);
}

int CShow::GetMaxChannel(int universe) const { return globalGroup ? globalGroup->GetMaxChannel(universe) : 0; }

// Without a global group this still answers 1, while the highest channel is 0.
int CShow::GetMaxUniverseUsed() const { return globalGroup ? globalGroup->GetMaxUniverseUsed() : 1; }

int CShow::GetFreeFixtId() const { return globalGroup ? FreeId(globalGroup->fixtures) : 1; }

int CShow::GetFreeMatrixId() const { return globalGroup ? FreeId(globalGroup->matrices) : 1; }
