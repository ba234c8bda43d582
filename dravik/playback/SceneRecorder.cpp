#include "playback/SceneRecorder.h"

#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Show.h"

CScene* CSceneRecorder::RecordedScene() const
{
    return m_show.recordedScene;
}

void CSceneRecorder::AppendStep(CScene* scene, int fade, int wait, int universe, const unsigned char* levels)
{
    scene->steps.append(new CStep(scene, fade, wait, universe, levels));
}

void CSceneRecorder::LengthenLastStep(CScene* scene, int ms)
{
    scene->steps.last()->waitTime += ms;
}

void CSceneRecorder::StepsChanged(CScene*)
{
    m_show.mainWndFlags.levelsChanged = true;
}

void CSceneRecorder::LevelsAdded()
{
    m_show.mainWndFlags.levelsChanged = true;
}

void CSceneRecorder::RecordingStopped()
{
    if (m_stopped)
        m_stopped();
}
