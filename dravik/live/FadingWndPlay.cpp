// The crossfade itself: choosing its scenes, starting it, following it, and the
// crossfader, Pause, End and Stop that steer the scenes' own delay and fade counts.

#include "live/FadingWnd.h"

#include <QToolButton>

#include <algorithm>

#include "frame/MainWndHost.h"
#include "live/FadingSceneList.h"
#include "options/DravikIniFile.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/HWideSlider.h"
#include "widgets/TimeWidget.h"

namespace {
const SFadeSide kOut{false};
const SFadeSide kIn{true};
// The playback adds this much when it computes a fade's ratio: a count held this far
// short of the fade time shows the full fade without ending it.
const int kLookAhead = 40;

// The scene's counts for a point `t` ms into the crossfade, Static fade-outs taking the
// position they would have reached.
void ApplyTime(const SFadeSide& side, CScene* scene, int t)
{
    // With a delay of 1000 and a fade of 2000, t = 500 gives counts of 500 and 0, and t = 1500
    // gives 1000 and 500. At t = 3000 the fade count stops at 1960, kLookAhead short of its end. A
    // fade shorter than kLookAhead would make that limit negative, so the outer max holds the
    // count at 0.
    const int delay = side.Delay(scene);
    if (t < delay) {
        side.DelayElapsed(scene) = t;
        side.FadeElapsed(scene) = 0;
        if (!side.in && !side.Dynamic(scene))
            scene->UpdatePlayingTime(t);
    } else {
        side.DelayElapsed(scene) = delay;
        side.FadeElapsed(scene) = std::max(0, std::min(side.Fade(scene) - kLookAhead, t - delay));
    }
}
} // namespace

// Rebuilds the scene lists and their page lists from the ticks in the show. Entry i of a page list
// is the page of entry i in its scene list, so the two must be appended to, shortened and cleared
// together. The scene being edited stays out.
void CFadingWnd::GetSelectedScenes()
{
    m_outScenes.clear();
    m_outPages.clear();
    m_inScenes.clear();
    m_inPages.clear();
    for (CPage* page : qAsConst(m_show.pages))
        for (CScene* scene : qAsConst(page->scenes)) {
            if (!scene || scene == m_show.editScene)
                continue;
            // The fade-out side is asked first, so a scene ticked on both sides only fades out.
            if (scene->fadeOutList && scene->checkOutList) {
                m_outScenes.append(scene);
                m_outPages.append(page);
            } else if (scene->fadeInList && scene->checkInList) {
                m_inScenes.append(scene);
                m_inPages.append(page);
            }
        }
}

// Stops the fade-outs, starts the fade-ins and picks the scene whose counts the window follows.
// Returns false when there is nothing to follow, though the pages may already have been told to
// switch their scenes. Needs the lists that GetSelectedScenes has just filled.
bool CFadingWnd::StartFading()
{
    m_display = m_longestOut = m_longestIn = nullptr;
    for (int i = 0; i < m_outScenes.size();) {
        CScene* scene = m_outScenes.at(i);
        CPage* page = m_outPages.at(i);
        // A scene that is not playing has nothing to fade out. Removing it moves the next one to
        // index i, so i stays as it is.
        if (!page->HasPlayingScene(scene)) {
            m_outScenes.removeAt(i);
            m_outPages.removeAt(i);
            continue;
        }
        // The strict comparison keeps the first of several equally long scenes.
        if (!m_longestOut || kOut.Total(scene) > kOut.Total(m_longestOut))
            m_longestOut = scene;
        page->StopPlaying(scene, false, true, true, true, true);
        ++i;
    }
    for (int i = 0; i < m_inScenes.size();) {
        CScene* scene = m_inScenes.at(i);
        CPage* page = m_inPages.at(i);
        // A start the page refuses leaves the scene out too: it would never report its end.
        if (!scene->CanPlay() || page->HasPlayingScene(scene) || m_outScenes.contains(scene) ||
            !page->StartPlaying(scene, -1, -1, true, false, true)) {
            m_inScenes.removeAt(i);
            m_inPages.removeAt(i);
            continue;
        }
        if (!m_longestIn || kIn.Total(scene) > kIn.Total(m_longestIn))
            m_longestIn = scene;
        if (IPageWnd* grid = m_show.links.NormalPageWnd())
            grid->StartPlayingScene(page, scene);
        ++i;
    }
    CScene* display = m_longestIn;
    // The longer side is followed, since it ends last; on a tie that is the fade-out. With 3000
    // out and 3000 in the fade-out is followed, with 4000 in the fade-in.
    if (m_longestOut)
        display = m_longestIn && kIn.Total(m_longestIn) > kOut.Total(m_longestOut) ? m_longestIn : m_longestOut;
    if (!display || (display == m_longestOut ? kOut : kIn).Total(display) == 0) {
        // The scenes switch at once; the window has nothing to follow.
        m_longestOut = m_longestIn = nullptr;
        m_outScenes.clear();
        m_outPages.clear();
        m_inScenes.clear();
        m_inPages.clear();
        return false;
    }
    // Set only now, after the pages have been called: until here m_fading is false, so a scene
    // that reports through UpdateFadingTime or StopFading during the start cannot move the slider
    // or end the crossfade.
    m_display = display;
    m_fading = true;
    for (CFadingSceneList* list : m_lists)
        list->setEnabled(false);
    m_pause->setEnabled(true);
    m_end->setEnabled(true);
    m_add->setEnabled(false);
    m_invert->setEnabled(false);
    SetPlayIcon();
    UpdateButtons();
    MainWndHost().TriggerOut(m_ini.m_trigFadePlay, true);
    return true;
}

