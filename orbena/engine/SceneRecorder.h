#ifndef ORBENA_SCENERECORDER_H
#define ORBENA_SCENERECORDER_H

#include "devices/SceneRecording.h"

namespace orbena {

class CScene;
class CShow;

// Orbena's DMX scene recorder (devices/SceneRecording.h): the steps go to the recording
// scene (CShow::recScene), whose length follows, and the recorder keeps the recording
// display. The main window installs it with CDmxThread::SetRecordSink. Without a recording
// scene the steps are dropped; the display still follows.
class CSceneRecorder : public TSceneRecorder<CScene>
{
public:
    explicit CSceneRecorder(CShow& show) : m_show(show) {}

    // The time on the current area's scenes window when a scenes window started the
    // recording, else on the main window's tool bar.
    void RecordingTime(int ms) override;
    void RecordingStopped() override;

protected:
    CScene* RecordedScene() const override;
    void AppendStep(CScene* scene, int fade, int wait, int universe, const unsigned char* levels) override;
    void LengthenLastStep(CScene* scene, int ms) override;
    // A new step changes the project; levels added to it do not say so again.
    void StepsChanged(CScene* scene) override;
    void LevelsAdded() override {}

private:
    CShow& m_show;
};

} // namespace orbena

#endif
