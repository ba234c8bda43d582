// What Orbena's phone/tablet server tells the phones of its show (the live scenes and
// programs in live numbering, the commands, the live universes) and does with what they send;
// what both programs' links do alike: tests/common/widgets/test_main_wnd_net_links.cpp.

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "support/windows/NetLinksKit.h"
#include "support/windows/OrbenaTickKit.h"

using orbena::CScene;
using orbena::Orbena;

namespace {

// The window, noting what reaches the live board's phone dispatch.
class CNetOrbena : public Orbena
{
public:
    CNetOrbena(const QString& file, const orbena::SOrbenaSetup& setup) : Orbena(file, nullptr, setup) {}
    void LiveBoardPhoneEvent(int nType) override { boardEvents.push_back(nType); }
    std::vector<int> boardEvents;
};

class OrbenaNetLinksTest : public NetLinksWindowTest<OrbenaWindowTest>
{
protected:
    OrbenaNetLinksTest() : NetLinksWindowTest(37100, 37300) {}
    void BeforeStart() override
    {
        windowFactory = [](const QString& file, const orbena::SOrbenaSetup& setup) {
            return std::make_unique<CNetOrbena>(file, setup);
        };
    }

    CNetOrbena& W() { return static_cast<CNetOrbena&>(*window); }
    orbena::CShow& Show() { return window->show; }

    // A scene of `area` (-1: a program) with something to play unless `empty`.
    CScene* Add(int area, const QString& name, bool live = true, short loops = 0)
    {
        CScene* scene = area < 0 ? Show().AddProgram(Show().programs.size(), name)
                                 : Show().AddScene(area, Show().areas[area].size(), name);
        orbena::AddTestStep(scene, 0, 1000);
        scene->live = live;
        scene->loops = loops;
        return scene;
    }
    // Two areas in use.
    void TwoAreas()
    {
        while (Show().areas.size() < 2)
            Show().CreateArea();
        Show().nbSaAreas = 2;
    }
    static std::vector<int> Ids(const Json& list)
    {
        std::vector<int> ids;
        for (const Json& entry : list)
            ids.push_back(entry["id"].get<int>());
        return ids;
    }
};

} // namespace

// ---- Phone/tablet server ----

