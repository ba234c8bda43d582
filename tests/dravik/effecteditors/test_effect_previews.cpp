// The players and previews of an edited colour effect over a generator whose frames the
// tests write by hand, with the show's edit layer read back.

#include <gtest/gtest.h>

#include <QImage>

#include "effects/MatrixEffectManager.h"
#include "widgets/MatrixPreviewWnd.h"
#include "effects/TrichroEffectManager.h"
#include "widgets/TrichroPreviewWnd.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "support/EffectSceneKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/SkinManager.h"
#include "support/windows/LookKit.h"

namespace {

QByteArray Table(std::initializer_list<int> values)
{
    QByteArray table;
    for (int v : values)
        table.append(static_cast<char>(v));
    return table;
}

class EffectPreviewsTest : public ::testing::Test
{
protected:
    EffectPreviewsTest()
    {
        UseTestSkin(1);
        generator.effect = new CTrichroEffect(80);
        generator.tableKind = 1;  // the records below are colour records: Release frees them
    }
    ~EffectPreviewsTest() override { generator.Release(true); }

    // A record of the fixture's beam whose red steps are `red` (green, blue and white 0).
    CColorEffectFixture* AddRecord(CFixture* fixture, int beam, std::initializer_list<int> red,
                                   std::initializer_list<int> white = {})
    {
        auto* record = new CColorEffectFixture(fixture, beam);
        record->outRed = Table(red);
        record->outGreen = QByteArray(record->outRed.size(), 0);
        record->outBlue = QByteArray(record->outRed.size(), 0);
        record->outWhite = white.size() ? Table(white) : QByteArray(record->outRed.size(), 0);
        generator.colorFixtures.append(record);
        generator.stepCount = record->outRed.size();
        generator.cellCount = generator.colorFixtures.size();
        return record;
    }
    int EditRed(int fixture) { return kit.show().editLevels[0][3 * fixture]; }

    CEffectSceneKit kit{6};
    CEffectGenerator generator;
};

} // namespace

// The play position: one step per tick at most, the fade between two steps, and what
// starting, stopping and positioning leave.
TEST_F(EffectPreviewsTest, ManagerPlaysOneStepPerTick)
{
    CTrichroEffectManager manager(&generator);
    manager.stepTime = 100;
    manager.StartPlaying(true);
    manager.OnTimer(true, 50);
    EXPECT_EQ(manager.GetCurStepTime(), 0) << "no frames: not even the time moves";

    // Frames computed: the editor restarts its manager around the computation.
    AddRecord(kit.fixtures.at(0), 0, {0, 200, 40});
    manager.StopPlaying();
    manager.StartPlaying(true);
    manager.OnTimer(true, 50);
    EXPECT_EQ(EditRed(0), 100) << "halfway from 0 to 200";
    manager.OnTimer(true, 350);
    EXPECT_EQ(manager.GetCurStep(), 1) << "three step times still advance one step";
    EXPECT_EQ(manager.GetCurStepTime(), 0);
    EXPECT_EQ(manager.nextStep, 2);
    EXPECT_EQ(EditRed(0), 200);

    manager.fade = false;
    manager.OnTimer(true, 90);
    EXPECT_EQ(EditRed(0), 200) << "without fade the colour jumps only at the boundary";
    manager.OnTimer(true, 10);
    EXPECT_EQ(EditRed(0), 40);

    for (int step : {-1, 3}) {
        manager.SetCurStep(step, 7);
        EXPECT_EQ(manager.GetCurStep(), 2);
    }
    manager.SetCurStep(1, 30);
    EXPECT_EQ(manager.nextStep, 2);
    manager.StopPlaying();
    manager.OnTimer(true, 500);
    manager.StartPlaying(false);
    EXPECT_EQ(manager.GetCurStep(), 1);
    EXPECT_EQ(manager.GetCurStepTime(), 30);

    // Fewer frames after a recomputation: back to the start.
    manager.StopPlaying();
    generator.stepCount = 1;
    manager.StartPlaying(false);
    EXPECT_EQ(manager.GetCurStep(), 0);
    EXPECT_EQ(manager.nextStep, 0);
    manager.OnTimer(true, 100);
    EXPECT_EQ(manager.GetCurStep(), 0);
    EXPECT_EQ(EditRed(0), 0);
}

