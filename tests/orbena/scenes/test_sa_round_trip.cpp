// Orbena's show written into an interface's stand-alone memory by the stand-alone window and
// read back by the import, on each bus: what comes back is what the show holds, as the
// interface plays it.

#include <QCoreApplication>

#include <vector>

#include "devices/DmxThread.h"
#include "engine/Step.h"
#include "frame/OBTranslate.h"
#include "scenes/SaMemoryReader.h"
#include "support/windows/SaMemoryKit.h"

namespace orbena {
namespace {

constexpr int Channels = 64;
constexpr int LongSteps = 300;

// The show both sides share: a dimmer on channel 10 and a pan/tilt head with its pan
// inverted at channel 21 of universe 0, a dimmer at channel 6 of universe 1; three areas.
// Area A: "Opening" (2 steps, next scene), "Long" (300 steps, jumps to "Opening");
// area B: "Pause" (pause at the end) and "Empty" (no step); area C: "Finale" (stops, a
// time trigger).
struct SRoundTripShow
{
    explicit SRoundTripShow(bool scenes)
    {
        CFixtureProfile* dimmerProfile = kit.AddProfile({CHANNEL_DIMMER});
        dimmer = kit.AddFixture(dimmerProfile, 0, 9);
        CFixtureProfile* head = kit.AddProfile({CHANNEL_PAN, CHANNEL_TILT});
        pan = show.AddFixture(20, 0, show.fixtArray.size() + 1, -1, QStringLiteral("Head"), head, true, false, nullptr);
        show.UpdateShow(true);
        second = kit.AddFixture(dimmerProfile, 1, 5);
        while (show.areas.size() < 3)
            show.CreateArea();
        show.saAreasOn = true;
        show.nbSaAreas = 5;
        if (!scenes)
            return;
        opening = Scene(0, "Opening");
        opening->fade = 2600000;
        opening->loops = 3;
        opening->jumpMode = 2;
        AddTestStep(opening, 400, 2000, {{dimmer, {200}}, {pan, {10, 30}}, {second, {77}}});
        AddTestStep(opening, 2600000, 80, {{dimmer, {5}}, {pan, {250, 0}}});
        longScene = Scene(0, "Long");
        for (int k = 0; k < LongSteps; ++k)
            AddTestStep(longScene, 40, 40 * (k % 7), {{dimmer, {k % 256}}, {second, {255 - k % 256}}});
        longScene->jumpMode = 3;
        longScene->jumpScene = opening;
        pause = Scene(1, "Pause");
        pause->jumpMode = 1;
        AddTestStep(pause, 0, 1000, {{second, {128}}});
        Scene(1, "Empty");
        finale = Scene(2, "Finale");
        AddTestStep(finale, 120, 3000000, {{dimmer, {255}}});
        finale->saTrigger.bStart = true;
        finale->saTrigger.dateStart = QDate(2024, 12, 24);
        finale->saTrigger.timeStart = QTime(20, 30);
    }
    CScene* Scene(int area, const char* name)
    {
        CScene* scene = show.AddScene(area, show.areas[area].size(), QLatin1String(name));
        scene->SetSaMemory(true);
        return scene;
    }

    COrbenaTestShow kit;
    CShow& show = kit.show;
    CFixture* dimmer = nullptr;
    CFixture* pan = nullptr;
    CFixture* second = nullptr;
    CScene* opening = nullptr;
    CScene* longScene = nullptr;
    CScene* pause = nullptr;
    CScene* finale = nullptr;
};

// The first `Channels` levels of universes 0 and 1 a step plays, as "u0: .. | u1: ..",
// pan and tilt inverted where the show asks for it (as they go to the interface).
QString Levels(CShow& show, const CStep* step, bool inverted)
{
    std::vector<std::vector<unsigned char>> data(size_t(show.nbUniverses), std::vector<unsigned char>(512, 0));
    std::vector<unsigned char*> universes;
    for (auto& u : data)
        universes.push_back(u.data());
    CShow* old = pShow;
    pShow = &show;
    step->WriteSaDmxLevels(universes.data());
    if (inverted)
        show.WriteInvPanTilt(universes.data());
    pShow = old;
    return QStringLiteral("u0: %1 | u1: %2")
        .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data[0].data()), Channels).toHex(' ')),
             QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data[1].data()), Channels).toHex(' ')));
}

