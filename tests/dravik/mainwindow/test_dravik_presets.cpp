// The presets window as tool 0 of the main window: it follows the selection and shows the
// levels and channel modes with the main window's refreshes.

#include <gtest/gtest.h>

#include "fixtures/Fixture.h"
#include "mainwindow/Dravik.h"
#include "presets/ChannelPresetCtrl.h"
#include "presets/ColorPresetCtrl.h"
#include "presets/PresetsWnd.h"
#include "presets/SelPresetsWnd.h"
#include "show/Group.h"
#include "support/ProgrammerKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/PresetModeCtrl.h"

namespace {

class DravikPresetsTest : public DravikWindowTest
{
};

} // namespace

TEST_F(DravikPresetsTest, PresetsAreToolZeroAndFollowTheShow)
{
    Dravik& w = StartedDriven();
    ASSERT_TRUE(w.pPresetsWnd);
    EXPECT_EQ(w.ToolWindow(0), w.pPresetsWnd);
    EXPECT_EQ(static_cast<IPresetsWnd*>(w.pPresetsWnd), w.show.links.presetsWnd);
    CFixtureProfile* profile = AddBuiltProfile(w.show, "rgbd", 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_RED);
        AddTestChannel(m, CHANNEL_GREEN);
        AddTestChannel(m, CHANNEL_BLUE);
        AddTestChannel(m, CHANNEL_DIMMER);
    });
    CFixture* f = AddTestFixture(w.show, profile, 0, 10);
    w.show.UpdateFixtureChannels();
    w.OnTabChanged(0);
    w.resize(1400, 900);
    w.QWidget::show();

    // A selection made in the show reaches the window through the main window.
    w.show.curGroup->selectedFixtures = {f};
    w.show.UpdateFixturesSelection();
    w.UpdateSelection();
    CSelPresetsWnd* panel = w.pPresetsWnd->GetCurrentPanel();
    ASSERT_TRUE(panel);
    ASSERT_EQ(1, panel->ColorCtrls().size());
    ASSERT_EQ(1, panel->ChannelCtrls().size());
    QCoreApplication::processEvents();
    CPlaceholderScan scan;
    scan.Widget(&w, QStringLiteral("dravik-presets"));
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();

    // The main window's refreshes: the live levels, and the modes of what is held.
    {
        CScopedShowSink sink(w.show);
        w.show.SetLiveValue(0, 13, 150);
        w.show.SetLiveValue(0, 11, 80);
    }
    w.UpdateDmxLevels();
    EXPECT_EQ(150, panel->ChannelCtrls().first()->GetMsbDmxLevel());
    EXPECT_EQ(80, panel->ColorCtrls().first()->GetWheel()->GetOBColor().g);
    w.UpdateActivChannels();
    EXPECT_EQ(CPresetModeCtrl::MODE_LIVE, panel->ChannelCtrls().first()->GetModeButton()->m_nMode);
    EXPECT_EQ(CPresetModeCtrl::MODE_OFF, panel->ColorCtrls().first()->GetModeButton(0)->m_nMode);

    // A level set from the faders window reaches the shown panel through the show.
    w.show.SetLiveValue(0, 13, 60);
    w.show.UpdatePresetsDmxLevels();
    EXPECT_EQ(60, panel->ChannelCtrls().first()->GetMsbDmxLevel());

    // Hidden, it is left alone.
    w.OnTabChanged(1);
    w.show.SetLiveValue(0, 13, 20);
    w.UpdateDmxLevels();
    w.show.UpdatePresetsDmxLevels();
    EXPECT_EQ(60, panel->ChannelCtrls().first()->GetMsbDmxLevel());
}
