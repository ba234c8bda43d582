// The main window's network links on loopback: the 3D visualiser on 127.0.0.2, phones on
// 127.0.0.2 and up, and the local addresses it shows.

#include <QAction>
#include <QDomDocument>
#include <QThread>
#include <QUdpSocket>

#include <atomic>
#include <chrono>
#include <thread>

#include "devices/DeviceKeys.h"
#include "frame/OBClock.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "links/3DManager.h"
#include "links/SpServer.h"
#include "links/NetInterfaces.h"
#include "links/NetAddresses.h"
#include "live/ColorWnd.h"
#include "live/DimmerWnd.h"
#include "live/LiveColorPicker.h"
#include "live/LiveCommandsWnd.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "patch/ColorCircle.h"
#include "show/TriggerButton.h"
#include "support/Datagrams.h"
#include "support/NetBench.h"
#include "support/PhoneClient.h"
#include "support/SceneKit.h"
#include "support/ShowKit.h"
#include "support/windows/DravikKit.h"
#include "widgets/VWideSlider.h"

namespace {

using Json = nlohmann::ordered_json;

const QHostAddress VISUALISER(QStringLiteral("127.0.0.2"));
const unsigned char SCRAMBLE = 0x2B;

// Virtual time for the GUI thread (the tick, the patch's chunk gaps); the DMX output
// thread, which also sleeps through the clock, really sleeps.
class CGuiVirtualClock : public IOBClock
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

class DravikNetLinksTest : public DravikWindowTest
{
protected:
    void SetUp() override
    {
        DravikWindowTest::SetUp();
        CDeviceKeys::SetLinkScramble(SCRAMBLE);
        chooser = [this](QWidget*) {
            ++chooserCalls;
            return chooserAnswer;
        };
        netInterfaces = [this]() { return interfaces; };
        midi.outputs = QStringList{"Lights"};
        Dravik& w = Started();
        w.pTimer->stop();
        // Ports of this test's own: the tests run in parallel processes sharing loopback.
        port3D = TestOwnPort(36100);
        phonePort = TestOwnPort(36300);
        w.netLinks.link3DOptions.listenPort = port3D;
        w.netLinks.link3DOptions.peerPort = quint16(port3D + 1);
        w.netLinks.phoneServerOptions.serverPort = phonePort;
        w.netLinks.phoneServerOptions.clientPort = quint16(phonePort + 1);
        w.iniFile.m_str3DLinkIp = "127.0.0.1";
        w.iniFile.m_strRemoteIp = "127.0.0.1";
        w.iniFile.m_str3DLinkPeer = VISUALISER.toString();
        w.iniFile.m_strErrorRetryIp = "127.0.0.1";
    }
    void TearDown() override
    {
        DravikWindowTest::TearDown();
        CDeviceKeys::RestoreDefaults();
    }

    Dravik& W() { return *window; }
    CShow& Show() { return window->show; }
    CPage* FirstPage() { return Show().pages.first(); }

    // A scene of the first page that can play (or not), playing when `play`.
    CScene* AddScene(const QString& name, bool canPlay, bool play = false, short loops = 0)
    {
        CScene* scene = FirstPage()->AddScene(name, false);
        if (canPlay)
            CSceneKit::AddStep(*scene, {});
        scene->loops = loops;
        scene->UpdateLen();
        if (play) {
            EXPECT_TRUE(FirstPage()->StartPlaying(scene, -1, -1, false, false, false));
        }
        return scene;
    }

    // A registered phone on 127.0.0.n, its state already taken.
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
        W().netLinks.server->ReadPacket();
    }
    static std::vector<int> Types(const std::vector<Json>& messages)
    {
        std::vector<int> types;
        for (const Json& m : messages)
            types.push_back(m.value("typ", -1));
        return types;
    }

    // The visualiser's socket and what it got.
    bool BindVisualiser() { return visualiser.bind(VISUALISER, quint16(port3D + 1)); }
    void Visualiser(unsigned char code)
    {
        visualiser.writeDatagram(QByteArray(1, char(code)), QHostAddress::LocalHost, port3D);
        W().netLinks.manager3D->ReadPacket();
    }
    QList<QByteArray> VisualiserGot()
    {
        const std::vector<QByteArray> got = TakeDatagrams(visualiser);
        return QList<QByteArray>(got.begin(), got.end());
    }
    // The patch's chunks after the first go on the link's timer, a gap apart.
    QList<QByteArray> VisualiserGotPatch()
    {
        const std::vector<QByteArray> got = TakePatchChunks(visualiser, *W().netLinks.manager3D, clock);
        return QList<QByteArray>(got.begin(), got.end());
    }
    static QByteArray Unscramble(const QByteArray& bytes) { return UnscrambleLink(bytes, SCRAMBLE); }

