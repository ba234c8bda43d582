/*
 * Lets the pages window work against the IPagesHost interface without knowing the main window's
 * class. Each override acts on the one Dravik given to the constructor, and the overrides that
 * take a scene or page pass it on without keeping it.
 */
#ifndef DRAVIKPAGESHOST_H
#define DRAVIKPAGESHOST_H

#include "pages/PagesHost.h"

class Dravik;

// The main window as the pages window sees it: its lock, edit mode, auto-save and live
// setters, and the crossfade window and time line beside it.
class CDravikPagesHost : public IPagesHost
{
public:
    // explicit stops a Dravik from turning silently into a host where one is expected.
    explicit CDravikPagesHost(Dravik& wnd) : m_wnd(wnd) {}

    bool EnableAction(eEnableAction eAction) override;
    bool IsEditMode() const override;
    void SetEditMode(bool bEdit, bool bRelease) override;
    void RestoreEffectMode() override;
    void AutoSave() override;
    bool IsCrossfadeRunning() const override;
    bool IsTimeLinePlaying() const override;
    bool TimeLineContains(CScene* scene) const override;
    void UpdateSceneName(CScene* scene) override;
    void RefreshTimeLine() override;
    // A null page asks for the effects' options instead of a page's. True means the dialog was
    // accepted.
    bool RunOptionsDlg(CPage* page, QWidget* parent) override;
    void SetLivePause(CScene* scene, bool bOn) override;
    void SetLiveBlackOut(CScene* scene, bool bOn) override;
    void SetLiveBeamOn(CScene* scene, bool bOn) override;
    void EnableEditDmx() override;
    void EnableLevelWnds(bool bEnable) override;
    bool IsDmxInAvailable() const override;
    bool IsFadersWndHidden() const override;
    void StartRecording() override;
    void StopRecording() override;
    bool IsRecording() const override;
    int GetRecordingTime() const override;
    void SetEditSceneWnd(IEditSceneWnd* wnd) override;
    // A null editor gives the room back.
    void MakeRoomForEditor(QWidget* editor) override;
    void SetLiveSpeed(CScene* scene, int value) override;
    void SetLiveDimmer(CScene* scene, int value) override;
    void SetLivePhasing(CScene* scene, int value) override;

private:
    // Not owned: the main window must outlive this host.
    Dravik& m_wnd;
};

#endif
