/*
 * Connects the shared DMX recorder to the show by giving it functions that find the recording
 * scene, append a step, add levels to the last step and lengthen it. The recorder's time and stop
 * notices go on to the windows. The functions hold a reference to the show, so the show must
 * outlive the recorder.
 */
#include "engine/SceneRecorder.h"

#include "engine/Scene.h"
#include "engine/Show.h"
#include "engine/Step.h"

namespace orbena {

namespace {
// A new step changes the project and the scene's length; levels added to it change neither.
TSceneRecorder<CScene>::SSteps ShowSteps(CShow& show)
{
    TSceneRecorder<CScene>::SSteps steps;
    // Looked up at each call, so the recorder follows a recording scene that is created, replaced
    // or deleted later.
    steps.recorded = [&show] { return show.recScene; };
    steps.append = [&show](CScene* scene, int fade, int wait, int universe, const unsigned char* levels) {
        auto* step = new CStep(scene, false);
        step->fade = fade;
        step->wait = wait;
        step->RecordDmxLevels(scene, universe, levels);
        scene->steps.append(step);
        scene->UpdateLen();
        show.mainWndFlags.modified = true;
    };
    steps.record = [](CScene* scene, int universe, const unsigned char* levels) {
        // Adding levels and lengthening both work on the last step, so a step must have been
        // appended first.
        scene->steps.last()->RecordDmxLevels(scene, universe, levels);
    };
    steps.lengthen = [](CScene* scene, int ms) {
        scene->steps.last()->wait += ms;
        scene->UpdateLen();
    };
    return steps;
}
} // namespace

CSceneRecorder::CSceneRecorder(CShow& show) : TSceneRecorder<CScene>(ShowSteps(show)), m_show(show) {}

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
