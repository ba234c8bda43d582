#ifndef TIMELINEKIT_H
#define TIMELINEKIT_H

#include <gtest/gtest.h>

#include <QMap>
#include <QMimeData>
#include <QStringList>

#include <functional>
#include <memory>

#include "links/MidiOutManager.h"
#include "options/DravikIniFile.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/SceneTimeBlock.h"
#include "show/Show.h"
#include "show/TimeLine.h"
#include "show/TimeMarker.h"
#include "support/FakeShowLinks.h"
#include "support/SceneKit.h"
#include "support/ScenePagesKit.h"
#include "support/ShowKit.h"
#include "support/windows/HostKit.h"
#include "support/windows/SkinKit.h"
#include "timeline/TimeLineCtrl.h"
#include "timeline/TimeLineHost.h"
#include "timeline/TimeLineWnd.h"
#include "timeline/TimeScaleCtrl.h"
#include "widgets/HMSMsTimeEdit.h"
#include "widgets/OBBoxHook.h"

// The time line's host as a test drives it: the page grid's scene and page as set, the
// edit mode as set, and imports passed to the show and recorded.
class CRecordingTimeLineHost : public ITimeLineHost
{
public:
    explicit CRecordingTimeLineHost(CShow& show) : show(show) {}
    CScene* GetCurScene() const override { return scene; }
    CPage* GetCurPage() const override { return page; }
    bool IsEditMode() const override { return editMode; }
    bool ImportTimeLine(const QString& path, bool append) override
    {
        imports.append(QStringLiteral("%1 %2").arg(path).arg(append));
        return show.ImportTimeLine(path, append);
    }

    void SetRecording(bool on) override { recording = on; }
    bool IsRecording() const override { return recording; }
    void ReleaseScenes() override
    {
        ++releases;
        show.ReleasePlayingScenes();
    }
    void UpdateOnOffTriggers() override { ++onOffUpdates; }
    void UpdatePageBackground() override { ++pageRepaints; }

    CShow& show;
    CScene* scene = nullptr;
    CPage* page = nullptr;
    bool editMode = false;
    bool recording = false;
    int releases = 0;
    int onOffUpdates = 0;
    int pageRepaints = 0;
    QStringList imports;
};

// The main window as the transport meets it: the user lock by action class, trigger learn
// (true: the press goes to the trigger dialog), feedback as "<trigger> on|off" with the
// trigger named by the test, and a MIDI output on a fake MIDI system.
class CTransportHost : public IMainWndHost
{
public:
    CTransportHost() : m_pOld(pMainWndHost) { pMainWndHost = this; }
    ~CTransportHost() override { pMainWndHost = m_pOld; }
    CTransportHost(const CTransportHost&) = delete;
    CTransportHost& operator=(const CTransportHost&) = delete;

    bool EnableAction(eEnableAction eAction) override
    {
        asked.append(eAction);
        return !refused.contains(eAction);
    }
    bool SetTrigger(COBTrigger& trigger) override
    {
        learnt.append(Name(trigger));
        return learn;
    }
    void TriggerOut(COBTrigger& trigger, bool on) override
    {
        feedback.append(Name(trigger) + (on ? QStringLiteral(" on") : QStringLiteral(" off")));
    }
    CMidiOutManager* GetMidiOut() override { return midiOut; }
    bool EditTrigger(COBTrigger& trigger, QWidget*) override { return editTrigger && editTrigger(trigger); }
    QString Name(const COBTrigger& trigger) const { return names.value(&trigger, QStringLiteral("?")); }

    QList<eEnableAction> asked;
    QList<eEnableAction> refused;
    bool learn = false;
    QStringList learnt;
    QStringList feedback;
    QMap<const COBTrigger*, QString> names;
    CMidiOutManager* midiOut = nullptr;
    std::function<bool(COBTrigger&)> editTrigger;

private:
    IMainWndHost* m_pOld;
};

// The editor's eventPoint signals, in order.
struct EventLog : QList<QPair<int, CTimeBlock*>> {
    explicit EventLog(CTimeLineCtrl* editor)
    {
        QObject::connect(editor, &CTimeLineCtrl::eventPoint, &context,
                         [this](int type, CTimeBlock* block) { append(qMakePair(type, block)); });
    }
    QObject context;        // ends the connection with the log
};

// Dravik's settings as `pIniFile` for the object's lifetime (the block editor reads its
// move lock there).
struct CScopedDravikIni {
    CScopedDravikIni() : old(pIniFile) { pIniFile = &ini; }
    ~CScopedDravikIni() { pIniFile = old; }
    CScopedDravikIni(const CScopedDravikIni&) = delete;
    CScopedDravikIni& operator=(const CScopedDravikIni&) = delete;
    CIniFile* old;
    CDravikIniFile ini;
};

