#ifndef PAGESWND_H
#define PAGESWND_H

#include <QDateTime>
#include <QWidget>

#include <memory>

#include "frame/WindowLink.h"
#include "mainwindow/InputTargets.h"
#include "pages/PageEditors.h"
#include "pages/PagesHost.h"
#include "show/ShowWindows.h"

class CEffectScene;
class COBTabsWnd;
class CPageWnd;
class CShow;
class QScrollArea;
class QTimer;

// The central area of the main window: the tab bar ("Effects", then one tab per page) over
// the page grid, or, in the grid's place, one editor at a time (scene editor, effect-scene
// editor, effects window, trigger-button editor). It keeps the tab bar, the show's current
// page and the grid in step, hands ticks and selection changes to what it shows, and
// carries the live setters through which bound inputs change a playing scene.
//
// Sources: PagesWnd.cpp (tabs, show, tick, language, live setters), PagesWndEditors.cpp
// (opening and closing the editors), PagesWndTrigger.cpp (input events and phone
// messages, routed by CPagesInputRouter), PagesWndTimer.cpp (the trigger buttons' schedules).
class CPagesWnd : public QWidget, public IPagesWnd, public IPagesInput, public ITriggerTarget
{
    Q_OBJECT

public:
    // What the scroll area shows (iEditMode); IPagesWnd::eMode names 0, 1, 3 and 4.
    enum { EDIT_GRID = 0, EDIT_STEPS = 1, EDIT_EFFECT_SCENE = 2, EDIT_EFFECT = 3, EDIT_MASKS = 4, EDIT_TRIGGER = 5 };

    CPagesWnd(CShow& show, std::unique_ptr<IPagesHost> host, QWidget* parent,
              const SPageEditorFactories& factories = SPageEditorFactories::Editors());
    ~CPagesWnd() override;

    IPagesHost& Host() { return *m_host; }
    // Replaces the host; the old one is handed back (tests wrap it).
    std::unique_ptr<IPagesHost> SetHost(std::unique_ptr<IPagesHost> host);

    // IPagesWnd
    int GetMode() const override { return iEditMode; }
    void UpdateShow() override;
    void SetCurTab(int iTab) override;
    // IPagesInput
    void EditorKeyPress(int nKey) override;
    bool IsEffectMode() const override;
    void UpdateRects() override;
    void EditLastScene(bool bEffectScene) override;

    // The grid back in the editors' place; ShowDefaultWnd then auto-saves.
    void ShowDefaultWnd();
    void ShowGrid();
    void HideDefaultWnd();
    bool CanEditScene(int iScene);
    void UpdateLanguage();
    void UpdateSelection();
    void OnTimer(int iElapsedMs);
    // The scene editor's steps view shows the scene's current step.
    void UpdateCurStep(CScene* scene);
    void InitTimer();

    void SetLiveSpeed(CScene* scene, int value);
    void SetLiveDimmer(CScene* scene, int value);
    void SetLivePhasing(CScene* scene, int value);
    void SetLivePause(CScene* scene, bool bOn);
    void SetLiveBlackOut(CScene* scene, bool bOn);
    void SetLiveBeamOn(CScene* scene, bool bOn);

    // Input into the pages: one event of the main window's fan-out, and the phone's scene
    // (8) and program (9) messages, read from the main window's phone server.
    void Trigger(const SInputEvent& in) override;
    void SmartPhoneEvent(int iCmd);
    // Scene message `id` (1-based trigger button of the first page) and program message
    // `id` (1-based scene of the first page) with their on/off state.
    void SmartPhoneEvent(int iCmd, int id, bool bOn);

    // Members, as the other parts of the pages name them.
    int iCurTab = 0;
    int iEditScene = -1;
    int iPrevEditMode = 0;
    eEffect eEditEffect = EFFECT_NONE;
    QTimer* pTimer = nullptr;
    int iEditMode = EDIT_GRID;
    COBTabsWnd* pPageTabsWnd = nullptr;
    CPageWnd* pPageWnd = nullptr;
    COBTabsWnd* pSceneTabsWnd = nullptr;
    CEditSceneWndBase* pEditSceneWnd = nullptr;
    COBTabsWnd* pEffectTabsWnd = nullptr;
    CEditEffectWndBase* pEditEffectWnd = nullptr;
    CEffectsWndBase* pEffectsWnd = nullptr;
    CEditTriggerWndBase* pEditTriggerWnd = nullptr;
    QScrollArea* pScrollArea = nullptr;

    SPageEditorFactories editorFactories;

public slots:
    void OnTimer();
    void OnTabAdded();
    void OnTabClosed(int iTab);
    void OnTabChanged(int iTab);
    void OnSceneTabChanged(int iTab);
    void OnEffectTabChanged(int iTab);
    void OnTabDoubleClicked(int iTab);
    void OnTabDropped(int iTab1, int iTab2);
    void OnEditScene(int iScene);
    void OnEndEditScene();
    void OnEditEffectScene(int iEffect);
    void OnEndEditEffectScene();
    void OnEditEffect(int eType, bool bEdit);
    void OnEndEditEffect(bool bBack, bool bCancel);
    void OnEditTrigger(int iTrigger);
    void OnEndEditTrigger();

signals:
    // The Add Trigger command applies (a page is shown) or not.
    void addTriggerEnabled(bool bEnabled);

private:
    // The scroll area holds `wnd`; what it held is taken out and hidden, not deleted.
    void PutInScrollArea(QWidget* wnd);
    void TakeFromScrollArea();
    void ShowEditSceneWnd(int iScene, bool bUndo);
    void ShowEditEffectWnd(int iScene, bool bFlag, bool bKeepEditChannels);
    void ShowEffectWnd(CScene* scene, eEffect eType, bool bEdit);
    // The editor leaves: edit-channel flags cleared, editor hidden and deleted.
    void CloseEditor(QWidget* editor);
    // The trigger-button editor leaves without OK or Cancel (its button is gone).
    void DropTriggerEditor();
    void ClearEditChannels();
    // The page tab titles ("Effects", then the page names).
    QStringList PageTitles() const;
    // The grid's live options window while it is visible, null otherwise.
    class ILiveOptWnd* VisibleLiveOptWnd() const;
    // The effect-scene tabs' titles and icons: "Parameters", and "Effect" with `bEffect`.
    void SetEffectTabs(bool bEffect);

    CShow& m_show;
    std::unique_ptr<IPagesHost> m_host;
    CWindowLink<IPagesWnd> m_pagesWndLink;
    // The minute the schedules were last evaluated in (invalid before the first tick).
    QDateTime m_lastTimerMinute;
};

#endif
