#ifndef ORBENA_ORBENASCENESHOST_H
#define ORBENA_ORBENASCENESHOST_H

#include "scenes/ScenesHost.h"
#include "scenes/StepsHost.h"

namespace orbena {

class Orbena;

// The main window's side of the scenes and steps windows: the shared drag record, the open
// learn dialog, recording, the one offset-steps dialog and the neighbouring windows.
// Published as `pScenesHost` and `pStepsHost` while it lives.
class COrbenaScenesHost : public IScenesHost, public IStepsHost
{
public:
    explicit COrbenaScenesHost(Orbena& wnd);
    ~COrbenaScenesHost() override;
    COrbenaScenesHost(const COrbenaScenesHost&) = delete;
    COrbenaScenesHost& operator=(const COrbenaScenesHost&) = delete;

    SDragRecord& DragRecord() override { return m_drag; }
    void SetLearnDialog(QDialog* dialog) override;
    QDialog* LearnDialog() const { return m_learnDialog; }
    void StartRecording() override;
    void StopRecording() override;
    void SetRecordDialogShown(bool shown) override { m_recordDialogShown = shown; }
    bool RecordDialogShown() const { return m_recordDialogShown; }
    bool HasDmxInput() const override;
    bool HasInterfaces() const override;
    void ShowSteps(int area) override;
    bool RemoveAreaScene(int area, int index) override;
    bool RemoveProgram(int index) override;
    void UpdateEffectsSelection() override;
    // The import of a stand-alone memory.
    void SelectArea(int area) override;
    void AddArea(int index) override;
    CScenesWnd* AreaScenesWnd(int area) override;

    COffsetStepsDlg*& OffsetStepsDlg() override { return m_offsetDlg; }
    void UpdateSceneLen(int area) override;
    void UpdateActivChannels() override;

private:
    Orbena& m_wnd;
    SDragRecord m_drag;
    QDialog* m_learnDialog = nullptr;
    bool m_recordDialogShown = false;
    COffsetStepsDlg* m_offsetDlg = nullptr;
};

} // namespace orbena

#endif
