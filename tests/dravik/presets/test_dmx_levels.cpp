/*
 * Checks the DMX levels grid and its dialog against a show: cell geometry, bar heights, clicks,
 * caption colours, merged input and the row setting. Tests write straight into the show's arrays,
 * have the grid read them through UpdateLevels (bars) or UpdateBackground (captions), then compare
 * pixels or state. Clicks run the other way, from a mouse event to the show's flags, and the
 * output follows only once WriteDmxLevels has run.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "devices/DmxThread.h"
#include "frame/ChannelTrigger.h"
#include "frame/IniFile.h"
#include "playback/Scene.h"
#include "presets/DravikDmxLevelsDlg.h"
#include "presets/ShowLevelsSource.h"
#include "show/Mask.h"
#include "show/Show.h"
#include "support/windows/FadersKit.h"
#include "widgets/DMXLevelsWnd.h"

namespace {

// The main window with a DMX thread that never runs: its sent levels are the test's.
class CThreadHost : public CPresetHost
{
public:
    CDmxThread* GetDmxThread() override { return &thread; }
    CDmxThread thread{SOFT_DRAVIK, 4};
};

class DmxLevels : public ::testing::Test, public CFadersKit
{
protected:
    std::unique_ptr<CDMXLevelsWnd> Grid(int w, int h, int rows = 16)
    {
        auto grid = std::make_unique<CDMXLevelsWnd>(std::make_shared<CShowLevelsSource>(show()), 0, rows, nullptr);
        grid->resize(w, h);
        grid->show();
        // Delivers the pending show and resize events, so the cell sizes are settled before a test
        // reads them.
        QCoreApplication::processEvents();
        return grid;
    }
    static QColor Pixel(CDMXLevelsWnd& grid, QPoint pt) { return QColor(grid.grab().toImage().pixel(pt)); }
    // The middle of cell i's caption strip, in grid coordinates.
    static QColor Caption(CDMXLevelsWnd& grid, int i)
    {
        // Reads the background picture rather than a grab, so no bar or level number can cover the
        // sampled pixel.
        const QRect strip = grid.GetIndexRectItem(i);
        return QColor(grid.Background().toImage().pixel(strip.left() + 2, strip.top() + 2));
    }
};

// Compared for exact equality, so a colour changed in the widget has to be changed here too.
const QColor kActive(80, 255, 120);
const QColor kMask(255, 255, 0);
const QColor kLive(238, 136, 136);
const QColor kMidi(100, 160, 255);
const QColor kDmxIn(255, 165, 74);
const QColor kPlain(213, 223, 229);

} // namespace

TEST_F(DmxLevels, CellsFollowTheSize)
{
    auto grid = Grid(900, 600);
    // 512 channels in 16 rows make 32 columns: 32 * 28 = 896 and 16 * 37 = 592, and the grid is
    // one pixel larger each way, 897 by 593.
    EXPECT_EQ(28, grid->CellWidth());
    EXPECT_EQ(37, grid->CellHeight());
    EXPECT_EQ(QRect(1, 3, 897, 593), grid->GridRect());
    EXPECT_TRUE(grid->CaptionsShown());
    EXPECT_EQ(QRect(QPoint(29, 1), QPoint(55, 26)), grid->GetLocalRectItem(1));
    // The strip takes the last 10 pixel rows of the 37, which leaves rows 1 to 26 for the level.
    EXPECT_EQ(QRect(QPoint(28, 27), QPoint(55, 36)), grid->GetIndexRectItem(1));

    grid->resize(900, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(18, grid->CellHeight());
    EXPECT_FALSE(grid->CaptionsShown());
    // Cell 33 is row 1, column 1, so it starts at 28 + 1 and 18 + 1. Without a caption strip its
    // level area runs down to row 35, the last of the cell.
    EXPECT_EQ(QRect(QPoint(29, 19), QPoint(55, 35)), grid->GetLocalRectItem(33));
}

TEST_F(DmxLevels, BarsGrowFromTheBottom)
{
    auto grid = Grid(900, 600);
    show().outputLevels[0][0] = 255;
    show().outputLevels[0][1] = 128;
    grid->UpdateLevels(false);
    const QImage picture = grid->grab().toImage();
    const QColor bar(186, 166, 225);
    const QRect full = grid->GetGlobalRectItem(0);
    EXPECT_EQ(bar, QColor(picture.pixel(full.left() + 1, full.top())));
    EXPECT_EQ(bar, QColor(picture.pixel(full.left() + 1, full.bottom())));
    const QRect half = grid->GetGlobalRectItem(1);
    // The area is 26 pixels high, so 128 gives 26 * 0.498 = 12.9, cut to 12: the bar starts 12
    // rows down and the row above it must still be background. Sampling at the left edge keeps
    // clear of the centred number.
    const int top = half.top() + static_cast<int>(half.height() * (1.0f - 128 / 255.0f));
    EXPECT_EQ(bar, QColor(picture.pixel(half.left() + 1, top)));
    EXPECT_NE(bar, QColor(picture.pixel(half.left() + 1, top - 1)));
    EXPECT_NE(bar, QColor(picture.pixel(grid->GetGlobalRectItem(2).left() + 1, half.bottom())));
}

TEST_F(DmxLevels, ClickDisablesTheLiveValue)
{
    auto grid = Grid(900, 600);
    show().UpdateCursorChannelLevel(0, 5, 200);
    show().WriteDmxLevels();
    ASSERT_EQ(200, show().outputLevels[0][5]);
    const QRect cell = grid->GetGlobalRectItem(5);
    QTest::mouseClick(grid.get(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(0, show().liveActiveFlags[0][5]);
    // The click changes only the flag; the output drops to 0 when the levels are written again.
    // The live value itself is kept, which is why the second click brings 200 back.
    show().WriteDmxLevels();
    EXPECT_EQ(0, show().outputLevels[0][5]);
    const QRect local = grid->GetLocalRectItem(5);
    const QColor cross(255, 60, 60);
    EXPECT_EQ(cross, QColor(grid->Background().toImage().pixel(local.left() + 3, local.top() + 3)));

    QTest::mouseClick(grid.get(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(1, show().liveActiveFlags[0][5]);
    show().WriteDmxLevels();
    EXPECT_EQ(200, show().outputLevels[0][5]);
    EXPECT_NE(cross, QColor(grid->Background().toImage().pixel(local.left() + 3, local.top() + 3)));

    // A caption strip is no level area.
    QTest::mouseClick(grid.get(), Qt::LeftButton, {}, grid->GetIndexRectItem(5).center() + grid->GridRect().topLeft());
    // Still 1 from the second click; a third toggle would have left 0.
    EXPECT_EQ(1, show().liveActiveFlags[0][5]);
}

TEST_F(DmxLevels, CaptionColours)
{
    CShow& s = show();
    auto* mask = new CMask(QStringLiteral("Mask"));
    s.masks.append(mask);
    mask->levels.append({0, 3, 100});
    mask->levels.append({1, 4, 100});   // another universe
    CScene* playing = AddPageScene(s.pages.first(), {QPoint(0, 1)});
    playing->masks.append(mask);
    CScene edited(QStringLiteral("Edited"));
    edited.SetActivChannel(0, 2, true);
    s.SetLiveValue(0, 6, 10);
    // Channel 7 carries both triggers to show that MIDI wins over DMX input; channel 8 has DMX
    // input alone.
    COBTrigger& both = s.AddChannelTrigger(7, 0)->trigger;
    both.midiTrigger.eType = MIDI_CMD_NOTE;
    both.dmxTrigger.nMode = 1;
    s.AddChannelTrigger(8, 0)->trigger.dmxTrigger.nMode = 1;
    s.maskFlags[0][9] = 1;

    auto grid = Grid(900, 600);
    // While a scene is edited its channels count as active beside the playing ones, and the live
    // value on channel 6 isn't coloured.
    s.editScene = &edited;
    grid->UpdateBackground();
    EXPECT_EQ(kActive, Caption(*grid, 1));
    EXPECT_EQ(kActive, Caption(*grid, 2));
    EXPECT_EQ(kMask, Caption(*grid, 3));
    EXPECT_EQ(kPlain, Caption(*grid, 4));
    EXPECT_EQ(kPlain, Caption(*grid, 6));
    EXPECT_EQ(kMidi, Caption(*grid, 7));
    EXPECT_EQ(kDmxIn, Caption(*grid, 8));
    EXPECT_EQ(kPlain, Caption(*grid, 9));

    // Also needed because `edited` is a local and the show outlives it.
    s.editScene = nullptr;
    grid->UpdateBackground();
    EXPECT_EQ(kLive, Caption(*grid, 6));
    EXPECT_EQ(kPlain, Caption(*grid, 2));

    // Mask editing colours the flagged channels and drops the playing and live colours, but
    // trigger colours stay.
    links.pagesWnd.mode = IPagesWnd::MODE_MASK_EDIT;
    grid->UpdateBackground();
    EXPECT_EQ(kMask, Caption(*grid, 9));
    EXPECT_EQ(kPlain, Caption(*grid, 1));
    EXPECT_EQ(kPlain, Caption(*grid, 6));
    EXPECT_EQ(kMidi, Caption(*grid, 7));
}

TEST_F(DmxLevels, MergedInputHoldsUntilReset)
{
    CThreadHost threadHost;
    auto grid = Grid(900, 600);
    show().outputLevels[0][0] = 10;
    grid->UpdateLevels(false);
    EXPECT_EQ(10, grid->Levels()[0]);

    CDmxUniverseBuffer& out = threadHost.thread.GetOutputBuffer();
    unsigned char merged[512] = {};
    merged[0] = 222;
    // The frame has to be written, committed and read, in that order, before the grid can take its
    // levels from the buffer.
    out.WriteUniverse(0, merged);
    out.CommitFrame();
    ASSERT_TRUE(out.ReadFrame());
    grid->UpdateMergeInOutLevels(0);
    EXPECT_EQ(0, grid->GetMergedUniverse());
    EXPECT_EQ(222, grid->Levels()[0]);
    // Even a forced update leaves the merged 222 in place of the show's 10.
    grid->UpdateLevels(true);
    EXPECT_EQ(222, grid->Levels()[0]);

    grid->ResetMergeInOut();
    grid->UpdateLevels(false);
    EXPECT_EQ(10, grid->Levels()[0]);

    grid->UpdateMergeInOutLevels(0);
    // The grid shows universe 0, so a merge reported for universe 1 ends the hold and the show's
    // levels return.
    grid->UpdateMergeInOutLevels(1);
    EXPECT_EQ(-1, grid->GetMergedUniverse());
    grid->UpdateLevels(false);
    EXPECT_EQ(10, grid->Levels()[0]);
}

TEST_F(DmxLevels, DialogRowsAndClosing)
{
    CScopedIniFile ini;
    // Zero, too large and negative row counts each fall back to 16, which also keeps the cell
    // height above zero.
    for (int stored : {0, 17, -3}) {
        CDravikDmxLevelsDlg dlg(show(), nullptr, stored, nullptr);
        dlg.resize(900, 600);
        dlg.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(16, dlg.Grid()->GetNbRows()) << stored;
        EXPECT_GT(dlg.Grid()->CellHeight(), 0) << stored;
    }
    CDravikDmxLevelsDlg dlg(show(), nullptr, 16, nullptr);
    dlg.show();
    EXPECT_EQ(QStringLiteral("DMX Levels"), dlg.windowTitle());
    EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::Tool));
    dlg.RowsBox()->setValue(8);
    EXPECT_EQ(8, dlg.Grid()->GetNbRows());
    // The columns stay at 32, so 8 rows show 8 * 32 = 256 channels.
    EXPECT_EQ(256, dlg.Grid()->GetNbCells());
    EXPECT_EQ(8, ini.ini.m_iNbDmxRows);

    QSignalSpy closed(&dlg, &CDMXLevelsDlg::closed);
    // Other keys must not close the dialog; Escape does, and reports it exactly once.
    QTest::keyClick(&dlg, Qt::Key_A);
    EXPECT_TRUE(dlg.isVisible());
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(1, closed.count());
}
