#ifndef ORBENA_SCENERECORDER_H
#define ORBENA_SCENERECORDER_H

#include "devices/DmxRecordSink.h"

namespace orbena {

class CScene;
class CShow;

// Turns the DMX thread's recording samples into steps of Orbena's recording scene
// (CShow::recScene) and keeps the recording display. The main window installs it with
// CDmxThread::SetRecordSink. Each step records the levels of its sample, never the show's
// DMX-input layer, which the output thread writes. Without a recording scene the steps are
// dropped; the display still follows.
class CSceneRecorder : public IDmxRecordSink
{
public:
    explicit CSceneRecorder(CShow& show) : m_show(show) {}

    int GetStepCount() const override;
    void AddStep(int fade, int wait, int universe, const unsigned char* levels) override;
    void AddLevels(int universe, const unsigned char* levels) override;
    void ExtendWait(int ms) override;
    // The time on the current area's scenes window when a scenes window started the
    // recording, else on the main window's tool bar.
    void RecordingTime(int ms) override;
    void RecordingStopped() override;

private:
    CScene* Scene() const;

    CShow& m_show;
};

} // namespace orbena

#endif
