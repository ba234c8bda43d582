/*
 * Writes shows to fake interfaces and checks the order of commands sent, the values staged for
 * them and the progress texts. Log and Lines give the commands received by one interface, counted
 * from 1 in the order they were added. The work area `bench.manager.sa` is shared and keeps only
 * the latest values, so a test that reads it after a write arranges for the scene of interest to
 * be written last. Tests with several rows remove the interfaces between rows, so that numbering
 * starts again. Many also check that the pause of the output and the window lock are undone, on
 * failing paths as well.
 */
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QPushButton>

#include "devices/SaModel.h"
#include "frame/OBTrigger.h"
#include "frame/SATrigger.h"
#include "standalone/SaDeviceList.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SaWndKit.h"

namespace {

// Both ends are included: "scene" from 1 to 3 gives "scene 1", "scene 2" and "scene 3". The list
// is empty when `first` is above `last`.
QStringList Numbers(const QString& what, int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << QStringLiteral("%1 %2").arg(what).arg(i);
    return out;
}

// The memory a one-scene show of `steps` steps on 64 channels of universe 1 needs.
quint64 Used(const COBDevice* d, QList<int> steps) { return CDeviceManager::GetSaMemoryUsed(d, 64, -1, steps); }

} // namespace

using SaWriteTest = SaWndTest;

TEST_F(SaWriteTest, WithoutAnOpenInterfaceNothingIsSentAndTheShowCountsAsWritten)
{
    CStandAloneWnd& wnd = Open();
    wnd.DisableSaConfig();
    // With no interface to write to there is nothing that could be out of step, so the show counts
    // as written. The lock must be released on this path too.
    wnd.WriteSaMemory();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(wnd.MemoryInSync());
    EXPECT_FALSE(wnd.ConfigButton()->isEnabled());
    EXPECT_FALSE(g_bLocked);
    EXPECT_TRUE(mainWnd.isEnabled());
}

TEST_F(SaWriteTest, ConfigurationSequenceByKind)
{
    struct Case
    {
        const char* what;
        int kind;
        int version;
        unsigned char firmware[4];
        bool twoUniverses;
        bool duplicate;
        bool memory;
        QStringList expected;
    };
    // The commands for the second universe are kept apart because they go out only if the
    // interface has two universes, does not duplicate its output, and its kind and firmware allow
    // it.
    const QStringList split1 = {"msb u1", "lsb u1"};
    const QStringList split2 = {"channels u2", "msb u2", "lsb u2"};
    const QStringList tail11 = {"colors", "modes", "contacts", "close"};
    const Case cases[] = {
        {"kind 10", 10, 8, {}, false, false, false, QStringList{"open", "config", "channels u1"} + split1 + QStringList{"close"}},
        {"kind 11 duplicating", 11, 8, {}, true, true, false,
         QStringList{"open", "config", "channels u1"} + split1 + tail11},
        {"kind 11", 11, 8, {}, true, false, false, QStringList{"open", "config", "channels u1"} + split1 + split2 + tail11},
        {"kind 12", 12, 8, {}, true, false, false,
         QStringList{"open", "config", "areas", "channels u1"} + split1 + split2 + tail11},
        {"kind 14", 14, 8, {}, true, true, false, QStringList{"open", "config", "areas", "channels u1"} + split1 + tail11},
        {"kind 15 2.1.0.2", 15, 8, {2, 1, 0, 2}, true, false, false,
         QStringList{"open", "config", "channels u1"} + split1 + QStringList{"close"}},
        {"kind 15 2.1.0.3", 15, 8, {2, 1, 0, 3}, true, false, false,
         QStringList{"open", "config", "channels u1"} + split1 + QStringList{"close"}},
        {"kind 15 2.1.0.4", 15, 8, {2, 1, 0, 4}, true, false, false,
         QStringList{"open", "config", "channels u1"} + split1 + split2 + QStringList{"contacts", "close"}},
        {"kind 5", 5, 2, {}, false, false, false, {"open", "config", "dimmer", "16bit u1", "close"}},
        {"memory on kind 11", 11, 8, {}, true, true, true,
         QStringList{"open", "erase", "config", "channels u1"} + split1 + tail11},
    };
    // Marks the first channel of the first universe, which the check on kind 15 below finds again
    // as the top bit of the first table entry.
    show.marks[0][0] = 1;
    for (const Case& c : cases) {
        RemoveDevices();
        COBDevice* d = Add(c.kind, c.version);
        // Rows with empty braces copy four zeros, so no version is left undefined.
        std::copy(std::begin(c.firmware), std::end(c.firmware), d->ucFirmware);
        d->bTwoUniverses = c.twoUniverses;
        d->bDuplicateOutput = c.duplicate;
        CStandAloneWnd& wnd = Open();
        c.memory ? wnd.WriteSaMemory() : wnd.WriteSaParams();
        QStringList got = Log(1);
        // Queries for the memory size are not part of the configuration sequence and are taken out
        // before comparing.
        got.removeAll("size");
        EXPECT_EQ(got, c.expected) << c.what;
        if (c.kind == 15) {
            // The dimmer bit of the marked channel from firmware 2.1.0.3 on.
            const bool bit = bench.manager.sa.channelTable1[0] & 0x80;
            EXPECT_EQ(bit, c.firmware[3] >= 3) << c.what;
        }
    }
}