    CGuiVirtualClock clock;
    CScopedOBClock scope{&clock};
    quint16 port3D = 0;
    quint16 phonePort = 0;
    QUdpSocket visualiser;
    int chooserCalls = 0;
    QString chooserAnswer;
    QList<SNetInterface> interfaces;
};

} // namespace

// ---- Phone/tablet server ----

TEST_F(DravikNetLinksTest, WholeStateListsTheFirstPageWhateverPageIsShown)
{
    W().StartSmartPhoneServer();
    ASSERT_TRUE(W().bSmartPhoneServer);
    Show().SetDimmer(70);
    Show().SetLiveColor(10, 20, 30);

    // Nothing to play: empty lists, still followed by the colour and the commands.
    auto empty = Phone(2);
    std::vector<Json> got = empty->TakeMessages();
    ASSERT_EQ(Types(got), std::vector<int>{7});
    const Json& state = got[0]["content"];
    EXPECT_EQ(state["scn"]["content"], Json::array());
    EXPECT_EQ(state["prg"]["content"], Json::array());
    EXPECT_EQ(state["clr"]["typ"], 10);
    EXPECT_EQ(state["clr"]["content"]["color"]["g"], 20);
    EXPECT_EQ(state["clr"]["content"]["s"], true);
    EXPECT_EQ(state["clr"]["content"]["rgbw"], false);
    EXPECT_EQ(state["cmd"]["content"]["dim"], 70);

    FirstPage()->AddTriggerButton("Strobe");
    CTriggerButton* fog = FirstPage()->AddTriggerButton("Fog é");
    AddScene("A", false);
    CScene* b = AddScene("B", true);
    CScene* c = AddScene("C", true, true, 3);
    fog->pages = {FirstPage()};
    fog->scenes = {b};
    fog->startFlags = {true};
    Show().AddPage("Other");
    Show().curPage = Show().pages.last();
    Show().pages.last()->AddTriggerButton("Elsewhere");
    // A fixture with a white channel makes the colour an RGBW one.
    CFixtureProfile* rgbw = AddTestProfile(Show(), 0);
    for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE})
        AddTestChannel(rgbw->modes[0], type);
    rgbw->Update();
    AddTestFixture(Show(), rgbw, 0, 0);

    auto phone = Phone(3);
    got = phone->TakeMessages();
    ASSERT_EQ(Types(got), std::vector<int>{7});
    EXPECT_EQ(got[0]["content"]["scn"]["content"].dump(),
              R"([{"n":"Strobe","id":1,"a":0,"l":1,"s":false},{"n":"Fog é","id":2,"a":0,"l":1,"s":false}])");
    EXPECT_EQ(got[0]["content"]["prg"]["content"].dump(),
              R"([{"n":"B","id":2,"l":0,"s":false},{"n":"C","id":3,"l":3,"s":true}])");
    EXPECT_EQ(got[0]["content"]["clr"]["content"]["rgbw"], true);

    // The scene state: the playing scenes only.
    Say(*phone, R"({"typ":17})");
    got = phone->TakeMessages();
    ASSERT_EQ(Types(got), std::vector<int>{18});
    EXPECT_EQ(got[0]["content"]["prg"]["content"].dump(), R"([{"id":3}])");

    // The pages play what the phone names: trigger button 2 starts B; program ids are
    // positions on the page (C is 3, though the list holds two). Nothing is echoed back.
    empty->TakeAll();
    Say(*phone, R"({"typ":8,"content":{"id":2,"s":true}})");
    EXPECT_TRUE(FirstPage()->HasPlayingScene(b));
    Say(*phone, R"({"typ":9,"content":{"id":3,"s":false}})");
    EXPECT_EQ(W().netLinks.server->m_rcvProgram.id, 3);
    EXPECT_TRUE(phone->TakeAll().empty());
    EXPECT_EQ(Types(empty->TakeMessages()), (std::vector<int>{8, 9}));
    clock.AdvanceMs(25);
    W().OnTimer();
    EXPECT_FALSE(FirstPage()->HasPlayingScene(c));
}

