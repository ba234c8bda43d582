#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

#include "presets/ShowLevelsSource.h"
#include "show/Show.h"
#include "support/windows/FadersKit.h"
#include "support/windows/LookKit.h"
#include "support/windows/PaintEventsKit.h"
#include "widgets/DMXLevelsWnd.h"

// The monitor follows the output on every tick: a refresh repaints only the cells whose
// level changed, and what it paints is what a whole rendering of the grid draws.
namespace {

class DmxLevelsRepaint : public ::testing::Test, public CFadersKit
{
protected:
    std::unique_ptr<CDMXLevelsWnd> Grid(int w, int h)
    {
        auto grid = std::make_unique<CDMXLevelsWnd>(std::make_shared<CShowLevelsSource>(show()), 0, 16, nullptr);
        grid->resize(w, h);
        grid->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
        paints.Watch(grid.get());
        paints.Run();
        return grid;
    }
    void SetLevels(std::initializer_list<std::pair<int, int>> levels)
    {
        for (const auto& [address, level] : levels)
            show().outputLevels[0][address] = static_cast<unsigned char>(level);
    }
    CPaintEvents paints;
};

} // namespace

TEST_F(DmxLevelsRepaint, OnlyChangedCellsPaint)
{
    SetLevels({{0, 40}, {33, 200}});
    auto grid = Grid(900, 600);
    grid->UpdateLevels(false);
    paints.Run();

    grid->UpdateLevels(false);
    EXPECT_TRUE(paints.Run().isEmpty()) << "nothing changed, nothing painted";

    SetLevels({{33, 201}});
    grid->UpdateLevels(false);
    paints.Run();
    EXPECT_EQ(QRegion(grid->GetGlobalRectItem(33)), paints.Of(grid.get()));

    // A level going to 0 clears its bar.
    SetLevels({{0, 0}});
    grid->UpdateLevels(false);
    paints.Run();
    EXPECT_EQ(QRegion(grid->GetGlobalRectItem(0)), paints.Of(grid.get()));
}

// Levels rising, falling and leaving, a disabled channel, a resize to cells without
// numbers and back: the grid on screen stays the grid a fresh window renders whole.
TEST_F(DmxLevelsRepaint, PartialRepaintsMatchAWholeRendering)
{
    auto grid = Grid(900, 600);
    auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        paints.Run();
        CDMXLevelsWnd fresh(std::make_shared<CShowLevelsSource>(show()), 0, 16, nullptr);
        fresh.resize(grid->size());
        fresh.UpdateLevels(false);
        EXPECT_EQ(RenderedWhole(&fresh), OnScreen(grid.get()));
    };
    for (int a = 0; a < 512; ++a)
        show().outputLevels[0][a] = static_cast<unsigned char>(a * 7);
    grid->UpdateLevels(false);
    check("every level");

    for (int a = 0; a < 512; a += 3)
        show().outputLevels[0][a] = static_cast<unsigned char>(255 - a / 2);
    show().outputLevels[0][5] = 0;
    grid->UpdateLevels(false);
    check("a third changed");

    show().liveActiveFlags[0][40] = 0;
    grid->UpdateLevels(true);
    check("a cross");

    grid->resize(700, 300);
    check("no numbers");
    show().outputLevels[0][9] = 99;
    grid->UpdateLevels(false);
    grid->resize(900, 600);
    check("numbers again");
}

// The cells are copied from pictures drawn once per size: what the copies show is the bar
// and the centred number each cell once drew on its own, over the grid's background, and
// crossed cells keep their cross above the bar. Every level, with numbers and without.
TEST_F(DmxLevelsRepaint, CopiedCellsShowTheirBarAndNumber)
{
    for (int a = 0; a < 512; ++a)
        show().outputLevels[0][a] = static_cast<unsigned char>(a % 256);
    for (int a : {3, 130, 255, 300})
        show().liveActiveFlags[0][a] = 0;
    auto grid = Grid(900, 600);
    for (const QSize size : {QSize(900, 600), QSize(700, 300), QSize(900, 600)}) {
        SCOPED_TRACE(size.width());
        grid->resize(size);
        grid->UpdateLevels(true);
        paints.Run();
        QImage expected(grid->GridRect().size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&expected);
        painter.drawPixmap(0, 0, grid->Background());
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(6);
        painter.setFont(font);
        painter.setPen(QColor(60, 60, 60));
        for (int i = 0; i < grid->GetNbCells(); ++i) {
            const int level = grid->Levels()[i];
            if (!level)
                continue;
            const QRect area = grid->GetLocalRectItem(i);
            QRect bar = area;
            bar.setTop(area.top() + static_cast<int>(area.height() * (1.0f - level / 255.0f)));
            painter.fillRect(bar, QColor(186, 166, 225));
            if (grid->CaptionsShown())
                painter.drawText(area, Qt::AlignCenter, QString::number(level));
        }
        painter.end();
        const QImage whole = RenderedWhole(grid.get());
        SaveLook(whole, QStringLiteral("monitor-cells-%1").arg(size.width()));
        EXPECT_EQ(expected, whole.copy(grid->GridRect()));
        EXPECT_EQ(expected, OnScreen(grid.get()).copy(grid->GridRect()));
    }
}
