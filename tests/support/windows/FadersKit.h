#ifndef FADERSKIT_H
#define FADERSKIT_H

// A show with the faders window's usual fixtures, a recording main window for the MIDI
// feedback and a scripted trigger dialog, for the tests of the faders and the monitor.

#include <QList>

#include <functional>
#include <memory>

#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "presets/DmxChannelsWnd.h"
#include "presets/DmxSliderCtrl.h"
#include "support/FakeShowLinks.h"
#include "support/ProgrammerKit.h"
#include "support/SceneKit.h"
#include "support/windows/PresetHostKit.h"
#include "support/windows/ScriptedFadersHost.h"
#include "support/windows/SkinKit.h"
#include "widgets/FaderColors.h"
#include "widgets/FadersHost.h"

class CFadersKit
{
public:
    CFadersKit() { UseTestSkin(1); }

    CShow& show() { return kit.show(); }

    // Red, green, blue and white of one beam (channels 0 to 3).
    CFixtureProfile* RgbwProfile()
    {
        return AddBuiltProfile(show(), "rgbw.dpf", 1, [](COBMode* m) {
            for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE})
                AddTestChannel(m, type);
        });
    }
    // A 16-bit dimmer (coarse, fine).
    CFixtureProfile* Dimmer16Profile()
    {
        return AddBuiltProfile(show(), "dimmer16.dpf", 1,
                               [](COBMode* m) { AddTestChannel(m, CHANNEL_DIMMER, {}, true); });
    }
    // A gobo wheel with three presets.
    CFixtureProfile* GoboProfile()
    {
        return AddBuiltProfile(show(), "gobo.dpf", 1, [](COBMode* m) {
            COBChannel* gobo = AddTestChannel(m, CHANNEL_GOBO_WHEEL);
            const struct {
                const char* name;
                int start, end, dflt;
            } gobos[] = {{"Open", 0, 63, 32}, {"Star", 64, 127, 96}, {"Dots", 128, 199, 150}};
            for (const auto& g : gobos) {
                COBPreset* p = AddTestPreset(gobo, PRESET_GOBO, g.start, g.end);
                p->name = g.name;
                p->dmxDefault = static_cast<unsigned char>(g.dflt);
                p->picture = QStringLiteral(":/Dravik/Images/Skin1/Channels/Gobowheel.png");
            }
        });
    }
    CFixture* Patch(CFixtureProfile* profile, int address, int universe = 0)
    {
        return kit.Patch(profile, universe, address);
    }

    // A page of the faders window on universe 0, built from the patch.
    std::unique_ptr<CDmxChannelsWnd> NewPage(int first = 0, int count = 64)
    {
        auto page = std::make_unique<CDmxChannelsWnd>(show(), &dialogs, 0, nullptr);
        page->SetChannelsPage(first, count);
        page->UpdateShow();
        return page;
    }

    CSceneKit kit;
    CFakeShowLinks links{kit.show()};
    CScopedShowSink sink{kit.show()};
    CPresetHost host;
    CScriptedFadersHost dialogs;
};

#endif
