#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QUdpSocket>

#include "TasmoClientBench.h"
#include "links/SpJson.h"
#include "support/Datagrams.h"
#include "widgets/OBBoxHook.h"

using tasmo::Tasmo;

namespace {

using Json = nlohmann::ordered_json;

const quint16 BASE = 51000;

QByteArray Msg(const char* text) { return QByteArray(text); }

// The server at 127.0.0.1 answers the search and is chosen: only then are its messages
// read. The log is cleared of its answer.
void ChooseServer(Tasmo& client, CFakeTasmoPages& fake)
{
    client.ReadData(Msg(R"({"typ":15,"content":{"serial":"Server"}})"), "127.0.0.1");
    fake.log.clear();
}

void FillHost(CSpServer& server)
{
    server.m_scenes = {{"A", 1, 0, 1, false}, {"B", 2, 1, 1, true}};
    server.m_programs = {{"P", 1, -1, 3, false}};
    server.m_r = 10;
    server.m_g = 20;
    server.m_b = 30;
    server.m_bColorOn = true;
    server.m_iDimmer = 70;
}

// Boxes the client opened, answered at once.
struct BoxCounter {
    BoxCounter()
    {
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            texts << info.text;
            if (during)
                during();
            box->close();
        });
    }
    ~BoxCounter() { SetOBBoxHook(nullptr); }
    QStringList texts;
    std::function<void()> during;
};

} // namespace

TEST(TasmoClient, TheProtocolPortsAreTheDefaults)
{
    CFakeTasmoPages fake;
    Tasmo client(fake.Pages());
    EXPECT_EQ(client.m_nNormalServerPort, 8093);
    EXPECT_EQ(client.m_nNormalClientPort, 8094);
    EXPECT_EQ(client.m_nFallbackServerPort, 8011);
    EXPECT_EQ(client.m_nFallbackClientPort, 8012);
    EXPECT_EQ(client.TargetAddress(), "192.168.0.255");
    EXPECT_FALSE(client.IsConnected());
}

TEST(TasmoClient, FindsRegistersAndKeepsTheServer)
{
    CTasmoClientBench b(TasmoTestPorts(BASE));
    ASSERT_TRUE(b.serverUp);
    FillHost(b.server);
    b.client->Refresh();
    EXPECT_EQ(b.fake.log, QStringList({"setip 127.0.0.1"}));
    EXPECT_EQ(b.client->TargetAddress(), "127.0.0.1");
    b.Pump();
    EXPECT_EQ(b.fake.Lines("serial"), QStringList({"serial 0000 127.0.0.1"}));
    EXPECT_TRUE(b.server.GetClients().contains("127.0.0.2"));
    EXPECT_EQ(b.fake.Lines("update").size(), 1);
    EXPECT_TRUE(b.client->IsIdentified());
    ASSERT_EQ(b.client->Scenes().size(), 2);
    EXPECT_EQ(b.client->Scenes()[1].name, "B");
    EXPECT_EQ(b.client->Scenes()[1].area, 1);
    EXPECT_TRUE(b.client->Scenes()[1].state);
    ASSERT_EQ(b.client->Programs().size(), 1);
    EXPECT_EQ(b.client->Programs()[0].area, -1);
    EXPECT_EQ(b.client->Programs()[0].l, 3);
    EXPECT_EQ(b.client->ColorRecord().g, 20);
    EXPECT_TRUE(b.client->ColorRecord().state);
    EXPECT_EQ(b.client->CommandRecord().dimmer, 70);

    // Keep-alives every 2 s; each echo restarts the receive clock, so no loss after 5 s.
    b.clock.AdvanceMs(2001);
    b.client->OnTimer();
    b.Pump();
    b.clock.AdvanceMs(3500);
    b.client->OnTimer();
    EXPECT_FALSE(b.client->IsLost());
    b.clock.AdvanceMs(2000);
    b.client->OnTimer();   // a keep-alive that gets no answer
    b.clock.AdvanceMs(1600);
    b.client->OnTimer();
    EXPECT_TRUE(b.client->IsLost()) << "5 s since the last echo";
}

