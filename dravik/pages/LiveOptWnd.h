#ifndef LIVEOPTWND_H
#define LIVEOPTWND_H

#include <QDialog>

#include <functional>

#include "frame/WindowLink.h"
#include "pages/LiveOptions.h"
#include "show/ShowWindows.h"

class CDrvSlider;
class CPageWnd;
class CScene;
class CShow;
class COBTrigger;
class IPagesHost;
class QPushButton;

// The small floating window of one playing scene's live options: pause, blackout and full
// white as switches, speed, dimmer and phasing as faders with a default button each, and
// buttons to edit the scene, bind its six live options and keep the window open. Every
// change goes through the main window's live setters, which send the feedback.
//
// It never owns its scene. The show tells it when the scene is replaced, moved to another
// page or removed (it is one of the show's scene holders), and the pages window tells it
// when the show let go of everything; it then forgets the scene and closes.
class CLiveOptWnd : public QDialog, public ILiveOptWnd, public ISceneHolder
{
    Q_OBJECT

public:
    // `host` hands out the main window's live setters at each use (the pages window may be
    // given another one).
    CLiveOptWnd(CScene* pScene, CShow& show, std::function<IPagesHost*()> host, QWidget* parent);
    ~CLiveOptWnd() override;

    // Makes the grid create this window at the first press on a corner square; its edit()
    // opens the shown scene's editor from the grid.
    static void InstallOn(CPageWnd& grid, CShow& show, std::function<IPagesHost*()> host);

    // ILiveOptWnd
    bool IsVisible() const override { return isVisible(); }
    void SetScene(CScene* scene) override;
    void SetSpeedValue(int value) override;
    void SetDimmerValue(int value) override;
    void SetPhasingValue(int value) override;
    void ShowAt(const QPoint& screenPos) override;
    bool StaysOnTop() const override;
    void Close() override { close(); }
    void Refresh() override;
    // The scene is gone (or leaves the shown page): nothing is shown any more.
    void ReleaseScene() override;
    void UpdateLanguage() override;

    // ISceneHolder
    void UpdateScene(CScene* old, CScene* replacement) override;
    void UpdateScenePage(CScene* scene, CPage* page) override;
    void RemoveScene(CScene* scene) override;

    CScene* GetScene() const override { return pScene; }
    // Each sets the shown scene's state through the main window and shows it.
    void SetPause(bool bOn) override;
    void SetBlackOut(bool bOn) override;
    void SetBeamOn(bool bOn) override;

    CScene* pScene = nullptr;
    QPushButton* pPauseBtn = nullptr;
    QPushButton* pBlackOutBtn = nullptr;
    QPushButton* pBeamOnBtn = nullptr;
    CDrvSlider* pSpeedSlider = nullptr;
    CDrvSlider* pDimmerSlider = nullptr;
    CDrvSlider* pPhasingSlider = nullptr;
    QPushButton* pDefSpeedBtn = nullptr;
    QPushButton* pDefDimmerBtn = nullptr;
    QPushButton* pDefPhasingBtn = nullptr;
    QPushButton* pEditBtn = nullptr;
    QPushButton* pTriggersBtn = nullptr;
    QPushButton* pOnTopBtn = nullptr;

signals:
    void edit();

public slots:
    void OnPause() override;
    void OnBlackOut() override;
    void OnBeamOn() override;
    void OnSpeedValueChanged(int value);
    void OnDimmerValueChanged(int value);
    void OnPhiValueChanged(int value);
    void OnDefaultSpeed();
    void OnDefaultDimmer();
    void OnDefaultPhi();
    void OnEdit();
    void OnTriggers();
    void OnTop();
    void OnTriggerPause();
    void OnTriggerBeamOn();
    void OnTriggerBlackOut();
    void OnTriggerSpeed();
    void OnTriggerDimmer();
    void OnTriggerPhasing();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The switches' icons from the scene's states.
    void UpdatePauseIcon();
    void UpdateLightIcons();
    void UpdateOnTopIcon();
    // Opens the trigger dialog on one of the shown scene's bindings.
    void EditSceneTrigger(COBTrigger CScene::*binding);
    // The main window's live setters, when there is a main window.
    IPagesHost* Host() const;

    std::function<IPagesHost*()> m_host;
    CWindowLink<ISceneHolder> m_sceneHolderLink;
};

#endif
