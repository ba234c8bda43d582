/*
 * Keeps a group's fixtures and matrices with their saved beam selections, sub-groups and preset
 * configs. Several lists are parallel by index (fixtures with beamSelections, configProfiles with
 * presetConfigs, a sub-group's fixtures with its beams), so a change to one side has to be made to
 * the other. The group owns its beam entries, sub-groups and configs, but deletes fixtures and
 * matrices on request. Selections, sub-groups and emptiedMatrices merely point at those objects,
 * so the remove methods purge them too.
 */
#include "show/Group.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "frame/OBOem.h"
#include "playback/ButtonGrid.h"
#include "frame/ShowSkin.h"

namespace {
enum { SKIN_SUBGROUP = 52 };

int NbChannels(const CFixture* fixture) { return fixture->profile ? fixture->profile->GetNbChannels() : 0; }

// Whether `beams` of the fixture occur in `subGroup` and `match` accepts them.
template <typename Match>
bool HasFixture(const CSubGroup* subGroup, const CFixture* fixture, const CSelectedBeam& beams, Match match)
{
    // Stops at the end of the shorter list, so a fixture without a beam entry cannot match.
    for (int i = 0; i < subGroup->fixtures.size() && i < subGroup->beams.size(); ++i)
        if (subGroup->fixtures.at(i) == fixture && match(subGroup->beams.at(i), beams))
            return true;
    return false;
}

// The fixture's current beam flags with every flag set.
CSelectedBeam AllBeams(const CFixture* fixture)
{
    CSelectedBeam beams = fixture->selectedBeam;
    beams.SelectAll();
    return beams;
}
}

// Sub-groups.

CSubGroup::CSubGroup() : color(GetShowSkinColor(SKIN_SUBGROUP, QColor(Qt::darkGray))) {}

// Order does not matter: {A, B} equals {B, A}, and two empty sub-groups are equal. Searching one
// way after the size check relies on a sub-group not listing a fixture twice.
bool CSubGroup::SameAs(const CSubGroup* other) const
{
    if (!other || other->fixtures.size() != fixtures.size())
        return false;
    for (int i = 0; i < other->fixtures.size(); ++i) {
        const CSelectedBeam beams = other->beams.value(i);
        if (!HasFixture(this, other->fixtures.at(i), beams,
                        [](const CSelectedBeam& mine, const CSelectedBeam& theirs) { return mine == theirs; }))
            return false;
    }
    return true;
}

// Tests for a subset, in fixtures and in beams: a fixture here with beams 0 and 1 of 4 covers the
// same fixture with beam 1 alone, but not with beams 1 and 2.
bool CSubGroup::Contains(const CSubGroup* other) const
{
    if (!other || other->fixtures.size() > fixtures.size())
        return false;
    const auto covers = [](const CSelectedBeam& mine, const CSelectedBeam& theirs) {
        if (mine.Count() != theirs.Count())
            return false;
        for (int b = 0; b < theirs.Count(); ++b)
            if (theirs.IsBeamSelected(b) && !mine.IsBeamSelected(b))
                return false;
        return true;
    };
    for (int i = 0; i < other->fixtures.size(); ++i)
        if (!HasFixture(this, other->fixtures.at(i), other->beams.value(i), covers))
            return false;
    return true;
}

// Groups.

CGroup::CGroup(const QString& groupName) : name(groupName)
{
    switch (_OEM_SKIN_) {
    case 2:
        backColor = QColor(160, 160, 160);
        break;
    case 3:
        backColor = QColor(20, 20, 20);
        break;
    default:
        backColor = QColor(Qt::white);
        break;
    }
}

// Fixtures and matrices outlive the group. An owner that wants them gone calls Release(true)
// first, which leaves the lists empty for this call.
CGroup::~CGroup()
{
    Release(false);
}

void CGroup::ReleaseConfigs()
{
    for (QList<CPresetConfig*>& list : presetConfigs)
        qDeleteAll(list);
    presetConfigs.clear();
    configProfiles.clear();
}

void CGroup::Release(bool deleteItems)
{
    selectedFixtures.clear();
    selectedMatrices.clear();
    if (deleteItems) {
        qDeleteAll(matrices);   // matrices list fixtures they do not own
        qDeleteAll(fixtures);
    }
    fixtures.clear();
    matrices.clear();
    // RemoveFixture notes matrices that are still in the matrices list, so deleting through this
    // list as well would free them twice.
    emptiedMatrices.clear();
    qDeleteAll(beamSelections);
    beamSelections.clear();
    qDeleteAll(subGroups);
    subGroups.clear();
    ReleaseConfigs();
}

