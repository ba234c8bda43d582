// Both main windows' network links on loopback, one table of the two programs: the phone
// server's switch, failed binds and their indicators, the 3D visualiser's road, the local
// addresses and the remote program. What each program's show tells the phones: its own test.

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>

#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "links/NetInterfaces.h"
#include "support/OrbenaShowKit.h"
#include "support/ShowKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/NetLinksKit.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/ProgramSideName.h"

namespace {

// What the visualiser is sent of a show: the patch names `fixture` in at least `chunks`
// chunks, the universes streamed and the live channel the test sets to 200, on the last of
// them; `liveLevel`: the level streamed for it where the program's output shows it as set
// (-1: only the composed level is checked).
struct SVisualised
{
    QByteArray fixture;
    int chunks;
    std::vector<int> universes;
    int channel;
    int liveLevel;
};

struct DravikLinks
{
    using Kit = DravikWindowTest;
    using Window = Dravik;
    static constexpr const char* name = "Dravik";
    static constexpr quint16 base3D = 36500;
    static constexpr quint16 basePhone = 36700;

    static QAction* Action3D(Dravik& w) { return w.netLinks.act3D; }
    static QAction* ServerAction(Dravik& w) { return w.netLinks.actServer; }
    static bool HasLiveChannels(Dravik& w) { return w.show.HasLiveChannels(); }
    // Six spots on universe 0 named by their files.
    static SVisualised Patch(Dravik& w)
    {
        for (int i = 0; i < 6; ++i)
            AddTestFixture(w.show, AddTestProfile(w.show, 8, QStringLiteral("Profiles/Spot%1.xml").arg(i)), 0, 8 * i);
        return {"Spot5", 2, {0}, 5, 200};
    }
    static void SetLive(Dravik& w, int universe, int channel, unsigned char level)
    {
        w.show.SetLiveChannelValue(universe, channel, level, true);
    }
    static int Out(Dravik& w, int universe, int channel) { return w.show.outputLevels[universe][channel]; }
};

struct OrbenaLinks
{
    using Kit = OrbenaWindowTest;
    using Window = orbena::Orbena;
    static constexpr const char* name = "Orbena";
    static constexpr quint16 base3D = 37700;
    static constexpr quint16 basePhone = 37900;

    static QAction* Action3D(orbena::Orbena& w) { return w.act3D; }
    static QAction* ServerAction(orbena::Orbena& w) { return w.actSmartPhoneServer; }
    static bool HasLiveChannels(orbena::Orbena& w) { return w.show.hasLiveChannels; }
    // A colour fixture on universe 0, a named dimmer on universe 2; the show plays live.
    static SVisualised Patch(orbena::Orbena& w)
    {
        orbena::AddTestFixture(w.show, orbena::AddTestProfile(w.show, {CHANNEL_DIMMER, CHANNEL_RED}), 0, 0);
        CFixture* spot = orbena::AddTestFixture(w.show, orbena::AddTestProfile(w.show, {CHANNEL_DIMMER}), 2, 10);
        spot->name = "Spot far";
        w.show.liveOpts.live = true;
        return {"Spot far", 1, {0, 2}, 10, -1};
    }
    static void SetLive(orbena::Orbena& w, int universe, int channel, unsigned char level)
    {
        w.show.SetLiveChannel(universe, channel, level, true);
    }
    static int Out(orbena::Orbena& w, int universe, int channel) { return w.show.outDmxLevels[universe][channel]; }
};

template <class Side>
class MainWndNetLinksTest : public NetLinksWindowTest<typename Side::Kit>
{
protected:
    using Window = typename Side::Window;
    MainWndNetLinksTest() : NetLinksWindowTest<typename Side::Kit>(Side::base3D, Side::basePhone) {}
    Window& W() { return *this->window; }
};

using Programs = ::testing::Types<DravikLinks, OrbenaLinks>;
TYPED_TEST_SUITE(MainWndNetLinksTest, Programs, ProgramSideName);

} // namespace

// ---- Phone/tablet server ----

