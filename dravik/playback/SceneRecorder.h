#ifndef SCENERECORDER_H
#define SCENERECORDER_H

#include <functional>

#include "devices/SceneRecording.h"

class CShow;
class CScene;

// Dravik's DMX scene recorder (devices/SceneRecording.h): the steps go to the show's scene
// being recorded (CShow::recordedScene), and every change of levels marks the show's levels
// changed.
class CSceneRecorder : public TSceneRecorder<CScene>
{
public:
    explicit CSceneRecorder(CShow& show);

    // Run when recording has ended (the scene editor stops its record dialog).
    void SetStoppedHandler(std::function<void()> handler) { m_stopped = std::move(handler); }
    void RecordingStopped() override;

private:
    std::function<void()> m_stopped;
};

#endif
