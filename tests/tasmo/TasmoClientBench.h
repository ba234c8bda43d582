#ifndef TASMOCLIENTBENCH_H
#define TASMOCLIENTBENCH_H

#include <gtest/gtest.h>

#include <QUdpSocket>

#include <memory>
#include <vector>

#include "FakeTasmoPages.h"
#include "Tasmo.h"
#include "frame/OBClock.h"
#include "links/SpServer.h"

// Four ports of the running test's own (server, client, fallback server, fallback client):
// the suite's binaries run side by side on one loopback.
inline quint16 TasmoTestPorts(quint16 base)
{
    const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
    const ::testing::TestSuite* suite = unit->current_test_suite();
    const ::testing::TestInfo* test = unit->current_test_info();
    for (int i = 0; suite && test && i < suite->total_test_count(); ++i)
        if (suite->GetTestInfo(i) == test)
            return quint16(base + 4 * i);
    return base;
}

// Answers the interface question as a user choosing 127.0.0.2, whose broadcast reaches
// 127.0.0.1, for the object's lifetime.
struct CTasmoLoopbackChoice {
    explicit CTasmoLoopbackChoice(const QString& ip = QStringLiteral("127.0.0.2"),
                                  const QString& broadcast = QStringLiteral("127.0.0.1"))
    {
        tasmo::Tasmo::SetInterfaceChooser([ip, broadcast](QString& chosenIp, QString& chosenBroadcast) {
            chosenIp = ip;
            chosenBroadcast = broadcast;
            return true;
        });
    }
    ~CTasmoLoopbackChoice() { tasmo::Tasmo::SetInterfaceChooser(nullptr); }
};

// Tasmo's client on 127.0.0.2 with recording pages, the real phone server on 127.0.0.1
// played by a host that answers as Dravik does, both on the test's ports, in virtual time.
class CTasmoClientBench
{
public:
    explicit CTasmoClientBench(quint16 base, bool withServer = true)
        : serverPort(base), clientPort(quint16(base + 1)), fallbackServerPort(quint16(base + 2)),
          fallbackClientPort(quint16(base + 3))
    {
        client = std::make_unique<tasmo::Tasmo>(fake.Pages());
        client->m_nNormalServerPort = serverPort;
        client->m_nNormalClientPort = clientPort;
        client->m_nFallbackServerPort = fallbackServerPort;
        client->m_nFallbackClientPort = fallbackClientPort;
        if (withServer)
            serverUp = Serve(server);
    }

    // Binds `s` on the bench's ports and answers its requests as the host does; the bench
    // then talks to it (a host that stops its server deletes it and starts a new one).
    bool Serve(CSpServer& s)
    {
        host = &s;
        CSpServerOptions o;
        o.serverPort = serverPort;
        o.clientPort = clientPort;
        s.SetOptions(o);
        QObject::connect(&s, &CSpServer::spserverinit, [&s](QString ip) { s.SendState(ip); });
        QObject::connect(&s, &CSpServer::spserverstate, [this, &s](int type, QString ip) {
            states << type;
            if (type == 0)
                s.SendSceneState(ip);
            else if (type == 1)
                s.SendCmdState(ip);
            else
                s.SendUniverse(0, ip);
        });
        QObject::connect(&s, &CSpServer::spservermessage, [this](int type) { messages << type; });
        return s.Connect(QStringLiteral("127.0.0.1"));
    }

    // What was sent reaches the other side (loopback delivers at once).
    void Pump()
    {
        for (int i = 0; i < 2; ++i) {
            host->ReadPacket();
            client->ReadPacket();
        }
    }
    // Ticks of 25 ms on the virtual clock, each followed by the delivery of what it sent.
    void Run(int ms)
    {
        for (int t = 0; t < ms; t += 25) {
            clock.AdvanceMs(25);
            client->OnTimer();
            Pump();
        }
    }
    // Refresh, serial answer, registration and full state.
    void Identify()
    {
        client->Refresh();
        Pump();
        ASSERT_TRUE(client->IsIdentified());
    }

    CVirtualClock clock{100000};
    CScopedOBClock scopedClock{&clock};
    CTasmoLoopbackChoice choice;
    CFakeTasmoPages fake;
    CSpServer server;
    CSpServer* host = &server;   // the server the bench delivers to
    bool serverUp = false;
    QList<int> states;     // state requests the host was asked for (0 scenes, 1 commands, 2 DMX)
    QList<int> messages;   // client messages the server took
    quint16 serverPort, clientPort, fallbackServerPort, fallbackClientPort;
    std::unique_ptr<tasmo::Tasmo> client;
};

#endif
