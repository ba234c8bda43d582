// The reset of Dravik's triggers. What both programs' triggers-file commands share:
// tests/common/widgets/test_main_wnd_triggers_file.cpp.

#include "support/windows/DravikKit.h"

using DravikTriggersFileTest = DravikWindowTest;

TEST_F(DravikTriggersFileTest, ResetKeepsPresetTriggers)
{
    Dravik& w = Started();
    w.show.AddChannelTrigger(4, 0);
    w.show.AllocatePresetTrigger(0, 0, false);
    // The window may start with preset triggers of its own, so the count is taken after the
    // allocation and compared with the one after the reset.
    const int presets = w.show.presetTriggers[0][0].size();
    w.show.mainWndFlags.triggersFile = Path("set.xkt");
    w.bTriggersModified = true;
    w.ResetTriggers();
    EXPECT_TRUE(w.show.channelTriggers.isEmpty());
    EXPECT_EQ(w.show.presetTriggers[0][0].size(), presets);
    EXPECT_TRUE(w.show.mainWndFlags.triggersFile.isEmpty());
    EXPECT_TRUE(w.bTriggersModified);
    EXPECT_TRUE(w.show.mainWndFlags.modified);
    // The reset leaves both flags set, so they are cleared to tear down a window without unsaved
    // changes.
    w.show.mainWndFlags.modified = false;
    w.bTriggersModified = false;
}
