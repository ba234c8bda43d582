#ifndef FADINGKIT_H
#define FADINGKIT_H

// The crossfade window on a real show without a main window: a recording main-window host
// (binding learn, feedback, the modified flag) holding the settings' bindings, and scenes
// that can play on a page, driven by the show's own tick.

#include <QCheckBox>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

#include "frame/MainWndHost.h"
#include "frame/OBTrigger.h"
#include "live/FadingSceneList.h"
#include "live/FadingWnd.h"
#include "options/DravikIniFile.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Page.h"
#include "support/SceneKit.h"
#include "support/ShowKit.h"
#include "support/windows/RecordingTriggerHost.h"
#include "support/windows/SkinKit.h"

class CFadingRecordingHost : public CRecordingTriggerHost
{
public:
    CFadingRecordingHost()
    {
        NameTrigger(ini.m_trigFadePlay, "play");
        NameTrigger(ini.m_trigFadeStop, "stop");
        NameTrigger(ini.m_trigFadeCursor, "cursor");
    }

    CDravikIniFile ini;
};

// The window shown on a show with one current page "P".
class FadingWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        page = show.AddPage(QStringLiteral("P"));
        show.curPage = page;
        wnd = std::make_unique<CFadingWnd>(show, host.ini, nullptr);
        wnd->resize(1500, 420);
        wnd->show();
        host.Take();
    }
    void TearDown() override { wnd.reset(); }

    // A scene of the page with one long step, so that it can play.
    CScene* AddScene(const QString& name, bool playing, CPage* on = nullptr)
    {
        CPage* target = on ? on : page;
        CScene* scene = target->AddScene(name, false);
        CStep* step = CSceneKit::AddStep(*scene, {});
        step->waitTime = 600000;
        scene->UpdateLen();
        if (playing) {
            EXPECT_TRUE(target->StartPlaying(scene, -1, -1, false, false, true));
        }
        return scene;
    }
    // Listed and checked on one side with its delay and fade time; the lists rebuilt.
    static void ListOut(CScene* scene, int delay, int fade, bool checked = true)
    {
        scene->fadeOutList = true;
        scene->checkOutList = checked;
        scene->delayOutTime = delay;
        scene->customFadeOutTime = fade;
    }
    static void ListIn(CScene* scene, int delay, int fade, bool checked = true)
    {
        scene->fadeInList = true;
        scene->checkInList = checked;
        scene->delayInTime = delay;
        scene->customFadeInTime = fade;
    }
    void Rebuild()
    {
        wnd->OutList()->UpdateShow(true);
        wnd->InList()->UpdateShow(true);
    }
    void Tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            show.OnTimer(25);
    }
    bool Plays(const CScene* scene) const { return page->HasPlayingScene(scene); }

    CTestShow testShow;
    CShow& show = testShow.show;
    CPage* page = nullptr;
    CFadingRecordingHost host;
    std::unique_ptr<CFadingWnd> wnd;
};

#endif
