#ifndef DRAVIKRECORDHOST_H
#define DRAVIKRECORDHOST_H

#include <memory>

#include "widgets/RecordDmxDlg.h"
#include "widgets/RecordDmxHost.h"

class CShow;
class IPagesHost;

// The recording dialog's host in Dravik: the show's recorded scene, played on the current
// page, and the main window's recording through the pages host (may be null: no recording).
// OK leaves the scene with the show: the scene editor inserts its steps after the dialog.
class CDravikRecordHost : public IRecordDmxHost
{
public:
    CDravikRecordHost(CShow& show, IPagesHost* host);

    int GetNbUniverses() const override;
    bool HasRecordedScene() const override;
    void MakeRecordedScene() override;
    void StartRecording() override;
    void StopRecording() override;
    bool IsRecording() const override;
    int GetRecordingTime() const override;
    void PlayRecordedScene() override;
    void StopRecordedScene() override;
    bool IsRecordedScenePlaying() const override;
    int GetRecordedSceneTime() const override;
    void FinishRecordedScene() override;
    void AcceptRecordedScene() override {}

private:
    CShow& m_show;
    IPagesHost* m_host;
};

// The host CRecordDmxDlg(show, host) builds.
std::unique_ptr<IRecordDmxHost> MakeRecordDmxHost(CShow& show, IPagesHost* host);

#endif