// Without a server the search goes out on the normal ports, a second later on the fallback
// ports, two seconds later on the normal ports again, and so on: a server started after the
// remote is found without a refresh. The loss shows five seconds after the first bind.
TEST(TasmoClient, WithoutAServerTheSearchGoesOnAndTheClientIsLost)
{
    CTasmoClientBench b(TasmoTestPorts(BASE), false);
    QUdpSocket server, fallback;
    ASSERT_TRUE(server.bind(QHostAddress("127.0.0.1"), b.serverPort));
    ASSERT_TRUE(fallback.bind(QHostAddress("127.0.0.1"), b.fallbackServerPort));
    auto types = [](QUdpSocket& socket) {
        QList<int> out;
        for (const QByteArray& d : TakeDatagrams(socket))
            out << Json::parse(d.toStdString())["typ"].get<int>();
        return out;
    };
    b.client->Refresh();
    EXPECT_EQ(types(server), QList<int>({14}));

    b.clock.AdvanceMs(1000);
    b.client->OnTimer();
    EXPECT_EQ(b.client->ClientPort(), b.clientPort) << "not before 1000 ms have passed";
    b.clock.AdvanceMs(1);
    b.client->OnTimer();
    EXPECT_EQ(b.client->ClientPort(), b.fallbackClientPort);
    EXPECT_EQ(types(fallback), QList<int>({14}));

    b.clock.AdvanceMs(2000);
    b.client->OnTimer();
    EXPECT_EQ(b.client->ClientPort(), b.fallbackClientPort) << "two seconds on the fallback ports";
    b.clock.AdvanceMs(1);
    b.client->OnTimer();
    EXPECT_EQ(b.client->ClientPort(), b.clientPort);
    EXPECT_EQ(types(server), QList<int>({14}));
    EXPECT_FALSE(b.client->IsLost()) << "3002 ms after the first bind";
    b.clock.AdvanceMs(1999);
    b.client->OnTimer();
    EXPECT_TRUE(b.client->IsLost()) << "the search does not restart the loss's clock";

    // Searching on: one serial request a turn of each port, never more.
    for (int i = 0; i < 120; ++i) {
        b.clock.AdvanceMs(100);
        b.client->OnTimer();
    }
    EXPECT_EQ(types(server).size() + types(fallback).size(), 8u) << "12 s: four turns of each";
    EXPECT_TRUE(b.client->IsLost());
}

// Started before its server, the remote finds it once it serves, without a user's action.
TEST(TasmoClient, AServerStartedAfterTheRemoteIsFound)
{
    CTasmoClientBench b(TasmoTestPorts(BASE), false);
    b.client->Refresh();
    b.Run(7000);
    ASSERT_TRUE(b.client->IsLost());
    ASSERT_FALSE(b.client->IsIdentified());
    FillHost(b.server);
    ASSERT_TRUE(b.Serve(b.server));
    b.Run(3100);
    EXPECT_TRUE(b.client->IsIdentified());
    EXPECT_FALSE(b.client->IsLost());
    EXPECT_EQ(b.server.GetClients(), QStringList({"127.0.0.2"}));
    EXPECT_EQ(b.client->Scenes().size(), 2);
}

TEST(TasmoClient, TheQueueSendsOneMessagePerTickAndKeepsPresses)
{
    CTasmoClientBench b(TasmoTestPorts(BASE));
    FillHost(b.server);
    b.Identify();
    b.client->OnDimmerValueChanged(10);
    b.client->OnDimmerValueChanged(255);
    b.Run(25);
    EXPECT_EQ(b.messages, QList<int>({11}));
    EXPECT_EQ(b.server.m_iDimmer, 100);

    b.messages.clear();
    b.client->OnSceneStateChanged(0, 1, false);
    b.client->OnSpeedValueChanged(0);
    b.Run(25);
    EXPECT_EQ(b.messages, QList<int>({8})) << "the press goes first";
    b.Run(25);
    EXPECT_EQ(b.messages, QList<int>({8, 11})) << "the slider on the next tick";
    EXPECT_EQ(b.server.m_iSpeed, 0);

    // A press that releases the colour: the colour-off is replaced by the press.
    b.messages.clear();
    b.fake.color.onRelease = [&b] { b.client->OnColorStateChanged(false); };
    b.client->OnSceneStateChanged(0, 2, true);
    b.Run(100);
    EXPECT_EQ(b.messages, QList<int>({8}));
}

TEST(TasmoClient, WhileLostAChangeWaitsForTheEcho)
{
    CTasmoClientBench b(TasmoTestPorts(BASE));
    b.Identify();
    b.clock.AdvanceMs(5001);
    b.client->OnTimer();
    ASSERT_TRUE(b.client->IsLost());
    b.client->OnColorChanged(1, 2, 3, 4);
    b.client->OnTimer();   // the keep-alive
    b.client->OnTimer();
    EXPECT_TRUE(b.messages.isEmpty());
    b.Pump();              // its echo
    EXPECT_FALSE(b.client->IsLost());
    EXPECT_TRUE(b.messages.isEmpty());
    b.client->OnTimer();
    b.Pump();
    EXPECT_EQ(b.messages, QList<int>({10}));
    EXPECT_EQ(b.server.m_g, 2);
    EXPECT_EQ(b.server.m_w, 4);
    EXPECT_TRUE(b.server.m_bColorOn);
}

