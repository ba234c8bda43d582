/*
 * Checks how the stand-alone model splits a show's scenes into those in memory and those outside,
 * and what its look-ups, colours, device limits and configuration getters answer. The model works
 * on globals, so the fixture points them at its own manager before each test and resets them
 * afterwards. Scene tests must call PartitionSaScenes after adding or changing scenes and before
 * asking for counts or positions; the device tests work from the records that AddDevice creates.
 */
#include <gtest/gtest.h>

#include "devices/DeviceManager.h"
#include "devices/OBDevice.h"
#include "devices/SaLimits.h"
#include "devices/SaModel.h"
#include "frame/OBResources.h"
#include "frame/OBTranslate.h"
#include "support/FakeSaShow.h"

namespace {

QStringList Names(const QList<ISaScene*>& scenes)
{
    QStringList names;
    for (const ISaScene* scene : scenes)
        names << scene->GetName();
    return names;
}

// The model's globals as a window leaves them, put back after each test.
class SaModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitOBResources();
        // A fatal failure here makes googletest skip the test body. Language 0 has to give
        // English, because the scene limit test compares whole messages.
        ASSERT_TRUE(COBTranslate::Init(":/Dravik/Resources/"));
        COBTranslate::SetLanguage(0);
        pDeviceManager = &manager;
        g_bLocked = false;
        g_pCurDevice = nullptr;
        g_iCurDevice = -1;
    }
    void TearDown() override
    {
        pDeviceManager = nullptr;
        g_bLocked = true;
        g_pCurDevice = nullptr;
        g_iCurDevice = -1;
        g_defaultSaConfig = CSaConfig();
    }
    // An interface record of the given kind, open unless said, owned by the manager.
    COBDevice* AddDevice(int kind, const QString& ref = QString(), bool open = true)
    {
        auto* device = new CNetworkDevice(QStringLiteral("127.0.0.1"), DEVICE_ETHERNET, 0);
        device->nModel = kind;
        device->strProductRef = ref;
        device->bFullSa = kind >= 9;
        // 0 failures stands for an open interface and -1 for a closed one, which the scene limit
        // and master tests expect to be passed over.
        device->nFailures = open ? 0 : -1;
        manager.AddDevice(device);
        return device;
    }

    CDeviceManager manager;
    CFakeSaShow show;
};

} // namespace

// Memory scenes sorted by their memory index, -1 and equal indices keeping show order.
TEST_F(SaModelTest, PartitionOrdersMemoryScenesByIndex)
{
    struct Case
    {
        QList<int> indices;
        QStringList order;
    };
    // An index of -1 does not count as the smallest. In the first row s1 has -1 and ends behind 0
    // and 2; in the second s0 has -1 and stays ahead of 2. One rule fits all rows: an indexed
    // scene goes before the first one with a greater index, otherwise scenes are appended.
    const Case cases[] = {
        {{2, -1, 0}, {"s2", "s0", "s1"}},
        {{-1, 2}, {"s0", "s1"}},
        {{1, 1, 0}, {"s2", "s0", "s1"}},
    };
    for (const Case& c : cases) {
        CFakeSaShow local;
        for (int i = 0; i < c.indices.size(); ++i)
            local.Add(0, QStringLiteral("s%1").arg(i), 1, true, c.indices[i]);
        PartitionSaScenes();
        EXPECT_EQ(Names(g_pMemSceneArray.value(0)), c.order) << c.indices.size();
        // The walk never renumbers.
        for (int i = 0; i < c.indices.size(); ++i)
            EXPECT_EQ(local.areas[0][i]->GetSaIndex(), c.indices[i]);
    }
}

