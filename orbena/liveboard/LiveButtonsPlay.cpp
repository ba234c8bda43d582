// Starting and stopping the panel's scenes, and following the show's stops and jumps.

#include "engine/Show.h"
#include "liveboard/LiveButtonsWnd.h"

namespace orbena {

// Scenes without a button are ignored, even if the index is valid in the show.
void CLiveButtonsWnd::ShortCut(int index, bool press, bool release, bool trigger)
{
    if (!m_listButtons.contains(index))
        return;
    CScene* scene = SceneAt(index);
    if (!scene)
        return;
    // An on/off scene is judged by its flag and not by m_listPlaying, because it can be on without
    // playing at that moment. With trigger false it is treated like any other scene.
    if (trigger && scene->beatMode == BEAT_ON_OFF) {
        if (press && !scene->onOffPlaying)
            OnOffPlaying(scene, index, true);
        else if (release && scene->onOffPlaying)
            OnOffPlaying(scene, index, false);
        return;
    }
    // With both press and release set, a playing scene stops and a silent one starts; a press
    // alone leaves a playing scene as it is.
    if (m_listPlaying.contains(index)) {
        if (release)
            StopPlayingScene(index);
    } else if (press) {
        StartPlayingScene(index);
    }
}

void CLiveButtonsWnd::OnOffPlaying(CScene* scene, int index, bool on)
{
    // Switching on sets only the flag and starts nothing here; switching off also stops the scene
    // if it is playing.
    scene->onOffPlaying = on;
    if (!on && m_listPlaying.contains(index))
        StopPlayingScene(index);
    UpdateBackground();
}

void CLiveButtonsWnd::StartPlayingScene(int index)
{
    if (index == -1) {
        if (m_listButtons.isEmpty())
            return;
        index = m_listButtons.first();
    }
    if (index < 0 || !pShow || index >= Count())
        return;
    CScene* scene = SceneAt(index);
    if (!scene)
        return;
    // StartPlaying is not given a scene, so the current one has to be set first.
    pShow->SetCurScene(scene);
    if (pShow->StartPlaying(m_bPrograms, true)) {
        // One scene per area: the show stops the one it replaces. A refused start leaves
        // the one that plays lit.
        if (!m_bPrograms)
            ClearPlayingScenes();
        PlayScene(index);
    }
    UpdateBackground();
}

void CLiveButtonsWnd::StopPlayingScene(int index)
{
    CScene* scene = SceneAt(index);
    if (!scene || !pShow)
        return;
    // The list follows when the show reports the stop after its next tick.
    pShow->StopPlaying(scene, true);
    emit sceneChanged(m_iArea, LiveId(index), false);
}

void CLiveButtonsWnd::PlayScene(int index)
{
    m_listPlaying.append(index);
    emit sceneChanged(m_iArea, LiveId(index), true);
}

void CLiveButtonsWnd::StopScene(int index)
{
    // Unlike PlayScene this sends no signal. removeAll also clears an index that was appended
    // twice.
    m_listPlaying.removeAll(index);
}

void CLiveButtonsWnd::ClearPlayingScenes()
{
    m_listPlaying.clear();
}

void CLiveButtonsWnd::StopPlaying(CScene* scene)
{
    // The index is -1 for a scene that has no button on this panel, and the list then stays as it
    // is.
    const int index = IndexOf(scene);
    if (index >= 0)
        StopScene(index);
    UpdateBackground();
}

void CLiveButtonsWnd::Jump(CScene* from, CScene* to)
{
    if (!m_bPrograms) {
        ClearPlayingScenes();
        const int target = IndexOf(to);
        if (target >= 0)
            PlayScene(target);
    } else {
        // Several programs can play together, so only the source leaves the list. It is removed
        // before the target is added, so a jump from a program to itself leaves it listed.
        const int source = IndexOf(from);
        if (source >= 0)
            StopScene(source);
        const int target = IndexOf(to);
        if (target >= 0)
            PlayScene(target);
    }
    UpdateBackground();
}

} // namespace orbena
