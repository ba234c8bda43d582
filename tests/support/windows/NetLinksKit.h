#ifndef NETLINKSKIT_H
#define NETLINKSKIT_H

#include <QHostAddress>
#include <QList>
#include <QUdpSocket>

#include <memory>
#include <string>
#include <vector>

#include "devices/DeviceKeys.h"
#include "links/3DManager.h"
#include "links/NetAddresses.h"
#include "links/SpServer.h"
#include "support/Datagrams.h"
#include "support/GuiWaitsClock.h"
#include "support/NetBench.h"
#include "support/PhoneClient.h"
#include "widgets/NetLinks.h"

// A main window's network links on loopback over either program's window kit `Kit`
// (DravikWindowTest, OrbenaWindowTest): the visualiser on 127.0.0.2, phones on 127.0.0.2 and
// up, the chooser and the interfaces answered by the test, the window started with its tick
// driven on the test's clock. Each suite names its own port bases: the tests run in parallel
// processes sharing loopback.
template <class Kit>
class NetLinksWindowTest : public Kit
{
protected:
    using Json = nlohmann::ordered_json;
    static constexpr unsigned char SCRAMBLE = 0x2B;

    NetLinksWindowTest(quint16 base3D, quint16 basePhone) : m_base3D(base3D), m_basePhone(basePhone) {}

    void SetUp() override
    {
        Kit::SetUp();
        CDeviceKeys::SetLinkScramble(SCRAMBLE);
        this->chooser = [this](QWidget*) {
            ++chooserCalls;
            return chooserAnswer;
        };
        this->netInterfaces = [this]() { return interfaces; };
        BeforeStart();
        auto& w = this->Started();
        w.pTimer->stop();
        w.OnTimer();   // the tick clock on the test's time
        port3D = TestOwnPort(m_base3D);
        phonePort = TestOwnPort(m_basePhone);
        CNetLinks& links = Links();
        links.link3DOptions.listenPort = port3D;
        links.link3DOptions.peerPort = quint16(port3D + 1);
        links.phoneServerOptions.serverPort = phonePort;
        links.phoneServerOptions.clientPort = quint16(phonePort + 1);
        w.iniFile.m_str3DLinkIp = "127.0.0.1";
        w.iniFile.m_strRemoteIp = "127.0.0.1";
        w.iniFile.m_str3DLinkPeer = VisualiserAddress().toString();
        w.iniFile.m_strErrorRetryIp = "127.0.0.1";
    }
    void TearDown() override
    {
        Kit::TearDown();
        CDeviceKeys::RestoreDefaults();
    }
    // What a suite sets before the window is made (its factory, the MIDI ports).
    virtual void BeforeStart() {}

    CNetLinks& Links() { return this->window->netLinks; }
    static QHostAddress VisualiserAddress() { return QHostAddress(QStringLiteral("127.0.0.2")); }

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
        Links().server->ReadPacket();
    }
    static std::vector<int> Types(const std::vector<Json>& messages)
    {
        std::vector<int> types;
        for (const Json& m : messages)
            types.push_back(m.value("typ", -1));
        return types;
    }

    // The visualiser's socket and what it got.
    bool BindVisualiser() { return visualiser.bind(VisualiserAddress(), quint16(port3D + 1)); }
    void Visualiser(unsigned char code)
    {
        visualiser.writeDatagram(QByteArray(1, char(code)), QHostAddress::LocalHost, port3D);
        Links().manager3D->ReadPacket();
    }
    QList<QByteArray> VisualiserGot()
    {
        const std::vector<QByteArray> got = TakeDatagrams(visualiser);
        return QList<QByteArray>(got.begin(), got.end());
    }
    // The patch's chunks after the first go on the link's timer, a gap apart.
    QList<QByteArray> VisualiserGotPatch()
    {
        const std::vector<QByteArray> got = TakePatchChunks(visualiser, *Links().manager3D, clock);
        return QList<QByteArray>(got.begin(), got.end());
    }
    static QByteArray Unscramble(const QByteArray& bytes) { return UnscrambleLink(bytes, SCRAMBLE); }

    CGuiWaitsClock clock;
    CScopedOBClock scopedClock{&clock};
    quint16 port3D = 0;
    quint16 phonePort = 0;
    QUdpSocket visualiser;
    int chooserCalls = 0;
    QString chooserAnswer;
    QList<SNetInterface> interfaces;

private:
    quint16 m_base3D;
    quint16 m_basePhone;
};

#endif
