#include <gtest/gtest.h>

#include <QUdpSocket>

#include "devices/DeviceKeys.h"
#include "frame/OBClock.h"
#include "links/3DManager.h"
#include "support/Datagrams.h"

namespace {

// Every test has ports of its own (link, visualiser): ctest runs tests in parallel
// processes that share one loopback.
enum : quint16 { PORT_CHUNKS = 28021, PORT_DATAGRAMS = 28023, PORT_STREAM = 28025, PORT_CODES = 28027,
                 PORT_REFUSALS = 28029, PORT_FLOOD = 28031 };

const QHostAddress VISUALISER(QStringLiteral("127.0.0.2"));
const QHostAddress STRANGER(QStringLiteral("127.0.0.3"));

// A manager on loopback with a visualiser on 127.0.0.2, in virtual time.
class Link3DTest : public ::testing::Test
{
protected:
    void Start(quint16 port)
    {
        m_port = port;
        CDeviceKeys::SetLinkScramble(0x2B);
        C3DLinkOptions options;
        options.listenPort = port;
        options.peerPort = port + 1;
        options.visualiserAddress = VISUALISER.toString();
        m.SetOptions(options);
        ASSERT_TRUE(m.Connect(QStringLiteral("127.0.0.1")));
        ASSERT_TRUE(visualiser.bind(VISUALISER, port + 1));
        ASSERT_TRUE(stranger.bind(STRANGER, 0));
    }
    void TearDown() override { CDeviceKeys::RestoreDefaults(); }

    // Sends `code` from `from` and lets the manager read it (loopback delivery is immediate).
    void Say(unsigned char code, QUdpSocket& from)
    {
        from.writeDatagram(QByteArray(1, char(code)) + "tail", QHostAddress::LocalHost, m_port);
        m.ReadPacket();
    }
    void Say(unsigned char code) { Say(code, visualiser); }

    // What the visualiser got so far.
    QList<QByteArray> Received()
    {
        QList<QByteArray> out;
        for (const QByteArray& d : TakeDatagrams(visualiser))
            out << d;
        return out;
    }
    // The manager's timer until the patch has gone, taking the chunks as they come.
    QList<QByteArray> ReceivedPatch()
    {
        const std::vector<QByteArray> got = TakePatchChunks(visualiser, m, clock);
        return QList<QByteArray>(got.begin(), got.end());
    }
    // `ms` of the manager's timer, in its own steps.
    void Run(int ms)
    {
        for (int t = 0; t < ms; t += C3DManager::CHUNK_GAP_MS) {
            clock.AdvanceMs(C3DManager::CHUNK_GAP_MS);
            m.OnTimer();
        }
    }

    static QByteArray Unscramble(const QByteArray& bytes) { return UnscrambleLink(bytes, 0x2B); }