void CGroup::AddFixture(CFixture* fixture)
{
    if (!fixture)
        return;
    fixtures.append(fixture);
    beamSelections.append(new CSelectedBeam(fixture->selectedBeam));
}

CFixture* CGroup::AddFixture(int address, int universe, int id, int matrixId, const QString& fixtureName,
                             CFixtureProfile* profile, bool invertPan, bool invertTilt, int groupCount,
                             IPlanItem* item)
{
    auto* fixture = new CFixture(address, universe, id, matrixId, fixtureName, profile, invertPan, invertTilt, item);
    // The plan of a matrix places its fixtures itself: they keep a single entry.
    const int entries = matrixId >= 0 ? 1 : std::max(groupCount, 1);
    const QPoint pos = fixture->GetPos();
    // Tops up to the wanted total, counting entries already there: with one present and a
    // groupCount of 3, two are added. A groupCount of 0 still asks for one.
    while (fixture->GetNbGroups() < entries)
        fixture->AddGroup(pos.x(), pos.y(), fixture->GetZoom(), fixture->GetDrawType());
    AddFixture(fixture);
    return fixture;
}

void CGroup::AddMatrix(CMatrix* matrix)
{
    if (matrix)
        matrices.append(matrix);
}

CMatrix* CGroup::AddMatrix(CFixtureProfile* profile, int id, int columns, int rows, int groupCount, IPlanItem* item)
{
    auto* matrix = new CMatrix(profile, id, columns, rows, item);
    // Adds groupCount entries on top of those the matrix already has, whereas the fixture loop
    // fills up to a total.
    for (int i = 0; i < groupCount; ++i)
        matrix->AddGroup(matrix->GetPos(), matrix->GetDrawType());
    AddMatrix(matrix);
    return matrix;
}

void CGroup::RemoveFixture(CFixture* fixture, bool fromMatrix, bool deleteIt)
{
    const int index = fixtures.indexOf(fixture);
    if (index < 0)
        return;
    if (fromMatrix && fixture->matrixId >= 0) {
        CMatrix* matrix = GetMatrixFromID(fixture->matrixId);
        // The emptiness test must follow the removal to see the list without this fixture. An
        // emptied matrix is noted once and stays in matrices until RemoveMatrix.
        if (matrix && matrix->RemoveFixture(fixture) && matrix->fixtures.isEmpty()
            && !emptiedMatrices.contains(matrix))
            emptiedMatrices.append(matrix);
    }
    selectedFixtures.removeAll(fixture);
    for (CSubGroup* subGroup : qAsConst(subGroups)) {
        const int i = subGroup->fixtures.indexOf(fixture);
        if (i < 0)
            continue;
        subGroup->fixtures.removeAt(i);
        if (i < subGroup->beams.size())
            subGroup->beams.removeAt(i);
    }
    // The list still holds the pointer here, but the removal below goes by index and does not
    // follow it.
    if (deleteIt)
        delete fixture;
    fixtures.removeAt(index);
    if (index < beamSelections.size())
        delete beamSelections.takeAt(index);
}

// The group's fixture list is left as it is. A matrix the group does not list is not deleted, even
// with deleteIt.
void CGroup::RemoveMatrix(CMatrix* matrix, bool deleteIt)
{
    if (!matrices.contains(matrix))
        return;
    // The selection and the emptied list must not keep a matrix that is gone.
    matrices.removeAll(matrix);
    selectedMatrices.removeAll(matrix);
    emptiedMatrices.removeAll(matrix);
    if (deleteIt)
        delete matrix;
}

void CGroup::RemoveProfile(CFixtureProfile* profile)
{
    const int i = configProfiles.indexOf(profile);
    if (i < 0)
        return;
    configProfiles.removeAt(i);
    if (i < presetConfigs.size())
        qDeleteAll(presetConfigs.takeAt(i));
}

// Finds the config or creates it, so a mere lookup can grow both lists. The result belongs to the
// group and lives until RemoveProfile or ReleaseConfigs.
CPresetConfig* CGroup::GetPresetConfig(CFixtureProfile* profile, obChannelType type, int indexType)
{
    if (!profile)
        return nullptr;
    int i = configProfiles.indexOf(profile);
    if (i < 0) {
        i = configProfiles.size();
        configProfiles.append(profile);
    }
    while (presetConfigs.size() <= i)
        presetConfigs.append(QList<CPresetConfig*>());
    QList<CPresetConfig*>& list = presetConfigs[i];
    for (CPresetConfig* config : qAsConst(list))
        if (config->channelType == type && config->channelIndexType == indexType)
            return config;
    auto* config = new CPresetConfig;
    config->channelType = type;
    config->channelIndexType = indexType;
    list.append(config);
    return config;
}

