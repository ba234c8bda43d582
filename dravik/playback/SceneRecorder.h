#ifndef SCENERECORDER_H
#define SCENERECORDER_H

#include <functional>

#include "devices/DmxRecordSink.h"

class CShow;
class CScene;

// Turns the DMX thread's recording samples into steps of the show's scene being recorded
// (CShow::recordedScene). Each step records the levels of the sample, not the input as it
// stands when the sample arrives on the GUI thread. Without a scene being recorded the
// samples are dropped.
class CSceneRecorder : public IDmxRecordSink
{
public:
    explicit CSceneRecorder(CShow& show) : m_show(show) {}

    // Run when recording has ended (the scene editor stops its record dialog).
    void SetStoppedHandler(std::function<void()> handler) { m_stopped = std::move(handler); }

    int GetStepCount() const override;
    void AddStep(int fade, int wait, int universe, const unsigned char* levels) override;
    void AddLevels(int universe, const unsigned char* levels) override;
    void ExtendWait(int ms) override;
    void RecordingStopped() override;

private:
    CScene* Scene() const;

    CShow& m_show;
    std::function<void()> m_stopped;
};

#endif
