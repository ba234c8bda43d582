/*
 * Stands in for the windows the show's engine talks to, so a test can check which calls the engine
 * made and in what order. COrbenaFakeLinks owns one log and the fakes, and its constructor puts a
 * pointer to each fake into the matching slot of the show's links. A call the engine makes through
 * a slot then reaches a fake, which appends it to the shared log. A few methods also answer the
 * engine from public fields that a test sets beforehand; the plain getters among them leave no
 * entry in the log.
 */
#ifndef ORBENAFAKELINKS_H
#define ORBENAFAKELINKS_H

// Recording fakes of Orbena's main window and of every window its engine calls, installed
// on a show for the fake's lifetime. Every call lands in one ordered log, named
// "Window.Operation" with its arguments (the log of tests/support/FakeShowLinks.h):
//
//     COrbenaFakeLinks fake(show);
//     show.StartEffectPlaying();
//     EXPECT_EQ(fake.log.Names(), QStringList{"FixturesWnd.StartPlaying"});

#include <functional>
#include <memory>

#include "engine/Show.h"
#include "engine/ShowHost.h"
#include "engine/ShowWindows.h"
#include "support/FakeShowLinks.h"

namespace orbena {

class CFakeOrbenaHost : public CRecordingWnd<IShowHost>
{
public:
    // The name is fixed here because a show has one main window; the other fakes inherit the base
    // constructor and get their names from their owner.
    explicit CFakeOrbenaHost(CShowCallLog& callLog) : CRecordingWnd(callLog, QStringLiteral("MainWnd")) {}
    void StartPlaying(bool program, int time) override { Add("StartPlaying", {program, time}); }
    void StopPlaying() override { Add("StopPlaying"); }
    void UpdateCurStep() override { Add("UpdateCurStep"); }
    void UpdateShow() override { Add("UpdateShow"); }
    void UpdateDmxLevels() override { Add("UpdateDmxLevels"); }
    void UpdateSelection() override
    {
        // Logged before the hook runs, so calls caused by a re-entrant edit follow this entry in
        // the log. An empty std::function throws when called, hence the test before the call.
        Add("UpdateSelection");
        if (onUpdateSelection)
            onUpdateSelection();
    }
    void UpdateActivChannels() override { Add("UpdateActivChannels"); }
    void ShowSplashScreen(const QString& text) override { Add("ShowSplashScreen", {text}); }
    void RestoreSplashScreen() override { Add("RestoreSplashScreen"); }
    CArtNetManager* GetArtNetManager() override { return artNetManager; }
    // Records the request only: artNetManager keeps its value, so GetArtNetManager still returns
    // null afterwards unless a test has set the field.
    void CreateArtNetManager() override { Add("CreateArtNetManager"); }
    void Send3DPatch() override { Add("Send3DPatch"); }
    void WarningUniverseNumber() override { Add("WarningUniverseNumber"); }
    void ShowRecordingTime(int ms) override { Add("ShowRecordingTime", {ms}); }
    void RecordingStopped() override { Add("RecordingStopped"); }

    // Borrowed: the fake never deletes it, so the test that sets it keeps ownership.
    CArtNetManager* artNetManager = nullptr;
    // What the main window does when it forwards a selection change (a re-entrant edit).
    std::function<void()> onUpdateSelection;
};

class CFakeScenesWnd : public CRecordingWnd<IScenesWnd>
{
public:
    using CRecordingWnd::CRecordingWnd;
    void UpdateCurScene() override { Add("UpdateCurScene"); }
    void ShowRecordingTime(int ms) override { Add("ShowRecordingTime", {ms}); }
};

class CFakeProgramsWnd : public CRecordingWnd<IProgramsWnd>
{
public:
    using CRecordingWnd::CRecordingWnd;
    void UpdateCurProgram() override { Add("UpdateCurProgram"); }
};

// Serves the step window of each area and the programs' step window alike; only the name given at
// construction tells their entries apart.
class CFakeStepsWnd : public CRecordingWnd<IStepsWnd>
{
public:
    using CRecordingWnd::CRecordingWnd;
    void UpdateCurStep() override { Add("UpdateCurStep"); }
};

class CFakeLiveButtonsWnd : public CRecordingWnd<ILiveButtonsWnd>
{
public:
    using CRecordingWnd::CRecordingWnd;
    void StopPlaying(CScene* scene) override { Add("StopPlaying", ShowArgs({scene})); }
    void Jump(CScene* from, CScene* to) override { Add("Jump", ShowArgs({from, to})); }
};

class CFakeDmxChannelsWnd : public CRecordingWnd<IDmxChannelsWnd>
{
public:
    using CRecordingWnd::CRecordingWnd;
    void UpdateShow() override { Add("UpdateShow"); }
    bool SetFaderValue(int universe, int address, unsigned char level) override
    {
        // The range is half open: with shownFirst 10 and shownCount 4, addresses 10 to 13 are
        // taken and 14 is refused. A refused call returns false and leaves no entry, so a test
        // sees only the levels that reached a visible fader.
        if (universe != shownUniverse || address < shownFirst || address >= shownFirst + shownCount)
            return false;
        Add("SetFaderValue", {universe, address, int(level)});
        return true;
    }
    bool SetTriggerMarks(int universe, int address, bool midi, bool dmx) override
    {
        // Same range as SetFaderValue, so the marks and the level of a channel are accepted or
        // refused together.
        if (universe != shownUniverse || address < shownFirst || address >= shownFirst + shownCount)
            return false;
        Add("SetTriggerMarks", {universe, address, midi, dmx});
        return true;
    }

