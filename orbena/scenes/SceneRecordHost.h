#ifndef ORBENA_SCENERECORDHOST_H
#define ORBENA_SCENERECORDHOST_H

#include <memory>

#include "widgets/RecordDmxHost.h"

namespace orbena {

class CScenesWnd;
class CShow;

// The recording dialog's host for a scenes window: the show's recorded scene, made in the
// window's area, recorded through the main window's recording, played live with the
// fixtures window told, and added as the window's last row on OK. The recording time comes
// from the recorder, through the window, as the DMX thread reports it.
class CSceneRecordHost : public IRecordDmxHost
{
public:
    CSceneRecordHost(CShow& show, CScenesWnd& wnd);

    int GetNbUniverses() const override;
    bool HasRecordedScene() const override;
    void MakeRecordedScene() override;
    void StartRecording() override;
    void StopRecording() override;
    bool IsRecording() const override;
    int GetRecordingTime() const override { return m_recordingTime; }
    void PlayRecordedScene() override;
    void StopRecordedScene() override;
    bool IsRecordedScenePlaying() const override;
    int GetRecordedSceneTime() const override;
    void FinishRecordedScene() override;
    void AcceptRecordedScene() override;

    // The time the recorder last reported.
    void SetRecordingTime(int ms) { m_recordingTime = ms; }

private:
    CShow& m_show;
    CScenesWnd& m_wnd;
    int m_recordingTime = 0;
};

// The host CRecordDmxDlg(show, wnd) builds.
std::unique_ptr<IRecordDmxHost> MakeRecordDmxHost(CShow& show, CScenesWnd* wnd);

} // namespace orbena

#endif