// A scene without steps lands in neither list and keeps its memory flag and index 3. One with
// steps but outside memory goes to the second list, and its old index 5 becomes -1.
TEST_F(SaModelTest, PartitionSkipsEmptyScenesAndClearsTheOthers)
{
    CFakeSaScene* empty = show.Add(0, "empty", 0, true, 3);
    CFakeSaScene* off = show.Add(0, "off", 1, false, 5);
    show.Add(0, "on");
    PartitionSaScenes();
    EXPECT_EQ(Names(g_pMemSceneArray[0]), QStringList{"on"});
    EXPECT_EQ(Names(g_pNoMemSceneArray[0]), QStringList{"off"});
    EXPECT_TRUE(empty->memory);
    EXPECT_EQ(empty->saIndex, 3);
    EXPECT_FALSE(off->memory);
    EXPECT_EQ(off->saIndex, -1);
}

// Area 0 fills all places but one. Places are given out in show order, before the index counts:
// last has index 9 and gets in, while over, with the lower 7, goes to the non-memory list with its
// flag and index cleared.
TEST_F(SaModelTest, PartitionCapsTheMemoryScenes)
{
    for (int i = 0; i < SA_MAX_MEM_SCENES - 1; ++i)
        show.Add(0, QString());
    CFakeSaScene* last = show.Add(1, "last", 1, true, 9);
    CFakeSaScene* over = show.Add(1, "over", 1, true, 7);
    PartitionSaScenes();
    EXPECT_EQ(GetNbSaMemScenes(), SA_MAX_MEM_SCENES);
    EXPECT_EQ(Names(g_pMemSceneArray[1]), QStringList{"last"});
    EXPECT_EQ(Names(g_pNoMemSceneArray[1]), QStringList{"over"});
    EXPECT_FALSE(over->memory);
    EXPECT_EQ(over->saIndex, -1);
    EXPECT_TRUE(last->memory);
}

TEST_F(SaModelTest, AreaModeDecidesTheAreasTakingPart)
{
    // On without area lists: nothing anywhere.
    PartitionSaScenes();
    EXPECT_EQ(GetSaNbAreas(), 0);
    EXPECT_EQ(GetNbSaMemScenes(), 0);
    EXPECT_EQ(GetNbSaMemScenes(0), 0);
    EXPECT_EQ(GetSaMemScene(0), nullptr);
    EXPECT_EQ(GetSaNoMemScene(0), nullptr);
    CFakeSaScene loose("loose");
    // Positions in memory count from 1, which leaves 0 to mean that the scene is not there.
    EXPECT_EQ(GetSaMemSceneIndex(&loose), 0);
    EXPECT_EQ(GetSaSceneColor(&loose), saClrArray[0]);

    // Off: area 0 alone, whatever the others hold.
    show.Add(0, "a0");
    show.Add(1, "b0");
    show.Add(1, "b1", 1, false);
    show.areaMode = false;
    PartitionSaScenes();
    EXPECT_EQ(GetSaNbAreas(), 1);
    EXPECT_EQ(g_pMemSceneArray.size(), 1);
    EXPECT_EQ(GetNbSaMemScenes(), 1);
    EXPECT_EQ(GetSaNoMemScene(0), nullptr);

    // No show: no areas.
    ISaShow* saved = pSaShow;
    // The lists from the last partition are not rebuilt here, so the null scene below has to
    // follow from the missing show, not from an empty list.
    pSaShow = nullptr;
    EXPECT_EQ(GetSaNbAreas(), 0);
    EXPECT_EQ(GetSaMemScene(0), nullptr);
    pSaShow = saved;
}

TEST_F(SaModelTest, FlattenedLookUpsAcrossAreas)
{
    for (int i = 0; i < 3; ++i)
        show.Add(0, QStringLiteral("a%1").arg(i));
    show.Add(0, "a-out", 1, false);
    CFakeSaScene* b0 = show.Add(1, "b0");
    CFakeSaScene* bOut = show.Add(1, "b-out", 1, false);
    PartitionSaScenes();

    EXPECT_EQ(GetNbSaMemScenes(0), 3);
    EXPECT_EQ(GetNbSaMemScenes(1), 1);
    EXPECT_EQ(GetNbSaMemScenes(), 4);
    // Positions count from 1 but look-ups from 0: the three memory scenes of area 0 come first, so
    // b0 has position 4 and is fetched with 3.
    EXPECT_EQ(GetSaMemSceneIndex(b0), 4);
    EXPECT_EQ(GetSaMemScene(3), b0);
    EXPECT_EQ(GetSaMemScene(4), nullptr);
    EXPECT_EQ(GetSaMemScene(-1), nullptr);
    EXPECT_EQ(GetSaNoMemScene(1), bOut);
    EXPECT_EQ(GetSaMemSceneIndex(nullptr), 0);
    EXPECT_EQ(GetSaMemSceneIndex(bOut), 0);
}