    // The faders on screen: none until a test sets them.
    int shownUniverse = -1;
    int shownFirst = 0;
    // Zero makes the range empty, so setting the universe alone still shows no fader.
    int shownCount = 0;
};

class CFakeOrbenaFixturesWnd : public CRecordingWnd<IFixturesWnd>
{
public:
    using CRecordingWnd::CRecordingWnd;
    void StartPlaying() override { Add("StartPlaying"); }
    void StopPlaying() override { Add("StopPlaying"); }
    // Answers from the field without logging, so polling it doesn't disturb the expected call
    // list.
    bool RefreshTimerView() override { return refreshTimerView; }
    void UpdateDmxLevels() override { Add("UpdateDmxLevels"); }

    bool refreshTimerView = false;
};

class CFakeOrbenaFixturesView : public CRecordingWnd<IFixturesView>
{
public:
    using CRecordingWnd::CRecordingWnd;
    SFixtViewParams GetViewParams() const override { return params; }
    void CheckSceneSize() override { Add("CheckSceneSize"); }

    SFixtViewParams params;
};

// Every fake, installed in the show's links with window links, so the slots empty again
// when the fakes go.
class COrbenaFakeLinks
{
public:
    explicit COrbenaFakeLinks(CShow& show)
    {
        Link(show, show.links.mainWnd, &mainWnd);
        for (int a = 0; a < MAX_AREAS; ++a) {
            // Each fake is allocated on its own: when the vector grows, only the owning pointers
            // move, and the address stored in the show's slot stays valid. The area index ends the
            // name, so area 0 logs as "ScenesWnd0".
            scenesWnds.emplace_back(new CFakeScenesWnd(log, QStringLiteral("ScenesWnd%1").arg(a)));
            stepsWnds.emplace_back(new CFakeStepsWnd(log, QStringLiteral("StepsWnd%1").arg(a)));
            liveButtonsWnds.emplace_back(new CFakeLiveButtonsWnd(log, QStringLiteral("LiveButtonsWnd%1").arg(a)));
            Link(show, show.links.scenesWnds[a], scenesWnds.back().get());
            Link(show, show.links.stepsWnds[a], stepsWnds.back().get());
            Link(show, show.links.liveButtonsWnds[a], liveButtonsWnds.back().get());
        }
        Link(show, show.links.programsWnd, &programsWnd);
        Link(show, show.links.programStepsWnd, &programStepsWnd);
        Link(show, show.links.liveProgramsWnd, &liveProgramsWnd);
        Link(show, show.links.dmxChannelsWnd, &dmxChannelsWnd);
        Link(show, show.links.fixturesWnd, &fixturesWnd);
        Link(show, show.links.fixturesView, &fixturesView);
    }
    // Not copyable: the show's slots hold the addresses of this object's own members.
    COrbenaFakeLinks(const COrbenaFakeLinks&) = delete;
    COrbenaFakeLinks& operator=(const COrbenaFakeLinks&) = delete;

    // Declared before the fakes: they take a reference to it in their initialisers, and it must
    // outlive them on destruction.
    CShowCallLog log;
    CFakeOrbenaHost mainWnd{log};
    std::vector<std::unique_ptr<CFakeScenesWnd>> scenesWnds;
    std::vector<std::unique_ptr<CFakeStepsWnd>> stepsWnds;
    std::vector<std::unique_ptr<CFakeLiveButtonsWnd>> liveButtonsWnds;
    CFakeProgramsWnd programsWnd{log, QStringLiteral("ProgramsWnd")};
    CFakeStepsWnd programStepsWnd{log, QStringLiteral("ProgramStepsWnd")};
    CFakeLiveButtonsWnd liveProgramsWnd{log, QStringLiteral("LiveProgramsWnd")};
    CFakeDmxChannelsWnd dmxChannelsWnd{log, QStringLiteral("DmxChannelsWnd")};
    CFakeOrbenaFixturesWnd fixturesWnd{log, QStringLiteral("FixturesWnd")};
    CFakeOrbenaFixturesView fixturesView{log, QStringLiteral("FixturesView")};

private:
    // T comes from the slot and is the interface type, while W is the concrete fake, so one
    // template fits every slot.
    template <typename T, typename W>
    void Link(CShow& show, T*& slot, W* window)
    {
        auto link = std::make_shared<CWindowLink<T>>(show.links.lifetime, slot, static_cast<T*>(window));
        // Held as void so links of different types share one list; the shared pointer remembers
        // how to destroy the real type, so each link's own destructor still runs.
        m_links.push_back(std::shared_ptr<void>(link));
    }
    // Declared last: the links go before the fakes they installed.
    std::vector<std::shared_ptr<void>> m_links;
};

} // namespace orbena

#endif