TEST_F(SaWriteTest, SceneNumbersRunOverTheAreasUpToTheKindsLimit)
{
    // Two areas of 40 scenes make 80, more than this kind takes. Numbers 1 to 40 go to the first
    // area and 41 to 64 to the second, and the last 16 scenes are left out.
    for (int a = 0; a < 2; ++a)
        for (int i = 0; i < 40; ++i)
            show.Add(a, QStringLiteral("S%1.%2").arg(a).arg(i));
    Add(2, 2);
    CStandAloneWnd& wnd = Open();
    wnd.WriteSaMemory();
    EXPECT_EQ(Lines(1, "scene"), Numbers("scene", 1, 64));
    EXPECT_EQ(Lines(1, "trigger"), Numbers("trigger", 1, 64));
    // The area number of the last scene written: the second area.
    EXPECT_EQ(bench.manager.sa.area, 1);
    EXPECT_EQ(Log(1).last(), "close");
}

TEST_F(SaWriteTest, StepsCappedAndTimesInUnitsOf40ms)
{
    CFakeSaScene* big = show.Add(0, "Big", 300);
    // In units of 40 ms this would be 75000, which is above the limit of 64500 checked below.
    big->stepWait = 3000000;
    Add(5, 2);
    CStandAloneWnd& wnd = Open();
    wnd.WriteSaMemory();
    const QStringList steps = Lines(1, "step");
    ASSERT_EQ(steps.size(), 256);
    EXPECT_EQ(steps.first(), "step 1.0 u1");
    // Steps are numbered from 0, so the last of 256 is 255, and the remaining 44 of the 300 are
    // dropped.
    EXPECT_EQ(steps.last(), "step 1.255 u1");
    EXPECT_EQ(bench.manager.sa.stepTime2, 64500);
    // A whole-number division: 255 / 40 gives 6, and the remainder is lost.
    EXPECT_EQ(bench.manager.sa.stepTime1, 255 / 40);
    EXPECT_EQ(bench.manager.sa.nbSteps, 256);
}

TEST_F(SaWriteTest, FullInterfaceTakes4096Steps)
{
    // 104 steps over the limit, so the count below shows the cut and not just the length of the
    // scene.
    show.Add(0, "Huge", 4200);
    Add(13);
    CStandAloneWnd& wnd = Open();
    wnd.WriteSaMemory();
    EXPECT_EQ(Lines(1, "step").size(), 4096);
}

