// One scene read back from an interface's stand-alone memory into Orbena's show, its steps
// on the chosen universes, and a failed step read taking the half-read scene away whole.

#include <gtest/gtest.h>

#include "devices/DeviceManager.h"
#include "engine/Scene.h"
#include "engine/Step.h"
#include "frame/OBClock.h"
#include "scenes/SaMemoryReader.h"
#include "support/DmxThreadKit.h"
#include "support/OrbenaShowKit.h"

namespace orbena {
namespace {

class SaMemoryReaderTest : public ::testing::Test
{
protected:
    SaMemoryReaderTest()
    {
        manager.SetHost(&host);
        device = fakes.Add(DEVICE_USB, 2, 0, 2, 1);
        device->nSaVersion = 11;
        device->nModel = 13;
        device->bFullSa = true;
        dimmer = kit.AddFixture(kit.AddProfile({CHANNEL_DIMMER}), 0, 9);  // channel 10
        second = kit.AddFixture(kit.AddProfile({CHANNEL_DIMMER}), 1, 5);
    }
    ~SaMemoryReaderTest() override { manager.SetHost(nullptr); }

    // The scene record the interface answers, as the writer encodes it.
    void StoreScene(quint16 fade, quint16 steps)
    {
        manager.InitSceneData();
        manager.sa.fadeTime = fade;
        manager.sa.loops = 2;
        manager.sa.endAction = 1;
        manager.sa.nbSteps = steps;
        manager.EncodeScenePacket(device);
        fakes.SetAnswer(device, 0x50, 0x51,
                        QByteArray(reinterpret_cast<const char*>(manager.sa.sceneImage),
                                   CDeviceManager::GetScenePacketLength(device)));
        manager.InitSceneData();
    }
    // Every step: fade 10, hold 50 units, level `level` on channel `channel` (from 1).
    void StoreSteps(int channel, char level)
    {
        QByteArray payload("\x00\x0A\x00\x32", 4);
        QByteArray levels(512, '\0');
        levels[channel - 1] = level;
        fakes.SetAnswer(device, 0x50, 0x71, payload + levels);
        manager.sa.channels1 = 512;
        manager.sa.channels2 = 512;
    }

