// The selection both programs' fixtures windows read from their plans.

#include <gtest/gtest.h>

#include <memory>

#include "plan/FixtureItem.h"
#include "plan/MatrixItem.h"
#include "support/windows/PlanKit.h"
#include "widgets/PlanWndCommands.h"

namespace {

// Fixtures in ID order, a repeated ID after those already there; a matrix with only its
// cells whose beams are selected, in cell order; an item of no fixture or matrix left out.
TEST(PlanWndCommands, ItemsJoinTheSelectionInIdOrder)
{
    CTestShow kit;
    CFixtureProfile* profile = AddRgbBeamProfile(kit.show, 1);
    QList<CFixture*> fixtures;
    for (int id : {5, 2, 5, 9}) {
        fixtures << AddTestFixture(kit.show, profile, 0, 3 * fixtures.size());
        fixtures.last()->id = id;
    }
    CMatrix* matrix = AddTestMatrix(kit.show, profile, 3, 1, 100, 1);
    matrix->fixtures[0]->selectedBeam.SetBeams({true});
    matrix->fixtures[2]->selectedBeam.SetBeams({true});

    std::vector<std::unique_ptr<CFixtureItem>> items;
    for (CFixture* f : fixtures)
        items.push_back(std::make_unique<CFixtureItem>(f));
    auto matrixItem = std::make_unique<CMatrixItem>(matrix);
    // Items of a profile only, as while a patch is being made.
    CFixtureItem empty(profile);
    CMatrixItem emptyMatrix(profile);

    QList<CFixture*> selected;
    QList<CMatrix*> matrices;
    for (const auto& item : items)
        CPlanWndCommands::AddItemToSelection(item.get(), selected, matrices);
    CPlanWndCommands::AddItemToSelection(&empty, selected, matrices);
    CPlanWndCommands::AddItemToSelection(&emptyMatrix, selected, matrices);
    CPlanWndCommands::AddItemToSelection(nullptr, selected, matrices);
    EXPECT_EQ(selected, QList<CFixture*>({fixtures[1], fixtures[0], fixtures[2], fixtures[3]}));
    EXPECT_TRUE(matrices.isEmpty());

    CPlanWndCommands::AddItemToSelection(matrixItem.get(), selected, matrices);
    EXPECT_EQ(selected.mid(4), QList<CFixture*>({matrix->fixtures[0], matrix->fixtures[2]}));
    EXPECT_EQ(matrices, QList<CMatrix*>({matrix}));
}

} // namespace