void CFadingWnd::Play()
{
    if (m_fading)
        return;
    GetSelectedScenes();
    StartFading();
}

// Breaks the crossfade off: the scenes of both sides are stopped, the fade-ins too, where End
// keeps those playing.
void CFadingWnd::Stop()
{
    if (!m_fading)
        return;
    for (int i = 0; i < m_outScenes.size(); ++i)
        m_outPages.at(i)->StopPlaying(m_outScenes.at(i), false, false, false, false, true);
    for (int i = 0; i < m_inScenes.size(); ++i)
        m_inPages.at(i)->StopPlaying(m_inScenes.at(i), false, false, false, false, true);
    // Should a page report the followed scene's end from inside the loops, StopFading has already
    // done this and the call returns at its guard.
    StopPlaying();
}

// Jumps to the result of the crossfade: the fade-outs stop and the fade-ins go to their full
// level.
void CFadingWnd::End()
{
    if (!m_fading)
        return;
    for (int i = 0; i < m_outScenes.size(); ++i)
        m_outPages.at(i)->StopPlaying(m_outScenes.at(i), false, false, true, true, true);
    for (CScene* scene : qAsConst(m_inScenes)) {
        // The delay counts as over and the fade stands just short of its end, 1960 for a fade of
        // 2000, so the playback still finishes it by itself.
        scene->delayInElapsed = scene->delayInTime;
        scene->fadeInElapsed = std::max(0, scene->customFadeInTime - kLookAhead);
    }
    StopPlaying();
}

// Puts the window back to idle, whichever way the crossfade ended; the scenes are not stopped
// here. The lists keep their entries until the next Play, and lifting the pause below relies on
// that.
void CFadingWnd::StopPlaying()
{
    if (!m_fading)
        return;
    // Cleared before anything else, so a call that comes back here during the clean-up returns at
    // once.
    m_fading = false;
    if (m_paused) {
        SetFadingScenesPause(false);
        m_pause->setChecked(false);
        m_paused = false;
    }
    m_display = m_longestOut = m_longestIn = nullptr;
    for (CFadingSceneList* list : m_lists)
        list->setEnabled(true);
    m_slider->SetValue(0, false);
    m_time->UpdateTime(0);
    m_pause->setEnabled(false);
    m_end->setEnabled(false);
    m_add->setEnabled(true);
    m_invert->setEnabled(true);
    SetPlayIcon();
    IMainWndHost& host = MainWndHost();
    host.TriggerOut(m_ini.m_trigFadeStop, true);
    host.TriggerOut(m_ini.m_trigFadePlay, false);
    host.TriggerOut(m_ini.m_trigFadeCursor, 0, 0, 100);
}

void CFadingWnd::SetFadingScenesPause(bool pause)
{
    for (CScene* scene : qAsConst(m_outScenes))
        scene->pause = pause;
    for (CScene* scene : qAsConst(m_inScenes))
        scene->pause = pause;
}