struct SBusCase
{
    const char* what;
    SaBus bus;
    int kind;
    int version;
    bool full;
    bool twoOutputs;
};

class SaRoundTripTest : public ::testing::TestWithParam<SBusCase>
{
};

TEST_P(SaRoundTripTest, WhatTheWindowWritesTheImportReadsBack)
{
    const SBusCase& c = GetParam();
    CSaInterface sa(c.bus, c.kind, c.version, c.full, c.twoOutputs);
    ASSERT_NE(sa.device, nullptr);
    SRoundTripShow written(true);
    pShow = &written.show;
    quint64 estimate = 0;
    EXPECT_EQ(WriteSaMemory(*sa.manager, written.show, Channels, &estimate), QStringList());
    // Every scene with steps, zone by zone, each step on every output the interface has.
    const int steps = c.full ? LongSteps : 256;
    EXPECT_EQ(sa.memory.Count(0x50), 4);
    EXPECT_EQ(sa.memory.Count(0x70), (2 + steps + 1 + 1) * (c.twoOutputs ? 2 : 1));
    EXPECT_FALSE(sa.memory.IsOpen());
    // The estimate counts each scene's own steps, zone by zone ("Empty" is no memory scene).
    EXPECT_EQ(estimate, CDeviceManager::GetSaMemoryUsed(sa.device, Channels, c.twoOutputs ? Channels : -1,
                                                        {2, LongSteps, 1, 1}));

    SRoundTripShow read(false);
    CSaMemoryReader reader(*sa.manager, read.show);
    const auto ownArea = [](int area) { return area; };
    ASSERT_EQ(reader.ReadMemory(sa.device, 0, c.twoOutputs ? 1 : -1, ownArea), CSaMemoryReader::READ_ALL);
    ASSERT_EQ(reader.Imported().size(), 4);
    ASSERT_EQ(read.show.areas[0].size(), 2);
    ASSERT_EQ(read.show.areas[1].size(), 1);
    ASSERT_EQ(read.show.areas[2].size(), 1);
    CScene* opening = read.show.areas[0][0];
    CScene* longScene = read.show.areas[0][1];
    CScene* pause = read.show.areas[1][0];
    CScene* finale = read.show.areas[2][0];

    // Kinds 5 and 11 keep the stored names, the others are named by memory position.
    const bool named = c.kind == 5 || c.kind == 11;
    const QString scene = GetOBWord(28);
    EXPECT_EQ(opening->name, named ? QStringLiteral("Opening") : scene + " 1");
    EXPECT_EQ(finale->name, named ? QStringLiteral("Finale") : scene + " 4");

    // Times in units of 40 ms, 2,600,000 ms capped at 64,500 units.
    EXPECT_EQ(opening->fade, 64500 * 40);
    EXPECT_EQ(opening->loops, 3);
    ASSERT_EQ(opening->steps.size(), 2);
    EXPECT_EQ(opening->steps[0]->fade, 400);
    EXPECT_EQ(opening->steps[0]->wait, 2000);
    EXPECT_EQ(opening->steps[1]->fade, 64500 * 40);
    EXPECT_EQ(opening->steps[1]->wait, 80);
    ASSERT_EQ(finale->steps.size(), 1);
    EXPECT_EQ(finale->steps[0]->fade, 120);
    EXPECT_EQ(finale->steps[0]->wait, 64500 * 40);

    // Next, jump, pause and stop.
    EXPECT_EQ(opening->jumpMode, 2);
    EXPECT_EQ(longScene->jumpMode, 3);
    EXPECT_EQ(longScene->jumpScene, opening);
    EXPECT_EQ(pause->jumpMode, 1);
    EXPECT_EQ(finale->jumpMode, 0);
    EXPECT_EQ(finale->jumpScene, nullptr);

    // The time trigger comes back with a full read only.
    EXPECT_EQ(finale->saTrigger.bStart, c.full);
    EXPECT_EQ(finale->saTrigger.dateStart, c.full ? QDate(2024, 12, 24) : QDate());

    // Every step's levels as the interface plays them: pan inverted, the second output only
    // when there is one.
    ASSERT_EQ(longScene->steps.size(), steps);
    const auto firstOutputOnly = [](QString levels) { return levels.left(levels.indexOf('|')); };
    const QList<QPair<CScene*, CScene*>> pairs = {{written.opening, opening},
                                                   {written.longScene, longScene},
                                                   {written.pause, pause},
                                                   {written.finale, finale}};
    for (const auto& pair : pairs)
        for (int k = 0; k < pair.second->steps.size(); ++k) {
            QString expected = Levels(written.show, pair.first->steps[k], true);
            QString got = Levels(read.show, pair.second->steps[k], false);
            if (!c.twoOutputs) {
                expected = firstOutputOnly(expected);
                got = firstOutputOnly(got);
            }
            ASSERT_EQ(got, expected) << pair.first->name.toStdString() << " step " << k;
        }
    // The pan of the first step as sent: 255 - 10.
    EXPECT_EQ(opening->steps[0]->GetFixtLevels(read.pan)->GetLevel(0), 245);
}

