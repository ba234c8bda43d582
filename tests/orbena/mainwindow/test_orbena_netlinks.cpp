// Orbena's network links on loopback: the phone/tablet server (phones on 127.0.0.2 and up),
// the 3D visualiser (127.0.0.2), the local addresses and the remote program.

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QThread>
#include <QUdpSocket>

#include <atomic>
#include <chrono>
#include <thread>

#include <memory>
#include <utility>
#include <vector>

#include "devices/DeviceKeys.h"
#include "frame/OBClock.h"
#include "engine/Scene.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "links/3DManager.h"
#include "links/NetAddresses.h"
#include "links/SpServer.h"
#include "support/Datagrams.h"
#include "support/NetBench.h"
#include "support/PhoneClient.h"
#include "support/windows/OrbenaTickKit.h"

using orbena::CScene;
using orbena::Orbena;

namespace {

using Json = nlohmann::ordered_json;

const QHostAddress VISUALISER(QStringLiteral("127.0.0.2"));
const unsigned char SCRAMBLE = 0x2B;

// Time the test moves; the GUI thread's waits (the patch's chunk gaps) pass at once and move
// it, the DMX output thread's sleep for real.
class CGuiWaitsClock : public IOBClock
{
public:
    qint64 NowMs() const override { return m_us.load() / 1000; }
    qint64 NowUs() const override { return m_us.load(); }
    void SleepUs(qint64 us) override
    {
        if (QThread::currentThread() == m_gui)
            m_us.fetch_add(us > 0 ? us : 0);
        else
            std::this_thread::sleep_for(std::chrono::microseconds(us));
    }
    void AdvanceMs(qint64 ms) { m_us.fetch_add(ms * 1000); }

private:
    QThread* m_gui = QThread::currentThread();
    std::atomic<qint64> m_us{1000000};
};

// The window, noting what reaches the live board's phone dispatch.
class CNetOrbena : public Orbena
{
public:
    CNetOrbena(const QString& file, const orbena::SOrbenaSetup& setup) : Orbena(file, nullptr, setup) {}
    void LiveBoardPhoneEvent(int nType) override { boardEvents.push_back(nType); }
    std::vector<int> boardEvents;
};

class OrbenaNetLinksTest : public OrbenaWindowTest
{
protected:
    void SetUp() override
    {
        OrbenaWindowTest::SetUp();
        CDeviceKeys::SetLinkScramble(SCRAMBLE);
        chooser = [this](QWidget*) {
            ++chooserCalls;
            return chooserAnswer;
        };
        windowFactory = [this](const QString& file, const orbena::SOrbenaSetup& setup) {
            orbena::SOrbenaSetup own = setup;
            own.programStarter = [this](const QString& program, const QStringList& arguments) {
                programs.push_back({program, arguments});
                return true;
            };
            own.netInterfaces = [this]() { return interfaces; };
            return std::make_unique<CNetOrbena>(file, own);
        };
        Orbena& w = Started();
        w.pTimer->stop();
        w.OnTimer();   // the tick clock on the test's time
        // Ports of this test's own: the tests run in parallel processes sharing loopback.
        port3D = TestOwnPort(37100);
        phonePort = TestOwnPort(37300);
        w.link3DOptions.listenPort = port3D;
        w.link3DOptions.peerPort = quint16(port3D + 1);
        w.phoneServerOptions.serverPort = phonePort;
        w.phoneServerOptions.clientPort = quint16(phonePort + 1);
        w.iniFile.m_str3DLinkIp = "127.0.0.1";
        w.iniFile.m_strRemoteIp = "127.0.0.1";
        w.iniFile.m_str3DLinkPeer = VISUALISER.toString();
        w.iniFile.m_strErrorRetryIp = "127.0.0.1";
    }
    void TearDown() override
    {
        OrbenaWindowTest::TearDown();
        CDeviceKeys::RestoreDefaults();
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

    // A registered phone on 127.0.0.n.
    std::unique_ptr<CPhoneClient> Phone(int n)
    {
        auto phone = std::make_unique<CPhoneClient>(n, quint16(phonePort + 1));
        EXPECT_TRUE(phone->IsBound()) << n;
        Say(*phone, R"({"typ":6})");
        return phone;
    }
    void Say(CPhoneClient& phone, const std::string& text)
    {
        phone.Send(text, phonePort);
        W().pSmartPhoneServer->ReadPacket();
    }
    static std::vector<int> Types(const std::vector<Json>& messages)
    {
        std::vector<int> types;
        for (const Json& m : messages)
            types.push_back(m.value("typ", -1));
        return types;
    }
    static std::vector<int> Ids(const Json& list)
    {
        std::vector<int> ids;
        for (const Json& entry : list)
            ids.push_back(entry["id"].get<int>());
        return ids;
    }

    bool BindVisualiser() { return visualiser.bind(VISUALISER, quint16(port3D + 1)); }
    void Visualiser(unsigned char code)
    {
        visualiser.writeDatagram(QByteArray(1, char(code)), QHostAddress::LocalHost, port3D);
        W().p3DManager->ReadPacket();
    }
    QList<QByteArray> VisualiserGot()
    {
        const std::vector<QByteArray> got = TakeDatagrams(visualiser);
        return QList<QByteArray>(got.begin(), got.end());
    }
    // The patch's chunks after the first go on the link's timer, a gap apart.
    QList<QByteArray> VisualiserGotPatch()
    {
        const std::vector<QByteArray> got = TakePatchChunks(visualiser, *W().p3DManager, clock);
        return QList<QByteArray>(got.begin(), got.end());
    }
    static QByteArray Unscramble(const QByteArray& bytes) { return UnscrambleLink(bytes, SCRAMBLE); }

    CGuiWaitsClock clock;
    CScopedOBClock scoped{&clock};
    quint16 port3D = 0;
    quint16 phonePort = 0;
    QUdpSocket visualiser;
    int chooserCalls = 0;
    QString chooserAnswer;
    QList<SNetInterface> interfaces;
    std::vector<std::pair<QString, QStringList>> programs;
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
    for (const CSpServer::Scene& program : W().pSmartPhoneServer->m_programs)
        EXPECT_EQ(program.a, -1);
    // A phone may name program 4 though only three are listed.
    EXPECT_EQ(W().pSmartPhoneServer->m_nProgramCount, 4);
    EXPECT_EQ(W().pSmartPhoneServer->m_nSceneCount, 3);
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
    const CSpServer::DmxUniv& data = W().pSmartPhoneServer->m_universes[0];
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

TEST_F(OrbenaNetLinksTest, ServerStartsAgainAndIgnoresWhatComesAfterItStopped)
{
    ASSERT_NE(W().actSmartPhoneServer, nullptr);
    W().actSmartPhoneServer->trigger();
    ASSERT_TRUE(W().bSmartPhoneServer);
    EXPECT_EQ(W().actSmartPhoneServer->text(), GetOBWord(537));
    EXPECT_EQ(W().actSmartPhoneServer->toolTip(), GetOBWord(537));
    auto phone = Phone(2);
    EXPECT_FALSE(phone->TakeAll().empty());

    W().actSmartPhoneServer->trigger();
    EXPECT_FALSE(W().bSmartPhoneServer);
    EXPECT_EQ(W().pSmartPhoneServer, nullptr);
    EXPECT_EQ(W().actSmartPhoneServer->text(), GetOBWord(536));
    W().OnSmartPhoneMessageInit(phone->Address());
    W().OnSmartPhoneMessageState(2, phone->Address());
    W().OnSmartPhoneMessageReceived(12);
    QCoreApplication::processEvents();
    EXPECT_TRUE(phone->TakeAll().empty());
    EXPECT_FALSE(Show().hasLiveChannels);

    // A new server, bound again: the port is its own once more.
    W().actSmartPhoneServer->trigger();
    ASSERT_TRUE(W().bSmartPhoneServer);
    ASSERT_TRUE(W().pSmartPhoneServer->IsConnected());
    auto again = Phone(3);
    EXPECT_EQ(Types(again->TakeMessages()), std::vector<int>{7});
    EXPECT_EQ(W().actSmartPhoneServer->text(), GetOBWord(537));
    W().StopSmartPhoneServer();
    QUdpSocket rebind;
    EXPECT_TRUE(rebind.bind(QHostAddress::LocalHost, phonePort, QUdpSocket::DontShareAddress));
}

// A failed bind asks for an interface; a second failure raises the service's indicator,
// whose click retries on the settings' retry address.
TEST_F(OrbenaNetLinksTest, FailedBindsAskForAnInterfaceThenRaiseTheIndicator)
{
    const struct {
        const char* service;
        int kind;
        void (Orbena::*start)();
        bool Orbena::*on;
        QString CIniFile::*address;
        quint16 port;
    } services[] = {
        {"3D", 3, &Orbena::On3D, &Orbena::b3DLink, &CIniFile::m_str3DLinkIp, port3D},
        {"phone", 4, &Orbena::OnSmartPhoneServer, &Orbena::bSmartPhoneServer, &CIniFile::m_strRemoteIp, phonePort},
    };
    for (const auto& s : services) {
        SCOPED_TRACE(s.service);
        Orbena& w = W();
        chooserCalls = 0;
        // Nothing stored and the chooser cancelled: off, no indicator.
        w.iniFile.*s.address = QString();
        chooserAnswer.clear();
        (w.*s.start)();
        EXPECT_EQ(chooserCalls, 1);
        EXPECT_FALSE(w.*s.on);
        EXPECT_FALSE(w.errorIndicators.raised[s.kind]);

        // Another program holds the port: the chosen address fails too.
        QUdpSocket blocker;
        ASSERT_TRUE(blocker.bind(QHostAddress::AnyIPv4, s.port, QUdpSocket::DontShareAddress));
        chooserAnswer = "127.0.0.1";
        (w.*s.start)();
        EXPECT_EQ(chooserCalls, 2);
        EXPECT_FALSE(w.*s.on);
        EXPECT_TRUE(w.errorIndicators.raised[s.kind]);

        // Clicking the indicator retries on the retry address.
        blocker.close();
        w.iniFile.*s.address = "127.0.0.9";
        w.errorIndicators.actions[s.kind]->trigger();
        EXPECT_TRUE(w.*s.on);
        EXPECT_FALSE(w.errorIndicators.raised[s.kind]);
        EXPECT_EQ(w.iniFile.*s.address, "127.0.0.1");
        EXPECT_EQ(chooserCalls, 2);
    }
    EXPECT_EQ(W().actSmartPhoneServer->text(), GetOBWord(537));
    // The retried link shows on its switch.
    EXPECT_TRUE(W().act3D->isChecked());
}

// ---- 3D visualiser ----

TEST_F(OrbenaNetLinksTest, VisualiserRoad)
{
    ASSERT_TRUE(BindVisualiser());
    orbena::AddTestFixture(Show(), orbena::AddTestProfile(Show(), {CHANNEL_DIMMER, CHANNEL_RED}), 0, 0);
    CFixture* spot = orbena::AddTestFixture(Show(), orbena::AddTestProfile(Show(), {CHANNEL_DIMMER}), 2, 10);
    spot->name = "Spot far";
    COBTranslate::SetLanguage(2);
    const int oem = _OEM_TYPE_;

    W().act3D->trigger();
    ASSERT_TRUE(W().b3DLink);
    EXPECT_TRUE(W().act3D->isChecked());
    ASSERT_EQ(programs.size(), 1u);
    const QStringList arguments{QString::number(CNetLinks::MODE_3D), "2", QString::number(oem)};
    EXPECT_EQ(programs[0].first, QCoreApplication::applicationDirPath() + "/3D");
    EXPECT_EQ(programs[0].second, arguments);

    // Hello: the address, then Orbena's patch in indexed chunks.
    Visualiser(C3DManager::CODE_HELLO);
    QList<QByteArray> got = VisualiserGotPatch();
    ASSERT_GE(got.size(), 2);
    EXPECT_EQ(quint8(got[0][0]), C3DManager::CODE_IP);
    EXPECT_EQ(Unscramble(got[0].mid(1)), QStringLiteral("127.0.0.1|0|2|%1").arg(oem).toUtf8());
    QByteArray patch;
    for (int k = 1; k < got.size(); ++k) {
        EXPECT_EQ(quint8(got[k][0]), C3DManager::CODE_PATCH);
        EXPECT_EQ(quint8(got[k][1]) * 256 + quint8(got[k][2]), k - 1);
        patch += Unscramble(got[k].mid(3));
    }
    const int chunks = got.size() - 1;
    QDomDocument document;
    ASSERT_TRUE(document.setContent(patch));
    EXPECT_EQ(document.documentElement().tagName(), "Patch3D");
    EXPECT_NE(patch.indexOf("Spot far"), -1);
    // The host's own call sends the same document.
    W().Send3DPatch();
    got = VisualiserGotPatch();
    ASSERT_EQ(got.size(), chunks);
    EXPECT_EQ(quint8(got[0][0]), C3DManager::CODE_PATCH);

    // Streaming: every used universe on each tick, with its composed levels.
    Show().liveOpts.live = true;
    Show().SetLiveChannel(2, 10, 200, true);
    Visualiser(C3DManager::CODE_START);
    for (int tick = 0; tick < 2; ++tick) {
        clock.AdvanceMs(25);
        W().OnTimer();
        got = VisualiserGot();
        ASSERT_EQ(got.size(), 2) << tick;
        EXPECT_EQ(quint8(got[0][0]), C3DManager::CODE_UNIVERSE);
        EXPECT_EQ(quint8(got[0][1]), 0);
        EXPECT_EQ(quint8(got[1][1]), 2);
        EXPECT_EQ(quint8(Unscramble(got[1].mid(2))[10]), Show().outDmxLevels[2][10]);
    }

    // The visualiser closes: off and unchecked, still bound.
    Visualiser(C3DManager::CODE_CLOSE);
    EXPECT_FALSE(W().b3DLink);
    EXPECT_FALSE(W().act3D->isChecked());
    ASSERT_TRUE(W().p3DManager && W().p3DManager->IsConnected());

    // On again, then the action twice more: off, unchecked, the close message and the port
    // free; the program started only when the link came on.
    W().act3D->trigger();
    EXPECT_TRUE(W().b3DLink);
    ASSERT_EQ(programs.size(), 2u);
    VisualiserGot();
    W().act3D->trigger();
    EXPECT_FALSE(W().b3DLink);
    EXPECT_FALSE(W().act3D->isChecked());
    EXPECT_EQ(W().p3DManager, nullptr);
    got = VisualiserGot();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0], QByteArray(1, char(C3DManager::CODE_CLOSE)));
    QUdpSocket rebind;
    EXPECT_TRUE(rebind.bind(QHostAddress::LocalHost, port3D, QUdpSocket::DontShareAddress));
    EXPECT_EQ(programs.size(), 2u);
}

// ---- Addresses and the remote program ----

TEST_F(OrbenaNetLinksTest, AddressBoxAndRemoteProgram)
{
    interfaces = {{"eth0", {"192.168.1.20", "fe80::1"}}, {"lo", {"127.0.0.1", "::1"}},
                  {"wlan0", {"169.254.3.4", "10.0.0.7"}}};
    EXPECT_EQ(W().GetIp(), "eth0 : 192.168.1.20 / wlan0 : 10.0.0.7");
    W().actShowIP->trigger();
    interfaces = {{"lo", {"127.0.0.1"}}};
    EXPECT_EQ(W().GetIp(), "Undefined...");
    W().ShowIP();
    EXPECT_EQ(boxes, (QStringList{"IP|eth0 : 192.168.1.20 / wlan0 : 10.0.0.7", "IP|Undefined..."}));

    W().actTasmo->trigger();
    ASSERT_EQ(programs.size(), 1u);
    EXPECT_EQ(programs[0].first, QDir::currentPath() + "/Tasmo Linux");
    EXPECT_TRUE(QFileInfo(programs[0].first).isAbsolute());
    EXPECT_TRUE(programs[0].second.isEmpty());
}