TYPED_TEST(MainWndNetLinksTest, ServerStartsAgainAndIgnoresWhatComesAfterItStopped)
{
    auto& w = this->W();
    QAction* action = TypeParam::ServerAction(w);
    ASSERT_NE(action, nullptr);
    action->trigger();
    ASSERT_TRUE(w.bSmartPhoneServer);
    EXPECT_EQ(action->text(), GetOBWord(537));
    EXPECT_EQ(action->toolTip(), GetOBWord(537));
    auto phone = this->Phone(2);
    EXPECT_FALSE(phone->TakeAll().empty());

    action->trigger();
    EXPECT_FALSE(w.bSmartPhoneServer);
    EXPECT_EQ(this->Links().server, nullptr);
    EXPECT_EQ(action->text(), GetOBWord(536));
    phone->Send(R"({"typ":6})", this->phonePort);
    w.OnSmartPhoneMessageInit(phone->Address());
    w.OnSmartPhoneMessageState(2, phone->Address());
    w.OnSmartPhoneMessageReceived(12);
    QCoreApplication::processEvents();
    EXPECT_TRUE(phone->TakeAll().empty());
    EXPECT_FALSE(TypeParam::HasLiveChannels(w));

    // A new server, bound again: the port is its own once more.
    action->trigger();
    ASSERT_TRUE(w.bSmartPhoneServer);
    ASSERT_TRUE(this->Links().server->IsConnected());
    auto again = this->Phone(3);
    EXPECT_EQ(this->Types(again->TakeMessages()), std::vector<int>{7});
    EXPECT_EQ(action->text(), GetOBWord(537));
    w.StopSmartPhoneServer();
    QUdpSocket rebind;
    EXPECT_TRUE(rebind.bind(QHostAddress::LocalHost, this->phonePort, QUdpSocket::DontShareAddress));
}

// A failed bind asks for an interface; a second failure raises the service's indicator,
// whose click retries on the settings' retry address.
TYPED_TEST(MainWndNetLinksTest, FailedBindsAskForAnInterfaceThenRaiseTheIndicator)
{
    using Window = typename TypeParam::Window;
    const struct {
        const char* service;
        int kind;
        void (Window::*start)();
        bool Window::*on;
        QString CIniFile::*address;
        quint16 port;
    } services[] = {
        {"3D", 3, &Window::On3D, &Window::b3DLink, &CIniFile::m_str3DLinkIp, this->port3D},
        {"phone", 4, &Window::OnSmartPhoneServer, &Window::bSmartPhoneServer, &CIniFile::m_strRemoteIp,
         this->phonePort},
    };
    for (const auto& s : services) {
        SCOPED_TRACE(s.service);
        Window& w = this->W();
        this->chooserCalls = 0;
        // Nothing stored and the chooser cancelled: off, no indicator.
        w.iniFile.*s.address = QString();
        this->chooserAnswer.clear();
        (w.*s.start)();
        EXPECT_EQ(this->chooserCalls, 1);
        EXPECT_FALSE(w.*s.on);
        EXPECT_FALSE(w.errorIndicators.raised[s.kind]);

        // Another program holds the port: the chosen address fails too.
        QUdpSocket blocker;
        ASSERT_TRUE(blocker.bind(QHostAddress::AnyIPv4, s.port, QUdpSocket::DontShareAddress));
        this->chooserAnswer = "127.0.0.1";
        (w.*s.start)();
        EXPECT_EQ(this->chooserCalls, 2);
        EXPECT_FALSE(w.*s.on);
        EXPECT_TRUE(w.errorIndicators.raised[s.kind]);
        EXPECT_EQ(w.iniFile.*s.address, "127.0.0.1");

        // Clicking the indicator retries on the retry address.
        blocker.close();
        w.iniFile.*s.address = "127.0.0.9";
        ASSERT_NE(w.errorIndicators.actions[s.kind], nullptr);
        w.errorIndicators.actions[s.kind]->trigger();
        EXPECT_TRUE(w.*s.on);
        EXPECT_FALSE(w.errorIndicators.raised[s.kind]);
        EXPECT_EQ(w.iniFile.*s.address, "127.0.0.1");
        EXPECT_EQ(this->chooserCalls, 2);
    }
    EXPECT_EQ(TypeParam::ServerAction(this->W())->text(), GetOBWord(537));
    // The retried link shows on its switch; the retry starts no 3D program.
    EXPECT_TRUE(TypeParam::Action3D(this->W())->isChecked());
    EXPECT_TRUE(this->programs.empty());
}

// ---- 3D visualiser ----

