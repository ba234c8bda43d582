#include "engine/SceneRecorder.h"

#include "engine/Scene.h"
#include "engine/Show.h"
#include "engine/Step.h"

namespace orbena {

CScene* CSceneRecorder::Scene() const
{
    return m_show.recScene;
}

int CSceneRecorder::GetStepCount() const
{
    const CScene* scene = Scene();
    return scene ? scene->steps.size() : 0;
}

void CSceneRecorder::AddStep(int fade, int wait, int universe, const unsigned char* levels)
{
    CScene* scene = Scene();
    if (!scene || !levels)
        return;
    auto* step = new CStep(scene, false);
    step->fade = fade;
    step->wait = wait;
    step->RecordDmxLevels(scene, universe, levels);
    scene->steps.append(step);
    scene->UpdateLen();
    m_show.mainWndFlags.modified = true;
}

void CSceneRecorder::AddLevels(int universe, const unsigned char* levels)
{
    CScene* scene = Scene();
    if (!scene || !levels || scene->steps.isEmpty())
        return;
    scene->steps.last()->RecordDmxLevels(scene, universe, levels);
}

void CSceneRecorder::ExtendWait(int ms)
{
    CScene* scene = Scene();
    if (!scene || scene->steps.isEmpty() || ms <= 0)
        return;
    scene->steps.last()->wait += ms;
    scene->UpdateLen();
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