// Finds or creates a config under a key derived from the index. A new one starts as a copy of the
// config under the plain index, if there is one.
CPresetConfig* CGroup::GetMasterPresetConfig(CFixtureProfile* profile, obChannelType type, int index)
{
    const int key = MasterConfigIndex(index);
    // An unknown profile gives index -1, for which value() returns an empty list instead of
    // failing.
    const QList<CPresetConfig*> known = presetConfigs.value(configProfiles.indexOf(profile));
    const auto find = [&](int indexType) -> CPresetConfig* {
        for (CPresetConfig* config : known)
            if (config->channelType == type && config->channelIndexType == indexType)
                return config;
        return nullptr;
    };
    if (CPresetConfig* own = find(key))
        return own;
    const CPresetConfig* shared = find(index);
    CPresetConfig* config = GetPresetConfig(profile, type, key);
    if (config && shared) {
        *config = *shared;
        // The copy brought the plain index along. Without the key put back, the next call would
        // miss this config and add another.
        config->channelIndexType = key;
    }
    return config;
}

void CGroup::SortFixtArray()
{
    // A stable sort by (universe, address): fixtures at the same place keep their order,
    // and a patch read in address order costs n log n rather than n squared.
    std::vector<int> order(static_cast<size_t>(fixtures.size()));
    // Indexes are sorted instead of fixtures so the beam entries can follow. Fixtures at (1, 0),
    // (0, 10), (0, 5) give the order 2, 1, 0.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        const CFixture* x = fixtures.at(a);
        const CFixture* y = fixtures.at(b);
        return x->universe < y->universe || (x->universe == y->universe && x->address < y->address);
    });
    QList<CFixture*> sorted;
    QList<CSelectedBeam*> sortedBeams;
    sorted.reserve(fixtures.size());
    sortedBeams.reserve(fixtures.size());
    for (int i : order) {
        sorted.append(fixtures.at(i));
        sortedBeams.append(beamSelections.value(i, nullptr));
    }
    // Must precede the filling below, which reads the selection of the fixture now at index i.
    fixtures = sorted;
    // A fixture without its beam entry gets one, so the lists stay parallel.
    for (int i = 0; i < sortedBeams.size(); ++i)
        if (!sortedBeams.at(i))
            sortedBeams[i] = new CSelectedBeam(fixtures.at(i)->selectedBeam);
    // Entries beyond the last fixture were not carried over and would leak.
    for (int i = fixtures.size(); i < beamSelections.size(); ++i)
        delete beamSelections.at(i);
    beamSelections = sortedBeams;
}

void CGroup::SaveState(int groupIndex, int newScrollX, int newScrollY, const QRect& newCropRect)
{
    scrollX = newScrollX;
    scrollY = newScrollY;
    cropRect = newCropRect;
    // With commonPos the groups share the first entry: saving group 3 writes entry 0.
    if (groupIndex > 0 && commonPos)
        groupIndex = 0;
    for (int i = 0; i < fixtures.size(); ++i) {
        CFixture* fixture = fixtures.at(i);
        if (i < beamSelections.size())
            *beamSelections[i] = fixture->selectedBeam;
        // Fixtures of a matrix keep a single entry, so groupIndex may not exist for them; their
        // matrix is saved below instead.
        if (fixture->matrixId < 0)
            fixture->SetGroup(groupIndex, fixture->GetPos(), fixture->GetZoom(), fixture->GetDrawType());
    }
    for (CMatrix* matrix : qAsConst(matrices))
        matrix->SetGroup(groupIndex, matrix->GetPos(), matrix->GetDrawType());
}

// Takes the beams as selected now. Unlike the overloads below, it does not look for an equal
// sub-group, so a selection can be added twice.
bool CGroup::AddSubGroup()
{
    if (selectedFixtures.isEmpty())
        return false;
    auto* subGroup = new CSubGroup;
    for (CFixture* fixture : qAsConst(selectedFixtures)) {
        subGroup->fixtures.append(fixture);
        subGroup->beams.append(fixture->selectedBeam);
    }
    subGroups.append(subGroup);
    return true;
}

// Takes ownership either way: a duplicate is deleted and null returned, so callers must continue
// with the result, not the pointer they passed.
CSubGroup* CGroup::AppendNew(CSubGroup* subGroup)
{
    if (Exists(subGroup)) {
        delete subGroup;
        return nullptr;
    }
    subGroups.append(subGroup);
    return subGroup;
}