TYPED_TEST(MainWndNetLinksTest, VisualiserRoad)
{
    auto& w = this->W();
    ASSERT_TRUE(this->BindVisualiser());
    const SVisualised shown = TypeParam::Patch(w);
    COBTranslate::SetLanguage(2);
    const int oem = _OEM_TYPE_;
    QAction* act3D = TypeParam::Action3D(w);

    act3D->trigger();
    ASSERT_TRUE(w.b3DLink);
    EXPECT_TRUE(act3D->isChecked());
    ASSERT_EQ(this->programs.size(), 1u);
    const QStringList arguments{QString::number(CNetLinks::MODE_3D), "2", QString::number(oem)};
    EXPECT_EQ(this->programs[0].first, QCoreApplication::applicationDirPath() + "/3D");
    EXPECT_EQ(this->programs[0].second, arguments);

    // Hello: the address, then the patch in indexed chunks.
    this->Visualiser(C3DManager::CODE_HELLO);
    QList<QByteArray> got = this->VisualiserGotPatch();
    ASSERT_GE(got.size(), 1 + shown.chunks);
    EXPECT_EQ(quint8(got[0][0]), C3DManager::CODE_IP);
    EXPECT_EQ(this->Unscramble(got[0].mid(1)), QStringLiteral("127.0.0.1|0|2|%1").arg(oem).toUtf8());
    QByteArray patch;
    for (int k = 1; k < got.size(); ++k) {
        EXPECT_EQ(quint8(got[k][0]), C3DManager::CODE_PATCH);
        EXPECT_EQ(quint8(got[k][1]) * 256 + quint8(got[k][2]), k - 1);
        patch += this->Unscramble(got[k].mid(3));
    }
    const int chunks = got.size() - 1;
    QDomDocument document;
    ASSERT_TRUE(document.setContent(patch));
    EXPECT_EQ(document.documentElement().tagName(), "Patch3D");
    EXPECT_NE(patch.indexOf(shown.fixture), -1);
    // The host's own call sends the same document.
    w.Send3DPatch();
    got = this->VisualiserGotPatch();
    ASSERT_EQ(got.size(), chunks);
    EXPECT_EQ(quint8(got[0][0]), C3DManager::CODE_PATCH);

    // While the visualiser asks for levels, every tick sends the used universes with their
    // composed levels.
    const int universe = shown.universes.back();
    TypeParam::SetLive(w, universe, shown.channel, 200);
    this->Visualiser(C3DManager::CODE_START);
    for (int tick = 0; tick < 2; ++tick) {
        SCOPED_TRACE(tick);
        this->clock.AdvanceMs(25);
        w.OnTimer();
        got = this->VisualiserGot();
        ASSERT_EQ(got.size(), int(shown.universes.size()));
        for (int k = 0; k < got.size(); ++k) {
            EXPECT_EQ(quint8(got[k][0]), C3DManager::CODE_UNIVERSE);
            EXPECT_EQ(quint8(got[k][1]), shown.universes[k]);
        }
        const int level = quint8(this->Unscramble(got.back().mid(2))[shown.channel]);
        EXPECT_EQ(level, TypeParam::Out(w, universe, shown.channel));
        if (shown.liveLevel >= 0)
            EXPECT_EQ(level, shown.liveLevel);
    }

    // The visualiser closes: off and unchecked, still bound; switching on starts it again
    // without a new bind (an empty stored address would have asked the chooser).
    this->Visualiser(C3DManager::CODE_CLOSE);
    EXPECT_FALSE(w.b3DLink);
    EXPECT_FALSE(act3D->isChecked());
    C3DManager* manager = this->Links().manager3D;
    ASSERT_TRUE(manager && manager->IsConnected());
    w.iniFile.m_str3DLinkIp.clear();
    act3D->trigger();
    EXPECT_TRUE(w.b3DLink);
    EXPECT_EQ(this->Links().manager3D, manager);
    EXPECT_EQ(this->chooserCalls, 0);
    ASSERT_EQ(this->programs.size(), 2u);
    EXPECT_EQ(this->programs[1].second, arguments);

    // Off: unchecked, the close message, then the port is free again; the program started
    // only when the link came on.
    this->VisualiserGot();
    act3D->trigger();
    EXPECT_FALSE(w.b3DLink);
    EXPECT_FALSE(act3D->isChecked());
    EXPECT_EQ(this->Links().manager3D, nullptr);
    got = this->VisualiserGot();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0], QByteArray(1, char(C3DManager::CODE_CLOSE)));
    QUdpSocket rebind;
    EXPECT_TRUE(rebind.bind(QHostAddress::LocalHost, this->port3D, QUdpSocket::DontShareAddress));
    EXPECT_EQ(this->programs.size(), 2u);
}

// ---- Addresses and the remote program ----

TYPED_TEST(MainWndNetLinksTest, AddressBoxAndRemoteProgram)
{
    auto& w = this->W();
    this->interfaces = {{"eth0", {"192.168.1.20", "fe80::1"}}, {"lo", {"127.0.0.1", "::1"}},
                        {"wlan0", {"169.254.3.4", "10.0.0.7"}}};
    EXPECT_EQ(w.GetIp(), "eth0 : 192.168.1.20 / wlan0 : 10.0.0.7");
    w.actShowIP->trigger();
    this->interfaces = {{"lo", {"127.0.0.1"}}};
    EXPECT_EQ(w.GetIp(), "Undefined...");
    this->interfaces.clear();
    EXPECT_EQ(w.GetIp(), "Undefined...");
    w.ShowIP();
    EXPECT_EQ(this->boxes, (QStringList{"IP|eth0 : 192.168.1.20 / wlan0 : 10.0.0.7", "IP|Undefined..."}));

    w.actTasmo->trigger();
    ASSERT_EQ(this->programs.size(), 1u);
    EXPECT_EQ(this->programs[0].first, QDir::currentPath() + "/Tasmo Linux");
    EXPECT_TRUE(QFileInfo(this->programs[0].first).isAbsolute());
    EXPECT_TRUE(this->programs[0].second.isEmpty());
}