    // The manager pauses after every stand-alone transfer: in virtual time.
    CVirtualClock clock;
    CScopedOBClock clockScope{&clock};
    COrbenaTestShow kit;
    CDeviceManager manager;
    CFakeInterfaces fakes{manager};
    CHostLog host;
    COBDevice* device = nullptr;
    CFixture* dimmer = nullptr;
    CFixture* second = nullptr;
};

TEST_F(SaMemoryReaderTest, StepsComeBackWithTheirTimesAndLevelsOnTheChosenUniverses)
{
    StoreScene(25, 3);
    CSaMemoryReader reader(manager, kit.show);
    ASSERT_TRUE(reader.ReadRecord(device, 0, false));
    StoreSteps(10, char(200));
    CScene* scene = reader.CreateScene(device, 0, 0, 0, -1, false);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(kit.show.areas[0], QList<CScene*>{scene});
    EXPECT_EQ(scene->fade, 1000);
    EXPECT_EQ(scene->loops, 2);
    EXPECT_EQ(scene->jumpMode, 2);
    ASSERT_EQ(scene->steps.size(), 3);
    for (const CStep* step : scene->steps) {
        EXPECT_EQ(step->fade, 400);
        EXPECT_EQ(step->wait, 2000);
        EXPECT_NE(step->GetFixtLevels(dimmer), nullptr);
        EXPECT_EQ(step->GetFixtLevels(second), nullptr);
    }
    // Only the first output without a second universe.
    EXPECT_EQ(fakes.Count(device, 0, 0x50), 3);
    EXPECT_EQ(host.splash.last(), QStringLiteral("- Reading Scene #1 Step #3"));

    // The second output into universe 2 (index 1) when one is chosen.
    fakes.Clear();
    StoreSteps(5, char(90));
    ASSERT_TRUE(reader.ReadRecord(device, 1, false));
    CScene* both = reader.CreateScene(device, 1, 0, 0, 1, false);
    ASSERT_NE(both, nullptr);
    ASSERT_EQ(both->steps.size(), 3);
    EXPECT_NE(both->steps[0]->GetFixtLevels(second), nullptr);
    EXPECT_EQ(fakes.Count(device, 1, 0x50), 3);
}

TEST_F(SaMemoryReaderTest, ARecordWithoutStepsGivesAnEmptyScene)
{
    StoreScene(0, 0);
    CSaMemoryReader reader(manager, kit.show);
    ASSERT_TRUE(reader.ReadRecord(device, 4, false));
    CScene* scene = reader.CreateScene(device, 4, 0, 0, -1, false);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->steps.isEmpty());
}

TEST_F(SaMemoryReaderTest, FailedReads)
{
    CSaMemoryReader reader(manager, kit.show);
    fakes.Refuse(device, 0x50, 0x51);
    EXPECT_FALSE(reader.ReadRecord(device, 0, false));

    // A failed trigger read fails a full read only.
    CDeviceManager other;
    CFakeInterfaces otherFakes{other};
    COBDevice* d = otherFakes.Add(DEVICE_USB, 2, 0);
    d->nSaVersion = 11;
    d->bFullSa = true;
    otherFakes.SetAnswer(d, 0x50, 0x51, QByteArray(CDeviceManager::GetScenePacketLength(d), '\0'));
    otherFakes.Refuse(d, 0x50, 0x61);
    CSaMemoryReader otherReader(other, kit.show);
    EXPECT_TRUE(otherReader.ReadRecord(d, 0, false));
    EXPECT_FALSE(otherReader.ReadRecord(d, 0, true));
}

TEST_F(SaMemoryReaderTest, AFailedStepReadLeavesNothingPointingAtTheHalfReadScene)
{
    CScene* kept = kit.show.AddScene(0, 0, QStringLiteral("Kept"));
    StoreScene(0, 2);
    CSaMemoryReader reader(manager, kit.show);
    ASSERT_TRUE(reader.ReadRecord(device, 0, false));
    fakes.Refuse(device, 0x50, 0x71);
    // The default start scene of area A set on the scene as it is created (the stand-alone
    // window does this for a first memory scene).
    fakes.onFrame = [this](const CFakeInterfaces::Frame&) {
        if (!kit.show.areas[0].isEmpty())
            kit.show.SetSaStartScene(0, kit.show.areas[0].last());
    };
    EXPECT_EQ(reader.CreateScene(device, 0, 0, 0, -1, false), nullptr);
    fakes.onFrame = nullptr;
    EXPECT_EQ(kit.show.areas[0], QList<CScene*>{kept});
    EXPECT_EQ(kit.show.curScene, nullptr);
    EXPECT_EQ(kit.show.GetSaStartScene(0), nullptr);
}

TEST_F(SaMemoryReaderTest, AWholeMemoryInMemoryOrderUpToTheFirstFailedScene)
{
    CSaMemoryReader reader(manager, kit.show);
    // Without a configuration nothing is read; a memory without scenes is empty.
    EXPECT_EQ(reader.ReadMemory(device, 0, -1, [](int) { return 0; }), CSaMemoryReader::NO_CONFIG);
    const auto storeConfig = [this](int scenes) {
        manager.sa = SSaWorkArea();
        manager.sa.channels1 = 512;
        manager.sa.nbScenes = quint16(scenes);
        manager.EncodeSaConfigPacket(device);
        fakes.SetAnswer(device, 0x50, 0x21,
                        QByteArray(reinterpret_cast<const char*>(manager.sa.configImage),
                                   CDeviceManager::GetSaConfigPacketLength(device))
                            + QByteArray(64, '\0'));
    };
    storeConfig(0);
    EXPECT_EQ(reader.ReadMemory(device, 0, -1, [](int) { return 0; }), CSaMemoryReader::EMPTY_MEMORY);
    // An erased memory: every byte reads 0xFF.
    fakes.SetAnswer(device, 0x50, 0x21, QByteArray(CDeviceManager::GetSaConfigPacketLength(device) + 64, '\xFF'));
    EXPECT_EQ(reader.ReadMemory(device, 0, -1, [](int) { return 0; }), CSaMemoryReader::EMPTY_MEMORY);
    EXPECT_EQ(fakes.Count(device, -1, 0x50), 3);

    storeConfig(3);
    StoreScene(5, 1);
    fakes.SetAnswer(device, 0x50, 0x61, QByteArray(CDeviceManager::GetTriggerPacketLength(device), '\0'));
    StoreSteps(10, char(255));
    QList<int> asked;
    const auto toA = [&asked](int recordArea) {
        asked << recordArea;
        return 0;
    };
    ASSERT_EQ(reader.ReadMemory(device, 0, -1, toA), CSaMemoryReader::READ_ALL);
    ASSERT_EQ(reader.Imported().size(), 3);
    EXPECT_EQ(kit.show.areas[0], reader.Imported());
    EXPECT_EQ(asked, (QList<int>{0, 0, 0}));
    const QString name = reader.Imported()[2]->name;
    EXPECT_TRUE(name.endsWith(QStringLiteral(" 3"))) << name.toStdString();
    EXPECT_TRUE(host.splash.contains(QStringLiteral("Reading Memory...")));

    // The third scene record fails: two scenes stay.
    int sceneReads = 0;
    fakes.onFrame = [&](const CFakeInterfaces::Frame& f) {
        if (f.command == 0x50 && manager.GetTxBuffer()[20] == 0x51 && ++sceneReads == 2)
            fakes.Refuse(device, 0x50, 0x51);
    };
    EXPECT_EQ(reader.ReadMemory(device, 0, -1, toA), CSaMemoryReader::READ_FAILED);
    fakes.onFrame = nullptr;
    EXPECT_EQ(reader.Imported().size(), 2);
    EXPECT_EQ(kit.show.areas[0].size(), 5);
}

} // namespace
} // namespace orbena