// Only records that name a beam are written, a matrix's only where the beam is selected,
// and white only for fixtures that have it.
TEST_F(EffectPreviewsTest, WritesReachTheEditLayerWhereTheyMay)
{
    CFixtureProfile* rgbw = AddBuiltProfile(kit.show(), QStringLiteral("rgbw.dpf"), 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_RED);
        AddTestChannel(m, CHANNEL_GREEN);
        AddTestChannel(m, CHANNEL_BLUE);
        AddTestChannel(m, CHANNEL_WHITE);
    });
    CFixture* white = kit.Patch(rgbw, 0, 30);
    white->selectedBeam.SelectAll();
    kit.fixtures.at(2)->selectedBeam.ResetSelection();
    AddRecord(kit.fixtures.at(0), 0, {90}, {70});
    AddRecord(nullptr, 0, {91});
    AddRecord(kit.fixtures.at(1), -1, {92});
    AddRecord(kit.fixtures.at(2), 0, {93});
    AddRecord(white, 0, {94}, {60});
    generator.rows = 1;
    generator.cols = 5;

    CMatrixEffectManager matrix(&generator);
    matrix.StartPlaying(true);
    matrix.OnTimer(false, 10);
    EXPECT_EQ(EditRed(0), 0) << "write off";
    matrix.OnTimer(true, 10);
    EXPECT_EQ(EditRed(0), 90);
    EXPECT_EQ(EditRed(1), 0);
    EXPECT_EQ(EditRed(2), 0) << "an unselected beam of a matrix";
    EXPECT_EQ(kit.show().editLevels[0][30], 94);
    EXPECT_EQ(kit.show().editLevels[0][33], 60);

    CTrichroEffectManager row(&generator);
    row.StartPlaying(true);
    row.OnTimer(true, 10);
    EXPECT_EQ(EditRed(2), 93) << "a fixture row writes every beam it names";
}

// What the previews draw: fixtures in a row, a matrix row by row, white mixed in.
TEST_F(EffectPreviewsTest, PreviewsDrawTheFrame)
{
    CFixtureProfile* rgbw = AddBuiltProfile(kit.show(), QStringLiteral("rgbw.dpf"), 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_RED);
        AddTestChannel(m, CHANNEL_GREEN);
        AddTestChannel(m, CHANNEL_BLUE);
        AddTestChannel(m, CHANNEL_WHITE);
    });
    CFixture* white = kit.Patch(rgbw, 0, 30);
    AddRecord(white, 0, {255}, {255});
    for (int i = 0; i < 5; ++i)
        AddRecord(kit.fixtures.at(i), 0, {10 * (i + 1)});
    generator.rows = 2;
    generator.cols = 3;

    CMatrixPreviewWnd matrix(&generator, nullptr);
    matrix.resize(40, 40);
    matrix.UpdateBackground();
    EXPECT_EQ(matrix.cellSize, 13);
    EXPECT_EQ(matrix.drawArea, QRect(0, 7, 39, 26));
    matrix.StartPlaying(true);
    matrix.OnTimer(true, 10);
    const QImage picture = matrix.frame->toImage();
    EXPECT_EQ(picture.pixelColor(6, 6), QColor(255, 190, 190)) << "red with white, scaled down to 255";
    EXPECT_EQ(picture.pixelColor(13 + 6, 6), QColor(10, 0, 0));
    EXPECT_EQ(picture.pixelColor(6, 13 + 6), QColor(30, 0, 0)) << "the second row starts at record 3";
    EXPECT_EQ(picture.pixelColor(2 * 13 + 6, 13 + 6), QColor(50, 0, 0));
    matrix.show();
    matrix.OnTimer(false, 10);
    SaveLook(matrix.grab(), QStringLiteral("effect_preview_matrix"));

    // Too narrow for the fixtures: 4 px cells all the same, centred and clipped.
    CTrichroPreviewWnd row(&generator, false, nullptr);
    row.setMinimumWidth(0);
    row.resize(16, 20);
    row.UpdateBackground();
    EXPECT_EQ(row.cellSize, 4);
    EXPECT_EQ(row.drawArea, QRect(-4, 8, 24, 4));
    row.StartPlaying(true);
    row.OnTimer(false, 10);
    EXPECT_EQ(row.frame->toImage().pixelColor(4 + 1, 1), QColor(10, 0, 0));

    // Without fixtures the row hides.
    generator.Release(false);
    generator.colorFixtures.clear();
    row.UpdateFixtures();
    EXPECT_TRUE(row.isHidden());
}
