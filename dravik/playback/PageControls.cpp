// The ways a performer starts and stops a page's scenes: the scene buttons (click, key,
// MIDI), the trigger buttons and the release commands. All end in the page's StartPlaying
// and StopPlaying.

#include "show/Page.h"

#include <algorithm>

#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "show/Show.h"
#include "show/TriggerButton.h"

bool CPage::ShortCut(CScene* scene, bool start, bool stop, bool ignoreLoops)
{
    if (!scene)
        return false;
    if (HasPlayingScene(scene)) {
        if (stop)
            StopPlaying(scene, false, false, false, true, true);
        return false;
    }
    return start && StartPlaying(scene, -1, -1, false, ignoreLoops, true);
}

bool CPage::StartMidiScene(CScene* scene, eMidiCmdType type, int value)
{
    if (!scene)
        return false;
    const COBTrigger& trigger = scene->trigger;
    const CMidiTrigger& midi = trigger.midiTrigger;
    // Released by the note-off instead of toggled by the next note-on.
    const bool noteRelease = trigger.bAutoRelease || midi.bNoteAutoRelease;
    switch (type) {
    case MIDI_CMD_CONTROL:
        if (value >= midi.ucMin && value <= midi.ucMax)
            return ShortCut(scene, true, false, false);
        return ShortCut(scene, false, true, false);
    case MIDI_CMD_PROGRAM:
        return ShortCut(scene, true, trigger.bOnOff, false);
    case MIDI_CMD_NOTE:
        if (value > 0)
            return ShortCut(scene, true, !noteRelease && trigger.bOnOff, false);
        return noteRelease && ShortCut(scene, false, true, false);
    default:
        return false;
    }
}

void CPage::TriggerButton(int index, bool on)
{
    if (index < 0 || index >= triggerButtons.size() || !pShow)
        return;
    CTriggerButton* button = triggerButtons.at(index);
    ITimeLineWnd* timeLine = pShow->links.timeLineWnd;
    // Copies: a start can reach the windows, which may edit the button.
    const QList<CPage*> entryPages = button->pages;
    const QList<CScene*> entryScenes = button->scenes;
    const QList<bool> entryStarts = button->startFlags;
    const int entries = std::min({entryPages.size(), entryScenes.size(), entryStarts.size()});

    if (on && timeLine) {
        if (button->go)
            timeLine->Go(button->goTime);
        else if (button->marker)
            timeLine->Go(button->marker);
    } else if (!on && timeLine && (button->go || button->marker)) {
        timeLine->Stop();
    }
    for (int i = 0; i < entries; ++i) {
        CPage* page = entryPages.at(i);
        CScene* scene = entryScenes.at(i);
        if (!page || !scene)
            continue;
        if (!on || !entryStarts.at(i)) {
            page->StopPlaying(scene, false, false, true, true, true);
        } else if (page->StartPlaying(scene, -1, -1, false, false, true)) {
            if (IPageWnd* wnd = NormalPageWnd())
                wnd->StartPlayingScene(page, scene);
        }
    }
    if (pShow->links.mainWnd)
        pShow->links.mainWnd->TriggerOutButton(this, button, true);
    pShow->mainWndFlags.modified = true;
}

void CPage::ReleasePlayingScenes()
{
    ReleasePlayingScenes(static_cast<CTriggerButton*>(nullptr));
}

void CPage::ReleasePlayingScenes(CTriggerButton* button)
{
    // The release stops without jump, so no scene starts meanwhile; the list is still
    // walked by index over its live size.
    for (int i = 0; i < playingScenes.size(); ++i) {
        CScene* scene = playingScenes.at(i) ? playingScenes.at(i)->scene : nullptr;
        if (!scene || scene->IsEffect())
            continue;
        if (button && button->StartsScene(scene))
            continue;
        StopPlaying(scene, false, false, false, false, true);
    }
}
