#ifndef ORBENA_SCENERECORDER_H
#define ORBENA_SCENERECORDER_H

#include "devices/SceneRecording.h"
// The recorder's shared steps read the scene's steps in every unit that destroys one.
#include "engine/Scene.h"

namespace orbena {

class CShow;

// Orbena's DMX scene recorder (devices/SceneRecording.h): the steps go to the recording
// scene (CShow::recScene), whose length follows, and the recorder keeps the recording
// display. The main window installs it with CDmxThread::SetRecordSink. Without a recording
// scene the steps are dropped; the display still follows.
class CSceneRecorder : public TSceneRecorder<CScene>
{
public:
    explicit CSceneRecorder(CShow& show);

    // The time on the current area's scenes window when a scenes window started the
    // recording, else on the main window's tool bar.
    void RecordingTime(int ms) override;
    void RecordingStopped() override;

private:
    CShow& m_show;
};

} // namespace orbena

#endif