TEST_F(SaWriteTest, EndModeGivesJumpModeAndTarget)
{
    struct Case
    {
        int endMode;
        int version;
        bool targetInMemory;
        int jumpMode;
        int target;
    };
    // Holding has its own mode, 2, with version 8, while versions 1 and 3 get 0. A jump gives the
    // number of its target, counted from 1, but only if that target is in memory. Otherwise mode
    // and target are both 0, the same as for a stop.
    const Case cases[] = {
        {ISaScene::SA_END_HOLD, 8, false, 2, 0},  {ISaScene::SA_END_HOLD, 1, false, 0, 0},
        {ISaScene::SA_END_HOLD, 3, false, 0, 0},  {ISaScene::SA_END_NEXT, 8, false, 1, 0},
        {ISaScene::SA_END_JUMP, 8, true, 0, 1},   {ISaScene::SA_END_JUMP, 8, false, 0, 0},
        {ISaScene::SA_END_STOP, 8, false, 0, 0},
    };
    // Added before the other scene, so it gets number 1 when it is written.
    CFakeSaScene* target = show.Add(0, "Target");
    CFakeSaScene* scene = show.Add(0, "Scene");
    for (const Case& c : cases) {
        RemoveDevices();
        Add(5, c.version);
        target->memory = c.targetInMemory;
        scene->endMode = c.endMode;
        // Set for the other end modes too, which shows that they ignore the jump and leave the
        // target at 0.
        scene->jump = target;
        CStandAloneWnd& wnd = Open();
        wnd.WriteSaMemory();
        // The scene is the last one written.
        EXPECT_EQ(bench.manager.sa.endAction, c.jumpMode) << c.endMode << " v" << c.version;
        EXPECT_EQ(bench.manager.sa.jumpTarget, c.target) << c.endMode << " v" << c.version;
    }
}

TEST_F(SaWriteTest, AClockOfNewYear2018IsSetBeforeStandAloneModeOpens)
{
    bench.clock.SetDateTime(QDateTime(QDate(2025, 3, 10), QTime(9, 30)));
    COBDevice* d = Add(13);
    CStandAloneWnd& wnd = Open();
    // Set after opening, so nothing done while the window opens can replace it. A clock on this
    // date is brought to today's date, and the command for it goes out ahead of the one that opens
    // stand-alone mode.
    d->saConfig.dClock = QDate(2018, 1, 1);
    wnd.WriteSaParams();
    QStringList got = Log(1);
    got.removeAll("size");
    ASSERT_GE(got.size(), 2);
    EXPECT_EQ(got.mid(0, 2), QStringList({"clock", "open"}));
    EXPECT_EQ(d->saConfig.dClock, QDate(2025, 3, 10));
}

// A today past the interface's last year is not sent as its clock: it would read 2010.
TEST_F(SaWriteTest, ATodayTheInterfaceCannotHoldLeavesTheClockAlone)
{
    bench.clock.SetDateTime(QDateTime(QDate(2026, 1, 5), QTime(9, 30)));
    COBDevice* d = Add(13);
    CStandAloneWnd& wnd = Open();
    d->saConfig.dClock = QDate(2018, 1, 1);
    wnd.WriteSaParams();
    QStringList got = Log(1);
    got.removeAll("size");
    // Stops the test before the index below could reach into an empty list.
    ASSERT_GE(got.size(), 1);
    EXPECT_EQ(got[0], "open");
    EXPECT_FALSE(got.contains("clock"));
    // The stored date is left as it was as well, so it does not claim a clock that was never sent.
    EXPECT_EQ(d->saConfig.dClock, QDate(2018, 1, 1));
}

TEST_F(SaWriteTest, PreChecksStopTheWriteWithAWarning)
{
    struct Case
    {
        const char* what;
        bool oldFirmware;
        int channels;
        QString box;
    };
    const Case cases[] = {
        {"old firmware", true, 64, "Warning|You must update the firmware before writting memory."},
        {"no channels", false, 0, "Warning|No output channels selected."},
    };
    for (const Case& c : cases) {
        RemoveDevices();
        // Added directly through the fakes to get this type of interface, so the stand-alone
        // fields are filled in by hand here.
        COBDevice* d = bench.fakes.Add(DEVICE_WIFI, 2, 0);
        d->nModel = 13;
        d->nSaVersion = 8;
        d->bFullSa = true;
        const unsigned char firmware[4] = {1, 1, 3, static_cast<unsigned char>(c.oldFirmware ? 1 : 2)};
        std::copy(firmware, firmware + 4, d->ucFirmware);
        CStandAloneWnd& wnd = Open(c.channels);
        // Drops anything that opening the window may have reported, so that the list holds just
        // the boxes of the write.
        boxes.clear();
        wnd.WriteSaMemory();
        EXPECT_EQ(boxes, QStringList{c.box}) << c.what;
        EXPECT_TRUE(log.isEmpty()) << c.what;
    }
}