TEST(TasmoClient, StateRequestsFollowThePageShown)
{
    CTasmoClientBench b(TasmoTestPorts(BASE));
    b.Identify();
    b.client->m_iPage = 4;
    b.Run(10100);
    // Only the command state, which an echoed keep-alive asks for when the server has shown
    // nothing else that it knows the client.
    EXPECT_EQ(b.states.count(0) + b.states.count(2), 0);
    EXPECT_LE(b.states.count(1), 5) << "at most one a keep-alive";
    b.states.clear();
    b.client->m_iPage = 3;
    b.Run(10100);
    EXPECT_EQ(b.states.count(2), 2);
    EXPECT_EQ(b.states.count(0), 0);
    EXPECT_FALSE(b.client->IsLost());
}

TEST(TasmoClient, NothingLeavesWhileNotConnected)
{
    CTasmoClientBench b(TasmoTestPorts(BASE));
    b.client->OnSceneStateChanged(0, 1, true);
    b.client->OnColorChanged(1, 1, 1, 1);
    EXPECT_EQ(b.fake.log, QStringList({"release"})) << "the press still releases the colour page";
    b.Identify();
    b.Run(100);
    EXPECT_TRUE(b.messages.isEmpty());
}

TEST(TasmoClient, CommandsCarryTheSliderAndTheStep)
{
    CTasmoClientBench b(TasmoTestPorts(BASE));
    b.Identify();
    for (auto row : {std::pair<int, int>{255, 100}, {128, 50}, {1, 0}}) {
        b.client->OnDimmerValueChanged(row.first);
        b.Run(25);
        EXPECT_EQ(b.server.m_iDimmer, row.second) << row.first;
    }
    b.client->OnNextChanged(true);
    b.Run(25);
    EXPECT_TRUE(b.server.m_bNext);
    b.client->OnPauseChanged(true);
    b.Run(25);
    EXPECT_FALSE(b.server.m_bNext) << "the step is sent once";
    EXPECT_TRUE(b.server.m_bHold);
}

TEST(TasmoClient, ChannelMessagesNameTheFaderChannel)
{
    CTasmoClientBench b(TasmoTestPorts(BASE));
    b.server.AllocateUniverseData(2);
    b.Identify();
    b.fake.channels.universe = 2;
    b.fake.channels.faderChannel = 38;
    b.client->OnChannelValueChanged(200);
    b.Run(25);
    EXPECT_EQ(b.server.m_iChannel, 37);
    EXPECT_EQ(b.server.m_iChannelUniverse, 2);
    EXPECT_EQ(b.server.m_iChannelLevel, 200);
    EXPECT_TRUE(b.server.m_bChannelOn);
    b.client->OnChannelOff();
    b.Run(25);
    EXPECT_FALSE(b.server.m_bChannelOn);
    EXPECT_EQ(b.server.m_iChannelLevel, 0);
}

TEST(TasmoClient, MessagesReachThePagesAsTheyAreRead)
{
    struct Row {
        const char* message;
        QStringList calls;
    };
    const Row rows[] = {
        {R"({"typ":10,"content":{"s":true}})", {"color 255 255 255 255 rgbw0 on | bo0 next0 prev0 white0 hold0 dim50 speed50"}},
        {R"({"typ":11,"content":{"bo":true}})", {"color 0 0 0 0 rgbw0 off | bo1 next0 prev0 white0 hold0 dim50 speed50"}},
        {R"({"content":{"id":1,"a":0,"s":true},"typ":8})", {}},
        {R"({"typ":8,"content":{"id":4,"a":2,"l":1,"s":false,"n":"D\u00e9cor"}})", {"scene 4 a2 l1 off refresh Décor"}},
        {R"({"typ":9,"content":{"id":3,"a":5,"s":true}})", {"release", "program 3 a-1 l0 on refresh "}},
        {R"({"typ":13,"content":{"channels":[{"c":1,"l":5}],"universe":0}})", {"universe 0"}},
        {R"({"typ":13,"content":{"universe":1,"channels":[{"l":9,"c":4,"s":true},{"c":600,"l":1},{"c":7,"l":300}]}})",
         {"clear u1", "state u1 c4 on", "level u1 c7 255", "universe 1"}},
        {R"({"typ":13,"content":{"universe":40,"channels":[{"c":1,"l":5}]}})", {"universe 40"}},
        {R"({"typ":12,"content":{"chan":3,"univ":1,"level":"x","s":true}})", {"chan u1 c3 l0 on"}},
        {R"({"typ":18,"content":{"scn":{"typ":8,"content":[{"id":2,"a":0}]}}})",
         {"scene reset", "scene 2 a0 l0 on ", "scene repaint"}},
        {R"({"typ":18,"content":{"prg":{"typ":9,"content":[]}}})", {"program reset", "program repaint"}},
        {R"({"typ":18,"content":{"scn":{"typ":8,"content":{"id":2}}}})", {}},
        {R"({"typ":5,"content":{"ip":"1.2.3.4"}})", {}},
        // Numbers are brought into their range where they are read.
        {R"({"typ":11,"content":{"dim":2147483647,"speed":-7}})",
         {"color 0 0 0 0 rgbw0 off | bo0 next0 prev0 white0 hold0 dim100 speed0"}},
        {R"({"typ":10,"content":{"color":{"r":-1,"g":300,"b":1e12,"w":-2147483649},"s":true}})",
         {"color 0 255 255 0 rgbw0 on | bo0 next0 prev0 white0 hold0 dim50 speed50"}},
        {R"({"typ":8,"content":{"id":-5,"a":2147483647,"l":-1,"s":false}})", {"scene 0 a255 l0 off refresh "}},
        {R"({"typ":12,"content":{"chan":2147483647,"univ":0,"level":99999,"s":true}})",
         {"chan u0 c2147483647 l255 on"}},
    };
    for (const Row& row : rows) {
        CFakeTasmoPages fake;
        Tasmo client(fake.Pages());
        ChooseServer(client, fake);
        client.ReadData(Msg(row.message), "127.0.0.1");
        EXPECT_EQ(fake.log, row.calls) << row.message;
    }
}