// A ruler and a block editor over it, 1000 pixels wide, on a show with a page of three
// scenes ("P1.1".."P1.3"); a recording host and user lock. The ruler shows 20 s.
class TimeLineEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin();
        AddScenePages(show, {3});
        page = show.pages.last();
        for (int i = 0; i < 3; ++i)
            scenes[i] = page->scenes.at(i);
        ruler = std::make_unique<CTimeScaleCtrl>(show);
        ruler->resize(1000, CTimeScaleCtrl::HEIGHT);
        ruler->SetTimeMax(20000);
        ruler->show();
        editor = std::make_unique<CTimeLineCtrl>(show, host, ruler.get());
        editor->resize(1000, 300);
        QObject::connect(ruler.get(), &CTimeScaleCtrl::timeChanged, editor.get(), &CTimeLineCtrl::OnTimeChanged);
        editor->show();
    }
    void TearDown() override
    {
        editor.reset();
        ruler.reset();
        SetOBBoxHook(nullptr);
    }
    // Lines of the given kinds, replacing the editor's.
    void SetLines(std::initializer_list<eLineType> kinds)
    {
        QList<CTimeLine*> lines;
        int n = 0;
        for (eLineType kind : kinds) {
            ++n;
            if (kind == LINE_SCENE)
                lines.append(new CTimeLine(QStringLiteral("L%1").arg(n), kind));
            else
                lines.append(new CMediaTimeLine(QStringLiteral("M%1").arg(n), kind));
        }
        editor->SetLines(lines);
    }
    CSceneTimeBlock* AddBlock(int line, int start, int length, CScene* scene = nullptr)
    {
        auto* block = new CSceneTimeBlock;
        block->start = start;
        block->length = length;
        block->scene = scene;
        block->page = scene ? page : nullptr;
        block->UpdateTitle();
        editor->lines.at(line)->blocks.append(block);
        editor->UpdateLineBlocks(editor->lines.at(line), true);
        return block;
    }
    int X(int time) const { return ruler->GetTimeAbscisse(time); }
    int Y(int line) const { return editor->lines.at(line)->rect.center().y(); }

    CScopedDravikIni settings;
    CTestShow testShow;
    CShow& show = testShow.show;
    CLockHost lock;
    CRecordingTimeLineHost host{show};
    CPage* page = nullptr;
    CScene* scenes[3] = {};
    std::unique_ptr<CTimeScaleCtrl> ruler;
    std::unique_ptr<CTimeLineCtrl> editor;
};

// One tab: a block of scene 0 from 2000 to 6000 on a scene line, an empty second line, and
// the markers a test adds. Scenes loop for ever, so a block alone decides when they stop.
class TimeLineWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin();
        AddScenePages(show, {3});
        page = show.pages.last();
        for (int i = 0; i < 3; ++i) {
            scenes[i] = page->scenes.at(i);
            CSceneKit::AddStep(*scenes[i], {});
            scenes[i]->loops = 0;
            scenes[i]->UpdateLen();
        }
        CDravikIniFile& ini = settings.ini;
        main.names = {{&ini.m_trigTimeLinePlay, "play"}, {&ini.m_trigTimeLineStop, "stop"},
                      {&ini.m_trigTimeLineGo, "go"}, {&ini.m_trigTimeLinePrevious, "previous"},
                      {&ini.m_trigTimeLineNext, "next"}};
        show.timeShow.tabs.clear();
        CTimeLinesData tab;
        tab.length = 10000;
        tab.lines = {CTimeLineData(), CTimeLineData()};
        tab.lines[0].blocks = {Block(2000, 4000, 0)};
        show.timeShow.tabs.append(tab);
        Open();
    }
    void TearDown() override { wnd.reset(); }

    CTimeBlockData Block(int start, int length, int scene) const
    {
        CTimeBlockData block;
        block.start = start;
        block.length = length;
        block.stop = length > 0 ? start + length : -1;
        block.page = page;
        block.scene = scenes[scene];
        return block;
    }
    // The window (again) on the show's tabs.
    void Open()
    {
        wnd.reset();
        auto recording = std::make_unique<CRecordingTimeLineHost>(show);
        host = recording.get();
        wnd = std::make_unique<CTimeLineWnd>(show, std::move(recording));
        wnd->resize(1400, 500);
        wnd->show();
        wnd->UpdateShow();
    }
    CTimeMarker* AddMarker(int time, bool pause)
    {
        CTimeMarker* marker = wnd->ruler()->AddMarker(time);
        marker->pause = pause;
        return marker;
    }
    void Tick(int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i)
            wnd->OnTimer(25, false);
    }
    // Playing from `time` (the cursor goes there first).
    void PlayFrom(int time)
    {
        wnd->ruler()->SetCurTime(time, false);
        wnd->Play();
        ASSERT_TRUE(wnd->IsPlaying());
    }
    // Started and not stopping (a stopped scene leaves the page with the next show tick).
    bool Playing(int scene) const
    {
        return page->HasPlayingScene(scenes[scene]) && !page->stopScenes.contains(scenes[scene]);
    }
    int CurTimeField() const { return wnd->m_pCurTimeEdit->time(); }

    CScopedDravikIni settings;
    CTestShow testShow;
    CShow& show = testShow.show;
    CFakeShowLinks fake{show};
    CTransportHost main;
    CPage* page = nullptr;
    CScene* scenes[3] = {};
    CRecordingTimeLineHost* host = nullptr;
    std::unique_ptr<CTimeLineWnd> wnd;
};


#endif