TEST_F(SaWriteTest, AnInterfaceWithoutRoomIsSkippedForTwoSecondsAndTheSyncFlagStays)
{
    show.Add(0, "A", 20);
    COBDevice* small = Add(13);
    Add(13);
    // Far too little for 20 steps, while the second interface keeps the size it was added with.
    SetMemory(small, 10);
    CStandAloneWnd& wnd = Open();
    wnd.DisableSaConfig();
    // Taken from the bench clock, the same one the check below reads, so the two seconds are
    // measured on that clock.
    const qint64 start = bench.clock.NowMs();
    wnd.WriteSaMemory();
    EXPECT_TRUE(bench.host.splash.contains("Not enough memory to write the entire show in Device #1..."));
    EXPECT_GE(bench.clock.NowMs() - start, 2000);
    // The first interface was asked for its size and then left alone. It was neither opened nor
    // erased, so what it held is still there.
    EXPECT_EQ(Log(1), QStringList{"size"});
    EXPECT_EQ(Lines(2, "step").size(), 20);
    EXPECT_EQ(Log(2).last(), "close");
    // Interface 1 does not hold this show: its configuration may not be updated alone.
    EXPECT_FALSE(wnd.MemoryInSync());
    EXPECT_FALSE(g_bLocked);
}

TEST_F(SaWriteTest, AFailedStepEndsTheWriteAtThatInterface)
{
    show.Add(0, "A", 3);
    Add(13);
    COBDevice* second = Add(13);
    Add(13);
    // Refuses the command that carries a step, so the write fails in the middle of a scene, after
    // the interface has been opened.
    bench.fakes.Refuse(second, SaCommand, 0x70);
    CStandAloneWnd& wnd = Open();
    wnd.DisableSaConfig();
    wnd.WriteSaMemory();
    EXPECT_EQ(Lines(1, "step").size(), 3);
    EXPECT_EQ(Log(1).last(), "close");
    // The refused step still appears in the log because it was sent. The close after it matters:
    // without it the interface would be left in stand-alone mode.
    EXPECT_EQ(Log(2).mid(Log(2).size() - 2), QStringList({"step 1.0 u1", "close"}));
    // The write does not go on to the third interface. This differs from a lack of room, where
    // only the interface concerned is skipped.
    EXPECT_TRUE(Log(3).isEmpty());
    EXPECT_TRUE(bench.host.splash.contains("!! Error while writing memory !!"));
    EXPECT_EQ(bench.host.splash.last(), "<restored>");
    EXPECT_FALSE(wnd.MemoryInSync());
    EXPECT_FALSE(wnd.ConfigButton()->isEnabled());
    // The output paused throughout and back afterwards; the windows back on.
    EXPECT_FALSE(pausedAt.contains(false));
    EXPECT_FALSE(bench.thread.IsPaused());
    EXPECT_FALSE(mainEnabledAt.contains(true));
    EXPECT_TRUE(mainWnd.isEnabled());
    EXPECT_TRUE(wnd.isEnabled());
    EXPECT_FALSE(g_bLocked);
}