TEST(TasmoClient, AFullStateWithoutColourKeepsTheRecord)
{
    CFakeTasmoPages fake;
    Tasmo client(fake.Pages());
    ChooseServer(client, fake);
    client.ReadData(Msg(R"({"typ":10,"content":{"color":{"r":1,"g":2,"b":3,"w":4},"rgbw":true,"s":true}})"), "127.0.0.1");
    fake.log.clear();
    client.ReadData(Msg(R"({"typ":7,"content":{"scn":{"typ":8,"content":[{"n":"x","id":1,"a":0,"l":1,"s":false}]},"prg":{"typ":9,"content":[]}}})"),
                    "127.0.0.1");
    EXPECT_EQ(fake.log, QStringList({"update"}));
    EXPECT_EQ(client.ColorRecord().g, 2);
    EXPECT_TRUE(client.ColorRecord().rgbw);
    EXPECT_EQ(client.Scenes().size(), 1);
    EXPECT_TRUE(client.IsIdentified());
}

TEST(TasmoClient, TheSceneStateAfterAPressIsSkipped)
{
    CTasmoClientBench b(TasmoTestPorts(BASE), false);
    b.client->Refresh();
    ChooseServer(*b.client, b.fake);
    ASSERT_TRUE(b.client->IsConnected());
    b.fake.log.clear();
    b.client->OnSceneStateChanged(0, 1, false);
    const QByteArray state(R"({"typ":18,"content":{"scn":{"typ":8,"content":[{"id":1,"a":0}]}}})");
    b.client->ReadData(state, "127.0.0.1");
    EXPECT_TRUE(b.fake.log.isEmpty());
    b.client->ReadData(state, "127.0.0.1");
    EXPECT_EQ(b.fake.log.size(), 3);
}

// The host stops its server and starts a new one, which knows no client. A press half a
// second later goes to a server that drops it: the client notices that its scene state
// request is not answered, registers again and sends the press again once the new state
// has come, within two seconds of the press; the button follows the show.
TEST(TasmoClient, APressJustAfterAServerRestartReachesTheShow)
{
    CTasmoClientBench b(TasmoTestPorts(BASE));
    FillHost(b.server);
    b.Identify();
    b.client->m_iPage = 0;
    b.Run(1000);
    b.server.Disconnect();
    CSpServer restarted;
    ASSERT_TRUE(b.Serve(restarted));
    FillHost(restarted);
    // The show plays what the phones press.
    QObject::connect(&restarted, &CSpServer::spservermessage, [&restarted](int type) {
        if (type == 8)
            restarted.m_scenes[restarted.m_rcvScene.id - 1].s = restarted.m_rcvScene.s;
    });
    b.Run(500);

    b.fake.log.clear();
    b.client->OnSceneStateChanged(0, 1, true);
    b.Run(100);
    EXPECT_TRUE(b.messages.isEmpty()) << "the new server does not know the client";
    int pressedAt = -1;
    for (int ms = 100; ms <= 2000 && pressedAt < 0; ms += 25) {
        b.Run(25);
        if (restarted.m_scenes[0].s)
            pressedAt = ms;
    }
    ::testing::Test::RecordProperty("press_reached_show_after_ms", pressedAt);
    EXPECT_GE(pressedAt, 0) << "the press never reached the show";
    EXPECT_LE(pressedAt, 2000);
    EXPECT_EQ(b.messages, QList<int>({8})) << "once";
    EXPECT_EQ(restarted.GetClients(), QStringList({"127.0.0.2"}));
    EXPECT_EQ(b.fake.Lines("update").size(), 1) << "the whole state again";
    b.Run(100);
    ASSERT_FALSE(b.fake.Lines("scene 1").isEmpty());
    EXPECT_TRUE(b.fake.Lines("scene 1").last().contains("on")) << "the button shows the show: pressed";

    // The next press goes at once, with no new registration.
    b.fake.log.clear();
    b.messages.clear();
    b.client->OnSceneStateChanged(0, 2, true);
    b.Run(100);
    EXPECT_EQ(b.messages, QList<int>({8}));
    EXPECT_TRUE(b.fake.Lines("update").isEmpty());
}

