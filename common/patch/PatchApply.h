#ifndef PATCHAPPLY_H
#define PATCHAPPLY_H

#include <QList>
#include <QString>

#include "fixtures/PatchMoves.h"

class CFixture;
class CFixtureProfile;
class CMatrix;
class CPatchTab;
class CPlanView;
class IPlanItem;

// A program's show as the patch dialog's OK changes it. The operations are named alike in
// both shows; the lists are each show's own members, handed in under its own names.
class CPatchedShow
{
public:
    CPatchedShow(QList<CFixtureProfile*>& changedProfiles, QList<CMatrix*>& matrices,
                 QList<CMatrix*>& emptiedMatrices, QList<CFixture*>& invertedFixtures, bool& anyInverted)
        : changedProfiles(changedProfiles), matrices(matrices), emptiedMatrices(emptiedMatrices),
          invertedFixtures(invertedFixtures), anyInverted(anyInverted)
    {
    }
    virtual ~CPatchedShow() = default;

    virtual CFixture* AddFixture(int address, int universe, int id, int matrixId, const QString& name,
                                 CFixtureProfile* profile, bool invertPan, bool invertTilt, IPlanItem* item) = 0;
    virtual CMatrix* AddMatrix(CFixtureProfile* profile, int id, int columns, int rows, IPlanItem* item) = 0;
    virtual int GetFreeMatrixId() const = 0;
    // The fixtures leave their matrices too; a matrix they empty goes to `emptiedMatrices`.
    virtual void RemoveFixtures(QList<CFixture*>& fixtures) = 0;
    virtual void RemoveMatrix(CMatrix* matrix) = 0;
    virtual void UpdateAddresses(CPatchMoves& moves) = 0;
    virtual void PatchFixturesOnFreeSpaces(QList<CFixture*>& fixtures) = 0;

    QList<CFixtureProfile*>& changedProfiles;  // their channel categories are rebuilt
    QList<CMatrix*>& matrices;                 // the patch's matrices (Dravik: the global group's)
    QList<CMatrix*>& emptiedMatrices;
    QList<CFixture*>& invertedFixtures;        // fixtures that invert pan or tilt
    bool& anyInverted;                         // invertedFixtures is not empty
};

// The operations taken from the program's show class, whose patch methods have one signature.
template <class Show>
class CShowPatched : public CPatchedShow
{
public:
    CShowPatched(Show& show, QList<CFixtureProfile*>& changedProfiles, QList<CMatrix*>& matrices,
                 QList<CMatrix*>& emptiedMatrices, QList<CFixture*>& invertedFixtures, bool& anyInverted)
        : CPatchedShow(changedProfiles, matrices, emptiedMatrices, invertedFixtures, anyInverted), m_show(show)
    {
    }

    CFixture* AddFixture(int address, int universe, int id, int matrixId, const QString& name,
                         CFixtureProfile* profile, bool invertPan, bool invertTilt, IPlanItem* item) override
    {
        return m_show.AddFixture(address, universe, id, matrixId, name, profile, invertPan, invertTilt, item);
    }
    CMatrix* AddMatrix(CFixtureProfile* profile, int id, int columns, int rows, IPlanItem* item) override
    {
        return m_show.AddMatrix(profile, id, columns, rows, item);
    }
    int GetFreeMatrixId() const override { return m_show.GetFreeMatrixId(); }
    void RemoveFixtures(QList<CFixture*>& fixtures) override { m_show.RemoveFixtures(fixtures, true); }
    void RemoveMatrix(CMatrix* matrix) override { m_show.RemoveMatrix(matrix); }
    void UpdateAddresses(CPatchMoves& moves) override
    {
        m_show.UpdateAddresses(moves.oldUniverses, moves.oldAddresses, moves.newUniverses, moves.newAddresses,
                               moves.counts);
    }
    void PatchFixturesOnFreeSpaces(QList<CFixture*>& fixtures) override
    {
        m_show.PatchFixturesOnFreeSpaces(fixtures);
    }

private:
    Show& m_show;
};

// What the patch changed, for the steps each program takes after it.
struct SPatchApplied
{
    QList<CFixture*> added;            // fixtures made by the patch, but the new cells of kept matrices
    QList<CFixtureProfile*> profiles;  // the profiles of every fixture made, each once
    CMatrix* effectsMatrix = nullptr;  // the last matrix made whose profile mixes colours
    bool planChanged = false;          // a kept fixture or matrix took another profile or shape
};

// Applies the accepted patch tab to the show and the plan: the changed profiles rebuilt, the
// removed fixtures and matrices gone, the kept fixtures moved, renumbered, renamed and given
// their profiles, the new fixtures and matrices made and placed (new single fixtures in one
// block), the stored levels following the addresses, the plan's scene grown to hold it all.
SPatchApplied ApplyPatchTab(CPatchTab& tab, CPatchedShow& show, CPlanView& view);

#endif
