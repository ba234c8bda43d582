// Learning a binding through the main window with the real trigger dialog.

#include <QTimer>

#include "options/DravikIniFile.h"
#include "support/windows/DravikKit.h"

namespace {
// Sends a control change while EditTrigger() is still waiting on its dialog, then checks the
// stored binding.
class DravikLearnTest : public DravikWindowTest
{
};
}

TEST_F(DravikLearnTest, AMidiMessageReceivedWhileTheDialogRunsBecomesTheBinding)
{
    Dravik& w = Started();
    w.pTimer->stop();
    // Nothing in the test accepts the dialog, so it has to close by itself.
    w.iniFile.m_bTriggerDlgAutoClose = true;
    COBTrigger& trigger = w.iniFile.m_trigReleaseAll;
    bool learning = false;
    // Queued before the blocking call; it fires once the dialog's event loop runs.
    QTimer::singleShot(0, &w, [&]() {
        learning = w.pTriggerDlg != nullptr;
        w.midiIn.ControlChange(1, 7, 50);
    });
    EXPECT_TRUE(w.EditTrigger(trigger, &w));
    EXPECT_TRUE(learning);
    EXPECT_EQ(w.pTriggerDlg, nullptr);
    EXPECT_EQ(trigger.midiTrigger.eType, MIDI_CMD_CONTROL);
    EXPECT_EQ(trigger.midiTrigger.ucChannel, 1);
    EXPECT_EQ(trigger.midiTrigger.ucValue, 7);
    EXPECT_EQ(trigger.midiTrigger.strText, "C7");
    EXPECT_TRUE(w.show.mainWndFlags.modified);
}
