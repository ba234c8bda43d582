/*
 * Tests two dialogs against a fake show that holds the channel marks and records the colours sent
 * to it. The first part patches fixtures, opens the dimmer channels dialog and works its buttons
 * and grid: the marks change in the show at once, and Cancel has to undo them. Fixtures must be
 * patched before a button is clicked, since the buttons mark the channels they find there. The
 * second part checks that the colour dialog sends its start colour and each later change to the
 * show but never writes to the caller's colour, first with a fake picker and then with the
 * program's own.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

#include "support/windows/FakeSaPicker.h"
#include "fixtures/Fixture.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "patch/ColorPicker.h"
#include "standalone/SaColorDlg.h"
#include "standalone/SaColorPicker.h"
#include "standalone/SaDimmerChannelsDlg.h"
#include "standalone/SaDimmerChannelsWnd.h"
#include "standalone/SaWheelColorPicker.h"
#include "support/FakeSaShow.h"
#include "support/FixtureKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"
#include "widgets/CustomButtonBox.h"

namespace {

// Marks are stored per universe and channel, both from 0. The dimmer button sets 1, the RGB button
// sets 2, and 0 means no mark.
class SaDimmerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        COBTranslate::SetLanguage(0);
        UseTestSkin(1);
    }
    void TearDown() override { SetSoftwareType(SOFT_DRAVIK); }
    // A fixture of dimmer, red, green and blue (16 bits each colour) and white, patched at
    // `address` of `universe`.
    void PatchRgbw(int universe, int address)
    {
        // The fixture takes eight channels: dimmer at offset 0, the colours with their fine bytes
        // at 1 to 6, white at 7. The builder and the fixture are kept in the test object because
        // the show receives only a plain pointer.
        auto builder = std::make_unique<ProfileBuilder>();
        builder->Add(CHANNEL_DIMMER);
        for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
            builder->Add(type, {}, true);
        builder->Add(CHANNEL_WHITE);
        CFixtureProfile* profile = builder->Sort();
        profiles.push_back(std::move(builder));
        fixtures.push_back(std::make_unique<CFixture>(address, universe, int(fixtures.size()) + 1, -1,
                                                      QStringLiteral("RGBW"), profile, false, false, 0));
        show.fixtures << fixtures.back().get();
    }
    std::vector<int> Marks(int universe, int from, int count) const
    {
        // Covers `from` up to but not including `from` + `count`.
        return std::vector<int>(show.marks[universe] + from, show.marks[universe] + from + count);
    }
    static void Click(CSaDimmerChannelsWnd* grid, int channel)
    {
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->GetItemRect(channel).center());
    }

    // Members are destroyed from last to first, so the fixtures go before the profiles they were
    // built with.
    CFakeSaShow show;
    std::vector<std::unique_ptr<ProfileBuilder>> profiles;
    std::vector<std::unique_ptr<CFixture>> fixtures;
};

TEST_F(SaDimmerTest, ClickingTogglesOnlyToAndFromNoMark)
{
    CSaDimmerChannelsDlg dlg;
    CSaDimmerChannelsWnd* grid = dlg.Grid();
    // Moves the grid to the second universe, so the last check can prove that the first one was
    // left alone.
    dlg.OnUniverseChanged(1);
    Click(grid, 0);
    EXPECT_EQ(show.marks[1][0], 1);
    Click(grid, 0);
    EXPECT_EQ(show.marks[1][0], 0);
    // A click on a mark of 2 clears it. It does not step to 1.
    show.marks[1][40] = 2;
    Click(grid, 40);
    EXPECT_EQ(show.marks[1][40], 0);
    // A grid line between two cells toggles nothing.
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(25, 5));
    EXPECT_EQ(Marks(1, 0, 2), std::vector<int>({0, 0}));
    EXPECT_EQ(Marks(0, 0, 512), std::vector<int>(512, 0));
}

TEST_F(SaDimmerTest, SelectButtonsMarkCoarseBytesAndToggle)
{
    PatchRgbw(1, 10);
    CSaDimmerChannelsDlg dlg;
    // Channels: dimmer, red, red fine, green, green fine, blue, blue fine, white.
    QTest::mouseClick(dlg.RgbButton(), Qt::LeftButton);
    // White counts among the colours here. The fine bytes at offsets 2, 4 and 6 stay 0.
    EXPECT_EQ(Marks(1, 10, 8), std::vector<int>({0, 2, 0, 2, 0, 2, 0, 2}));
    QTest::mouseClick(dlg.DimmerButton(), Qt::LeftButton);
    EXPECT_EQ(Marks(1, 10, 8), std::vector<int>({1, 2, 0, 2, 0, 2, 0, 2}));
    // The button clears whatever mark the dimmer channel has, even a 2 it did not set, and leaves
    // the colour marks as they are.
    show.marks[1][10] = 2; // set by hand on the dimmer channel
    QTest::mouseClick(dlg.DimmerButton(), Qt::LeftButton);
    EXPECT_EQ(Marks(1, 10, 8), std::vector<int>({0, 2, 0, 2, 0, 2, 0, 2}));
    EXPECT_EQ(Marks(0, 0, 512), std::vector<int>(512, 0));
}

TEST_F(SaDimmerTest, FixturesAreMarkedOnlyInsideExistingUniverses)
{
    PatchRgbw(0, 507); // white would be channel 515
    PatchRgbw(5, 0);   // no such universe
    CSaDimmerChannelsDlg dlg;
    QTest::mouseClick(dlg.RgbButton(), Qt::LeftButton);
    // Red falls on 508 and green on 510. Blue would be 512 and white 514, both past the last
    // channel, 511, so they are dropped.
    EXPECT_EQ(Marks(0, 507, 5), std::vector<int>({0, 2, 0, 2, 0}));
    EXPECT_EQ(Marks(1, 0, 512), std::vector<int>(512, 0));
}

TEST_F(SaDimmerTest, CancelPutsTheMarksBackAndOkKeepsThem)
{
    PatchRgbw(0, 0);
    show.marks[0][100] = 1;
    // Cancel goes first and must restore the marks, so the OK round starts from the same state.
    // Both ways of changing marks are covered: the button sets channel 1 to 2, and the click
    // clears channel 100.
    for (bool ok : {false, true}) {
        CSaDimmerChannelsDlg dlg;
        dlg.show();
        QTest::mouseClick(dlg.RgbButton(), Qt::LeftButton);
        Click(dlg.Grid(), 100);
        QTest::mouseClick(ok ? dlg.Buttons()->m_pOk : dlg.Buttons()->m_pCancel, Qt::LeftButton);
        EXPECT_EQ(dlg.result(), ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(Marks(0, 0, 2), ok ? std::vector<int>({0, 2}) : std::vector<int>({0, 0})) << ok;
        EXPECT_EQ(show.marks[0][100], ok ? 0 : 1) << ok;
    }
}

TEST_F(SaDimmerTest, LookAtTheDimmerDialog)
{
    for (eSoftwareType kind : {SOFT_DRAVIK, SOFT_ORBENA}) {
        SetSoftwareType(kind);
        PatchRgbw(0, 0);
        CSaDimmerChannelsDlg dlg;
        QTest::mouseClick(dlg.RgbButton(), Qt::LeftButton);
        QTest::mouseClick(dlg.DimmerButton(), Qt::LeftButton);
        dlg.show();
        CPlaceholderScan scan;
        scan.Widget(&dlg, kind == SOFT_ORBENA ? "orbena-sa-dimmer" : "sa-dimmer");
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
        // Takes the fixture out of the show, so the next branding's dialog finds only the one
        // patched for it.
        show.fixtures.clear();
    }
}

TEST(SaColorDlgTest, EveryPickerChangeReachesTheLiveColour)
{
    CFakeSaShow show;
    CFakeSaPicker* picker = nullptr;
    // The factory also hands the new picker to the test, which can then send signals as if the
    // user had moved it.
    SetSaColorPickerFactory([&picker](QWidget* parent) { return picker = new CFakeSaPicker(parent); });
    COBColor colour(10, 20, 30, 40);
    {
        CSaColorDlg dlg(colour);
        ASSERT_EQ(dlg.Picker(), picker);
        EXPECT_EQ(picker->color.w, 40);
        emit picker->colorChanged(1, 2, 3, 4);
        emit picker->colorChanged(255, 0, 128, 0);
        EXPECT_EQ(dlg.size(), QSize(220, 300));
    }
    // Goes back to the program's own picker. The factory is global and holds a reference to a
    // local of this test.
    SetSaColorPickerFactory(nullptr);
    // The first call comes from opening the dialog, the other two from the signals, in order.
    EXPECT_EQ(show.calls, QStringList({"SetSaColor 10 20 30 40", "SetSaColor 1 2 3 4", "SetSaColor 255 0 128 0"}));
    EXPECT_EQ(colour.r, 10); // the dialog writes nothing back
}

// Without another factory the dialog shows the program's picker with its white level.
TEST(SaColorDlgTest, TheProgramsPickerShowsAndPreviewsTheColour)
{
    UseTestSkin(1);
    CFakeSaShow show;
    COBColor colour(200, 40, 10, 90);
    CSaColorDlg dlg(colour);
    auto* picker = qobject_cast<CSaWheelColorPicker*>(dlg.Picker());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->Picker()->HasWhite());
    const COBColor shown = picker->Color();
    // Red, green and blue may differ by 2 after passing through the picker, while white has to be
    // exact.
    EXPECT_NEAR(shown.r, 200, 2);
    EXPECT_NEAR(shown.g, 40, 2);
    EXPECT_NEAR(shown.b, 10, 2);
    EXPECT_EQ(shown.w, 90);
    EXPECT_EQ(show.calls, QStringList({"SetSaColor 200 40 10 90"})); // setting it showed nothing new

    // Only the end of the call is checked, blue as set and white unchanged at 90, so small shifts
    // in red and green do not matter.
    picker->Picker()->OnBValueChanged(150);
    ASSERT_EQ(show.calls.size(), 2);
    EXPECT_TRUE(show.calls.last().startsWith("SetSaColor")) << show.calls.last().toStdString();
    EXPECT_TRUE(show.calls.last().endsWith(" 150 90")) << show.calls.last().toStdString();
    // The dialog takes the picker's preferred size plus 40 pixels of height.
    EXPECT_EQ(dlg.size(), QSize(picker->sizeHint().width(), picker->sizeHint().height() + 40));
    dlg.show();
    CPlaceholderScan scan;
    scan.Widget(&dlg, "sa-colour");
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
    EXPECT_EQ(colour.b, 10); // nothing written back
}

} // namespace