TEST_F(SaWriteTest, AUniverseOutsideTheShowIsNone)
{
    show.universes = 4;
    show.Add(0, "A", 2);
    COBDevice* d = Add(13);
    COBDevice* second = Add(13);
    second->bTwoUniverses = true;
    CStandAloneWnd& wnd = Open();
    // Universe 9 does not exist in a show of four, so the interface counts as having no channels
    // at all.
    d->saConfig.iUniverseA = 9;
    second->saConfig.nIoMode = 1;
    second->saConfig.iUniverseB = 7;
    second->saConfig.nChannelsB = 64;
    wnd.WriteSaMemory();
    // The message names the interface's own first universe, not the show's universe 9.
    EXPECT_TRUE(bench.host.splash.contains("Device #1 : No output channels on DMX Universe #1 !!!"));
    EXPECT_EQ(Log(1), QStringList{"size"});
    // The second universe of interface 2 has no channels: only universe 1's steps go.
    EXPECT_EQ(Lines(2, "step"), QStringList({"step 1.0 u1", "step 1.1 u1"}));
    // 64 channels were asked for, but on a universe the show does not have, so the staged count is
    // 0.
    EXPECT_EQ(bench.manager.sa.channels2, 0);
}

TEST_F(SaWriteTest, ProgressNamesTheSceneAndEachStep)
{
    // Eleven characters against ten in the next name: the longer one is cut to ten with dots
    // added, and the one of exactly ten stays whole.
    show.Add(0, "ABCDEFGHIJK", 1);
    show.Add(0, "ABCDEFGHIJ", 2);
    Add(13);
    CStandAloneWnd& wnd = Open();
    wnd.WriteSaMemory();
    const QStringList& s = bench.host.splash;
    EXPECT_EQ(s.first(), "Writing SA Show...");
    EXPECT_TRUE(s.contains("Writing Device #1 Config..."));
    EXPECT_TRUE(s.contains("Writing Device #1 Memory..."));
    EXPECT_TRUE(s.contains("Writing Scene 'ABCDEFGHIJ...' in Device #1\n- Step #1"));
    // The text counts steps from 1 while the commands count from 0, so "Step #2" stands for step
    // 1.
    EXPECT_TRUE(s.contains("Writing Scene 'ABCDEFGHIJ' in Device #1\n- Step #2"));
    EXPECT_EQ(s.last(), "<restored>");
}

TEST_F(SaWriteTest, GaugeShowsTheShareOfMemoryInUse)
{
    show.Add(0, "A", 10);
    COBDevice* d = Add(13);
    const quint64 used = Used(d, {10});
    struct Case
    {
        quint64 size;
        int percent;
    };
    // A share of 0.1 % still shows as 1, so a show in memory is never displayed as empty. Half the
    // needed size would be 200 % and stops at 100. An unknown size of 0 gives 0 rather than a
    // division by zero. Four times the size gives 25.
    const Case cases[] = {{used * 1000, 1}, {used, 100}, {used / 2, 100}, {0, 0}, {used * 4, 25}};
    for (const Case& c : cases) {
        SetMemory(d, quint32(c.size));
        CStandAloneWnd& wnd = Open();
        wnd.UpdateCurrentDevice(false);
        EXPECT_EQ(wnd.memoryBar->value(), c.percent) << c.size;
    }
}