// A restart with no press is noticed within a second of the new server's first answer, the
// echo of the next keep-alive: the client registers again and its pages take the new state
// (it used to wait for its next state request, 5 s, and none at all on this page).
TEST(TasmoClient, ARestartIsNoticedASecondAfterTheFirstEcho)
{
    CTasmoClientBench b(TasmoTestPorts(BASE));
    FillHost(b.server);
    b.Identify();   // its keep-alive went with the registration
    b.client->m_iPage = 4;
    b.Run(300);
    b.server.Disconnect();
    CSpServer restarted;
    ASSERT_TRUE(b.Serve(restarted));
    FillHost(restarted);
    restarted.m_scenes[0].s = true;
    b.fake.log.clear();
    int registeredAt = -1;
    for (int ms = 25; ms <= 6000 && registeredAt < 0; ms += 25) {
        b.Run(25);
        if (!restarted.GetClients().isEmpty())
            registeredAt = ms;
    }
    // The next keep-alive goes 2 s after the last, 1.7 s after the restart.
    const int echoAt = 2000 - 300;
    ::testing::Test::RecordProperty("registered_after_first_echo_ms", registeredAt - echoAt);
    EXPECT_GT(registeredAt, echoAt);
    EXPECT_LE(registeredAt, echoAt + 1100);
    EXPECT_EQ(b.fake.Lines("update").size(), 1);
    ASSERT_EQ(b.client->Scenes().size(), 2);
    EXPECT_TRUE(b.client->Scenes()[0].state);
    EXPECT_FALSE(b.client->IsLost());
}

// A server silent long enough to be lost is told of the client again at its first echo.
TEST(TasmoClient, TheEndOfALossRegistersAgain)
{
    CTasmoClientBench b(TasmoTestPorts(BASE));
    FillHost(b.server);
    b.Identify();
    b.server.Disconnect();
    b.clock.AdvanceMs(5001);
    b.client->OnTimer();
    ASSERT_TRUE(b.client->IsLost());
    CSpServer restarted;
    ASSERT_TRUE(b.Serve(restarted));
    FillHost(restarted);
    b.fake.log.clear();
    b.Run(50);
    EXPECT_FALSE(b.client->IsLost());
    EXPECT_EQ(restarted.GetClients(), QStringList({"127.0.0.2"}));
    EXPECT_EQ(b.fake.Lines("update").size(), 1);
}

// A server that floods the remote does not hold its window: one read takes a bounded
// number of datagrams and leaves the rest to the next turns of the event loop, in order.
TEST(TasmoClient, AFloodIsReadInTurnsOfTheEventLoop)
{
    CTasmoClientBench b(TasmoTestPorts(BASE));
    b.Identify();
    b.fake.log.clear();
    // 160 datagrams: more than one turn's share, few enough for any socket buffer.
    for (int i = 0; i < 80; ++i) {
        b.server.m_r = i;
        b.server.SendCmdState(QStringLiteral("127.0.0.2"));
    }
    b.client->ReadPacket();
    const int first = b.fake.Lines("color").size();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 160) << "the rest waits for the next turn";
    for (int turn = 0; turn < 20 && b.fake.Lines("color").size() < 160; ++turn)
        QCoreApplication::processEvents();
    const QStringList colours = b.fake.Lines("color");
    ASSERT_EQ(colours.size(), 160);
    EXPECT_TRUE(colours.last().startsWith("color 79 ")) << colours.last().toStdString();
}

