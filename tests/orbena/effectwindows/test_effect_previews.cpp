// Orbena's previews of an edited colour effect, built by an editor over the frame: frames
// written by hand into the generator's records, ticks fed by the test, the colours read
// back from the picture and from the show's scene layer.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QResizeEvent>
#include <QScrollArea>

#include "support/windows/EffectFrameKit.h"
#include "support/windows/LookKit.h"
#include "widgets/MatrixPreviewWnd.h"
#include "widgets/SkinManager.h"

namespace orbena {

namespace {

class OrbenaEffectPreviewTest : public ::testing::Test
{
protected:
    // An editor on the targets, its preview stopped for frames of our own and taken out of
    // its scroll area, which would size it to its own.
    std::unique_ptr<CTestChaseEditor> Open(bool grid = false)
    {
        auto editor = std::make_unique<CTestChaseEditor>(&kit.generator, grid ? kit.matrix : nullptr, nullptr);
        editor->preview->StopPlaying();
        editor->previewScroll->takeWidget()->setParent(editor.get());
        return editor;
    }
    // Every record's frames: red and green per step, blue 0, white `white` throughout.
    void Frames(std::initializer_list<int> red, std::initializer_list<int> green, int white = 0)
    {
        for (CColorEffectFixture* record : kit.generator.colorFixtures) {
            record->outRed = ByteTable(red);
            record->outGreen = ByteTable(green);
            record->outBlue = QByteArray(record->outRed.size(), 0);
            record->outWhite = QByteArray(record->outRed.size(), static_cast<char>(white));
        }
        kit.generator.stepCount = static_cast<int>(red.size());
    }
    // A resize of the (hidden) preview as the layout makes it, delivered at once.
    static void Resize(QWidget& preview, int w, int h)
    {
        const QSize old = preview.size();
        preview.resize(w, h);
        QResizeEvent event(preview.size(), old);
        QCoreApplication::sendEvent(&preview, &event);
        preview.setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    static QColor Shown(const CTrichroPreviewWnd& preview, int column, int row = 0)
    {
        const int half = preview.cellSize / 2;
        return preview.frame->toImage().pixelColor(column * preview.cellSize + half, row * preview.cellSize + half);
    }
    static QColor Background() { return pSkinManager->m_listColors.value(1); }

    CEffectFrameKit kit;
};

} // namespace

// 40 ms steps under 25 ms ticks: a new step every second tick, one fade of 25/40 between;
// a component equal at both steps passes no interpolation. The preview was never laid out
// and has no picture: the fixtures play all the same.
TEST_F(OrbenaEffectPreviewTest, StepsAdvanceOnTheTicksAndFade)
{
    auto editor = Open();
    CTrichroPreviewWnd& preview = *editor->preview;
    ASSERT_FALSE(preview.frame);
    Frames({0, 200, 40}, {123, 123, 123});
    preview.stepTime = 40;
    preview.StartPlaying(true);
    const struct {
        int step;
        int red;
    } ticks[] = {{0, 125}, {1, 200}, {1, 100}, {2, 40}, {2, 15}, {0, 0}};
    const CFixture* first = kit.fixtures.at(0);
    for (const auto& t : ticks) {
        editor->OnTimer(25);
        EXPECT_EQ(preview.curStep, t.step);
        EXPECT_EQ(kit.Written(first), COBColor(t.red, 123, 0, 0)) << t.step;
    }

    // One step fades into itself from the start on.
    preview.StopPlaying();
    Frames({77}, {5});
    preview.StartPlaying(true);
    EXPECT_EQ(preview.nextStep, 0);
    editor->OnTimer(25);
    editor->OnTimer(25);
    EXPECT_EQ(preview.curStep, 0);
    EXPECT_EQ(kit.Written(first), COBColor(77, 5, 0, 0));
}

// After a recomputation Orbena's preview starts again when the step it shows or the one it
// fades to is gone; otherwise it goes on where it was.
TEST_F(OrbenaEffectPreviewTest, ShorterFramesRestartThePreview)
{
    const struct {
        int steps;
        int step;
    } cases[] = {{4, 2}, {3, 0}, {2, 0}};
    auto editor = Open();
    CTrichroPreviewWnd& preview = *editor->preview;
    for (const auto& c : cases) {
        preview.StopPlaying();
        Frames({1, 2, 3, 4}, {0, 0, 0, 0});
        preview.stepTime = 40;
        preview.StartPlaying(true);
        editor->OnTimer(40);
        editor->OnTimer(40);
        ASSERT_EQ(preview.curStep, 2);
        ASSERT_EQ(preview.nextStep, 3);
        preview.StopPlaying();
        kit.generator.stepCount = c.steps;
        preview.StartPlaying(false);
        EXPECT_EQ(preview.curStep, c.step) << c.steps << " steps";
    }
}

// What a cell shows and what it writes: white mixed in on screen only, nothing for cells
// without a fixture or a beam.
TEST_F(OrbenaEffectPreviewTest, CellsShowTheWhiteMixAndWriteTheFrame)
{
    QList<CFixture*> targets = {kit.t.AddFixture(kit.rgbw, 1, 0), kit.fixtures.at(1), kit.fixtures.at(2)};
    kit.Aim(targets);
    kit.generator.targetFixtures[1] = nullptr;
    kit.generator.targetBeams[2] = -1;
    auto editor = Open();
    CTrichroPreviewWnd& preview = *editor->preview;
    Resize(preview, 300, 20);
    const struct {
        COBColor frame;
        QColor shown;
    } cases[] = {
        {COBColor(255, 255, 255, 255), QColor(255, 255, 255)},
        {COBColor(100, 0, 0, 50), QColor(131, 56, 56)},
    };
    for (const auto& c : cases) {
        preview.StopPlaying();
        Frames({c.frame.r}, {c.frame.g}, c.frame.w);
        for (CColorEffectFixture* record : kit.generator.colorFixtures)
            record->outBlue.fill(static_cast<char>(c.frame.b));
        preview.StartPlaying(true);
        editor->OnTimer(25);
        EXPECT_EQ(Shown(preview, 0), c.shown);
        EXPECT_EQ(kit.Written(targets.at(0)), c.frame) << "the colour as computed";
        EXPECT_EQ(Shown(preview, 1), QColor(c.frame.r, c.frame.g, c.frame.b)) << "no white channel: no mix";
    }
    EXPECT_EQ(kit.Written(targets.at(1)), COBColor(0, 0, 0, 0)) << "a cell without a fixture";
    EXPECT_EQ(kit.Written(targets.at(2)), COBColor(0, 0, 0, 0)) << "a cell without a beam";
}

// The grid writes only selected beams; the strip writes every target.
TEST_F(OrbenaEffectPreviewTest, OnlyTheGridChecksTheSelection)
{
    for (bool grid : {false, true}) {
        SCOPED_TRACE(grid ? "grid" : "strip");
        kit.t.show.ResetDmxLevels(true);
        for (CFixture* f : kit.matrix->fixtures)
            f->selectedBeam.ResetSelection();
        kit.matrix->fixtures.at(5)->selectedBeam.SelectAll();
        kit.AimAtMatrix();
        auto editor = Open(grid);
        Frames({90}, {0});
        editor->preview->StartPlaying(true);
        editor->OnTimer(25);
        EXPECT_EQ(kit.Red(kit.matrix->fixtures.at(5)), 90);
        EXPECT_EQ(kit.Red(kit.matrix->fixtures.at(4)), grid ? 0 : 90);
    }
}

// Cells as large as fit, 4 px at least, centred; a stopped preview clears to the skin's
// background on a resize, a playing one leaves the picture to its next tick.
TEST_F(OrbenaEffectPreviewTest, CellsFitTheWidgetCentred)
{
    QList<CFixture*> ten;
    for (int i = 0; i < 10; ++i)
        ten << kit.fixtures.at(i % 4);
    kit.Aim(ten);
    auto strip = Open();
    Resize(*strip->preview, 200, 20);
    EXPECT_EQ(strip->preview->cellSize, 20);
    EXPECT_EQ(strip->preview->drawArea, QRect(0, 0, 200, 20));
    strip->preview->setMinimumSize(0, 0);
    Resize(*strip->preview, 12, 20);
    EXPECT_EQ(strip->preview->cellSize, 4) << "never below 4 px";
    EXPECT_EQ(strip->preview->frame->toImage().pixelColor(1, 1), Background());
    strip.reset();

    kit.AimAtMatrix();
    auto grid = Open(true);
    CTrichroPreviewWnd& preview = *grid->preview;
    EXPECT_EQ(preview.minimumSize(), QSize(16, 8));
    Resize(preview, 100, 100);
    EXPECT_EQ(preview.cellSize, 25);
    EXPECT_EQ(preview.drawArea, QRect(0, 25, 100, 50));

    Frames({200}, {0});
    preview.StartPlaying(true);
    Resize(preview, 60, 40);
    EXPECT_EQ(preview.cellSize, 15);
    grid->OnTimer(25);
    EXPECT_EQ(Shown(preview, 3, 1), QColor(200, 0, 0)) << "the tick draws the new picture";
}

// A grid that names more cells than the generator holds reads none past them.
TEST_F(OrbenaEffectPreviewTest, GridReadsNoCellPastTheRecords)
{
    kit.AimAtMatrix();
    auto editor = Open(true);
    Frames({60}, {0});
    kit.generator.rows = 3;   // 12 cells named, 8 held
    Resize(*editor->preview, 40, 30);
    editor->preview->StartPlaying(true);
    editor->OnTimer(25);
    EXPECT_EQ(Shown(*editor->preview, 3, 1), QColor(60, 0, 0));
    EXPECT_EQ(Shown(*editor->preview, 0, 2), Background());
}

// Kept to be looked at: the strip of 10 cells and the 4 x 2 grid mid-fade, and stopped.
TEST_F(OrbenaEffectPreviewTest, PicturesToLookAt)
{
    QList<CFixture*> ten;
    for (int i = 0; i < 10; ++i)
        ten << (i == 3 ? kit.t.AddFixture(kit.rgbw, 1, 0) : kit.fixtures.at(i % 4));
    for (bool grid : {false, true}) {
        if (grid)
            kit.AimAtMatrix();
        else
            kit.Aim(ten);
        auto editor = Open(grid);
        CTrichroPreviewWnd& preview = *editor->preview;
        // Shown on its own, so that grabbing it lays nothing out anew.
        preview.setParent(nullptr);
        preview.show();
        Resize(preview, grid ? 120 : 220, grid ? 60 : 20);
        int k = 0;
        for (CColorEffectFixture* record : kit.generator.colorFixtures) {
            record->outRed = ByteTable({25 * k, 255 - 25 * k});
            record->outGreen = ByteTable({0, 120});
            record->outBlue = ByteTable({255 - 25 * k, 25 * k});
            record->outWhite = ByteTable({100, 100});
            ++k;
        }
        kit.generator.stepCount = 2;
        preview.stepTime = 40;
        preview.StartPlaying(true);
        editor->OnTimer(10);   // a quarter of the way
        const QString name = grid ? QStringLiteral("orbena-preview-grid") : QStringLiteral("orbena-preview-strip");
        SaveLook(preview.grab().toImage(), name + QStringLiteral("-fading"));
        EXPECT_NE(Shown(preview, 1), Background());
        preview.StopPlaying();
        Resize(preview, preview.width() + 10, preview.height());
        SaveLook(preview.grab().toImage(), name + QStringLiteral("-stopped"));
        EXPECT_EQ(Shown(preview, 1), Background());
        preview.hide();
        preview.setParent(editor.get());
    }
}

} // namespace orbena