// The colour follows the scene's place on its page, in memory or not.
TEST_F(SaModelTest, SceneColoursFollowThePlaceOnThePage)
{
    QList<CFakeSaScene*> scenes;
    // The second scene has no steps and the odd ones are outside memory, yet each takes up a
    // place. Colours repeat after seven, so place 7 gets colour 0 and 9 gets colour 2; without the
    // empty scene, scenes[7] would be at place 6.
    for (int i = 0; i < 8; ++i)
        scenes << show.Add(0, QString(), i == 1 ? 0 : 1, i % 2 == 0);
    PartitionSaScenes();
    EXPECT_EQ(GetSaSceneColor(scenes[7]), saClrArray[0]);
    EXPECT_EQ(GetSaSceneColor(scenes[2]), QColor(240, 158, 159));
    EXPECT_EQ(GetSaSceneColor(scenes[3]), QColor(216, 171, 192));
    EXPECT_EQ(GetSaSceneColor(-4), saClrArray[0]);
    EXPECT_EQ(GetSaSceneColor(9), saClrArray[2]);
    scenes[5]->area = 3; // no such area
    EXPECT_EQ(GetSaSceneColor(scenes[5]), saClrArray[0]);
}

TEST_F(SaModelTest, ConfigurationAsTheTabsSeeIt)
{
    COBDevice* full = AddDevice(13);
    COBDevice* limited = AddDevice(5);
    COBDevice* closed = AddDevice(13, QString(), false);

    EXPECT_EQ(GetSaConfig(), &g_defaultSaConfig);
    EXPECT_EQ(GetFullSaConfig(), &g_defaultSaConfig);
    g_bLocked = true;
    EXPECT_EQ(GetSaConfig(), nullptr);
    EXPECT_EQ(GetFullSaConfig(), nullptr);
    g_bLocked = false;

    g_pCurDevice = full;
    EXPECT_EQ(GetSaConfig(), &full->saConfig);
    EXPECT_EQ(GetFullSaConfig(), &full->saConfig);
    g_pCurDevice = limited;
    EXPECT_EQ(GetSaConfig(), &limited->saConfig);
    // A limited interface has a configuration, but the full getter refuses it. A closed one gives
    // null from both getters, even with kind 13.
    EXPECT_EQ(GetFullSaConfig(), nullptr);
    g_pCurDevice = closed;
    EXPECT_EQ(GetSaConfig(), nullptr);
    EXPECT_EQ(GetFullSaConfig(), nullptr);
}

TEST_F(SaModelTest, LimitsByKindAndProductReference)
{
    struct Case
    {
        int kind;
        const char* ref;
        int scenes, steps, buttons, contacts;
        bool pages;
    };
    // The three rows of kind 9 differ only in the reference: none gives 15 contacts and button
    // pages, the second row has 31 contacts and no pages, the third keeps 15 contacts and has no
    // pages either.
    const Case cases[] = {
        {1, "", 0, 256, 0, 15, false},
        {2, "", 64, 256, 0, 15, false},
        {5, "", 128, 256, 0, 15, false},
        {9, "", 254, 4096, 10, 15, true},
        {9, "OBSA TRIG", 254, 4096, 10, 31, false},
        {9, "Brev 1024", 254, 4096, 10, 15, false},
        {10, "", 254, 4096, 0, 15, false},
        {11, "", 254, 4096, 80, 127, true},
        {13, "", 254, 4096, 80, 31, true},
        {15, "OBSA TRIG", 254, 4096, 0, 31, false},
        {16, "", 254, 4096, 0, 15, false},
    };
    for (const Case& c : cases) {
        COBDevice* device = AddDevice(c.kind, QString::fromLatin1(c.ref));
        const SSaLimits limits = GetSaLimits(device);
        EXPECT_EQ(limits.scenes, c.scenes) << c.kind << c.ref;
        EXPECT_EQ(limits.steps, c.steps) << c.kind << c.ref;
        EXPECT_EQ(limits.buttons, c.buttons) << c.kind << c.ref;
        EXPECT_EQ(limits.contacts, c.contacts) << c.kind << c.ref;
        EXPECT_EQ(limits.buttonPages, c.pages) << c.kind << c.ref;
    }
    const SSaLimits none = GetSaLimits(nullptr);
    EXPECT_EQ(none.scenes, SSaLimits::NoLimit);
    EXPECT_EQ(none.steps, SSaLimits::NoLimit);
    EXPECT_EQ(none.buttons, 80);
    EXPECT_EQ(none.contacts, 127);
    EXPECT_TRUE(none.buttonPages);
}