TEST(TasmoClient, PiecesAreJoinedByTheirBraces)
{
    CTasmoClientBench b(TasmoTestPorts(BASE));
    for (int i = 1; i <= 40; ++i)
        b.server.m_scenes << CSpServer::Scene{QStringLiteral("Scene number %1").arg(i).toStdString(), i, 0, 1, false};
    b.Identify();
    EXPECT_EQ(b.fake.Lines("update").size(), 1);
    EXPECT_EQ(b.client->Scenes().size(), 40);
    EXPECT_EQ(b.client->PendingBytes(), 0);

    CFakeTasmoPages fake;
    Tasmo client(fake.Pages());
    ChooseServer(client, fake);
    client.ReadData(Msg(R"({"typ":10,"content":{"s":true,!#()"), "127.0.0.1");
    EXPECT_TRUE(fake.log.isEmpty());
    client.ReadData(Msg(R"("rgbw":false}}!#()"), "127.0.0.1");
    EXPECT_EQ(fake.log.size(), 1);
    EXPECT_EQ(client.PendingBytes(), 0);

    // A brace inside a name never balances: the buffer waits, whole messages still pass.
    fake.log.clear();
    client.ReadData(Msg(R"({"typ":9,"content":{"n":"a{b","id":1,"s":true}}!#()"), "127.0.0.1");
    EXPECT_GT(client.PendingBytes(), 0);
    client.ReadData(Msg(R"({"typ":10,"content":{"s":false}})"), "127.0.0.1");
    EXPECT_EQ(fake.log.size(), 1);
    EXPECT_GT(client.PendingBytes(), 0);
    client.SendSceneState();
    EXPECT_EQ(client.PendingBytes(), 0);
}

TEST(TasmoClient, OnlyTheChosenServerIsHeard)
{
    CTasmoClientBench b(TasmoTestPorts(BASE));
    b.Identify();
    b.fake.log.clear();
    const QByteArray state(R"({"typ":7,"content":{"scn":{"typ":8,"content":[]}}})");
    b.client->ReadData(state, "127.0.0.9");
    b.client->ReadData(Msg(R"({"typ":10,"content":{"s":true}})"), "127.0.0.9");
    b.client->ReadData(Msg(R"({"typ":10,!#()"), "127.0.0.9");
    EXPECT_TRUE(b.fake.log.isEmpty());
    EXPECT_EQ(b.client->PendingBytes(), 0);
    EXPECT_EQ(b.client->Scenes().size(), 0);
    b.client->ReadData(Msg(R"({"typ":15,"content":{"serial":"0000"}})"), "127.0.0.9");
    EXPECT_EQ(b.fake.Lines("serial"), QStringList({"serial 0000 127.0.0.9"})) << "servers are still found";
    b.client->ReadData(state, "127.0.0.1");
    EXPECT_EQ(b.fake.Lines("update").size(), 1);
}

// A full server's answer opens one box, however many come while it is open and after it
// closed (the search goes on meanwhile): the next one only after a full state or the user's
// refresh.
TEST(TasmoClient, OneServerFullBoxAtATime)
{
    BoxCounter boxes;
    CFakeTasmoPages fake;
    Tasmo client(fake.Pages());
    ChooseServer(client, fake);
    const QByteArray full(R"({"typ":2})");
    boxes.during = [&client, &full] { client.ReadData(full, "127.0.0.1"); };
    client.ReadData(full, "127.0.0.1");
    EXPECT_EQ(boxes.texts, QStringList({"Number of users max exceeded"}));
    boxes.during = nullptr;
    for (int i = 0; i < 7000; ++i)
        client.ReadData(full, "127.0.0.1");
    EXPECT_EQ(boxes.texts.size(), 1) << "a flood of them opens no other";
    client.ReadData(Msg(R"({"typ":7,"content":{"scn":{"typ":8,"content":[]}}})"), "127.0.0.1");
    client.ReadData(full, "127.0.0.1");
    EXPECT_EQ(boxes.texts.size(), 2) << "after a full state the server may be full again";
}

// The box of a failed bind, while open, is not opened again by the tick's search.
TEST(TasmoClient, OneBoxOfAKindIsOpenAtATime)
{
    CTasmoLoopbackChoice elsewhere("192.0.2.1", "192.0.2.255");
    CFakeTasmoPages fake;
    Tasmo client(fake.Pages());
    int open = 0, most = 0;
    QStringList texts;
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
        texts << info.text;
        ++open;
        most = std::max(most, open);
        // While it is open, the user refreshes (the menu stays usable) and the server full
        // message comes: neither box of the kind open comes again.
        client.Refresh();
        client.ReadData(R"({"typ":2})", "127.0.0.1");
        --open;
        box->close();
    });
    client.Refresh();
    SetOBBoxHook(nullptr);
    EXPECT_EQ(most, 1);
    EXPECT_EQ(texts, QStringList({"Cannot connect to the Network Interface"}));
}

