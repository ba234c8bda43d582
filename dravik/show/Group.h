#ifndef GROUP_H
#define GROUP_H

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

#include "frame/OBTrigger.h"
#include "fixtures/OBTypes.h"
#include "fixtures/SelectedBeam.h"

class CFixture;
class CFixtureProfile;
class CMatrix;
class IPlanItem;

// How the presets panel shows one control of a profile. The last five fields are -1 until
// the panel places the control.
struct CPresetConfig
{
    int channelType = 0;        // obChannelType
    int channelIndexType = 0;
    int posX = -1;
    int posY = -1;
    int displayType = -1;
    int displaySize = -1;
    int presetDisplayType = -1;
};

// A saved sub-selection of a group: fixtures with the beams it selects of each.
class CSubGroup
{
public:
    CSubGroup();

    // Same fixture count, and every fixture of `other` occurs here with the same beam flags.
    bool SameAs(const CSubGroup* other) const;
    // `other` has no more fixtures, and every fixture of it occurs here with as many beam
    // flags and at least the beams it selects.
    bool Contains(const CSubGroup* other) const;

    int column = -1;                // cell in the sub-group panel
    int row = -1;
    QString name;
    QColor color;
    COBTrigger trigger;
    QList<CFixture*> fixtures;      // not owned
    QList<CSelectedBeam> beams;     // parallel to the fixtures
};

// A view of the patch in the fixture plan: fixtures and matrices with their selection, the
// saved sub-selections, the plan's view state and the presets panel's layout per profile.
// The global group "General" holds every patched fixture and matrix and owns them; the
// other groups refer to them. Each fixture outside a matrix, and each matrix, keeps one plan
// entry per group, by the group's index in the show.
class CGroup
{
public:
    explicit CGroup(const QString& groupName);
    ~CGroup();
    CGroup(const CGroup&) = delete;
    CGroup& operator=(const CGroup&) = delete;

    // Empties the selection and every list; frees the beam selections, sub-groups and preset
    // configurations, and with `deleteItems` (the global group) the fixtures and matrices.
    void Release(bool deleteItems);

    // Appends the fixture with a copy of its current beam flags.
    void AddFixture(CFixture* fixture);
    // Creates a fixture with `groupCount` plan entries (one inside a matrix) taken from its
    // item, and appends it.
    CFixture* AddFixture(int address, int universe, int id, int matrixId, const QString& fixtureName,
                         CFixtureProfile* profile, bool invertPan, bool invertTilt, int groupCount,
                         IPlanItem* item);
    void AddMatrix(CMatrix* matrix);
    CMatrix* AddMatrix(CFixtureProfile* profile, int id, int columns, int rows, int groupCount, IPlanItem* item);
    // Takes the fixture out of the group (its matrix too with `fromMatrix`, recording a
    // matrix left empty in emptiedMatrices), the selection and the sub-groups; deletes it
    // with `deleteIt`. Nothing when it is not in the group.
    void RemoveFixture(CFixture* fixture, bool fromMatrix, bool deleteIt);
    // Takes the matrix out of the group and its selection; deletes it with `deleteIt`.
    void RemoveMatrix(CMatrix* matrix, bool deleteIt);
    // Drops the presets panel's layout of the profile.
    void RemoveProfile(CFixtureProfile* profile);
    // The layout of one control, created on first use; null for a null profile.
    CPresetConfig* GetPresetConfig(CFixtureProfile* profile, obChannelType type, int indexType);
    // The layout of master colour or master pan/tilt control `index`. Those controls are
    // numbered in their own list, as the beam controls of their kind are, under the same
    // channel type: they keep theirs under the index -1 - index, which no other control
    // uses. Created on first use from the layout of the beam control of that index when
    // there is one, the record the two shared in projects saved before they were told
    // apart, so that such a project places the master control where it did.
    CPresetConfig* GetMasterPresetConfig(CFixtureProfile* profile, obChannelType type, int index);
    static int MasterConfigIndex(int index) { return -1 - index; }

    // Stable sort by universe, then address; the beam selections follow their fixtures.
    void SortFixtArray();
    // Stores the plan's state as plan entry `groupIndex` (0 when the group shares the global
    // group's positions) and the current beam flags as the group's beam selections.
    void SaveState(int groupIndex, int scrollX, int scrollY, const QRect& cropRect);

    // Sub-groups.
    // A sub-group of the selection with its current beams; false when nothing is selected.
    bool AddSubGroup();
    // A sub-group of the fixtures with all their beams; null (and nothing added) when an
    // equal one exists.
    CSubGroup* AddSubGroup(QList<CFixture*>& list);
    CSubGroup* AddSubGroup(CFixture* fixture);
    bool Exists(const CSubGroup* subGroup) const;
    bool RemoveSubGroup(int index);
    // Places sub-group `index` on the panel's grid, one cell per sub-group.
    void InitSubGroupPos(int index, int columns, bool reset);
    // Whether the selection is exactly these fixtures' beams: false for an empty selection,
    // true for an empty list, else every listed fixture selected with these beam flags.
    bool AllSelected(QList<CFixture*>& list, QList<CSelectedBeam>& beams) const;

    // Look-ups.
    bool Contains(const CFixtureProfile* profile) const;
    CFixture* GetFixtureFromID(int id) const;
    CMatrix* GetMatrixFromID(int id) const;
    // The first fixture of the universe whose channels cover the address.
    CFixture* GetFixtureFromAddr(int universe, int address) const;
    bool HasWChannel() const;
    // Matrices are selected and every selected fixture belongs to a matrix.
    bool OnlyMatrixIsSelected() const;
    // The end (address + channels) of the last channel used in the universe, 0 when none.
    int GetMaxChannel(int universe) const;
    // 1 + the highest universe of the fixtures; 1 for an empty group.
    int GetMaxUniverseUsed() const;

    QString name;
    float zoom = 1.0f;
    int scrollX = 0;
    int scrollY = 0;
    bool drawGrid = false;
    bool magnetGrid = false;
    bool drawImageBack = false;
    bool commonPos = false;             // the group uses the global group's plan entries
    QColor backColor;
    QString imageBack;
    int imageMode = 0;
    QRect sceneRect;
    QRect cropRect;
    int page = -1;                      // linked page index
    COBTrigger trigger;                 // shortcut that shows the group ("F1".."F12")
    QList<CFixture*> fixtures;          // owned by the global group only
    QList<CMatrix*> matrices;           // owned by the global group only
    QList<CFixture*> selectedFixtures;
    QList<CMatrix*> selectedMatrices;
    QList<CMatrix*> emptiedMatrices;    // left without fixtures by RemoveFixture; the caller deletes them
    QList<CSelectedBeam*> beamSelections;   // owned, parallel to the fixtures
    QList<CSubGroup*> subGroups;        // owned
    QList<CFixtureProfile*> configProfiles; // not owned
    QList<QList<CPresetConfig*>> presetConfigs; // owned, parallel to configProfiles

private:
    void ReleaseConfigs();
    // Appends the sub-group unless an equal one exists (then deletes it and answers null).
    CSubGroup* AppendNew(CSubGroup* subGroup);
};

#endif