// Flips the pause of the running crossfade and leaves the button's check mark alone; PausePlaying
// sets that as well. The play binding's feedback goes off while paused.
void CFadingWnd::Pause()
{
    if (!m_fading)
        return;
    m_paused = !m_paused;
    SetFadingScenesPause(m_paused);
    MainWndHost().TriggerOut(m_ini.m_trigFadePlay, !m_paused);
}

void CFadingWnd::PausePlaying()
{
    Pause();
    m_pause->setChecked(m_paused);
}

void CFadingWnd::PlayStop()
{
    if (!m_fading) {
        // The crossfade is left alone when SetTrigger returns true; otherwise the press acts as
        // play or stop.
        if (!MainWndHost().SetTrigger(m_ini.m_trigFadePlay))
            Play();
    } else if (!MainWndHost().SetTrigger(m_ini.m_trigFadeStop)) {
        Stop();
    }
}

// A scene is never on both sides of one crossfade, so comparing with m_longestOut settles the
// side.
SFadeSide CFadingWnd::DisplaySide() const
{
    return m_display && m_display == m_longestOut ? kOut : kIn;
}

int CFadingWnd::DisplayTotal() const
{
    return m_display ? DisplaySide().Total(m_display) : 0;
}

// Moves the slider and the time with the followed scene; reports from other scenes are ignored.
// While the slider is held the hand leads, so nothing is written to it.
void CFadingWnd::UpdateFadingTime(CScene* scene)
{
    if (!scene || scene != m_display || !m_fading || m_held)
        return;
    const SFadeSide side = DisplaySide();
    // A count below 0 adds nothing. 500 into the fade after a delay of 1000, with a total of 3000,
    // gives 1500 and puts the slider at 50.
    const int elapsed = std::max(0, side.DelayElapsed(scene)) + std::max(0, side.FadeElapsed(scene));
    const int total = side.Total(scene);
    // A Time action may have set the total to 0 meanwhile: the fade counts as through.
    m_slider->SetValue(total > 0 ? int(qint64(elapsed) * 100 / total) : 100, false);
    m_time->UpdateTime(elapsed);
}

// The custom fade flag is cleared for whichever scene is passed in, but only the followed one, the
// longest, ends the crossfade.
void CFadingWnd::StopFading(CScene* scene)
{
    if (!scene)
        return;
    scene->customFade = false;
    if (m_fading && scene == m_display)
        StopPlaying();
    UpdateButtons();
}

// Takes hold of the crossfader. The scenes pause without touching m_paused, so OnSliderReleased
// can tell this hold from a pause the user asked for.
void CFadingWnd::OnSliderPressed()
{
    m_held = true;
    if (!m_fading)
        return;
    if (!m_paused)
        SetFadingScenesPause(true);
    OnSliderMoved(m_slider->GetValue());
}

void CFadingWnd::OnSliderMoved(int value)
{
    if (!m_held)
        return;
    // Moving the slider off 0 starts an idle crossfade. Play may find nothing to fade, hence the
    // second look at m_fading.
    if (!m_fading) {
        if (value < 1)
            return;
        Play();
        if (!m_fading)
            return;
        if (!m_paused)
            SetFadingScenesPause(true);
    }
    if (value > 99) {
        // Finished by hand: the fade-outs that have begun end now, the fade-ins run on.
        if (m_paused) {
            m_paused = false;
            m_pause->setChecked(false);
        }
        OnSliderReleased();
        for (int i = 0; i < m_outScenes.size(); ++i)
            m_outPages.at(i)->StopPlaying(m_outScenes.at(i), false, false, true, true, true);
        return;
    }
    value = std::max(0, value);
    // A total of 3000 at 50 gives 1500. The product is taken in 64 bits because a long total times
    // 100 can exceed an int.
    const int t = int(qint64(DisplayTotal()) * value / 100);
    m_time->UpdateTime(t);
    for (CScene* scene : qAsConst(m_outScenes))
        ApplyTime(kOut, scene, t);
    for (CScene* scene : qAsConst(m_inScenes))
        ApplyTime(kIn, scene, t);
    MainWndHost().TriggerOut(m_ini.m_trigFadeCursor, value, 0, 100);
}

// Ends the hold: an idle slider falls back to 0, a running crossfade goes on from where it was
// left, and one paused by the user stays paused.
void CFadingWnd::OnSliderReleased()
{
    m_held = false;
    if (!m_fading)
        m_slider->SetValue(0, false);
    else if (!m_paused)
        SetFadingScenesPause(false);
}