TEST(TasmoClient, HostileDatagramsChangeNothing)
{
    CFakeTasmoPages fake;
    Tasmo client(fake.Pages());
    ChooseServer(client, fake);
    QByteArray deep = QByteArray(R"({"typ":7,"content":)") + QByteArray(5000, '[') + QByteArray(5000, ']') + "}";
    const QByteArray rows[] = {
        "not json", "[1,2", R"({"typ":"x"})", R"({"typ":7,"content":5})", R"({"typ":8,"content":[1]})",
        R"([{"typ":7}])", R"({"typ":13,"content":{"universe":0,"channels":7}})", deep,
        R"({"typ":15,"content":{"serial":5}})",
    };
    for (const QByteArray& row : rows)
        client.ReadData(row, "127.0.0.1");
    EXPECT_EQ(fake.log, QStringList({"universe 0", "serial  127.0.0.1"}));
    EXPECT_FALSE(client.IsIdentified());

    const QByteArray piece = QByteArray(1000, '{') + "!#(";
    int largest = 0;
    for (int i = 0; i < 17000; ++i) {
        client.ReadData(piece, "127.0.0.1");
        largest = std::max(largest, client.PendingBytes());
    }
    EXPECT_LE(largest, 16 << 20);
    EXPECT_LT(client.PendingBytes(), 16 << 20) << "an overflowing buffer is dropped";
}

TEST(TasmoClient, AFailedBindSaysSo)
{
    BoxCounter boxes;
    CTasmoLoopbackChoice elsewhere("192.0.2.1", "192.0.2.255");
    CFakeTasmoPages fake;
    Tasmo client(fake.Pages());
    client.Refresh();
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(boxes.texts, QStringList({"Cannot connect to the Network Interface"}));
}

TEST(TasmoClient, ARefusedDialogLeavesNoSocket)
{
    tasmo::Tasmo::SetInterfaceChooser([](QString&, QString&) { return false; });
    CFakeTasmoPages fake;
    Tasmo client(fake.Pages());
    client.Refresh();
    EXPECT_FALSE(client.IsConnected());
    tasmo::Tasmo::SetInterfaceChooser(nullptr);
}

TEST(TasmoClient, LeavingIsToldToTheServer)
{
    CTasmoClientBench b(TasmoTestPorts(BASE));
    b.Identify();
    ASSERT_TRUE(b.server.GetClients().contains("127.0.0.2"));
    b.client->SendLeave();
    b.Pump();
    EXPECT_FALSE(b.server.GetClients().contains("127.0.0.2"));
}

// What the colour page is given, the client sends back: a server's out-of-range colour
// and dimmer go back in range.
TEST(TasmoClient, ClampedValuesAreWhatGoesBack)
{
    CTasmoClientBench b(TasmoTestPorts(BASE));
    b.Identify();
    b.client->ReadData(Msg(R"({"typ":10,"content":{"color":{"r":99999,"g":-3,"b":7,"w":2147483647},"s":true}})"),
                       "127.0.0.1");
    b.client->ReadData(Msg(R"({"typ":11,"content":{"dim":2147483647,"speed":-2147483648}})"), "127.0.0.1");
    b.client->OnWhiteChanged(true);
    b.Run(25);
    EXPECT_EQ(b.server.m_iDimmer, 100);
    EXPECT_EQ(b.server.m_iSpeed, 0);
    b.client->OnColorChanged(255, 0, 7, 255);
    b.Run(25);
    EXPECT_EQ(b.server.m_r, 255);
    EXPECT_EQ(b.server.m_g, 0);
}

// An object of 100,000 distinct keys (about 1 MB) would take the ordered document many
// seconds to build: it is dropped from the raw text, and a message inside the bounds still
// reads.
TEST(TasmoClient, AMessageOfManyMembersOrDeepNestingIsDroppedUnbuilt)
{
    CFakeTasmoPages fake;
    Tasmo client(fake.Pages());
    ChooseServer(client, fake);
    QByteArray many = R"({"typ":11,"content":{"bo":true)";
    for (int i = 0; i < 100000; ++i)
        many += ",\"k" + QByteArray::number(i) + "\":0";
    many += "}}";
    // Refused by the bounds on the raw text, before any document is built.
    EXPECT_FALSE(SpJsonWithinBounds(many.constData(), many.constData() + many.size()));
    EXPECT_TRUE(SpJsonParse(many.constData(), many.constData() + many.size()).is_discarded());
    client.ReadData(many, "127.0.0.1");
    EXPECT_TRUE(fake.log.isEmpty());

    // The same text cut into the server's pieces is dropped as well.
    for (int at = 0; at < many.size(); at += 1000)
        client.ReadData(many.mid(at, 1000) + "!#(", "127.0.0.1");
    EXPECT_TRUE(fake.log.isEmpty());
    EXPECT_EQ(client.PendingBytes(), 0);

    QByteArray within = R"({"typ":11,"content":{"bo":true)";
    for (int i = 1; i < kSpJsonMaxMembers; ++i)
        within += ",\"k" + QByteArray::number(i) + "\":0";
    client.ReadData(within + "}}", "127.0.0.1");
    EXPECT_EQ(fake.log.size(), 1);
    client.ReadData(within + R"(,"one":"more"}})", "127.0.0.1");
    EXPECT_EQ(fake.log.size(), 1);
}