// Takes whole fixtures, whatever beams are selected now. An empty list makes an empty sub-group,
// refused if one already exists.
CSubGroup* CGroup::AddSubGroup(QList<CFixture*>& list)
{
    auto* subGroup = new CSubGroup;
    for (CFixture* fixture : qAsConst(list)) {
        subGroup->fixtures.append(fixture);
        subGroup->beams.append(AllBeams(fixture));
    }
    return AppendNew(subGroup);
}

CSubGroup* CGroup::AddSubGroup(CFixture* fixture)
{
    QList<CFixture*> list;
    if (fixture)
        list.append(fixture);
    return AddSubGroup(list);
}

bool CGroup::Exists(const CSubGroup* subGroup) const
{
    return std::any_of(subGroups.cbegin(), subGroups.cend(),
                       [subGroup](const CSubGroup* s) { return s->SameAs(subGroup); });
}

bool CGroup::RemoveSubGroup(int index)
{
    if (index < 0 || index >= subGroups.size())
        return false;
    delete subGroups.takeAt(index);
    return true;
}

void CGroup::InitSubGroupPos(int index, int columns, bool reset)
{
    if (index < 0 || index >= subGroups.size())
        return;
    QList<SGridButton> others;
    // The sub-group being placed is left out, or its own cell would count as taken.
    for (int i = 0; i < subGroups.size(); ++i)
        if (i != index)
            others.append({BUTTON_SIZE_1X1, subGroups.at(i)->column, subGroups.at(i)->row});
    CSubGroup* subGroup = subGroups.at(index);
    PlaceOnGrid(BUTTON_SIZE_1X1, subGroup->column, subGroup->row, columns, reset, others);
}

// Further selected fixtures do not matter, and an empty list passes as soon as anything is
// selected. A listed fixture without a beam entry fails.
bool CGroup::AllSelected(QList<CFixture*>& list, QList<CSelectedBeam>& beams) const
{
    if (selectedFixtures.isEmpty())
        return false;
    for (int i = 0; i < list.size(); ++i) {
        const CFixture* fixture = list.at(i);
        if (!selectedFixtures.contains(const_cast<CFixture*>(fixture)))
            return false;
        if (i >= beams.size() || !(fixture->selectedBeam == beams.at(i)))
            return false;
    }
    return true;
}

bool CGroup::Contains(const CFixtureProfile* profile) const
{
    return std::any_of(fixtures.cbegin(), fixtures.cend(),
                       [profile](const CFixture* f) { return f->profile == profile; });
}

CFixture* CGroup::GetFixtureFromID(int id) const
{
    for (CFixture* fixture : fixtures)
        if (fixture->id == id)
            return fixture;
    return nullptr;
}

CMatrix* CGroup::GetMatrixFromID(int id) const
{
    for (CMatrix* matrix : matrices)
        if (matrix->id == id)
            return matrix;
    return nullptr;
}

// The range is half open: a fixture at 10 with 4 channels answers for 10 to 13. Where fixtures
// overlap, the first in the list wins.
CFixture* CGroup::GetFixtureFromAddr(int universe, int address) const
{
    for (CFixture* fixture : fixtures)
        if (fixture->universe == universe && fixture->address <= address
            && address < fixture->address + NbChannels(fixture))
            return fixture;
    return nullptr;
}

bool CGroup::HasWChannel() const
{
    return std::any_of(fixtures.cbegin(), fixtures.cend(),
                       [](const CFixture* f) { return f->profile && f->profile->hasWhite; });
}

bool CGroup::OnlyMatrixIsSelected() const
{
    if (selectedMatrices.isEmpty())
        return false;
    // all_of holds for an empty list, so a selected matrix without selected fixtures counts.
    return std::all_of(selectedFixtures.cbegin(), selectedFixtures.cend(),
                       [](const CFixture* f) { return f->matrixId >= 0; });
}

// Returns one past the last channel: a fixture at 10 with 4 channels gives 14. Without fixtures
// there it is 0.
int CGroup::GetMaxChannel(int universe) const
{
    int end = 0;
    for (const CFixture* fixture : fixtures)
        if (fixture->universe == universe)
            end = std::max(end, fixture->address + NbChannels(fixture));
    return end;
}

// Returns a count, not an index: universes 0 and 2 give 3, and an empty group gives 1.
int CGroup::GetMaxUniverseUsed() const
{
    int highest = 0;
    for (const CFixture* fixture : fixtures)
        highest = std::max<int>(highest, fixture->universe);
    return highest + 1;
}