INSTANTIATE_TEST_SUITE_P(Buses, SaRoundTripTest,
                         ::testing::Values(SBusCase{"usb", SaBus::Usb, 11, 11, true, true},
                                           SBusCase{"ftdi", SaBus::Ftdi, 5, 5, false, false},
                                           SBusCase{"network", SaBus::Network, 13, 8, true, true}),
                         [](const ::testing::TestParamInfo<SBusCase>& info) { return std::string(info.param.what); });

// Orbena's zones are its areas: with no memory scene in area B, area C's scenes are still
// zone 2, the zone table keeps B's channel range, and the import puts them back into C.
TEST(SaRoundTripZones, AnAreaWithoutMemoryScenesKeepsItsZone)
{
    CSaInterface sa(SaBus::Usb, 13, 8, true, false);
    ASSERT_NE(sa.device, nullptr);
    SRoundTripShow written(true);
    written.pause->SetSaMemory(false);
    pShow = &written.show;
    WriteSaMemory(*sa.manager, written.show, Channels);
    EXPECT_EQ(sa.memory.Count(0x50), 3);

    ASSERT_TRUE(sa.manager->ReadStandAloneAreas(sa.device));
    const SSaWorkArea& table = sa.manager->sa;
    const int endA = written.show.GetSaAreaEnd(0);
    const int endB = written.show.GetSaAreaEnd(1);
    ASSERT_LT(endA, endB);
    EXPECT_EQ(QList<int>({table.areaFirst[0], table.areaFirst[1], table.areaFirst[2]}), QList<int>({0, endA + 1, endB + 1}));
    EXPECT_EQ(QList<int>({table.areaLast[0], table.areaLast[1], table.areaLast[2]}), QList<int>({endA, endB, 1023}));

    SRoundTripShow read(false);
    CSaMemoryReader reader(*sa.manager, read.show);
    ASSERT_EQ(reader.ReadMemory(sa.device, 0, -1, [](int area) { return area; }), CSaMemoryReader::READ_ALL);
    EXPECT_EQ(read.show.areas[0].size(), 2);
    EXPECT_TRUE(read.show.areas[1].isEmpty());
    ASSERT_EQ(read.show.areas[2].size(), 1);
    EXPECT_EQ(read.show.areas[2][0]->steps.size(), 1);
}