    CVirtualClock clock;
    CScopedOBClock scope{&clock};
    C3DManager m;
    QUdpSocket visualiser;
    QUdpSocket stranger;
    quint16 m_port = 0;
};

TEST_F(Link3DTest, PatchGoesOutInIndexedChunks)
{
    ASSERT_NO_FATAL_FAILURE(Start(PORT_CHUNKS));
    const struct {
        int size;
        int chunks;
        int lastPayload;
    } cases[] = {{1024, 2, 512}, {1025, 3, 1}, {0, 0, 0}, {300 * 512 + 5, 301, 5}};
    for (const auto& c : cases) {
        QByteArray patch(c.size, 0);
        // Each chunk's bytes differ from every other chunk's, so a chunk sent twice shows.
        for (int i = 0; i < c.size; ++i)
            patch[i] = char(i * 7 + i / 512);
        const QByteArray original = patch;
        // A gap after the last chunk of the case before.
        clock.AdvanceMs(C3DManager::CHUNK_GAP_MS);
        const qint64 start = clock.NowMs();
        m.SendPatch(patch);
        EXPECT_TRUE(patch.isEmpty());
        QList<QByteArray> got = Received();
        EXPECT_EQ(got.size(), c.chunks > 0 ? 1 : 0) << "only the first chunk at once: the window does not wait";
        got << ReceivedPatch();
        ASSERT_EQ(got.size(), c.chunks) << c.size;
        QByteArray joined;
        for (int k = 0; k < got.size(); ++k) {
            EXPECT_EQ(quint8(got[k][0]), 5);
            EXPECT_EQ(quint8(got[k][1]) * 256 + quint8(got[k][2]), k);
            joined += Unscramble(got[k].mid(3));
        }
        EXPECT_EQ(joined, original);
        if (c.chunks > 0) {
            EXPECT_EQ(got.last().size(), 3 + c.lastPayload);
        }
        EXPECT_EQ(clock.NowMs() - start, c.chunks > 0 ? 5 * (c.chunks - 1) : 0) << c.size;
        if (c.chunks > 300) {
            EXPECT_EQ(quint8(got[300][1]), 1);
            EXPECT_EQ(quint8(got[300][2]), 44);
        }
    }
}

TEST_F(Link3DTest, AddressAndUniverseDatagrams)
{
    ASSERT_NO_FATAL_FAILURE(Start(PORT_DATAGRAMS));
    m.SendIp(2, 3, 11);
    QList<QByteArray> got = Received();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(quint8(got[0][0]), 2);
    EXPECT_EQ(Unscramble(got[0].mid(1)), QByteArray("127.0.0.1|2|3|11"));
    EXPECT_EQ(C3DManager::EncryptPacket(QByteArray("\xF0\x01", 2)), QByteArray("\x1B\x2C", 2));
    // The byte is kept with the device keys and replaced like them.
    CDeviceKeys::SetLinkScramble(0x01);
    EXPECT_EQ(C3DManager::EncryptPacket(QByteArray("\xFF\x10", 2)), QByteArray("\x00\x11", 2));
    CDeviceKeys::RestoreDefaults();
    EXPECT_EQ(CDeviceKeys::GetLinkScramble(), 0x2B);

    unsigned char levels[512];
    for (int i = 0; i < 512; ++i)
        levels[i] = static_cast<unsigned char>(255 - i % 256);
    Say(7);
    m.SendDmxUniverse(260, levels);
    got = Received();
    ASSERT_EQ(got.size(), 1);
    ASSERT_EQ(got[0].size(), 514);
    EXPECT_EQ(quint8(got[0][0]), 6);
    EXPECT_EQ(quint8(got[0][1]), 4);
    EXPECT_EQ(Unscramble(got[0].mid(2)), QByteArray(reinterpret_cast<const char*>(levels), 512));
    // The next universe carries its own levels, nothing of the one before.
    const unsigned char dark[512] = {};
    m.SendDmxUniverse(1, dark);
    got = Received();
    ASSERT_EQ(got.size(), 1);
    ASSERT_EQ(got[0].size(), 514);
    EXPECT_EQ(quint8(got[0][1]), 1);
    EXPECT_EQ(Unscramble(got[0].mid(2)), QByteArray(512, '\0'));

    m.Close3D();
    got = Received();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0], QByteArray(1, char(3)));
    EXPECT_FALSE(m.IsStreaming());
}

