#include "playback/SceneRecorder.h"

#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Show.h"

CScene* CSceneRecorder::Scene() const
{
    return m_show.recordedScene;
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
    scene->steps.append(new CStep(scene, fade, wait, universe, levels));
    m_show.mainWndFlags.levelsChanged = true;
}

void CSceneRecorder::AddLevels(int universe, const unsigned char* levels)
{
    CScene* scene = Scene();
    if (!scene || !levels || scene->steps.isEmpty())
        return;
    scene->steps.last()->RecordDmxLevels(scene, universe, levels);
    m_show.mainWndFlags.levelsChanged = true;
}

void CSceneRecorder::ExtendWait(int ms)
{
    CScene* scene = Scene();
    if (!scene || scene->steps.isEmpty() || ms <= 0)
        return;
    scene->steps.last()->waitTime += ms;
}

void CSceneRecorder::RecordingStopped()
{
    if (m_stopped)
        m_stopped();
}