// 4,000 pieces used to cost seconds, each one re-reading all before it; now each piece is
// scanned once. A piece whose start was dropped (a request clears what was joined) is not
// joined to the next message.
TEST(TasmoClient, ReassemblyIsLinearAndResynchronises)
{
    CFakeTasmoPages fake;
    Tasmo client(fake.Pages());
    ChooseServer(client, fake);
    Json scenes = Json::array();
    for (int i = 1; i <= 42000; ++i)
        scenes.push_back(Json{{"n", "Scene " + std::to_string(i)}, {"id", i}, {"a", 0}, {"l", 1}, {"s", false}});
    Json state = {{"typ", 7}, {"content", {{"scn", {{"typ", 8}, {"content", scenes}}}}}};
    const QByteArray text = QByteArray::fromStdString(SpJsonDump(state));
    const int pieces = (text.size() + 999) / 1000;
    ASSERT_GE(pieces, 4000);
    const qint64 scannedBefore = client.ScannedBytes();
    for (int at = 0; at < text.size(); at += 1000)
        client.ReadData(text.mid(at, 1000) + "!#(", "127.0.0.1");
    // Each piece read once: the bytes read are the message's, not the square of its pieces.
    EXPECT_EQ(client.ScannedBytes() - scannedBefore, text.size());
    EXPECT_EQ(client.Scenes().size(), 42000);
    EXPECT_EQ(client.PendingBytes(), 0);

    const QByteArray colour(R"({"typ":10,"content":{"color":{"r":1,"g":2,"b":3,"w":4},"s":true}})");
    client.ReadData(text.left(1000) + "!#(", "127.0.0.1");
    client.SendSceneState();   // clears what was joined
    client.ReadData(text.mid(1000, 1000) + "!#(", "127.0.0.1");
    client.ReadData(text.mid(2000, 1000) + "!#(", "127.0.0.1");
    EXPECT_EQ(client.PendingBytes(), 0) << "the rest of a message whose start went is not kept";
    fake.log.clear();
    client.ReadData(colour.left(20) + "!#(", "127.0.0.1");
    client.ReadData(colour.mid(20) + "!#(", "127.0.0.1");
    EXPECT_EQ(fake.log.size(), 1);
}

// A show of 20,000 scenes and as many programs: the server's full state and scene state go
// in pieces, paced over its ticks, and reach the remote whole.
TEST(TasmoClient, AShowOfTwentyThousandScenesReachesTheRemote)
{
    CTasmoClientBench b(TasmoTestPorts(BASE));
    for (int i = 1; i <= 20000; ++i) {
        b.server.m_scenes << CSpServer::Scene{"Scene " + std::to_string(i), i, 0, 1, false};
        b.server.m_programs << CSpServer::Scene{"Program " + std::to_string(i), i, -1, 0, false};
    }
    b.client->Refresh();
    b.Pump();
    for (int tick = 0; tick < 4000 && (b.server.WaitingPieces() > 0 || b.client->PendingBytes() > 0); ++tick) {
        b.server.OnTimer();
        b.client->ReadPacket();
    }
    ASSERT_TRUE(b.client->IsIdentified());
    EXPECT_EQ(b.client->Scenes().size(), 20000);
    EXPECT_EQ(b.client->Programs().size(), 20000);

    b.server.m_programs = {};
    for (int i = 1; i <= 20000; i += 2)
        b.server.m_programs << CSpServer::Scene{std::string(), i, -1, 0, true};
    b.fake.log.clear();
    b.server.SendSceneState(QStringLiteral("127.0.0.2"));
    EXPECT_GT(b.server.WaitingPieces(), 0) << "too long for one datagram";
    b.client->ReadPacket();
    for (int tick = 0; tick < 4000 && b.server.WaitingPieces() > 0; ++tick) {
        b.server.OnTimer();
        b.client->ReadPacket();
    }
    b.client->ReadPacket();
    EXPECT_EQ(b.client->PendingBytes(), 0);
    EXPECT_EQ(b.fake.Lines("program").size(), 10000 + 2) << "reset, 10,000 playing, repaint";
}