TEST_F(Link3DTest, LevelsFlowOnlyBetweenStartAndStop)
{
    ASSERT_NO_FATAL_FAILURE(Start(PORT_STREAM));
    const unsigned char levels[512] = {};
    auto sent = [&] {
        m.SendDmxUniverse(0, levels);
        return Received().size();
    };
    EXPECT_EQ(sent(), 0);
    Say(7);
    EXPECT_EQ(sent(), 1);
    Say(8);
    EXPECT_EQ(sent(), 0);
    Say(7);
    int closed = 0;
    QObject::connect(&m, &C3DManager::close, [&] { ++closed; });
    Say(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(sent(), 0);
    Say(7);
    m.Disconnect();
    EXPECT_FALSE(m.IsStreaming());
}

TEST_F(Link3DTest, CodesAndSenders)
{
    ASSERT_NO_FATAL_FAILURE(Start(PORT_CODES));
    int ip = 0, patch = 0, closed = 0;
    QObject::connect(&m, &C3DManager::sendIp, [&] { ++ip; });
    QObject::connect(&m, &C3DManager::sendPatch, [&] { ++patch; });
    QObject::connect(&m, &C3DManager::close, [&] { ++closed; });

    Say(1);
    EXPECT_EQ(ip, 1);
    EXPECT_EQ(patch, 1);
    Say(1);  // every hello is answered, the peer stays; within the interval, at its end
    EXPECT_EQ(ip, 1);
    Run(C3DManager::ANSWER_INTERVAL_MS);
    EXPECT_EQ(ip, 2);
    EXPECT_EQ(patch, 2);
    EXPECT_EQ(m.GetPeer(), VISUALISER);
    Run(C3DManager::ANSWER_INTERVAL_MS);
    Say(4);
    EXPECT_EQ(patch, 3) << "a request after a quiet interval is answered at once";

    for (unsigned char code : {0, 2, 5, 6, 9, 200, 255})
        Say(code);
    EXPECT_FALSE(m.IsStreaming());

    // Nobody but the visualiser steers the link.
    for (unsigned char code : {1, 3, 4, 7})
        Say(code, stranger);
    EXPECT_EQ(ip, 2);
    EXPECT_EQ(patch, 3);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(m.IsStreaming());

    // An empty datagram is dropped and what follows is still read.
    visualiser.writeDatagram(QByteArray(), QHostAddress::LocalHost, m_port);
    Say(7);
    m.ReadPacket();
    EXPECT_TRUE(m.IsStreaming());
}

// 2,000 one-byte patch requests used to cost the host 2,000 patch documents, the window
// seconds of chunk gaps and the visualiser's address 120 bytes for each byte received: a
// request is answered at once when the interval since the last answer is over, the
// others of an interval by one answer at its end, and the window never waits on a chunk.
TEST_F(Link3DTest, AFloodOfRequestsGetsOneAnswerAnInterval)
{
    ASSERT_NO_FATAL_FAILURE(Start(PORT_FLOOD));
    const QByteArray document(3 * C3DManager::PATCH_CHUNK - 100, 'p');
    int built = 0, ips = 0;
    QObject::connect(&m, &C3DManager::sendPatch, [&] {
        ++built;
        m.SendPatch(QByteArray(document));
    });
    QObject::connect(&m, &C3DManager::sendIp, [&] {
        ++ips;
        m.SendIp(0, 0, 0);
    });

    // The visualiser's hello: its address and the patch at once, the rest on the timer.
    const qint64 start = clock.NowMs();
    Say(C3DManager::CODE_HELLO);
    EXPECT_EQ(clock.NowMs(), start) << "nothing waited for";
    QList<QByteArray> got = ReceivedPatch();
    ASSERT_EQ(got.size(), 4);
    EXPECT_EQ(quint8(got[0][0]), C3DManager::CODE_IP);
    QByteArray joined;
    for (int k = 1; k < 4; ++k)
        joined += Unscramble(got[k].mid(3));
    EXPECT_EQ(joined, document);

    // Three seconds of requests, 2,000 of them (and hellos among them).
    qint64 received = 0, sent = 0;
    for (int i = 0; i < 2000; ++i) {
        if (i % 5 == 0)
            clock.AdvanceMs(7);
        visualiser.writeDatagram(QByteArray(1, char(i % 100 == 0 ? C3DManager::CODE_HELLO : C3DManager::CODE_PATCH_REQUEST)),
                                 QHostAddress::LocalHost, m_port);
        received += 1;
        if (i % 50 == 49) {
            m.ReadPacket();
            m.OnTimer();
            for (const QByteArray& d : Received())
                sent += d.size();
        }
    }
    Run(2 * C3DManager::ANSWER_INTERVAL_MS);
    for (const QByteArray& d : Received())
        sent += d.size();
    const qint64 seconds = (clock.NowMs() - start) / 1000;
    ASSERT_GE(seconds, 3);
    EXPECT_LE(built, 1 + seconds) << "one patch document an interval";
    EXPECT_LE(ips, 1 + seconds);
    EXPECT_GE(built, 3) << "requests keep being answered";
    // What goes out is bounded by the interval, whatever comes in.
    EXPECT_LE(sent, (1 + seconds) * (document.size() + 64)) << sent << " bytes sent for " << received << " received";

    // The link still works: a quiet interval, then a request answered at once, and levels.
    Run(C3DManager::ANSWER_INTERVAL_MS);
    Received();
    Say(C3DManager::CODE_PATCH_REQUEST);
    EXPECT_EQ(ReceivedPatch().size(), 3);
    Say(C3DManager::CODE_START);
    const unsigned char levels[512] = {};
    m.SendDmxUniverse(0, levels);
    EXPECT_EQ(Received().size(), 1);
}

TEST_F(Link3DTest, ConnectRefusals)
{
    ASSERT_NO_FATAL_FAILURE(Start(PORT_REFUSALS));
    C3DManager other;
    C3DLinkOptions options = m.GetOptions();
    options.listenPort = PORT_REFUSALS + 20;
    other.SetOptions(options);
    EXPECT_FALSE(other.Connect(QString()));
    other.SendIp(1, 2, 3);
    EXPECT_TRUE(Received().isEmpty());

    // The levels never go to a whole network.
    for (const char* peer : {"255.255.255.255", "0.0.0.0", "224.0.0.1", "not an address", ""}) {
        options.visualiserAddress = peer;
        other.SetOptions(options);
        EXPECT_FALSE(other.Connect(QStringLiteral("127.0.0.1"))) << peer;
        EXPECT_FALSE(other.IsConnected());
    }
    options.visualiserAddress = VISUALISER.toString();
    other.SetOptions(options);
    EXPECT_TRUE(other.Connect(QStringLiteral("127.0.0.1")));
    EXPECT_EQ(other.GetOwnAddress(), "127.0.0.1");
}

} // namespace