TEST_F(DravikNetLinksTest, UniversesCarryOnlyTheirLiveChannels)
{
    W().StartSmartPhoneServer();
    // Universe 0 without live channels, universe 1 with one at level 0.
    Show().SetLiveChannelValue(1, 7, 0, true);

    auto phone = Phone(2);
    std::vector<Json> got = phone->TakeMessages();
    ASSERT_EQ(Types(got), (std::vector<int>{7, 13}));
    const std::string universe1 = R"({"universe":1,"channels":[{"c":7,"l":0,"s":true}]})";
    EXPECT_EQ(got[1]["content"].dump(), universe1);

    // The levels request: the same, and nothing once the channel is released.
    Say(*phone, R"({"typ":20})");
    got = phone->TakeMessages();
    ASSERT_EQ(Types(got), std::vector<int>{13});
    EXPECT_EQ(got[0]["content"].dump(), universe1);
    Show().SetLiveChannelValue(1, 7, 0, false);
    Say(*phone, R"({"typ":20})");
    EXPECT_TRUE(phone->TakeMessages().empty());
}

TEST_F(DravikNetLinksTest, ChannelMessagesOutsideTheShowChangeNothing)
{
    W().StartSmartPhoneServer();
    auto phone = Phone(2);
    const struct {
        const char* content;
    } outside[] = {{R"({"univ":200,"chan":5,"level":90,"s":true})"},
                   {R"({"univ":0,"chan":600,"level":90,"s":true})"},
                   {R"({"univ":-1,"chan":5,"level":90,"s":true})"},
                   {R"({"univ":0,"chan":-3,"level":90,"s":true})"}};
    for (const auto& c : outside) {
        Say(*phone, std::string(R"({"typ":12,"content":)") + c.content + "}");
        EXPECT_FALSE(Show().HasLiveChannels()) << c.content;
    }

    Say(*phone, R"({"typ":12,"content":{"univ":1,"chan":511,"level":99,"s":true}})");
    EXPECT_EQ(Show().liveLevels[1][511], 99);
    EXPECT_TRUE(Show().liveFlags[1][511]);
    Say(*phone, R"({"typ":12,"content":{"univ":1,"chan":511,"level":99,"s":false}})");
    EXPECT_EQ(Show().liveLevels[1][511], 0);
    EXPECT_FALSE(Show().HasLiveChannels());
}

TEST_F(DravikNetLinksTest, PhoneCommandsApplyWithoutFeedbackToThePhones)
{
    W().StartSmartPhoneServer();
    auto sender = Phone(2);
    auto other = Phone(3);
    sender->TakeAll();
    other->TakeAll();

    CMidiTrigger& note = W().iniFile.m_trigCmdBlackout.midiOutTrigger;
    note.eType = MIDI_CMD_NOTE;
    note.ucValue = 40;
    midi.sent.clear();
    Say(*sender, R"({"typ":11,"content":{"bo":true,"white":false,"hold":false,"dim":70,"speed":50}})");
    // The controller's light follows; only the phones are spared the echo.
    EXPECT_EQ(midi.SentTo("Lights"), (std::vector<std::vector<unsigned char>>{{0x90, 40, 64}}));
    Say(*sender, R"({"typ":10,"content":{"color":{"r":255,"g":0,"b":0,"w":9},"rgbw":false,"s":true}})");
    W().netLinks.server->OnTimer();
    EXPECT_TRUE(Show().blackout);
    EXPECT_EQ(Show().dimmer, 70);
    EXPECT_EQ(W().pLiveCommandsWnd->GetDimmerWnd()->GetSlider()->GetValue(), 70);
    EXPECT_TRUE(Show().liveColor);
    EXPECT_EQ(Show().liveRed, 255);
    EXPECT_EQ(Show().liveWhite, 9);
    EXPECT_FALSE(W().bInSmartPhoneMessage);
    // The other phone gets the relayed messages only; nothing goes back to the sender.
    EXPECT_EQ(Types(other->TakeMessages()), (std::vector<int>{11, 10}));
    EXPECT_TRUE(sender->TakeAll().empty());

    // A change made here goes to every phone.
    W().pLiveCommandsWnd->SetPause(true);
    W().netLinks.server->OnTimer();
    for (CPhoneClient* phone : {sender.get(), other.get()}) {
        const std::vector<Json> got = phone->TakeMessages();
        ASSERT_EQ(Types(got), std::vector<int>{11});
        EXPECT_EQ(got[0]["content"]["hold"], true);
        EXPECT_EQ(got[0]["content"]["bo"], true);
    }

    // Out-of-range colours reach the wheel as the server clamps them.
    Say(*sender, R"({"typ":10,"content":{"color":{"r":300,"g":-5,"b":0,"w":0},"rgbw":false,"s":true}})");
    const QColor wheel = W().pLiveCommandsWnd->GetColorWnd()->GetPicker()->GetWheel()->GetColor();
    EXPECT_EQ(wheel.red(), 255);
    EXPECT_EQ(wheel.green(), 0);

    // The colour switched off from a phone.
    Say(*sender, R"({"typ":10,"content":{"s":false}})");
    EXPECT_FALSE(Show().liveColor);
}