// One warning, for the first open interface over its limit in list order.
TEST_F(SaModelTest, SceneLimitWarnsForTheFirstOpenInterfaceOver)
{
    AddDevice(1, QString(), false); // closed: not asked
    AddDevice(13);
    AddDevice(2);
    AddDevice(5);
    QString message;
    // The limit itself is allowed: 64 scenes fit the kind 2 interface, 65 do not. With 300 all
    // three open interfaces are over, and the message says 254 because kind 13 comes first in the
    // list, although its limit is the loosest.
    EXPECT_TRUE(CheckSaSceneLimit(64, message));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_FALSE(CheckSaSceneLimit(65, message));
    EXPECT_EQ(message, "The number of scenes is limited to 64 scenes for this interface");
    EXPECT_FALSE(CheckSaSceneLimit(300, message));
    EXPECT_EQ(message, "The number of scenes is limited to 254 scenes for this interface");

    CDeviceManager one;
    pDeviceManager = &one;
    auto* device = new CNetworkDevice(QStringLiteral("127.0.0.1"), DEVICE_ETHERNET, 0);
    device->nModel = 1;
    device->nFailures = 0;
    one.AddDevice(device);
    EXPECT_TRUE(CheckSaSceneLimit(0, message));
    EXPECT_FALSE(CheckSaSceneLimit(1, message));
    EXPECT_EQ(message, "The number of scenes is limited to 0 scenes for this interface");
}

TEST_F(SaModelTest, ChannelCountProposedForAUniverse)
{
    // The universe's maximum is not simply passed on: for 100 the first settings propose 128 and
    // the second 56, while a maximum of 4 gives 4 with those second settings. A maximum of 0 and
    // the universe -1 both give 0.
    show.maxChannels = {0, 100};
    CSaConfig config;
    config.nLayout = 3;
    config.nChannelIndex = 15;
    EXPECT_EQ(GetNbSaChannels(&config, 1), 128);
    config.nLayout = 0;
    config.nChannelIndex = 9;
    EXPECT_EQ(GetNbSaChannels(&config, 1), 56);
    EXPECT_EQ(GetNbSaChannels(&config, 0), 0);
    EXPECT_EQ(GetNbSaChannels(&config, -1), 0);
    show.maxChannels = {4};
    EXPECT_EQ(GetNbSaChannels(&config, 0), 4);
}

TEST_F(SaModelTest, DefaultMasterIsTheFirstFullInterface)
{
    COBDevice* limited = AddDevice(5);
    COBDevice* closed = AddDevice(13, QString(), false);
    COBDevice* first = AddDevice(11);
    COBDevice* second = AddDevice(13);
    for (COBDevice* d : {limited, closed, first, second})
        d->saConfig.nSlave = 1;
    // An nSlave of 0 marks the master. The limited and the closed interface come earlier in the
    // list but are passed over, and the later full one keeps its 1.
    SetDefaultMaster();
    EXPECT_EQ(first->saConfig.nSlave, 0);
    for (COBDevice* d : {limited, closed, second})
        EXPECT_EQ(d->saConfig.nSlave, 1);
}
