#include "engine/SceneRecorder.h"

#include "engine/Scene.h"
#include "engine/Show.h"
#include "engine/Step.h"

namespace orbena {

CScene* CSceneRecorder::RecordedScene() const
{
    return m_show.recScene;
}

void CSceneRecorder::AppendStep(CScene* scene, int fade, int wait, int universe, const unsigned char* levels)
{
    auto* step = new CStep(scene, false);
    step->fade = fade;
    step->wait = wait;
    step->RecordDmxLevels(scene, universe, levels);
    scene->steps.append(step);
}

void CSceneRecorder::LengthenLastStep(CScene* scene, int ms)
{
    scene->steps.last()->wait += ms;
    scene->UpdateLen();
}

void CSceneRecorder::StepsChanged(CScene* scene)
{
    scene->UpdateLen();
    m_show.mainWndFlags.modified = true;
}

void CSceneRecorder::RecordingTime(int ms)
{
    const SMainWndFlags& flags = m_show.mainWndFlags;
    if (flags.recordingScenes) {
        if (IScenesWnd* scenes = m_show.links.ScenesWnd(flags.curArea))
            scenes->ShowRecordingTime(ms);
        return;
    }
    if (m_show.links.mainWnd)
        m_show.links.mainWnd->ShowRecordingTime(ms);
}

void CSceneRecorder::RecordingStopped()
{
    if (m_show.links.mainWnd)
        m_show.links.mainWnd->RecordingStopped();
}

} // namespace orbena
