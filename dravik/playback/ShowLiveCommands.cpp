// The live commands: show-wide overrides a performer lays on whatever plays. The show keeps
// the value; every scene playing at that moment gets a copy, which is what the playback and
// the rendering read on the next tick.

#include "show/Show.h"

#include <algorithm>

#include "frame/OBColor.h"
#include "playback/EffectScene.h"
#include "playback/PlayScene.h"
#include "show/Page.h"

namespace {
const int kNeutral = 50;    // speed and dimmer: unchanged
const int kMaxPercent = 100;

// The scene of every playing instance of every page, effect copies included.
template <typename Visit>
void ForEachPlayingScene(const QList<CPage*>& pages, Visit visit)
{
    for (const CPage* page : pages)
        for (const CPlayScene* play : page->playingScenes)
            if (play && play->scene)
                visit(play->scene);
}

// Blackout and beam on: one going on clears the other in the playing scenes.
void SetExclusiveOption(const QList<CPage*>& pages, bool on, bool CScene::*option, bool CScene::*opposite)
{
    ForEachPlayingScene(pages, [=](CScene* scene) {
        if (on)
            scene->*opposite = false;
        scene->*option = on;
    });
}

void TellReleaseCommands(const SShowLinks& links, bool active)
{
    if (links.mainWnd)
        links.mainWnd->UpdateReleaseCommands(active);
}

bool HasLiveOption(const CScene* scene)
{
    return scene->speed != kNeutral || scene->dimmer != kNeutral || scene->phasing != 0 || scene->pause ||
           scene->blackout || scene->beamOn || scene->liveColor;
}

// The colour bytes stay: a later SetLiveColor(true) shows them again.
void ResetLiveOptions(CScene* scene)
{
    scene->speed = kNeutral;
    scene->dimmer = kNeutral;
    scene->phasing = 0;
    scene->pause = false;
    scene->blackout = false;
    scene->beamOn = false;
    scene->liveColor = false;
}
}

void CShow::SetPause(bool on)
{
    pause = on;
    ForEachPlayingScene(pages, [on](CScene* scene) { scene->pause = on; });
    TellReleaseCommands(links, on);
}

void CShow::SetBlackOut(bool on)
{
    blackout = on;
    SetExclusiveOption(pages, on, &CScene::blackout, &CScene::beamOn);
    TellReleaseCommands(links, on);
}

void CShow::SetBeamOn(bool on)
{
    beamOn = on;
    SetExclusiveOption(pages, on, &CScene::beamOn, &CScene::blackout);
    TellReleaseCommands(links, on);
}

void CShow::SetSpeed(int value)
{
    // Out of range, the scene time would run backwards or jump hours per tick.
    speed = std::clamp(value, 0, kMaxPercent);
    ForEachPlayingScene(pages, [this](CScene* scene) { scene->speed = speed; });
    TellReleaseCommands(links, speed != kNeutral);
}

void CShow::SetDimmer(int value)
{
    // Out of range, the dimmed levels would overflow their bytes.
    dimmer = std::clamp(value, 0, kMaxPercent);
    ForEachPlayingScene(pages, [this](CScene* scene) { scene->dimmer = dimmer; });
    TellReleaseCommands(links, dimmer != kNeutral);
}

void CShow::SetLiveColor(bool on)
{
    liveColor = on;
    ForEachPlayingScene(pages, [on](CScene* scene) { scene->liveColor = on; });
    TellReleaseCommands(links, on);
}

void CShow::SetLiveColor(unsigned char r, unsigned char g, unsigned char b)
{
    liveRed = r;
    liveGreen = g;
    liveBlue = b;
    liveColor = true;
    const COBColor color(liveRed, liveGreen, liveBlue, liveWhite);
    ForEachPlayingScene(pages, [&color](CScene* scene) {
        scene->color = color;
        scene->liveColor = true;
    });
    TellReleaseCommands(links, true);
}

void CShow::SetLiveW(unsigned char w)
{
    liveWhite = w;
    SetLiveColor(liveRed, liveGreen, liveBlue);
}

void CShow::SetSaColorMode(bool on)
{
    // What the show's live colour was before the stand-alone window borrowed it.
    static bool bColor = false;
    static COBColor color;
    if (on) {
        bColor = liveColor;
        color = COBColor(liveRed, liveGreen, liveBlue, liveWhite);
        SetLiveColor(true);
        return;
    }
    liveColor = bColor;
    liveRed = color.r;
    liveGreen = color.g;
    liveBlue = color.b;
    liveWhite = color.w;
}

void CShow::SetSaColor(const COBColor& color)
{
    liveRed = color.r;
    liveGreen = color.g;
    liveBlue = color.b;
    liveWhite = color.w;
    UpdateDmxLevels(true);
}

void CShow::SetVolume(int value)
{
    volume = value;
    if (links.timeLineCtrl)
        links.timeLineCtrl->SetVolume(value);
}

bool CShow::GetLiveCommandsState() const
{
    if (std::any_of(effectScenes.cbegin(), effectScenes.cend(), HasLiveOption))
        return true;
    for (const CPage* page : pages)
        if (std::any_of(page->scenes.cbegin(), page->scenes.cend(), HasLiveOption))
            return true;
    return false;
}

void CShow::ReleaseLiveCommands()
{
    speed = kNeutral;
    dimmer = kNeutral;
    pause = false;
    blackout = false;
    beamOn = false;
    liveColor = false;
    for (CEffectScene* scene : qAsConst(effectScenes))
        ResetLiveOptions(scene);
    for (CPage* page : qAsConst(pages)) {
        for (CScene* scene : qAsConst(page->scenes))
            ResetLiveOptions(scene);
        for (CPlayScene* play : qAsConst(page->playingScenes))
            if (play && play->scene && play->scene->IsEffect())
                ResetLiveOptions(play->scene);
    }
}
