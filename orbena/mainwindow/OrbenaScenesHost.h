#ifndef ORBENA_ORBENASCENESHOST_H
#define ORBENA_ORBENASCENESHOST_H

#include "scenes/ScenesHost.h"

namespace orbena {

class Orbena;

// The main window's side of the scenes windows: the shared drag record, the open learn
// dialog, recording and the neighbouring windows. Published as `pScenesHost` while it lives.
class COrbenaScenesHost : public IScenesHost
{
public:
    explicit COrbenaScenesHost(Orbena& wnd);
    ~COrbenaScenesHost() override;
    COrbenaScenesHost(const COrbenaScenesHost&) = delete;
    COrbenaScenesHost& operator=(const COrbenaScenesHost&) = delete;

    SDragRecord& DragRecord() override { return m_drag; }
    void SetLearnDialog(QDialog* dialog) override { m_learnDialog = dialog; }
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

private:
    Orbena& m_wnd;
    SDragRecord m_drag;
    QDialog* m_learnDialog = nullptr;
    bool m_recordDialogShown = false;
};

} // namespace orbena

#endif