// Reads the interface fails on, and an erased memory.
TEST(SaImportFailures, ReadsStopAtTheFirstFailureAndAnErasedMemoryIsEmpty)
{
    struct Case
    {
        const char* what;
        int sub;
        int answered;
        CSaMemoryReader::eOutcome outcome;
        QList<int> perArea;
    };
    // Scene reads, then (full) trigger reads, then per step one read per output.
    const Case cases[] = {
        {"third scene record", 0x51, 2, CSaMemoryReader::READ_FAILED, {2, 0, 0}},
        {"a step of the second scene", 0x71, 2 + 100, CSaMemoryReader::READ_FAILED, {1, 0, 0}},
        {"configuration", 0x21, 0, CSaMemoryReader::NO_CONFIG, {0, 0, 0}},
    };
    // An unanswered read retires the interface: every case on an interface of its own.
    for (const Case& c : cases) {
        CSaInterface sa(SaBus::Usb, 13, 8, true, false);
        ASSERT_NE(sa.device, nullptr);
        SRoundTripShow written(true);
        pShow = &written.show;
        WriteSaMemory(*sa.manager, written.show, Channels);
        SRoundTripShow read(false);
        sa.memory.failAfter = {{c.sub, c.answered}};
        CSaMemoryReader reader(*sa.manager, read.show);
        EXPECT_EQ(reader.ReadMemory(sa.device, 0, -1, [](int area) { return area; }), c.outcome) << c.what;
        QList<int> perArea;
        for (int a = 0; a < 3; ++a)
            perArea << read.show.areas[a].size();
        EXPECT_EQ(perArea, c.perArea) << c.what;
        // Nothing points at a half-read scene.
        EXPECT_TRUE(!read.show.curScene || read.show.areas[0].contains(read.show.curScene)) << c.what;
    }

    CSaInterface sa(SaBus::Usb, 13, 8, true, false);
    ASSERT_NE(sa.device, nullptr);
    SRoundTripShow written(true);
    pShow = &written.show;
    WriteSaMemory(*sa.manager, written.show, Channels);
    // The stand-alone window's reset erases the memory: it reads 0xFF, empty.
    {
        CDmxThread thread(SOFT_ORBENA, written.show.nbUniverses);
        thread.SetDeviceManager(sa.manager);
        CSaWriteScope scope(*sa.manager, written.show, thread);
        CStandAloneDlg dlg(sa.manager);
        dlg.Wnd()->Init();
        dlg.Wnd()->ResetSaMemory();
    }
    EXPECT_TRUE(sa.memory.IsErased());
    SRoundTripShow read(false);
    CSaMemoryReader reader(*sa.manager, read.show);
    EXPECT_EQ(reader.ReadMemory(sa.device, 0, -1, [](int area) { return area; }), CSaMemoryReader::EMPTY_MEMORY);
    EXPECT_TRUE(reader.Imported().isEmpty());
}

// DMX input the output thread took before the read is handed to the show on the GUI thread
// between the two outputs' packets of a step: it lands in the show's input universe 0, the
// universe the first output is read into, and the imported steps keep what the memory holds.
TEST(SaImportInput, InputDeliveredDuringAReadChangesNoStep)
{
    CSaInterface sa(SaBus::Network, 13, 8, true, true);
    ASSERT_NE(sa.device, nullptr);
    SRoundTripShow written(true);
    pShow = &written.show;
    WriteSaMemory(*sa.manager, written.show, Channels);
    SRoundTripShow read(false);

    // The interface's port B takes universe 0's input, polled: every level 0xEE.
    COBDevice* d = sa.device;
    d->bPolledInput = true;
    d->nRoleA = 2;
    d->iUniverseA = 2;
    d->nRoleB = 1;
    d->iUniverseB = 0;
    d->nChannelsA = d->nChannelsB = 512;
    sa.sim->codec.SetAnswer(0x10, 0, QByteArray(512, '\xEE'));
    std::vector<unsigned char*> input;
    for (int u = 0; u < read.show.nbUniverses; ++u)
        input.push_back(read.show.inDmxLevels[u]);
    CDmxThread thread(SOFT_ORBENA, read.show.nbUniverses);
    thread.SetDeviceManager(sa.manager);
    thread.SetInputUniverses(input.data());
    thread.EnableDmx();
    thread.Cycle(0);
    // Its hand-over waits: the GUI thread takes it only when the test posts it again.
    QCoreApplication::removePostedEvents(&thread, QEvent::MetaCall);
    ASSERT_EQ(read.show.inDmxLevels[0][9], 0);

    int delivered = 0;
    sa.memory.onRequest = [&](const SimFrame& f) {
        // The second output's read of step 1 of the first scene.
        if (f.Sub() == 0x71 && f.Port() == 2 && f.At(21) == 1 && f.At(23) == 1 && !delivered++)
            QMetaObject::invokeMethod(&thread, [&thread] { thread.DeliverInput(); }, Qt::QueuedConnection);
    };
    thread.DisableDmx(d);
    CSaMemoryReader reader(*sa.manager, read.show);
    ASSERT_EQ(reader.ReadMemory(d, 0, 1, [](int area) { return area; }), CSaMemoryReader::READ_ALL);
    thread.RestoreDmx(d);
    sa.memory.onRequest = nullptr;
    // The input did arrive during the read ...
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(read.show.inDmxLevels[0][9], 0xEE);
    EXPECT_EQ(sa.host.dmxUniverses, QList<int>{0});
    // ... and no step took it.
    ASSERT_EQ(read.show.areas[0].size(), 2);
    const CScene* opening = read.show.areas[0][0];
    ASSERT_EQ(opening->steps.size(), 2);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(Levels(read.show, opening->steps[k], false), Levels(written.show, written.opening->steps[k], true)) << k;
}

} // namespace
} // namespace orbena