TEST_F(SaWriteTest, TriggerStagingByCapability)
{
    // The three steps of a row are plain function pointers, so their lambdas cannot capture
    // anything and get what they need as arguments.
    struct Case
    {
        const char* what;
        int kind;
        void (*device)(COBDevice&);
        void (*trigger)(CSATrigger&);
        void (*check)(const SSaWorkArea&);
    };
    // Buttons and contacts are staged one higher than they are stored, so that 0 can mean none:
    // button 12 becomes 13 and contact 4 becomes 5. A remote number goes through unchanged. What
    // the interface cannot do is staged as 0, although the scene keeps its setting.
    const Case cases[] = {
        {"button 12 on kind 9", 9, [](COBDevice&) {}, [](CSATrigger& t) { t.nButton = 12; },
         [](const SSaWorkArea& sa) { EXPECT_EQ(sa.button, 0); }},
        {"button 12 on kind 13", 13, [](COBDevice&) {}, [](CSATrigger& t) { t.nButton = 12; },
         [](const SSaWorkArea& sa) { EXPECT_EQ(sa.button, 13); }},
        {"contact without types", 13, [](COBDevice& d) { d.bContactTrigger = true; },
         [](CSATrigger& t) {
             t.nContact = 4;
             t.ucContactType = 3;
         },
         [](const SSaWorkArea& sa) {
             EXPECT_EQ(sa.contact, 5);
             EXPECT_EQ(sa.contactType, 0);
         }},
        {"contact with types", 13, [](COBDevice& d) { d.bContactTrigger = d.bContactType = true; },
         [](CSATrigger& t) {
             t.nContact = 4;
             t.ucContactType = 3;
         },
         [](const SSaWorkArea& sa) { EXPECT_EQ(sa.contactType, 3); }},
        {"remote without capability", 13, [](COBDevice&) {}, [](CSATrigger& t) { t.ucRemote = 4; },
         [](const SSaWorkArea& sa) { EXPECT_EQ(sa.remote, 0); }},
        {"remote", 13, [](COBDevice& d) { d.bRemoteTrigger = true; }, [](CSATrigger& t) { t.ucRemote = 4; },
         [](const SSaWorkArea& sa) { EXPECT_EQ(sa.remote, 4); }},
        {"dmx in", 13, [](COBDevice& d) { d.bDmxInTrigger = true; },
         [](CSATrigger& t) {
             t.ucInChannel = 3;
             t.ucInLevel = 200;
         },
         [](const SSaWorkArea& sa) { EXPECT_EQ(sa.dmxIn, 0x03C8); }},
        {"light sensor, start and repeat", 13, [](COBDevice& d) { d.bLightSensor = true; },
         [](CSATrigger& t) {
             t.bStart = t.bRepeat = true;
             t.usStartLSValue = 500;
             t.usStopLSValue = 900;
             t.ucStartLSSens = 1;
             t.ucStopLSSens = 0;
         },
         [](const SSaWorkArea& sa) {
             EXPECT_EQ(sa.sensorStart, 500);
             EXPECT_EQ(sa.sensorStop, 900);
             EXPECT_EQ(sa.senseStart, 1);
             EXPECT_EQ(sa.senseStop, 0);
         }},
        {"light sensor without repeat", 13, [](COBDevice& d) { d.bLightSensor = true; },
         [](CSATrigger& t) {
             t.bStart = true;
             t.usStartLSValue = 500;
         },
         [](const SSaWorkArea& sa) { EXPECT_EQ(sa.sensorStart, 0); }},
        {"light sensor without the capability", 13, [](COBDevice&) {},
         [](CSATrigger& t) {
             t.bStart = t.bRepeat = true;
             t.usStartLSValue = 500;
         },
         [](const SSaWorkArea& sa) {
             EXPECT_EQ(sa.sensorStart, 0);
             EXPECT_EQ(sa.senseStop, 0);
         }},
        {"restart and no release", 5, [](COBDevice&) {},
         [](CSATrigger& t) { t.bRestart = t.bNoRelease = true; },
         [](const SSaWorkArea& sa) {
             EXPECT_EQ(sa.restart, 1);
             EXPECT_EQ(sa.noRelease, 1);
         }},
    };
    for (const Case& c : cases) {
        // The checks run inside the lambdas, which do not know their row, so the trace adds its
        // name to a failure.
        SCOPED_TRACE(c.what);
        CNetworkDevice device(QStringLiteral("127.0.0.2"), DEVICE_ETHERNET, 1);
        device.nModel = c.kind;
        device.bFullSa = c.kind >= 9;
        c.device(device);
        CFakeSaScene scene("S");
        c.trigger(scene.trigger);
        // Clears what the previous row staged. Otherwise a row that expects 0 could see a value
        // left over from the one before.
        bench.manager.InitSceneData();
        CStandAloneWnd::SetSaTriggers(&scene, &device);
        c.check(bench.manager.sa);
    }
}

