/*
 * Renders the faders window and the levels monitor from one prepared show and scans both for
 * placeholder pictures, once per skin. Fixtures, triggers, levels and fader modes are set up first
 * so that many different looks appear in a single pass.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "frame/ChannelTrigger.h"
#include "presets/DravikCursorsWnd.h"
#include "presets/DravikDmxLevelsDlg.h"
#include "show/Show.h"
#include "support/windows/FadersKit.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/DMXLevelsWnd.h"
#include "widgets/DmxPresetCtrl.h"
#include "widgets/PresetModeCtrl.h"

// The faders window and the DMX levels monitor as they paint, in every skin: no
// placeholder picture, and (with OB_PICTURES_DIR) the grabs kept to be looked at.
TEST(FadersLook, FadersAndMonitor)
{
    for (int skin = 1; skin <= 4; ++skin) {
        SCOPED_TRACE(skin);
        // A new kit for each skin, so no patch or level carries over; declared before the windows,
        // it also outlives them.
        CFadersKit kit;
        UseTestSkin(skin);
        CShow& show = kit.show();
        kit.Patch(kit.RgbwProfile(), 0);
        kit.Patch(kit.Dimmer16Profile(), 4);
        kit.Patch(kit.GoboProfile(), 6);
        COBTrigger& midi = show.AddChannelTrigger(1, 0)->trigger;
        midi.midiTrigger.eType = MIDI_CMD_NOTE;
        show.AddChannelTrigger(4, 0)->trigger.dmxTrigger.nMode = 1;
        // Gives 40, 100, 160 and 220, four distinct heights that all fit in a byte.
        for (int a = 0; a < 4; ++a)
            show.UpdateCursorChannelLevel(0, a, static_cast<unsigned char>(60 * a + 40));
        show.UpdateCursorChannelLevel(0, 6, 96);
        show.UpdateCursorChannelLevel(0, 7, 255);
        show.UpdateCursorChannelLevel(0, 12, 128);
        show.WriteDmxLevels();

        CDravikCursorsWnd wnd(show, std::make_unique<CScriptedFadersHost>(), nullptr);
        wnd.resize(1100, 460);
        wnd.show();
        CDmxChannelsWnd* page = wnd.Page();
        // Brings the page in line with the patched show before single faders are given a mode.
        page->UpdateShow();
        page->GetFader(4)->SetChanMode(CPresetModeCtrl::MODE_ON, false);
        page->GetFader(5)->SetChanMode(CPresetModeCtrl::MODE_ON, false);
        page->GetFader(9)->SetChanMode(CPresetModeCtrl::MODE_EFFECT, false);
        QCoreApplication::processEvents();

        CDravikDmxLevelsDlg dlg(show, nullptr, 16, nullptr);
        dlg.resize(900 + 108 + 2, 640);
        dlg.show();
        // Switched off after the levels were written and not written again, so the monitor gets a
        // disabled channel whose output hasn't been recomputed.
        show.liveActiveFlags[0][12] = 0;
        dlg.Update(true);
        QCoreApplication::processEvents();

        // One scan collects the findings of both windows, so a failure lists them together.
        CPlaceholderScan scan;
        scan.Widget(&wnd, QStringLiteral("faders"));
        scan.Widget(&dlg, QStringLiteral("dmx-levels"));
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
    }
}
