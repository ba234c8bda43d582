// The page's levels, channel modes and the modes of an edited effect.

#include "presets/DmxChannelsWnd.h"

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "playback/Scene.h"
#include "presets/DmxSliderCtrl.h"
#include "show/Show.h"
#include "widgets/PresetModeCtrl.h"

// Each fader takes its level from the first source that applies: the masks in mask mode, else the
// edited scene, else the live levels. Mask and live levels count only where their flag is set, so
// a live level of 200 with its flag clear shows as 0. Edit levels are taken without a flag test.
// Modes are left alone.
void CDmxChannelsWnd::UpdateDmxLevels()
{
    // A universe outside the show's range leaves the faders as they stand, and keeps the index
    // from reaching past the per-universe arrays below.
    if (m_iUniverse < 0 || m_iUniverse >= m_show.liveLevels.Count())
        return;
    RefreshView();
    const int u = m_iUniverse;
    const bool masks = m_show.links.IsMaskMode();
    const bool edit = m_show.editScene != nullptr;
    const unsigned char* maskFlags = m_show.maskFlags[u];
    const unsigned char* maskLevels = m_show.maskLevels[u];
    const unsigned char* editLevels = m_show.editLevels[u];
    const unsigned char* liveFlags = m_show.liveFlags[u];
    const unsigned char* liveLevels = m_show.liveLevels[u];
    for (int i = 0; i < m_nFaders; ++i) {
        const int a = m_iFirstChannel + i;
        int value;
        if (masks)
            value = maskFlags[a] ? maskLevels[a] : 0;
        else if (edit)
            value = editLevels[a];
        else
            value = liveFlags[a] ? liveLevels[a] : 0;
        // With display set, the value is shown and echoed but not written, so a refresh cannot
        // feed the show its own levels. Held faders ignore it.
        FaderAt(i)->SetValue(value, true);
    }
}

// Sets value and mode in one pass and, unlike UpdateDmxLevels, sends no echo to the triggers.
// Outside mask and edit mode it shows the output level rather than the live level, though the live
// flag still decides whether the channel counts. A channel that is off in mask or live mode shows
// 0.
void CDmxChannelsWnd::UpdateDmxLevelsFromPresets()
{
    if (m_iUniverse < 0 || m_iUniverse >= m_show.liveLevels.Count())
        return;
    RefreshView();
    const int u = m_iUniverse;
    const bool masks = m_show.links.IsMaskMode();
    const CScene* scene = m_show.editScene;
    for (int i = 0; i < m_nFaders; ++i) {
        const int a = m_iFirstChannel + i;
        int value = 0;
        int mode = CPresetModeCtrl::MODE_OFF;
        if (masks) {
            if (m_show.maskFlags[u][a]) {
                value = m_show.maskLevels[u][a];
                mode = CPresetModeCtrl::MODE_ON;
            }
        } else if (scene) {
            value = m_show.editLevels[u][a];
            // Either source turns the channel on: the scene already holds it, or its edit flag is
            // set.
            if (scene->IsActivChannel(u, a) || m_show.editFlags[u][a])
                mode = CPresetModeCtrl::MODE_ON;
        } else if (m_show.liveFlags[u][a]) {
            value = m_show.outputLevels[u][a];
            mode = CPresetModeCtrl::MODE_LIVE;
        }
        FaderAt(i)->UpdateFromPresets(value, mode);
    }
}

// Refreshes the modes alone, with the same choice of source as the level updates.
void CDmxChannelsWnd::UpdateActivChannels()
{
    if (m_iUniverse < 0 || m_iUniverse >= m_show.liveLevels.Count())
        return;
    const int u = m_iUniverse;
    const bool masks = m_show.links.IsMaskMode();
    const CScene* scene = m_show.editScene;
    for (int i = 0; i < m_nFaders; ++i) {
        const int a = m_iFirstChannel + i;
        bool on;
        if (masks)
            on = m_show.maskFlags[u][a] != 0;
        else if (!scene)
            on = m_show.liveFlags[u][a] != 0;
        else
            on = scene->IsActivChannel(u, a) || m_show.editFlags[u][a];
        const int onMode = masks || scene ? CPresetModeCtrl::MODE_ON : CPresetModeCtrl::MODE_LIVE;
        // Without force, a fader in MODE_EFFECT refuses the change, so this refresh does not
        // release the channels of an edited effect.
        FaderAt(i)->SetChanMode(on ? onMode : CPresetModeCtrl::MODE_OFF, false);
    }
}

// ---- The edited effect's channels ----

template <typename Match> void CDmxChannelsWnd::SetEffectMode(Match match)
{
    for (int i = 0; i < m_nFaders; ++i) {
        CDmxSliderCtrl* fader = FaderAt(i);
        // The channel test comes first because the matchers below read m_pChannel without checking
        // it. A match puts the fader in MODE_EFFECT, which also shows it at 0 and disables it.
        if (fader->m_pChannel && match(fader))
            fader->SetChanMode(CPresetModeCtrl::MODE_EFFECT, false);
    }
}

namespace {

bool HasSelectedBeam(const CDmxSliderCtrl* fader)
{
    return fader->m_pFixture && fader->m_pFixture->selectedBeam.IsSelected();
}

}

void CDmxChannelsWnd::SetChannelEffectMode(obChannelType type)
{
    SetEffectMode([type](CDmxSliderCtrl* f) { return HasSelectedBeam(f) && f->m_pChannel->type == type; });
}

void CDmxChannelsWnd::SetChannelIndexEffectMode(int index)
{
    SetEffectMode([index](CDmxSliderCtrl* f) {
        if (!HasSelectedBeam(f))
            return false;
        const COBMode* mode = f->m_pFixture->profile->GetCurrentMode();
        // The index is the channel's place in the fixture's current mode, counted from 0, so the
        // third channel matches 2. With no current mode, or a channel not in it, the place is -1.
        return (mode ? mode->channels.indexOf(f->m_pChannel) : -1) == index;
    });
}

void CDmxChannelsWnd::SetDimmerEffectMode()
{
    // Channels marked master are left out here and in the colour dimmer variant, while the trichro
    // and pan/tilt variants take them too.
    SetEffectMode([](CDmxSliderCtrl* f) { return f->m_pChannel->IsDimmerChannel() && !f->m_pChannel->master; });
}

void CDmxChannelsWnd::SetColorDimmerEffectMode()
{
    SetEffectMode([](CDmxSliderCtrl* f) { return f->m_pChannel->IsColorDimmerChannel() && !f->m_pChannel->master; });
}

void CDmxChannelsWnd::SetTrichroEffectMode()
{
    SetEffectMode([](CDmxSliderCtrl* f) { return f->m_pChannel->IsColorChannel(); });
}

void CDmxChannelsWnd::SetPanTiltEffectMode()
{
    SetEffectMode([](CDmxSliderCtrl* f) { return f->m_pChannel->IsPanTiltChannel(); });
}

void CDmxChannelsWnd::RestoreEffectMode()
{
    // Force is needed because a plain change cannot leave MODE_EFFECT. It also enables the held
    // faders again, while a fader in MODE_ON keeps its mode. The released faders stay at 0 until
    // the next level refresh.
    for (int i = 0; i < m_nFaders; ++i)
        FaderAt(i)->SetChanMode(CPresetModeCtrl::MODE_OFF, true);
}