TEST_F(SaWriteTest, ResetErasesEveryInterfaceThatOpensAndSaysWhenOneFailed)
{
    Add(13);
    COBDevice* refusing = Add(13);
    Add(13);
    bench.fakes.Refuse(refusing, SaCommand, 0x10);
    CStandAloneWnd& wnd = Open();
    wnd.ResetSaMemory();
    EXPECT_EQ(Log(1), QStringList({"open", "erase", "close"}));
    // The refused opening is the only thing sent to this interface. No erase follows, and no close
    // either, as it never opened.
    EXPECT_EQ(Log(2), QStringList({"open"}));
    // A reset carries on after a failure, unlike a write, which stops at the interface that
    // failed.
    EXPECT_EQ(Log(3), QStringList({"open", "erase", "close"}));
    EXPECT_EQ(bench.host.splash, QStringList({"Reset Memory...", "Reset Memory Failed !!!", "<restored>"}));
    EXPECT_FALSE(pausedAt.contains(false));
    EXPECT_FALSE(bench.thread.IsPaused());
    EXPECT_FALSE(g_bLocked);
}

TEST_F(SaWriteTest, InStandAloneModeTheOutputIsNeitherPausedNorRestored)
{
    show.Add(0, "A", 2);
    Add(13);
    CStandAloneWnd& wnd = Open();
    wnd.SwitchSaMode();
    // Stand-alone mode has paused the output itself, and that pause must outlive the write, which
    // would otherwise resume an output it had not stopped.
    ASSERT_TRUE(bench.thread.IsPaused());
    wnd.WriteSaMemory();
    EXPECT_EQ(Lines(1, "step").size(), 2);
    EXPECT_TRUE(bench.thread.IsPaused());
    // Leaves stand-alone mode again, so the test does not end with the mode switched on.
    wnd.SwitchSaMode();
}

TEST_F(SaWriteTest, AnOrbenaSceneGoesStepForStep)
{
    orbena::COrbenaTestShow orbenaShow;
    orbena::CScene* scene = orbenaShow.show.AddScene(0, 0, QStringLiteral("Long"));
    for (int i = 0; i < 300; ++i)
        orbena::AddTestStep(scene, 0, 100);
    scene->SetSaMemory(true);
    // The window now works on this local show in place of the fixture's, which has to be undone
    // before the function ends.
    pSaShow = &orbenaShow.show;
    struct Case
    {
        int kind;
        int steps;
    };
    // The same 300 steps are cut to 256 on kind 5 and go out in full on kind 13.
    for (const Case& c : {Case{5, 256}, Case{13, 300}}) {
        RemoveDevices();
        Add(c.kind, c.kind == 5 ? 2 : 8);
        CStandAloneWnd& wnd = Open();
        wnd.WriteSaMemory();
        EXPECT_EQ(Lines(1, "step").size(), c.steps) << c.kind;
    }
    // The order matters: first the window goes, then the scene lists, and last the global pointer
    // returns to the fixture's show. `orbenaShow` is destroyed when the function returns, and
    // nothing may refer to its scenes by then.
    dlg.reset();
    ResetSaSceneLists();
    pSaShow = &show;
}

TEST_F(SaWriteTest, LookAfterAWriteAndAfterReset)
{
    for (int i = 0; i < 3; ++i)
        show.Add(0, QStringLiteral("Scene %1").arg(i + 1), 4);
    Add(13);
    COBDevice* second = Add(13);
    CStandAloneWnd& wnd = Open();
    // 37 % of interface 2's memory.
    const QList<int> steps = {4, 4, 4};
    // The size is worked back from the share. If 1000 were used, the size would be 100000 / 37 =
    // 2702 after rounding down, and 1000 of 2702 is just over 37 %, which the gauge shows as 37.
    SetMemory(second, quint32(CDeviceManager::GetSaMemoryUsed(second, 64, -1, steps) * 100 / 37));
    wnd.WriteSaMemory();
    // Rows count from 0, so this selects interface 2, whose size was set above.
    wnd.DeviceList()->setCurrentRow(1);
    EXPECT_EQ(wnd.memoryBar->value(), 37);
    EXPECT_TRUE(wnd.saveMemoryButton->isEnabled());
    EXPECT_TRUE(wnd.resetButton->isEnabled());
    CPlaceholderScan scan;
    scan.Widget(dlg.get(), QStringLiteral("stand-alone written"));
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
    wnd.ResetSaMemory();
    scan.Widget(dlg.get(), QStringLiteral("stand-alone reset"));
    EXPECT_TRUE(wnd.isEnabled());
}