TEST_F(DravikNetLinksTest, ServerTogglesAndIgnoresWhatComesAfterItStopped)
{
    W().netLinks.actServer->trigger();
    ASSERT_TRUE(W().bSmartPhoneServer);
    EXPECT_EQ(W().netLinks.actServer->text(), GetOBWord(537));
    EXPECT_EQ(W().netLinks.actServer->toolTip(), GetOBWord(537));
    auto phone = Phone(2);
    EXPECT_FALSE(phone->TakeAll().empty());

    W().netLinks.actServer->trigger();
    EXPECT_FALSE(W().bSmartPhoneServer);
    EXPECT_EQ(W().netLinks.server, nullptr);
    EXPECT_EQ(W().netLinks.actServer->text(), GetOBWord(536));
    phone->Send(R"({"typ":6})", phonePort);
    W().OnSmartPhoneMessageInit(phone->Address());
    W().OnSmartPhoneMessageState(2, phone->Address());
    W().OnSmartPhoneMessageReceived(12);
    QCoreApplication::processEvents();
    EXPECT_TRUE(phone->TakeAll().empty());
    EXPECT_FALSE(Show().HasLiveChannels());
}

TEST_F(DravikNetLinksTest, FailedBindsAskForAnInterfaceThenRaiseTheIndicator)
{
    const struct {
        const char* service;
        int kind;
        void (Dravik::*start)();
        void (Dravik::*retry)();
        bool Dravik::*on;
        QString CDravikIniFile::*address;
        quint16 port;
    } services[] = {
        {"3D", 3, &Dravik::On3D, &Dravik::On3DServerError, &Dravik::b3DLink, &CIniFile::m_str3DLinkIp, port3D},
        {"phone", 4, &Dravik::OnSmartPhoneServer, &Dravik::OnSmartPhoneServerError, &Dravik::bSmartPhoneServer,
         &CIniFile::m_strRemoteIp, phonePort},
    };
    for (const auto& s : services) {
        SCOPED_TRACE(s.service);
        Dravik& w = W();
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
        EXPECT_EQ(w.iniFile.*s.address, "127.0.0.1");

        // The indicator retries on the settings' retry address.
        blocker.close();
        w.iniFile.*s.address = "127.0.0.9";
        (w.*s.retry)();
        EXPECT_TRUE(w.*s.on);
        EXPECT_FALSE(w.errorIndicators.raised[s.kind]);
        EXPECT_EQ(w.iniFile.*s.address, "127.0.0.1");
        EXPECT_EQ(chooserCalls, 2);
    }
    // Without a link the 3D program was never started.
    EXPECT_TRUE(programs.empty());
}

// ---- 3D visualiser ----