// The live numbering, the whole state a phone gets when it registers, and the state
// requests that follow.
TEST_F(OrbenaNetLinksTest, PhonesSeeTheLiveScenesAndProgramsInLiveNumbering)
{
    TwoAreas();
    Add(0, "A1 é", true, 3);
    Add(0, "Off", false);
    CScene* a2 = Add(0, "A2");
    Add(1, "B1");
    Add(-1, "P1");
    Add(-1, "P2");
    Add(-1, "P3", false);
    CScene* p4 = Add(-1, "P4", true, 2);
    ASSERT_EQ(Show().GetLiveSceneId(0, 2), 2);
    ASSERT_EQ(Show().GetLiveSceneId(1, 0), 3);
    Show().curScene = a2;
    ASSERT_TRUE(Show().StartPlaying(false, true));
    Show().curScene = p4;
    ASSERT_TRUE(Show().StartPlaying(true, true));
    Show().liveOpts.dimmer = 70;
    Show().liveOpts.speed = 30;
    Show().liveOpts.blackOut = true;
    Show().liveOpts.liveColor = true;
    Show().liveOpts.color = COBColor(10, 20, 30, 0);
    Show().paused = true;

    W().StartSmartPhoneServer();
    ASSERT_TRUE(W().bSmartPhoneServer);
    auto phone = Phone(2);
    std::vector<Json> got = phone->TakeMessages();
    // No live channel: no universe message.
    ASSERT_EQ(Types(got), std::vector<int>{7});
    const Json& state = got[0]["content"];
    const Json& scenes = state["scn"]["content"];
    EXPECT_EQ(Ids(scenes), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(scenes[0].dump(), R"({"n":"A1 é","id":1,"a":0,"l":3,"s":false})");
    EXPECT_EQ(scenes[1]["s"], true);
    EXPECT_EQ(scenes[2]["a"], 1);
    const Json& progs = state["prg"]["content"];
    EXPECT_EQ(Ids(progs), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(progs[2].dump(), R"({"n":"P4","id":4,"l":2,"s":true})");
    for (const CSpServer::Scene& program : Links().server->m_programs)
        EXPECT_EQ(program.a, -1);
    // A phone may name program 4 though only three are listed.
    EXPECT_EQ(Links().server->m_nProgramCount, 4);
    EXPECT_EQ(Links().server->m_nSceneCount, 3);
    EXPECT_EQ(state["clr"]["content"]["color"]["g"], 20);
    EXPECT_EQ(state["clr"]["content"]["s"], true);
    EXPECT_EQ(state["cmd"]["content"]["dim"], 70);
    EXPECT_EQ(state["cmd"]["content"]["speed"], 30);
    EXPECT_EQ(state["cmd"]["content"]["bo"], true);
    EXPECT_EQ(state["cmd"]["content"]["hold"], true);

    // The scene state: only what plays.
    Say(*phone, R"({"typ":17})");
    got = phone->TakeMessages();
    ASSERT_EQ(Types(got), std::vector<int>{18});
    EXPECT_EQ(got[0]["content"]["scn"]["content"].dump(), R"([{"id":2,"a":0}])");
    EXPECT_EQ(got[0]["content"]["prg"]["content"].dump(), R"([{"id":4}])");
    // The commands.
    Show().liveOpts.dimmer = 40;
    Say(*phone, R"({"typ":19})");
    got = phone->TakeMessages();
    ASSERT_EQ(Types(got), (std::vector<int>{10, 11}));
    EXPECT_EQ(got[1]["content"]["dim"], 40);
    // The universes: none while no channel is live, then the one holding a live channel.
    Say(*phone, R"({"typ":20})");
    EXPECT_TRUE(phone->TakeMessages().empty());
    Show().SetLiveChannel(2, 7, 0, true);
    Say(*phone, R"({"typ":20})");
    got = phone->TakeMessages();
    ASSERT_EQ(Types(got), std::vector<int>{13});
    EXPECT_EQ(got[0]["content"].dump(), R"({"universe":2,"channels":[{"c":7,"l":0,"s":true}]})");
    // Other state types answer nothing.
    W().OnSmartPhoneMessageState(3, phone->Address());
    EXPECT_TRUE(phone->TakeAll().empty());
}

// The phones' commands: the live board's only while it is shown, the channels only inside
// the show.
TEST_F(OrbenaNetLinksTest, PhoneCommandsChangeOnlyWhatLiesInsideTheShow)
{
    W().StartSmartPhoneServer();
    auto phone = Phone(2);
    const int count = Show().nbUniverses;
    const std::string beyond = std::to_string(count);

    Say(*phone, R"({"typ":8,"content":{"id":1,"s":true}})");
    EXPECT_TRUE(W().boardEvents.empty());

    const std::string outside[] = {
        R"({"univ":0,"chan":600,"level":90,"s":true})",
        R"({"univ":0,"chan":-3,"level":90,"s":true})",
        R"({"univ":)" + beyond + R"(,"chan":5,"level":90,"s":true})",
    };
    for (const std::string& content : outside) {
        Say(*phone, R"({"typ":12,"content":)" + content + "}");
        EXPECT_FALSE(Show().hasLiveChannels) << content;
        EXPECT_EQ(Show().liveFlags[0][0], 0) << content;
    }
    Say(*phone, R"({"typ":13,"content":{"universe":)" + beyond + R"(,"channels":[{"c":1,"l":9,"s":true}]}})");
    Say(*phone, R"({"typ":16,"content":{"universe":)" + beyond + R"(,"chan":0,"number":2,"color":{"r":9}}})");
    Say(*phone, R"({"typ":16,"content":{"universe":0,"chan":600,"number":2,"color":{"r":9}}})");
    EXPECT_FALSE(Show().hasLiveChannels);
    W().OnSmartPhoneMessageReceived(14);
    W().OnSmartPhoneMessageReceived(15);
    EXPECT_FALSE(Show().hasLiveChannels);

    // One channel, then one universe's changed channels.
    Say(*phone, R"({"typ":12,"content":{"univ":1,"chan":511,"level":99,"s":true}})");
    EXPECT_EQ(Show().liveDmxLevels[1][511], 99);
    EXPECT_EQ(Show().liveFlags[1][511], 1);
    EXPECT_EQ(Show().liveFlags[1][510], 0);
    Say(*phone, R"({"typ":13,"content":{"universe":0,"channels":[{"c":3,"l":40,"s":true},{"c":4,"l":50,"s":true}]}})");
    EXPECT_EQ(Show().liveDmxLevels[0][3], 40);
    EXPECT_EQ(Show().liveDmxLevels[0][4], 50);
    EXPECT_EQ(Show().liveFlags[0][2], 0);
    const CSpServer::DmxUniv& data = Links().server->m_universes[0];
    EXPECT_EQ(data.changed[3], 0);
    EXPECT_EQ(data.changed[4], 0);
    // A universe colour: groups of three from channel 10.
    Say(*phone, R"({"typ":16,"content":{"universe":2,"chan":10,"number":2,"color":{"r":1,"g":2,"b":3},"rgbw":false}})");
    EXPECT_EQ(Show().liveDmxLevels[2][13], 1);
    EXPECT_EQ(Show().liveDmxLevels[2][15], 3);
    EXPECT_EQ(Show().liveFlags[2][16], 0);

    // While the live board is shown the board gets the scene, program, colour and command.
    W().Live();
    ASSERT_TRUE(Show().mainWndFlags.liveBoard);
    Say(*phone, R"({"typ":10,"content":{"s":true}})");
    Say(*phone, R"({"typ":11,"content":{"bo":true}})");
    EXPECT_EQ(W().boardEvents, (std::vector<int>{10, 11}));
    EXPECT_FALSE(W().bInSmartPhoneMessage);
}
