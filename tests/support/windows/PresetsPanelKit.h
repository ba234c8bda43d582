#ifndef PRESETSPANELKIT_H
#define PRESETSPANELKIT_H

// The presets window on a real show with its fixtures' levels landing in the show: profiles
// built channel by channel, a selection made as the fixtures window makes it, and the
// recording fakes of the engine's other windows.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <initializer_list>

#include "fixtures/OBChannel.h"
#include "presets/PresetsWnd.h"
#include "presets/SelPresetsWnd.h"
#include "support/FakeShowLinks.h"
#include "support/PanTiltKit.h"
#include "support/windows/LookKit.h"
#include "support/windows/PresetHostKit.h"
#include "support/windows/SkinKit.h"


class CPresetsPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        links.show.links.effectsWnd = &effects;
        wnd.resize(1200, 400);
        wnd.show();
    }
    void TearDown() override { links.show.links.effectsWnd = nullptr; }
    CShow& show() { return kit.show(); }

    // RGB, a dimmer and a gobo wheel with two gobos on one beam.
    CFixture* OneBeam(const QString& name = "one")
    {
        return kit.Add(name, 1, [](COBMode* m) {
            AddTestChannel(m, CHANNEL_RED);
            AddTestChannel(m, CHANNEL_GREEN);
            AddTestChannel(m, CHANNEL_BLUE);
            AddTestPreset(AddTestChannel(m, CHANNEL_DIMMER), PRESET_DIMMER, 0, 255);
            COBChannel* gobo = AddTestChannel(m, CHANNEL_GOBO_WHEEL);
            AddTestPreset(gobo, PRESET_GOBO, 0, 127);
            AddTestPreset(gobo, PRESET_GOBO, 128, 255);
        });
    }
    // `beams` beams of RGB with a dimmer each, and a master dimmer: R G B D per beam.
    CFixture* Beams(int beams = 4, const QString& name = "four")
    {
        return kit.Add(name, beams, [beams](COBMode* m) {
            for (int b = 0; b < beams; b++) {
                AddTestChannel(m, CHANNEL_RED, {b});
                AddTestChannel(m, CHANNEL_GREEN, {b});
                AddTestChannel(m, CHANNEL_BLUE, {b});
                AddTestPreset(AddTestChannel(m, CHANNEL_DIMMER, {b}), PRESET_DIMMER, 0, 255);
            }
            QList<int> all;
            for (int b = 0; b < beams; b++)
                all << b;
            AddTestChannel(m, CHANNEL_DIMMER, all);
        });
    }
    CFixture* FourBeams() { return Beams(4); }
    // Two beams: a master RGB group driving both, then an RGB group per beam, and a focus.
    CFixture* MasterColour()
    {
        return kit.Add("master", 2, [](COBMode* m) {
            for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
                AddTestChannel(m, type, {0, 1});
            for (int b = 0; b < 2; b++)
                for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
                    AddTestChannel(m, type, {b});
            AddTestChannel(m, CHANNEL_FOCUS);
        });
    }
    // The fixtures selected, every beam of each, and the show's summary and the window told.
    void Select(std::initializer_list<CFixture*> fixtures)
    {
        for (CFixture* f : fixtures)
            f->selectedBeam.SelectAll();
        kit.Select(fixtures);
        show().UpdateFixturesSelection();
        wnd.UpdateSelection();
    }
    static void SetCommon(CFixture* f, obChannelType type, bool common)
    {
        for (COBChannel* c : f->profile->GetCurrentMode()->channels)
            if (c->type == type)
                c->common = common;
        f->profile->InitChannels();
    }
    CSelPresetsWnd* Panel() const { return wnd.GetCurrentPanel(); }

    CPanTiltKit kit;
    CFakeShowLinks links{kit.show()};
    CFakeEffectsWnd effects{links.log};
    CPresetHost host;
    CPresetsWnd wnd{kit.show(), nullptr};
};

#endif
