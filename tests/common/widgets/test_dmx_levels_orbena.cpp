// The DMX levels monitor under Orbena's kind over a fake source: its size and tool bar, the
// "Live Channels" switch, the trigger mark colours without scene marks, the three-row
// legend and a stored row count out of range.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QSpinBox>
#include <QToolBar>

#include <cstring>

#include "frame/ChannelTrigger.h"
#include "support/ProfileKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/CaptionWnd.h"
#include "widgets/DMXLevelsDlg.h"
#include "widgets/DmxLevelsSource.h"
#include "widgets/DMXLevelsWnd.h"
#include "widgets/FadersHost.h"
#include "support/windows/LookKit.h"

namespace {

// One-universe source whose arrays are handed out by pointer, so a test can change levels by
// writing the members directly. It starts with each channel enabled at level 0 and live channels
// on.
class CFakeLevels : public IDmxLevelsSource
{
public:
    CFakeLevels()
    {
        // The flags are single bytes, so memset with 1 sets each of them to exactly 1.
        std::memset(enabled, 1, sizeof enabled);
        std::memset(output, 0, sizeof output);
    }
    // The source owns the triggers put in its list: tests hand over heap objects and must not
    // delete them.
    ~CFakeLevels() override { qDeleteAll(triggers); }
    int UniverseCount() const override { return 1; }
    // A universe other than 0 yields a null pointer, in line with the count of one.
    const unsigned char* OutputLevels(int u) const override { return u == 0 ? output : nullptr; }
    const unsigned char* EnableFlags(int u) const override { return u == 0 ? enabled : nullptr; }
    void ToggleEnabled(int, int channel) override { enabled[channel] = enabled[channel] ? 0 : 1; }
    const QList<CChannelTrigger*>& ChannelTriggers() const override { return triggers; }
    void ForEachMark(int, int, const std::function<void(int, eMark)>& mark) const override
    {
        mark(7, MARK_MASK);  // a mark Orbena's grid must not draw
    }
    bool LiveChannels() const override { return live; }
    void SetLiveChannels(bool on) override { live = on; }

    unsigned char output[512];
    unsigned char enabled[512];
    QList<CChannelTrigger*> triggers;
    bool live = true;
};

// Samples the grid's background picture, not the screen, 2 pixels in from the strip's top left
// corner. Call it after UpdateBackground, or the triggers may not be painted yet.
QRgb CaptionColor(CDMXLevelsWnd& grid, int channel)
{
    const QRect strip = grid.GetIndexRectItem(channel);
    return grid.Background().toImage().pixel(strip.left() + 2, strip.top() + 2);
}

} // namespace

TEST(DmxLevelsOrbena, ToolBarLiveChannelsMarksAndLegend)
{
    UseTestSkin(1);
    // The kind has to be in force before the dialog is built: its minimum size, icon size and live
    // switch all depend on it.
    ScopedSoftwareType kind(SOFT_ORBENA);
    auto source = std::make_shared<CFakeLevels>();
    // Channel 2 gets both a MIDI and a DMX binding and channel 4 only DMX, which lets the caption
    // colours below show which binding wins.
    auto* both = new CChannelTrigger(2, 0);
    both->trigger.midiTrigger.eType = 1;
    both->trigger.dmxTrigger.nMode = 1;
    auto* dmx = new CChannelTrigger(4, 0);
    dmx->trigger.dmxTrigger.nMode = 1;
    source->triggers << both << dmx;
    // Guards the setup: if these raw values did not count as bound, the colour checks would fail
    // for a misleading reason.
    ASSERT_TRUE(both->trigger.midiTrigger.IsBound());
    ASSERT_TRUE(dmx->trigger.dmxTrigger.IsBound());

    CDMXLevelsDlg dlg(source, nullptr, 16, nullptr);
    EXPECT_EQ(dlg.minimumSize(), QSize(450, 400));
    EXPECT_EQ(dlg.ToolBar()->iconSize(), QSize(32, 32));
    ASSERT_TRUE(dlg.RowsBox());
    EXPECT_TRUE(dlg.ToolBar()->findChildren<QSpinBox*>().contains(dlg.RowsBox()));
    QAction* live = dlg.LiveChannelsAction();
    ASSERT_TRUE(live);
    EXPECT_TRUE(dlg.ToolBar()->actions().contains(live));
    EXPECT_EQ(live->toolTip(), GetOBWord(624));
    // Copies of one pixmap share a cache key, so a different key after the toggle shows that the
    // action now carries another pixmap.
    const qint64 onIcon = live->icon().pixmap(32, 32).cacheKey();
    live->trigger();
    EXPECT_FALSE(source->live);
    EXPECT_NE(live->icon().pixmap(32, 32).cacheKey(), onIcon);
    live->trigger();
    EXPECT_TRUE(source->live);

    dlg.resize(800, 600);
    dlg.show();
    CDMXLevelsWnd& grid = *dlg.Grid();
    grid.UpdateBackground();
    ASSERT_TRUE(grid.CaptionsShown());
    EXPECT_EQ(CaptionColor(grid, 2), qRgb(136, 136, 238));  // MIDI wins over DMX in
    EXPECT_EQ(CaptionColor(grid, 4), qRgb(255, 165, 74));
    EXPECT_EQ(CaptionColor(grid, 7), qRgb(213, 223, 229));  // no mask colour
    SaveLook(Grabbed(&dlg), QStringLiteral("presets_orbena_levels"));

    EXPECT_EQ(dlg.Legend()->findChildren<QLabel*>().size(), 4);  // the picture and three rows
    QStringList texts;
    // The picture label has no text and is skipped, which leaves just the row captions to compare,
    // in the order findChildren returns them.
    for (QLabel* label : dlg.Legend()->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    EXPECT_EQ(texts, (QStringList{"Midi", "Dmx In", "Disabled"}));
}

TEST(DmxLevelsOrbena, AStoredRowCountOutOfRangeOpensWithSixteenRows)
{
    UseTestSkin(1);
    ScopedSoftwareType kind(SOFT_ORBENA);
    CDMXLevelsDlg dlg(std::make_shared<CFakeLevels>(), nullptr, 0, nullptr);
    // The box and the grid are both checked, since the fallback from 0 to 16 has to reach the two
    // of them alike.
    EXPECT_EQ(dlg.RowsBox()->value(), 16);
    EXPECT_EQ(dlg.Grid()->GetNbRows(), 16);
}

TEST(DmxLevelsOrbena, DravikKeepsItsSmallBarWithoutTheSwitch)
{
    // No kind is scoped here, so this test relies on Dravik being in force when it starts. A test
    // that changes the kind has to put it back.
    UseTestSkin(1);
    CDMXLevelsDlg dlg(std::make_shared<CFakeLevels>(), nullptr, 16, nullptr);
    EXPECT_EQ(dlg.minimumSize(), QSize(450, 430));
    EXPECT_EQ(dlg.ToolBar()->iconSize(), QSize(16, 16));
    // The action is null here, not just hidden, so code shared by both kinds must check it before
    // use.
    EXPECT_EQ(dlg.LiveChannelsAction(), nullptr);
}
