// The offset dialog's ranges: what OK requires under each rule, the order and overlap
// checks, and the proposals over fixtures.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/OBResources.h"
#include "frame/OBTranslate.h"
#include "support/ProfileKit.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OffsetLevelsDlg.h"

namespace {

class OffsetLevelsDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitOBResources();
        ASSERT_TRUE(COBTranslate::Init(QStringLiteral(":/Dravik/Resources/")));
        COBTranslate::SetLanguage(0);
        // Closes the warning straight away so that OnOk can return, and keeps its title and text
        // for Ok to compare.
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            box->close();
        });
    }
    void TearDown() override { SetOBBoxHook(nullptr); }

    // The eight lists from 1-based (universe, address) bounds; 0 leaves a list unset.
    static void Set(COffsetLevelsDlg& dlg, const int (&from)[4], const int (&to)[4])
    {
        QComboBox* const boxes[8] = {dlg.pFromUnivStart, dlg.pFromAddrStart, dlg.pFromUnivEnd, dlg.pFromAddrEnd,
                                     dlg.pToUnivStart,   dlg.pToAddrStart,   dlg.pToUnivEnd,   dlg.pToAddrEnd};
        for (int i = 0; i < 4; ++i) {
            // Bounds are 1-based and list indexes 0-based, so address 10 becomes index 9. An unset
            // bound of 0 becomes -1, which QComboBox takes as no selection.
            boxes[i]->setCurrentIndex(from[i] - 1);
            boxes[4 + i]->setCurrentIndex(to[i] - 1);
        }
    }
    // OK pressed: whether the dialog accepted, or warned.
    bool Ok(COffsetLevelsDlg& dlg)
    {
        // A value that is neither Accepted nor Rejected, so an Accepted found afterwards can only
        // come from this OnOk.
        dlg.setResult(-1);
        boxes.clear();
        dlg.OnOk();
        const bool accepted = dlg.result() == QDialog::Accepted;
        // Also checks that a refusal warns exactly once and that an accepted dialog stays silent.
        EXPECT_EQ(boxes, accepted ? QStringList() : QStringList({"Error|Invalid parameters"}));
        return accepted;
    }

    QStringList boxes;
};

} // namespace

TEST_F(OffsetLevelsDlgTest, WhatOkRequiresUnderEachRule)
{
    struct Row {
        const char* name;
        int from[4];
        int to[4];
        // Without the rule for all eight, a source with unset lists is accepted and not compared
        // with the target. The target must be complete under both rules, and a complete source is
        // still checked for order and overlap.
        bool all, plain;   // accepted with "all eight lists", without it
    };
    // Positions compare by universe first, then address, and both ends belong to the range. A
    // source ending at 1/10 therefore collides with a target starting at 1/10 but not at 1/11, and
    // a target ending at 1/512 lies wholly before a source starting at 2/1.
    const Row rows[] = {
        {"all set, apart", {1, 1, 1, 10}, {1, 20, 1, 29}, true, true},
        {"one source list unset", {1, 0, 1, 10}, {1, 20, 1, 29}, false, true},
        {"no source at all", {0, 0, 0, 0}, {1, 20, 1, 29}, false, true},
        {"one target list unset", {1, 1, 1, 10}, {1, 20, 0, 29}, false, false},
        {"touching at one address", {1, 1, 1, 10}, {1, 10, 1, 19}, false, false},
        {"right after the source", {1, 1, 1, 10}, {1, 11, 1, 20}, true, true},
        {"before the source", {2, 1, 2, 10}, {1, 500, 1, 512}, true, true},
        {"target inside the source", {1, 1, 2, 512}, {2, 1, 2, 1}, false, false},
        {"source end before start", {1, 10, 1, 1}, {1, 20, 1, 29}, false, false},
        {"target end before start", {1, 1, 1, 10}, {2, 1, 1, 20}, false, false},
    };
    for (const Row& row : rows) {
        for (bool all : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (all ? " (all eight)" : " (target)"));
            // A new dialog for each case, so no selection carries over from the row before.
            COffsetLevelsDlg dlg(2, all, nullptr);
            Set(dlg, row.from, row.to);
            EXPECT_EQ(Ok(dlg), all ? row.all : row.plain);
        }
    }
}

TEST_F(OffsetLevelsDlgTest, ReturnChecksLikeOkAndClosingCancels)
{
    COffsetLevelsDlg dlg(2, true, nullptr);
    EXPECT_EQ(dlg.size(), QSize(300, 340));
    EXPECT_EQ(dlg.windowTitle(), GetOBWord(29));
    EXPECT_EQ(dlg.pToUnivEnd->count(), 2);
    EXPECT_EQ(dlg.pToAddrEnd->count(), 512);
    dlg.show();
    Set(dlg, {1, 1, 1, 10}, {1, 11, 1, 20});
    // Return has to go through the same check as OK; the ranges set here are valid, so it accepts.
    QTest::keyClick(&dlg, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    COffsetLevelsDlg closed(2, true, nullptr);
    // Counts the signal, since closing must reject exactly once.
    int rejected = 0;
    QObject::connect(&closed, &QDialog::rejected, [&rejected] { ++rejected; });
    closed.show();
    closed.close();
    EXPECT_EQ(rejected, 1);
}

TEST_F(OffsetLevelsDlgTest, ProposalsTakeEachBoundOnItsOwn)
{
    CFixtureProfile profile;
    // Four channels per fixture, which sets how far each one reaches beyond its start address.
    for (int i = 0; i < 4; ++i)
        AddTestChannel(profile.modes[0], CHANNEL_DIMMER);
    profile.Update();
    // Universe 2 from address 100, universe 1 from 20: the start address is the lowest of
    // any, the end the highest last channel of any.
    CFixture high(99, 1, 1, -1, "A", &profile, true, false, 0);
    // Positions are 0-based here: 19 and 0 mean address 20 in universe 1. With four channels it
    // ends at index 22, well below the other fixture's end.
    CFixture low(19, 0, 2, -1, "B", &profile, true, false, 0);
    COffsetLevelsDlg dlg(3, true, nullptr);
    // The null entry must be skipped without affecting any bound.
    dlg.ProposeSource({&high, &low, nullptr});
    EXPECT_EQ(dlg.pFromUnivStart->currentIndex(), 0);
    EXPECT_EQ(dlg.pFromAddrStart->currentIndex(), 19);
    EXPECT_EQ(dlg.pFromUnivEnd->currentIndex(), 1);
    // The higher fixture starts at index 99 and has four channels, so its last one is 99 + 4 - 1 =
    // 102, shown as address 103.
    EXPECT_EQ(dlg.pFromAddrEnd->currentIndex(), 102);
    // Without fixtures the starts show nothing and the ends their first entry.
    dlg.ProposeTarget({});
    EXPECT_EQ(dlg.pToUnivStart->currentIndex(), -1);
    EXPECT_EQ(dlg.pToAddrStart->currentIndex(), -1);
    EXPECT_EQ(dlg.pToUnivEnd->currentIndex(), 0);
    EXPECT_EQ(dlg.pToAddrEnd->currentIndex(), 0);
    // Clearing differs from proposing with no fixtures: the end lists lose their selection too.
    dlg.ClearSource();
    for (QComboBox* box : {dlg.pFromUnivStart, dlg.pFromAddrStart, dlg.pFromUnivEnd, dlg.pFromAddrEnd})
        EXPECT_EQ(box->currentIndex(), -1);
}
