/*
 * Connects the generic step recorder to the show through four callbacks, and passes the end of
 * recording on to an optional handler.
 */
#include "playback/SceneRecorder.h"

#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Show.h"

namespace {
// The callbacks keep a reference to the show, which must outlive the recorder.
TSceneRecorder<CScene>::SSteps ShowSteps(CShow& show)
{
    TSceneRecorder<CScene>::SSteps steps;
    steps.recorded = [&show] { return show.recordedScene; };
    steps.append = [&show](CScene* scene, int fade, int wait, int universe, const unsigned char* levels) {
        scene->steps.append(new CStep(scene, fade, wait, universe, levels));
        show.mainWndFlags.levelsChanged = true;
    };
    steps.record = [&show](CScene* scene, int universe, const unsigned char* levels) {
        scene->steps.last()->RecordDmxLevels(scene, universe, levels);
        show.mainWndFlags.levelsChanged = true;
    };
    // Only time changes here, so levelsChanged stays as it is; the scene needs a step already.
    steps.lengthen = [](CScene* scene, int ms) { scene->steps.last()->waitTime += ms; };
    return steps;
}
} // namespace

CSceneRecorder::CSceneRecorder(CShow& show) : TSceneRecorder<CScene>(ShowSteps(show)) {}

void CSceneRecorder::RecordingStopped()
{
    if (m_stopped)
        m_stopped();
}
