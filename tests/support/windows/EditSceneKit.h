#ifndef EDITSCENEKIT_H
#define EDITSCENEKIT_H

// The scene editor on a real show: a page of scenes, the recording fakes of the windows
// around the show, Dravik's settings object and a loaded skin, and a pages host that
// writes down what the editor asked of the main window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>

#include <memory>

#include "editors/EditSceneWnd.h"
#include "options/DravikIniFile.h"
#include "pages/PagesHost.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Page.h"
#include "support/FakeShowLinks.h"
#include "support/SceneKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBBoxHook.h"

// The main window as the editor sees it; edit output is the settings' flag as in Dravik.
class CFakePagesHost : public IPagesHost
{
public:
    bool EnableAction(eEnableAction) override { return true; }
    bool IsEditMode() const override { return editMode; }
    void SetEditMode(bool bEdit, bool) override { editMode = bEdit; }
    void RestoreEffectMode() override { log << QStringLiteral("RestoreEffectMode"); }
    void AutoSave() override {}
    bool IsCrossfadeRunning() const override { return false; }
    bool IsTimeLinePlaying() const override { return false; }
    bool TimeLineContains(CScene*) const override { return false; }
    void UpdateSceneName(CScene* scene) override { log << QStringLiteral("SceneName %1").arg(scene->name); }
    void RefreshTimeLine() override {}
    bool RunOptionsDlg(CPage*, QWidget*) override { return false; }
    void EnableEditDmx() override
    {
        log << QStringLiteral("EnableEditDmx");
        pIniFile->m_bEnableDmx = !pIniFile->m_bEnableDmx;
    }
    void EnableLevelWnds(bool bEnable) override { log << QStringLiteral("LevelWnds %1").arg(bEnable); }
    bool IsDmxInAvailable() const override { return dmxIn; }
    bool IsFadersWndHidden() const override { return fadersHidden; }
    // Recording as the main window runs it: stopping also tells the open editor.
    void StartRecording() override
    {
        log << QStringLiteral("StartRecording");
        recording = true;
    }
    void StopRecording() override
    {
        log << QStringLiteral("StopRecording");
        recording = false;
        if (editSceneWnd)
            editSceneWnd->StopRecording();
    }
    bool IsRecording() const override { return recording; }
    int GetRecordingTime() const override { return recordingTime; }
    void SetEditSceneWnd(IEditSceneWnd* wnd) override { editSceneWnd = wnd; }
    void SetLivePause(CScene*, bool) override {}
    void SetLiveBlackOut(CScene*, bool) override {}
    void SetLiveBeamOn(CScene*, bool) override {}
    void SetLiveSpeed(CScene*, int) override {}
    void SetLiveDimmer(CScene*, int) override {}
    void SetLivePhasing(CScene*, int) override {}

    QStringList log;
    bool editMode = false;
    bool dmxIn = false;
    bool fadersHidden = true;
    bool recording = false;
    int recordingTime = 0;
    IEditSceneWnd* editSceneWnd = nullptr;
};

class EditSceneTest : public ::testing::Test
{
public:
    static CStep* AddTimedStep(CScene& scene, int fade, int hold, CEffect* effect = nullptr)
    {
        CStep* step = CSceneKit::AddStep(scene, {}, effect);
        step->fadeTime = fade;
        step->waitTime = hold;
        return step;
    }

protected:
    void SetUp() override
    {
        UseTestSkin(1);
        m_oldIni = pIniFile;
        pIniFile = &ini;
        page = show().AddPage(QStringLiteral("P1"));
        show().curPage = page;
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            box->done(answer);
        });
    }
    void TearDown() override
    {
        editor.reset();
        SetOBBoxHook(nullptr);
        pIniFile = m_oldIni;
        CEditSceneWnd::ResetBlink();
    }

    CShow& show() { return kit.show(); }
    // A scene of the page with plain steps of these (fade, hold) times.
    CScene* AddScene(const QString& name, std::initializer_list<std::pair<int, int>> times = {})
    {
        CScene* scene = page->AddScene(name, false);
        for (const auto& t : times)
            AddTimedStep(*scene, t.first, t.second);
        scene->UpdateLen();
        return scene;
    }
    // The editor, shown, on `scene` as the pages window opens it.
    CEditSceneWnd& Open(CScene* scene, bool playing = false)
    {
        if (!editor) {
            editor = std::make_unique<CEditSceneWnd>(show(), nullptr);
            editor->SetPagesHost([this]() { return &host; });
            editor->resize(1000, 520);
            editor->show();
        }
        show().editScene = scene;
        editor->SetScene(page, scene, playing);
        return *editor;
    }
    // The editor's scene now (undo and Cancel replace the object).
    CScene* Edited() const { return editor ? editor->Scene() : nullptr; }

    CSceneKit kit;
    CFakeShowLinks links{kit.show()};
    CDravikIniFile ini;
    CFakePagesHost host;
    CPage* page = nullptr;
    std::unique_ptr<CEditSceneWnd> editor;
    // Boxes shown ("title|text") and the answer each gets (a QMessageBox::StandardButton).
    QStringList boxes;
    int answer = 0;

private:
    CIniFile* m_oldIni = nullptr;
};

#endif