TEST_F(DravikNetLinksTest, VisualiserRoad)
{
    ASSERT_TRUE(BindVisualiser());
    for (int i = 0; i < 6; ++i)
        AddTestFixture(Show(), AddTestProfile(Show(), 8, QStringLiteral("Profiles/Spot%1.xml").arg(i)), 0, 8 * i);
    COBTranslate::SetLanguage(2);
    const unsigned char oem = _OEM_TYPE_;

    W().netLinks.act3D->trigger();
    ASSERT_TRUE(W().b3DLink);
    EXPECT_TRUE(W().netLinks.act3D->isChecked());
    ASSERT_EQ(programs.size(), 1u);
    const QStringList arguments{QString::number(Dravik::MODE_3D), "2", QString::number(oem)};
    EXPECT_EQ(programs[0].first, QCoreApplication::applicationDirPath() + "/3D");
    EXPECT_EQ(programs[0].second, arguments);

    // Hello: the address, then the patch in indexed chunks.
    Visualiser(C3DManager::CODE_HELLO);
    QList<QByteArray> got = VisualiserGotPatch();
    ASSERT_GE(got.size(), 3);
    EXPECT_EQ(quint8(got[0][0]), C3DManager::CODE_IP);
    EXPECT_EQ(Unscramble(got[0].mid(1)), QStringLiteral("127.0.0.1|0|2|%1").arg(oem).toUtf8());
    QByteArray patch;
    for (int k = 1; k < got.size(); ++k) {
        EXPECT_EQ(quint8(got[k][0]), C3DManager::CODE_PATCH);
        EXPECT_EQ(quint8(got[k][1]) * 256 + quint8(got[k][2]), k - 1);
        patch += Unscramble(got[k].mid(3));
    }
    QDomDocument document;
    ASSERT_TRUE(document.setContent(patch));
    EXPECT_EQ(document.documentElement().tagName(), "Patch3D");
    EXPECT_NE(patch.indexOf("Spot5"), -1);

    // While the visualiser asks for levels, the tick sends the used universes.
    Show().SetLiveChannelValue(0, 5, 200, true);
    Visualiser(C3DManager::CODE_START);
    clock.AdvanceMs(25);
    W().OnTimer();
    got = VisualiserGot();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(quint8(got[0][0]), C3DManager::CODE_UNIVERSE);
    EXPECT_EQ(quint8(got[0][1]), 0);
    EXPECT_EQ(quint8(Unscramble(got[0].mid(2))[5]), 200);

    // The visualiser closes: off, still bound; switching on starts it again without a new
    // bind (an empty stored address would have asked the chooser).
    Visualiser(C3DManager::CODE_CLOSE);
    EXPECT_FALSE(W().b3DLink);
    EXPECT_FALSE(W().netLinks.act3D->isChecked());
    C3DManager* manager = W().netLinks.manager3D;
    ASSERT_TRUE(manager && manager->IsConnected());
    W().iniFile.m_str3DLinkIp.clear();
    W().netLinks.act3D->trigger();
    EXPECT_TRUE(W().b3DLink);
    EXPECT_EQ(W().netLinks.manager3D, manager);
    EXPECT_EQ(chooserCalls, 0);
    ASSERT_EQ(programs.size(), 2u);
    EXPECT_EQ(programs[1].second, arguments);

    // Off: the close message, then the port is free again.
    VisualiserGot();
    W().netLinks.act3D->trigger();
    EXPECT_FALSE(W().b3DLink);
    EXPECT_EQ(W().netLinks.manager3D, nullptr);
    got = VisualiserGot();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0], QByteArray(1, char(C3DManager::CODE_CLOSE)));
    QUdpSocket rebind;
    EXPECT_TRUE(rebind.bind(QHostAddress::LocalHost, port3D, QUdpSocket::DontShareAddress));
    EXPECT_EQ(programs.size(), 2u);
}

// ---- Local addresses ----

TEST_F(DravikNetLinksTest, LocalAddressesListPrivateIpv4Only)
{
    const struct {
        QList<SNetInterface> interfaces;
        const char* listed;
    } cases[] = {
        {{{"eth0", {"192.168.1.20", "fe80::1"}}, {"lo", {"127.0.0.1", "::1"}}, {"wlan0", {"169.254.3.4", "10.0.0.7"}}},
         "eth0 : 192.168.1.20 / wlan0 : 10.0.0.7"},
        {{{"vpn", {"172.16.4.1", "2.5.6.7", "11.0.0.1", "10.0.0", "110.0.0.1"}}}, "vpn : 172.16.4.1 / vpn : 2.5.6.7"},
        {{{"lo", {"127.0.0.1"}}}, ""},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetIpAdresses(c.interfaces), c.listed) << c.listed;

    interfaces = cases[0].interfaces;
    W().actShowIP->trigger();
    interfaces.clear();
    W().ShowIP();
    EXPECT_EQ(boxes, (QStringList{"IP|eth0 : 192.168.1.20 / wlan0 : 10.0.0.7", "IP|Undefined..."}));
}
