/*
 * Runs a CSpServer against phone sockets bound to other loopback addresses and checks what it
 * accepts, stores, relays and answers. A test builds a CBench, which connects the server and
 * records its signals, then has phones send JSON texts, lets the server read them at once, and
 * compares the datagrams that arrive at the phones. No event loop runs: reading happens through
 * ReadPacket and timed work through OnTimer, while a virtual clock moves when a test advances it.
 * A phone must therefore send before the server reads, and the clock must advance before the tick
 * that is meant to notice it. The last test also feeds texts straight to SpJsonParse.
 */
#include <gtest/gtest.h>

#include <QUdpSocket>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "frame/OBClock.h"
#include "links/SpJson.h"
#include "links/SpServer.h"
#include "support/PhoneClient.h"

namespace {

using Json = nlohmann::ordered_json;

// Every test that opens sockets uses ports of its own (server port, client port = +1):
// ctest runs tests in parallel processes that share one loopback.
enum : quint16 {
    // The values step by two because the odd number after each entry is that test's client port.
    // The connect test also takes PORT_CONNECT + 40, which is 48164, so new entries have to stay
    // clear of that number too.
    PORT_REGISTER = 48100, PORT_UNREGISTERED = 48102, PORT_ORDER = 48104, PORT_DEFAULTS = 48106,
    PORT_UNIVERSE = 48108, PORT_PIECES = 48110, PORT_RELAY = 48112, PORT_PENDING = 48114,
    PORT_RANGES = 48116, PORT_IDS = 48118, PORT_STATE = 48120, PORT_ALLOW = 48122,
    PORT_CONNECT = 48124, PORT_EMPTY = 48126, PORT_REPLIES = 48128, PORT_NESTED = 48130, PORT_PROTOCOL = 48132,
    PORT_BRACES = 48134, PORT_SLOTS = 48136, PORT_STATE_RATE = 48138, PORT_SCENE_PIECES = 48140,
    PORT_MEMBERS = 48142, PORT_UNANSWERED = 48144
};

const QHostAddress SERVER_ADDRESS(QStringLiteral("127.0.0.1"));

using CClient = CPhoneClient;

// A server on 127.0.0.1 and its phones, with the signals it emitted.
class CBench
{
public:
    // The options go in before Connect, which needs the port to bind. The signals are hooked up
    // after it, so the counters and lists hold nothing from this first connection. A test checks
    // connected itself, since an ASSERT cannot end a test from inside a constructor.
    explicit CBench(quint16 serverPort) : m_port(serverPort)
    {
        CSpServerOptions o;
        o.serverPort = serverPort;
        o.clientPort = quint16(serverPort + 1);
        server.SetOptions(o);
        connected = server.Connect(QStringLiteral("127.0.0.1"));
        // The lambdas have no receiver object, so Qt calls them directly in the emitting thread. A
        // recorded signal is therefore already in its list when ReadPacket or OnTimer returns.
        QObject::connect(&server, &CSpServer::spserverinit, [this](QString ip) { inits << ip; });
        QObject::connect(&server, &CSpServer::spserverstate,
                         [this](int type, QString ip) { states.push_back({type, ip}); });
        QObject::connect(&server, &CSpServer::spservermessage, [this](int type) { messages.push_back(type); });
        QObject::connect(&server, &CSpServer::spserverclose, [this] { ++closes; });
    }

    // The phone on 127.0.0.n (2..12).
    CClient& Phone(int n)
    {
        // The index is the last number of the phone's address, so slots 0 and 1 stay empty. The
        // socket is made on first use; anything sent to 127.0.0.n before that has no listener and
        // is lost, which is why a test may touch a phone early just to open it.
        auto& slot = m_phones[size_t(n)];
        if (!slot) {
            slot = std::make_unique<CClient>(n, quint16(m_port + 1));
            // This has to be an EXPECT: ASSERT returns without a value and would not compile in a
            // function that returns a reference.
            EXPECT_TRUE(slot->IsBound()) << n;
        }
        return *slot;
    }
    // The phone sends, the server reads.
    void Send(int n, const std::string& text)
    {
        // The text travels as a std::string with its length, so zero bytes and invalid UTF-8 reach
        // the server unchanged.
        Phone(n).Send(QByteArray::fromStdString(text), m_port);
        server.ReadPacket();
    }
    void Register(int n) { Send(n, R"({"typ":6})"); }
    std::vector<QByteArray> Take(int n) { return Phone(n).TakeAll(); }

    // Order matters here: the clock is built before the object that holds its address, and both
    // before the server. Destruction runs backwards, so the server is gone before the clock it may
    // read.
    CVirtualClock clock{100000};
    CScopedOBClock scopedClock{&clock};
    CSpServer server;
    bool connected = false;
    QStringList inits;
    std::vector<std::pair<int, QString>> states;
    std::vector<int> messages;
    int closes = 0;

private:
    quint16 m_port;
    // Thirteen slots make index 12 the highest, enough for the ten clients the server takes plus
    // one more (2 to 12).
    std::unique_ptr<CClient> m_phones[13];
};

// The message as compact text (key order kept), so a comparison also checks the order.
std::string Compact(const QByteArray& datagram)
{
    // The last argument turns off exceptions, so bad input gives a discarded value instead of
    // ending the test. The raw text is then returned behind a prefix, and the failed comparison
    // shows what really arrived.
    const Json j = Json::parse(datagram.toStdString(), nullptr, false);
    return j.is_discarded() ? "not JSON: " + datagram.toStdString() : j.dump();
}

// Joins "!#(" pieces into the message text.
QByteArray Join(const std::vector<QByteArray>& pieces)
{
    QByteArray text;
    for (const QByteArray& p : pieces) {
        // The marker is expected on the last piece as well as on those before it. Three bytes are
        // cut off in either case, so a datagram without a marker fails here and also loses the end
        // of its text.
        EXPECT_TRUE(p.endsWith("!#(")) << p.toStdString();
        text += p.left(p.size() - 3);
    }
    return text;
}

std::vector<std::string> CompactAll(const std::vector<QByteArray>& datagrams)
{
    std::vector<std::string> out;
    for (const QByteArray& d : datagrams)
        out.push_back(Compact(d));
    return out;
}

} // namespace

// --- registration ------------------------------------------------------------------------

TEST(SpServer, RegistrationKeepsOneEntryPerAddressAndTenAtMost)
{
    CBench b(PORT_REGISTER);
    ASSERT_TRUE(b.connected);
    b.Register(2);
    // A second announcement needs both steps: the server announces an address at most once a
    // second, and one that has said nothing but registrations waits longer still.
    b.clock.AdvanceMs(1000);
    b.Send(2, R"({"typ":1})");  // a client's keep-alive answers the state it got
    b.Register(2);
    EXPECT_EQ(b.server.GetClients(), QStringList{"127.0.0.2"});
    EXPECT_EQ(b.inits, (QStringList{"127.0.0.2", "127.0.0.2"}));

    for (int n = 3; n <= 11; ++n)
        b.Register(n);
    ASSERT_EQ(b.server.GetClients().size(), 10);
    b.inits.clear();
    b.Register(12);
    EXPECT_EQ(CompactAll(b.Take(12)), std::vector<std::string>{R"({"typ":2})"});
    EXPECT_FALSE(b.server.GetClients().contains("127.0.0.12"));
    EXPECT_TRUE(b.inits.isEmpty());
    b.clock.AdvanceMs(1000);
    b.Send(7, R"({"typ":1})");
    b.Register(7);  // a registered client may register again at the limit
    EXPECT_EQ(b.inits, QStringList{"127.0.0.7"});

    // Leaving frees a place; a stranger's leave changes nothing.
    b.Send(12, R"({"typ":3})");
    // Phone 12 was refused above, so its leave comes from an address without a place and the count
    // stays at ten.
    EXPECT_EQ(b.server.GetClients().size(), 10);
    b.Send(5, R"({"typ":3})");
    EXPECT_FALSE(b.server.GetClients().contains("127.0.0.5"));
    b.Register(12);
    // An accepted registration gets no datagram of its own. The state is sent by whoever handles
    // spserverinit, and the bench merely records that signal.
    EXPECT_TRUE(b.Take(12).empty());
    EXPECT_EQ(b.server.GetClients().last(), QStringLiteral("127.0.0.12"));
    EXPECT_EQ(b.server.GetClients().size(), 10);
}

TEST(SpServer, StrangersGetOnlyTheShortAnswers)
{
    CBench b(PORT_UNREGISTERED);
    ASSERT_TRUE(b.connected);
    // With five scenes, id 2 is in range, so the message below can fail for no reason other than
    // its unregistered sender. Phone 3 is registered to show that nothing is relayed either.
    b.server.m_nSceneCount = 5;
    b.Register(3);
    b.Send(2, R"({"typ":8,"content":{"id":2,"s":true}})");
    EXPECT_TRUE(b.messages.empty());
    EXPECT_EQ(b.server.m_rcvScene.id, -1);
    EXPECT_TRUE(b.Take(3).empty());  // not relayed

    // State requests from a stranger are not answered: the host's replies can be large.
    for (const char* request : {R"({"typ":17})", R"({"typ":19})", R"({"typ":20})"})
        b.Send(2, request);
    EXPECT_TRUE(b.states.empty());
    for (const char* request : {R"({"typ":17})", R"({"typ":19})", R"({"typ":20})"})
        b.Send(3, request);
    // Requests 17, 19 and 20 arrive as state types 0, 1 and 2, in the order they were sent. The
    // server passes them to the host through the signal and does not answer by itself.
    EXPECT_EQ(b.states, (std::vector<std::pair<int, QString>>{{0, "127.0.0.3"}, {1, "127.0.0.3"}, {2, "127.0.0.3"}}));
    // The host answers a named stranger with nothing either.
    b.server.SendState(QStringLiteral("127.0.0.2"));
    b.server.SendUniverse(0, QStringLiteral("127.0.0.2"));
    EXPECT_TRUE(b.Take(2).empty());
}

TEST(SpServer, RepliesGoToTheClientPortWhateverThePortSentFrom)
{
    CBench b(PORT_REPLIES);
    ASSERT_TRUE(b.connected);
    // Opens the socket on the client port before the server answers; without it the replies would
    // have nowhere to arrive. Nobody registers in this test, so it also shows that typ 1, 4 and 14
    // are answered to strangers.
    b.Phone(2);
    QUdpSocket other;  // the same host on another port
    ASSERT_TRUE(other.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    const QByteArray alive = R"({"typ":1,"extra":[1,2]})";
    other.writeDatagram(alive, SERVER_ADDRESS, PORT_REPLIES);
    other.writeDatagram(R"({"typ":4})", SERVER_ADDRESS, PORT_REPLIES);
    other.writeDatagram(R"({"typ":14})", SERVER_ADDRESS, PORT_REPLIES);
    b.server.ReadPacket();
    const auto got = b.Take(2);
    ASSERT_EQ(got.size(), 3u);
    // The keep-alive comes back byte for byte, unknown member included, unlike a relayed change,
    // which is rebuilt from the known members.
    EXPECT_EQ(got[0], alive);
    EXPECT_EQ(Compact(got[1]), R"({"typ":5,"content":{"ip":"127.0.0.1"}})");
    EXPECT_EQ(Compact(got[2]), R"({"typ":15,"content":{"serial":"0000"}})");
    EXPECT_FALSE(other.hasPendingDatagrams());
}

TEST(SpServer, OnlyContentAfterTypOfAKnownTypeCounts)
{
    CBench b(PORT_ORDER);
    ASSERT_TRUE(b.connected);
    b.server.m_nSceneCount = 5;
    b.Register(2);
    b.Register(3);
    // Ids 2 is in range and the sender is registered, so each text is refused for its form:
    // content ahead of typ, content that is no object or is absent, a type a client may not set or
    // that does not exist, no typ, an array around the message, no JSON, and a byte that is not
    // UTF-8.
    const char* ignored[] = {
        R"({"content":{"id":2,"s":true},"typ":8})",
        R"({"typ":8,"content":5})",
        R"({"typ":8})",
        R"({"typ":7,"content":{"id":2}})",
        R"({"typ":99,"content":{"id":2}})",
        R"({"typ":-8,"content":{"id":2}})",
        R"({"id":2,"s":true})",
        R"([{"typ":8,"content":{"id":2}}])",
        "not json",
        "{\"typ\":8,\"content\":{\"id\":2,\"s\":\"\xff\"}}",
    };
    for (const char* text : ignored)
        b.Send(2, text);
    EXPECT_TRUE(b.messages.empty());
    EXPECT_EQ(b.server.m_rcvScene.id, -1);
    EXPECT_TRUE(b.Take(3).empty());

    // A content that is not an object is passed over: a later one still counts; so
    // does the text before a zero byte.
    b.Send(2, R"({"typ":8,"content":5,"content2":1})");
    EXPECT_TRUE(b.messages.empty());
    // The left side must be a std::string for the zero byte to become part of the datagram. The
    // server reads up to that byte, so the rubbish behind it does not spoil the message.
    b.Send(2, std::string(R"({"typ":8,"content":{"id":4,"s":true}})") + '\0' + "rubbish");
    EXPECT_EQ(b.messages, std::vector<int>{8});
    EXPECT_EQ(b.server.m_rcvScene.id, 4);
    EXPECT_TRUE(b.server.m_rcvScene.s);
}

// Absent members do not leave the old value standing in colour, command and channel messages; they
// go back to a default. The universe colour differs, as its channel and number carry over from the
// message before.
TEST(SpServer, StartsAndReadsWithTheDefaultValues)
{
    CBench b(PORT_DEFAULTS);
    ASSERT_TRUE(b.connected);
    CSpServer& s = b.server;
    EXPECT_EQ(s.m_iDimmer, 50);
    EXPECT_EQ(s.m_iSpeed, 50);
    EXPECT_EQ(s.m_rcvScene.id, -1);
    EXPECT_EQ(s.m_rcvProgram.a, -1);
    EXPECT_EQ(s.m_iChannel, -1);
    EXPECT_EQ(s.m_iTargetUniverse, -1);
    EXPECT_EQ(s.m_iTargetNumber, 0);

    b.Register(2);
    b.Send(2, R"({"typ":10,"content":{"rgbw":true}})");
    EXPECT_EQ((std::vector<int>{s.m_r, s.m_g, s.m_b, s.m_w}), (std::vector<int>{255, 255, 255, 255}));
    EXPECT_TRUE(s.m_bRgbw);
    EXPECT_FALSE(s.m_bColorOn);
    // Only g is given, so r, b and w return to 255 and rgbw falls back to false although the
    // previous message had set it.
    b.Send(2, R"({"typ":10,"content":{"color":{"g":7},"s":true}})");
    EXPECT_EQ((std::vector<int>{s.m_r, s.m_g, s.m_b, s.m_w}), (std::vector<int>{255, 7, 255, 255}));
    EXPECT_FALSE(s.m_bRgbw);
    EXPECT_TRUE(s.m_bColorOn);

    // Stale values are planted first. The message names bo alone, so the other flags must drop to
    // false and both sliders must return to 50 for the checks to hold.
    s.m_bNext = s.m_bPrev = s.m_bWhite = s.m_bHold = true;
    s.m_iDimmer = s.m_iSpeed = 10;
    b.Send(2, R"({"typ":11,"content":{"bo":true}})");
    EXPECT_TRUE(s.m_bBlackout);
    EXPECT_FALSE(s.m_bNext || s.m_bPrev || s.m_bWhite || s.m_bHold);
    EXPECT_EQ(s.m_iDimmer, 50);
    EXPECT_EQ(s.m_iSpeed, 50);

    b.Send(2, R"({"typ":12,"content":{"chan":9,"s":true}})");
    EXPECT_EQ(s.m_iChannel, 9);
    EXPECT_EQ(s.m_iChannelUniverse, 0);
    EXPECT_EQ(s.m_iChannelLevel, 0);
    EXPECT_TRUE(s.m_bChannelOn);

    // A universe colour keeps the channel and number of the last one when absent; one
    // without a universe names none and is ignored.
    b.Send(2, R"({"typ":16,"content":{"universe":1,"chan":20,"number":4,"color":{"r":1}}})");
    // Channel 20 and number 4 survive from the line above, but the colour does not: r was 1 and is
    // 255 again because this message gives b alone.
    b.Send(2, R"({"typ":16,"content":{"universe":2,"color":{"b":3},"rgbw":true}})");
    EXPECT_EQ(s.m_iTargetUniverse, 2);
    EXPECT_EQ(s.m_iTargetChannel, 20);
    EXPECT_EQ(s.m_iTargetNumber, 4);
    EXPECT_EQ((std::vector<int>{s.m_r, s.m_g, s.m_b, s.m_w}), (std::vector<int>{255, 255, 3, 255}));
    b.Send(2, R"({"typ":16,"content":{"color":{"g":3}}})");
    EXPECT_EQ(s.m_iTargetUniverse, 2);
    EXPECT_EQ(b.messages, (std::vector<int>{10, 10, 11, 12, 16, 16}));
}

// Members are read in the order they stand in the text: universe has to come before channels, and
// inside a channel entry c has to come before l and s.
TEST(SpServer, UniverseLevelsNeedAUniverseAndAChannelFirst)
{
    CBench b(PORT_UNIVERSE);
    ASSERT_TRUE(b.connected);
    CSpServer& s = b.server;
    b.Register(2);
    // Universe 40 gets no record, so its levels go nowhere, yet the target still takes the number.
    // Code that uses the target as an index has to check it against the size of m_universes.
    b.Send(2, R"({"typ":13,"content":{"universe":40,"channels":[{"c":1,"l":9}]}})");
    EXPECT_TRUE(s.m_universes.isEmpty());
    EXPECT_EQ(s.m_iTargetUniverse, 40);
    // Asking for universe 3 creates records 0 to 3, hence the size of four.
    b.Send(2, R"({"typ":13,"content":{"channels":[{"c":1,"l":9}],"universe":3}})");
    ASSERT_EQ(s.m_universes.size(), 4);  // allocated, but the channels came too early
    EXPECT_EQ(s.m_universes[3].changed[1], 0);

    // Channel 3 is marked but keeps level 0, as its l came too early. Channels 600 and -1 are
    // dropped, 5 clamps 300 to 255, 6 clamps -4 to 0, the bare 7 is skipped, and 511 is the last
    // index, with the number 1 accepted as true.
    b.Send(2, R"({"typ":13,"content":{"universe":3,"channels":[
        {"l":10,"c":3}, {"c":600,"l":10}, {"c":-1,"s":true}, {"c":5,"l":300,"s":true},
        {"c":6,"l":-4}, 7, {"c":511,"l":42,"s":1}]}})");
    const CSpServer::DmxUniv& u = s.m_universes[3];
    EXPECT_EQ(u.changed[3], 1);
    EXPECT_EQ(u.levels[3], 0);  // "l" before "c" does not count
    EXPECT_EQ(u.levels[5], 255);
    EXPECT_EQ(u.states[5], 1);
    EXPECT_EQ(u.levels[6], 0);
    EXPECT_EQ(u.changed[6], 1);
    EXPECT_EQ(u.levels[511], 42);
    EXPECT_EQ(u.states[511], 1);
    // Summing the marks catches a write to a wrong channel. Entries 3, 5, 6 and 511 make four; 600
    // and -1 must not have landed anywhere in the record.
    int marks = 0;
    for (unsigned char m : u.changed)
        marks += m;
    EXPECT_EQ(marks, 4);
}

// --- sending -----------------------------------------------------------------------------

TEST(SpServer, LongTextsGoInPiecesOfAThousandBytesAndTheMarker)
{
    CBench b(PORT_PIECES);
    ASSERT_TRUE(b.connected);
    b.Register(2);
    // A size is the piece plus three marker bytes. 2500 splits into 1000, 1000 and 500, giving
    // 1003, 1003 and 503; exactly 1000 makes one piece with no empty one after it, and an empty
    // text sends nothing.
    const struct { size_t length; std::vector<int> sizes; } rows[] = {
        {999, {1002}}, {1000, {1003}}, {1001, {1003, 4}}, {2500, {1003, 1003, 503}}, {0, {}}};
    for (const auto& r : rows) {
        std::string text;
        // The alphabet repeats every 26 characters, which does not divide 1000, so the second
        // piece starts at 'm' and not at 'a'. Swapped or repeated pieces would therefore show in
        // the joined text.
        for (size_t i = 0; i < r.length; ++i)
            text += char('a' + i % 26);
        b.server.ParseSpServerMessage(QStringLiteral("127.0.0.2"), text);
        const auto got = b.Take(2);
        std::vector<int> sizes;
        for (const QByteArray& d : got)
            sizes.push_back(d.size());
        EXPECT_EQ(sizes, r.sizes) << r.length;
        EXPECT_EQ(Join(got).toStdString(), text);
    }
}

TEST(SpServer, AChangeIsRelayedToTheOtherClientsOnly)
{
    CBench b(PORT_RELAY);
    ASSERT_TRUE(b.connected);
    b.server.m_nProgramCount = 3;
    for (int n : {2, 3, 4})
        b.Register(n);
    // The id equals the program count, the upper edge of what is accepted. The blanks and s before
    // id show that the relay keeps the sender's member order.
    const std::string text = "{ \"typ\" : 9, \"content\" : { \"s\" : true, \"id\" : 3 } }";
    b.Send(3, text);
    for (int n : {2, 4}) {
        const auto got = b.Take(n);
        ASSERT_EQ(got.size(), 1u) << n;
        EXPECT_EQ(Compact(got[0]), R"({"typ":9,"content":{"s":true,"id":3}})");
    }
    EXPECT_TRUE(b.Take(3).empty());
    EXPECT_EQ(b.messages, std::vector<int>{9});
    EXPECT_EQ(b.server.m_rcvProgram.id, 3);
    EXPECT_TRUE(b.server.m_rcvProgram.s);
    // The message has no a, so the stored value is the -1 that stands for none.
    EXPECT_EQ(b.server.m_rcvProgram.a, -1);
}

// A registered address cannot use the server as a relay for anything but the protocol.
TEST(SpServer, OnlyTheProtocolIsRelayed)
{
    CBench b(PORT_PROTOCOL);
    ASSERT_TRUE(b.connected);
    CSpServer& s = b.server;
    b.Register(2);
    b.Register(3);
    // Builds a valid channel message with an unknown text of the given size inside content and an
    // unknown object beside it. The raw string is closed and reopened around the filler.
    auto withExtra = [](int bytes) {
        return R"({"typ":12,"content":{"univ":1,"chan":2,"level":3,"s":true,"extra":")" + std::string(size_t(bytes), 'x')
               + R"("},"more":{"a":1}})";
    };
    // 60 * 1024 is 61,440 filler bytes, still within one UDP datagram, so the message does reach
    // the server and is dropped there as a whole. With 1000 bytes it is taken, and the unknown
    // members are left out of the relay.
    b.Send(2, withExtra(60 * 1024));
    EXPECT_TRUE(b.Take(3).empty());
    EXPECT_TRUE(b.messages.empty());
    b.Send(2, withExtra(1000));
    EXPECT_EQ(CompactAll(b.Take(3)), std::vector<std::string>{R"({"typ":12,"content":{"univ":1,"chan":2,"level":3,"s":true}})"});
    b.Send(2, R"({"typ":13,"content":{"universe":1,"channels":[{"c":1,"l":2,"x":[1,2]},"y"],"z":0}})");
    EXPECT_EQ(CompactAll(b.Take(3)), std::vector<std::string>{R"({"typ":13,"content":{"universe":1,"channels":[{"c":1,"l":2}]}})"});

    // A universe colour outside the server's tables is no message.
    b.messages.clear();
    // The universe levels message above has moved the target too, so the refused colours are
    // compared with the value found here and not with the starting -1.
    const int target = s.m_iTargetUniverse;
    for (const char* text : {R"({"typ":16,"content":{"universe":32,"chan":0,"number":1}})",
                             R"({"typ":16,"content":{"universe":-1,"chan":0,"number":1}})",
                             R"({"typ":16,"content":{"universe":0,"chan":512,"number":1}})",
                             R"({"typ":16,"content":{"universe":0,"chan":0,"number":-1}})",
                             R"({"typ":16,"content":{"universe":0,"chan":0,"number":99999}})"}) {
        b.Send(2, text);
        EXPECT_TRUE(b.Take(3).empty()) << text;
    }
    EXPECT_TRUE(b.messages.empty());
    EXPECT_EQ(s.m_iTargetUniverse, target);
}

// A client joins pieces until the braces balance: a brace in a name must not count.
TEST(SpServer, BracesInNamesKeepThePiecesBalanced)
{
    CBench b(PORT_BRACES);
    ASSERT_TRUE(b.connected);
    b.Register(2);
    // The names hold an opening brace without its partner, a closing one first, a quote and a
    // trailing backslash. However they are written on the wire, parsing has to return them
    // unchanged.
    b.server.m_programs = {{"Intro {", 1, -1, 0, false}, {"} \"{x}\\", 2, -1, 0, false}};
    b.server.SendState(QStringLiteral("127.0.0.2"));
    const QByteArray text = Join(b.Take(2));
    EXPECT_EQ(text.count('{'), text.count('}'));
    const Json state = Json::parse(text.toStdString());
    EXPECT_EQ(state["content"]["prg"]["content"][0]["n"], "Intro {");
    EXPECT_EQ(state["content"]["prg"]["content"][1]["n"], "} \"{x}\\");
}

TEST(SpServer, ColourAndCommandEachKeepTheirNewestUntilTheTick)
{
    CBench b(PORT_PENDING);
    ASSERT_TRUE(b.connected);
    b.Register(2);
    b.Register(3);
    // This colour is replaced by the next call before a tick comes, so the phones never see it.
    // The command waits in a place of its own and does not push the colour out; its dim of 120
    // leaves as 100.
    b.server.SendColor(1, 2, 3, 4, false, true);
    b.server.SendColor(10, 20, 30, 40, true, true);
    b.server.SendCommand(true, false, true, false, 120, 30);
    EXPECT_TRUE(b.Take(2).empty());
    b.server.OnTimer();
    const std::vector<std::string> expected = {
        R"({"typ":10,"content":{"color":{"r":10,"g":20,"b":30,"w":40},"rgbw":true,"s":true}})",
        R"({"typ":11,"content":{"bo":true,"next":true,"prev":false,"white":false,"hold":false,"dim":100,"speed":30}})"};
    EXPECT_EQ(CompactAll(b.Take(2)), expected);
    EXPECT_EQ(CompactAll(b.Take(3)), expected);
    // A tick empties both places, so the next one has nothing to repeat.
    b.server.OnTimer();
    EXPECT_TRUE(b.Take(2).empty());

    // Scenes and programs go at once.
    b.server.SendScene(0, 4, true);
    b.server.SendProgram(2, false);
    EXPECT_EQ(CompactAll(b.Take(2)), (std::vector<std::string>{
        R"({"typ":8,"content":{"id":4,"a":0,"s":true}})", R"({"typ":9,"content":{"id":2,"s":false}})"}));
}

TEST(SpServer, ValuesOutOfRangeAreKeptAndRelayedInRange)
{
    CBench b(PORT_RANGES);
    ASSERT_TRUE(b.connected);
    CSpServer& s = b.server;
    b.Register(2);
    b.Register(3);
    // Values are clamped before they are relayed: 300 becomes 255, -5 becomes 0 and 1e9, a
    // floating-point number, becomes 255. Absent members stay absent in the relay, although the
    // server's own copy takes defaults for them.
    const struct { const char* in; const char* relayed; } rows[] = {
        {R"({"typ":10,"content":{"color":{"r":300,"g":-5,"b":12,"w":1e9},"s":true}})",
         R"({"typ":10,"content":{"color":{"r":255,"g":0,"b":12,"w":255},"s":true}})"},
        {R"({"typ":11,"content":{"dim":150,"speed":-3,"x":[1]}})",
         R"({"typ":11,"content":{"dim":100,"speed":0}})"},
        {R"({"typ":12,"content":{"univ":1,"chan":2,"level":999,"s":true}})",
         R"({"typ":12,"content":{"univ":1,"chan":2,"level":255,"s":true}})"},
        {R"({"typ":16,"content":{"universe":0,"chan":0,"number":1,"color":{"r":-1}}})",
         R"({"typ":16,"content":{"universe":0,"chan":0,"number":1,"color":{"r":0}}})"},
    };
    for (const auto& r : rows) {
        b.Send(2, r.in);
        const auto got = b.Take(3);
        ASSERT_EQ(got.size(), 1u) << r.in;
        EXPECT_EQ(Compact(got[0]), r.relayed);
    }
    EXPECT_EQ(s.m_iDimmer, 100);
    EXPECT_EQ(s.m_iSpeed, 0);
    EXPECT_EQ(s.m_iChannelLevel, 255);
    // These come from the last row, the universe colour: r was -1 and is held at 0, and w was
    // absent and so is 255 by default.
    EXPECT_EQ(s.m_r, 0);
    EXPECT_EQ(s.m_w, 255);
    EXPECT_EQ(b.messages, (std::vector<int>{10, 11, 12, 16}));
}

TEST(SpServer, SceneAndProgramIdsOutsideThePageAreIgnored)
{
    CBench b(PORT_IDS);
    ASSERT_TRUE(b.connected);
    CSpServer& s = b.server;
    s.m_scenes = {{"a", 1, 0, 1, false}, {"b", 2, 0, 1, false}};
    s.m_programs = {{"p", 1, -1, 0, false}};
    b.Register(2);
    b.Register(3);
    s.SendState(QStringLiteral("127.0.0.2"));  // gives the id ranges
    b.Take(2);
    EXPECT_EQ(s.m_nSceneCount, 2);
    EXPECT_EQ(s.m_nProgramCount, 1);
    // Accepted ids run from 1 to the count of their own kind. Id 2 is fine for a scene, as there
    // are two, but not for a program, as there is one; a missing id is refused like 0 and -1.
    const struct { const char* text; bool taken; } rows[] = {
        {R"({"typ":8,"content":{"id":0,"s":true}})", false},
        {R"({"typ":8,"content":{"id":-1,"s":true}})", false},
        {R"({"typ":8,"content":{"id":3,"s":true}})", false},
        {R"({"typ":8,"content":{"s":true}})", false},
        {R"({"typ":8,"content":{"id":2,"s":true}})", true},
        {R"({"typ":9,"content":{"id":2,"s":true}})", false},
        {R"({"typ":9,"content":{"id":1,"s":true}})", true},
    };
    for (const auto& r : rows) {
        b.messages.clear();
        b.Send(2, r.text);
        EXPECT_EQ(b.messages.size(), r.taken ? 1u : 0u) << r.text;
        EXPECT_EQ(b.Take(3).size(), r.taken ? 1u : 0u) << r.text;
    }
    EXPECT_EQ(s.m_rcvScene.id, 2);
    EXPECT_EQ(s.m_rcvProgram.id, 1);
}

TEST(SpServer, StateMessagesWriteTypBeforeContentInTheProtocolsOrder)
{
    CBench b(PORT_STATE);
    ASSERT_TRUE(b.connected);
    CSpServer& s = b.server;
    b.Register(2);
    for (int i = 1; i <= 40; ++i)
        s.m_scenes.append({"Bühne " + std::to_string(i), i, 0, 1, i == 2});
    // The JSON library throws by default when it writes invalid UTF-8. The state still has to go
    // out and parse, so one bad name must not cost the client the other 39 scenes.
    s.m_scenes[0].name = "bad \xff name";  // a host's text that is not UTF-8
    s.m_programs = {{"Show", 1, -1, 0, true}};
    s.m_r = 1;
    s.m_w = 4;
    s.m_bRgbw = true;
    s.m_iDimmer = 70;
    s.SendState(QStringLiteral("127.0.0.2"));
    const auto pieces = b.Take(2);
    // Forty scenes are there to push the text past 1000 bytes; with a short list the splitting
    // would not be tested.
    ASSERT_GT(pieces.size(), 1u);
    for (const QByteArray& p : pieces)
        EXPECT_LE(p.size(), 1003);
    const Json state = Json::parse(Join(pieces).toStdString(), nullptr, false);
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state.begin().key(), "typ");
    EXPECT_EQ(state["typ"], 7);
    const Json& c = state["content"];
    std::vector<std::string> keys;
    // The order of typ before content matters in every section, because a reader that works like
    // this server ignores content it meets before typ.
    for (auto it = c.begin(); it != c.end(); ++it) {
        keys.push_back(it.key());
        EXPECT_EQ(it.value().begin().key(), "typ");
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"scn", "prg", "clr", "cmd"}));
    ASSERT_EQ(c["scn"]["content"].size(), 40u);
    EXPECT_EQ(c["scn"]["content"][1].dump(), R"({"n":"Bühne 2","id":2,"a":0,"l":1,"s":true})");
    EXPECT_EQ(c["prg"].dump(), R"({"typ":9,"content":[{"n":"Show","id":1,"l":0,"s":true}]})");
    EXPECT_EQ(c["clr"]["content"].dump(), R"({"color":{"r":1,"g":0,"b":0,"w":4},"rgbw":true,"s":false})");
    EXPECT_EQ(c["cmd"]["content"].dump(),
              R"({"bo":false,"next":false,"prev":false,"white":false,"hold":false,"dim":70,"speed":50})");

    s.m_scenes = {{"", 3, 0, 1, false}};
    s.m_programs = {{"", 2, -1, 0, false}};
    s.SendSceneState(QStringLiteral("127.0.0.2"));
    s.SendCmdState(QStringLiteral("127.0.0.2"));
    // The scene state is a short form: a scene is reduced to id and a, a program to its id.
    // SendCmdState then adds two datagrams, colour first and command second, and none of the three
    // ends in a marker.
    EXPECT_EQ(CompactAll(b.Take(2)), (std::vector<std::string>{
        R"({"typ":18,"content":{"scn":{"typ":8,"content":[{"id":3,"a":0}]},"prg":{"typ":9,"content":[{"id":2}]}}})",
        R"({"typ":10,"content":{"color":{"r":1,"g":0,"b":0,"w":4},"rgbw":true,"s":false}})",
        R"({"typ":11,"content":{"bo":false,"next":false,"prev":false,"white":false,"hold":false,"dim":70,"speed":50}})"}));

    s.AllocateUniverseData(1);
    s.SendUniverse(1, QStringLiteral("127.0.0.2"));
    s.m_universes[1].states[4] = 1;
    s.m_universes[1].levels[4] = 200;
    // Channel 2 is switched on after 4 but is written first, since channels go out in ascending
    // order. Being on is what lists a channel: 2 appears with level 0, while the first
    // SendUniverse, with nothing on, gives an empty list.
    s.m_universes[1].states[2] = 1;
    s.SendUniverse(1, QStringLiteral("127.0.0.2"));
    s.SendUniverse(5, QStringLiteral("127.0.0.2"));  // no record: nothing
    const auto universes = b.Take(2);
    ASSERT_EQ(universes.size(), 2u);
    // A universe message ends in the piece marker even when it fits one datagram, so it goes
    // through Join before it is parsed.
    EXPECT_EQ(Compact(Join({universes[0]})), R"({"typ":13,"content":{"universe":1,"channels":[]}})");
    EXPECT_EQ(Compact(Join({universes[1]})),
              R"({"typ":13,"content":{"universe":1,"channels":[{"c":2,"l":0,"s":true},{"c":4,"l":200,"s":true}]}})");
}

// --- settings and life cycle -------------------------------------------------------------

TEST(SpServer, AnAllowListShutsOutEveryOtherAddress)
{
    CBench b(PORT_ALLOW);
    ASSERT_TRUE(b.connected);
    EXPECT_FALSE(b.server.GetOptions().allowListOn);
    b.Register(2);
    b.Register(3);
    // Starts from the current options so that the ports stay as they are and only the list
    // changes.
    CSpServerOptions o = b.server.GetOptions();
    o.allowListOn = true;
    // The entries are matched as addresses and not as plain text: the leading blank is ignored,
    // and the IPv4-mapped IPv6 form admits 127.0.0.4. Phone 2 loses its place as soon as the
    // options are set.
    o.allowList = QStringList{" 127.0.0.3", "::ffff:127.0.0.4"};
    b.server.SetOptions(o);
    EXPECT_EQ(b.server.GetClients(), QStringList{"127.0.0.3"});
    b.inits.clear();
    b.Register(2);
    b.Send(2, R"({"typ":1})");
    b.Send(2, R"({"typ":14})");
    // An address off the list gets silence, not even the typ 2 refusal or the keep-alive echo that
    // strangers otherwise receive.
    EXPECT_TRUE(b.Take(2).empty());
    b.Register(4);
    EXPECT_EQ(b.inits, QStringList{"127.0.0.4"});
    EXPECT_EQ(b.server.GetClients(), (QStringList{"127.0.0.3", "127.0.0.4"}));
}

TEST(SpServer, ConnectBindsAndDisconnectStopsSendingButKeepsTheClients)
{
    CBench b(PORT_CONNECT);
    ASSERT_TRUE(b.connected);
    EXPECT_EQ(b.server.GetServerAddress(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(b.server.GetBroadcastAddress(), SERVER_ADDRESS);
    b.Register(2);
    // An empty address fails and also ends the current connection, which gives one close signal.
    // The later Disconnect finds nothing open and emits no second one.
    EXPECT_FALSE(b.server.Connect(QString()));
    EXPECT_FALSE(b.server.IsConnected());
    EXPECT_EQ(b.closes, 1);
    b.server.SendScene(0, 1, true);
    b.server.SendColor(1, 1, 1, 1, false, true);
    b.server.OnTimer();
    b.server.SendCmdState(QStringLiteral("127.0.0.2"));
    EXPECT_TRUE(b.Take(2).empty());
    b.server.Disconnect();
    EXPECT_EQ(b.closes, 1);

    ASSERT_TRUE(b.server.Connect(QStringLiteral("127.0.0.1")));
    ASSERT_TRUE(b.server.Connect(QStringLiteral("127.0.0.1")));  // rebinding
    // Connecting from the closed state emits no close, but connecting again while open closes the
    // first socket, so the count goes from 1 to 2. The client list outlives both.
    EXPECT_EQ(b.closes, 2);
    EXPECT_EQ(b.server.GetClients(), QStringList{"127.0.0.2"});
    b.server.SendProgram(1, true);
    EXPECT_EQ(b.Take(2).size(), 1u);

    // A port held by a socket that does not share it.
    QUdpSocket holder;
    // DontShareAddress keeps the port exclusive, so the second server cannot bind it and Connect
    // has to report false.
    ASSERT_TRUE(holder.bind(SERVER_ADDRESS, PORT_CONNECT + 40, QUdpSocket::DontShareAddress));
    CSpServer other;
    CSpServerOptions o;
    o.serverPort = PORT_CONNECT + 40;
    other.SetOptions(o);
    EXPECT_FALSE(other.Connect(QStringLiteral("127.0.0.1")));
}

TEST(SpServer, AnEmptyDatagramDoesNotHoldUpTheNextOnes)
{
    CBench b(PORT_EMPTY);
    ASSERT_TRUE(b.connected);
    // Sent through the phone directly, so the server does not read yet. The single ReadPacket in
    // the next line must get past the empty datagram and still reach the one queued behind it.
    b.Phone(2).Send(QByteArray(), PORT_EMPTY);
    b.Send(2, R"({"typ":4})");
    EXPECT_EQ(b.Take(2).size(), 1u);
}

TEST(SpServer, ServesOnTheProtocolsOwnPorts)
{
    // No bench here, because the default ports are what is being tested. They are fixed, so this
    // test needs 8093 and 8094 to be free on the machine.
    CSpServer server;
    EXPECT_EQ(server.GetOptions().serverPort, 8093);
    EXPECT_EQ(server.GetOptions().clientPort, 8094);
    ASSERT_TRUE(server.Connect(QStringLiteral("127.0.0.1")));
    CClient phone(2, 8094);
    ASSERT_TRUE(phone.IsBound());
    phone.Send(R"({"typ":6})", 8093);
    phone.Send(R"({"typ":1})", 8093);
    server.ReadPacket();
    EXPECT_EQ(server.GetClients(), QStringList{"127.0.0.2"});
    EXPECT_EQ(CompactAll(phone.TakeAll()), std::vector<std::string>{R"({"typ":1})"});
}

TEST(SpServer, ADeeplyNestedMessageIsDropped)
{
    CBench b(PORT_NESTED);
    ASSERT_TRUE(b.connected);
    b.Register(2);
    b.Register(3);
    const int depth = 30000;  // the most a loop-back datagram can hold
    // 30,000 opening and 30,000 closing brackets make 60,000 bytes plus the frame, which still
    // fits one datagram, so the text really reaches the parser.
    const std::string text = R"({"typ":11,"content":{"dim":150,"x":)" + std::string(depth, '[') +
                             std::string(depth, ']') + "}}";
    b.Send(2, text);
    b.Send(2, R"({"typ":11,"content":{"dim":150}})");
    EXPECT_EQ(b.server.m_iDimmer, 100);
    // Both texts carry dim 150, so the dimmer alone could not tell which one was taken. One
    // message and one relay show that the nested text was dropped and the server went on working.
    EXPECT_EQ(b.messages, std::vector<int>{11});
    EXPECT_EQ(b.Take(3).size(), 1u);
}

// --- slots and hostile registrations -----------------------------------------------------

// Ten nine-byte registrations used to lock out every later client for good: a client
// silent for five keep-alive periods now loses its slot, and registering again from an
// address that holds one keeps that one.
TEST(SpServer, SilentClientsLoseTheirSlotsAndARegistrationReusesItsOwn)
{
    CBench b(PORT_SLOTS);
    ASSERT_TRUE(b.connected);
    for (int n = 2; n <= 11; ++n)
        b.Register(n);
    b.Register(12);
    EXPECT_EQ(CompactAll(b.Take(12)), std::vector<std::string>{R"({"typ":2})"});
    b.Register(4);
    EXPECT_EQ(b.server.GetClients().size(), 10) << "the same sender keeps its one slot";

    // Half the period passes, 2 to 6 speak, then a little more than the other half follows. Those
    // five have been quiet for about half the limit, while 7 to 11 have passed it and lose their
    // slots on the tick.
    b.clock.AdvanceMs(SPSERVER_SILENT_MS / 2);
    for (int n = 2; n <= 6; ++n)
        b.Send(n, R"({"typ":1})");
    b.clock.AdvanceMs(SPSERVER_SILENT_MS / 2 + 1);
    b.server.OnTimer();
    EXPECT_EQ(b.server.GetClients(), (QStringList{"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6"}));
    b.Take(12);
    b.Register(12);
    EXPECT_TRUE(b.Take(12).empty());
    EXPECT_TRUE(b.server.GetClients().contains("127.0.0.12"));

    // Relays stop with the slot.
    b.clock.AdvanceMs(SPSERVER_SILENT_MS + 1);
    // The limit has run out for 12 as well, but its keep-alive is read before the tick that clears
    // silent clients, so it keeps its slot while the others go.
    b.Send(12, R"({"typ":1})");
    b.server.OnTimer();
    EXPECT_EQ(b.server.GetClients(), QStringList{"127.0.0.12"});
    b.Take(2);
    b.Send(12, R"({"typ":11,"content":{"dim":1}})");
    EXPECT_TRUE(b.Take(2).empty());
}

// One registration makes the host send its whole state: at most once a second per client,
// however many registrations come; the ones of that second get one answer when it ends.
TEST(SpServer, TheWholeStateGoesAtMostOncePerClientPerSecond)
{
    CBench b(PORT_STATE_RATE);
    ASSERT_TRUE(b.connected);
    for (int i = 0; i < 2000; ++i)
        b.server.m_scenes << CSpServer::Scene{"Scene " + std::to_string(i), i + 1, 0, 1, false};
    // Stands in for the host, which answers an announcement with the full state. The bench's own
    // handler still records the same signal, so inits counts the states asked for.
    QObject::connect(&b.server, &CSpServer::spserverinit, [&b](QString ip) { b.server.SendState(ip); });
    qint64 received = 0;
    for (int i = 0; i < 100; ++i) {
        b.Register(2);
        received += 9;
    }
    EXPECT_EQ(b.inits, QStringList{"127.0.0.2"});
    b.Send(2, R"({"typ":3})");
    b.Register(2);
    EXPECT_EQ(b.inits.size(), 1) << "leaving and coming back brings it no sooner";
    // The registrations held back during the second are answered by the first tick after it, as
    // one announcement. The second tick shows that nothing is left over.
    b.clock.AdvanceMs(SPSERVER_STATE_MS);
    b.server.OnTimer();
    EXPECT_EQ(b.inits.size(), 2) << "the held registrations get one answer";
    b.server.OnTimer();
    EXPECT_EQ(b.inits.size(), 2);
    qint64 sent = 0;
    // Waiting pieces leave on ticks, so the clock can stand still. The limit of 200 turns a queue
    // that never empties into a failed check instead of a hang.
    for (int tick = 0; tick < 200 && b.server.WaitingPieces() > 0; ++tick)
        b.server.OnTimer();
    for (const QByteArray& d : b.Take(2))
        sent += d.size();
    const qint64 oneState = sent / 2;
    EXPECT_GT(oneState, 40000);
    EXPECT_LE(sent, 2 * oneState + 1);
}

// A registration is nine bytes with a sender address anyone can write; the state it brings
// is 280,000 times that for a show of 20,000 scenes. An address the state went to and that
// has said nothing else since gets no other state for SPSERVER_UNANSWERED_MS, however
// often it registers; a client that speaks (its keep-alive) is answered as before.
TEST(SpServer, AnAddressThatNeverAnswersGetsOneStateAWhile)
{
    CBench b(PORT_UNANSWERED);
    ASSERT_TRUE(b.connected);
    for (int i = 1; i <= 20000; ++i)
        b.server.m_scenes << CSpServer::Scene{"Scene " + std::to_string(i), i, 0, 1, false};
    QObject::connect(&b.server, &CSpServer::spserverinit, [&b](QString ip) { b.server.SendState(ip); });
    // Empties the phone's socket before each tick, because UDP drops what does not fit the receive
    // buffer and the byte count would come out short. Taking before the check for waiting pieces
    // also picks up what the last tick sent.
    auto drain = [&b](int n) {
        qint64 bytes = 0;
        for (int tick = 0; tick < 4000; ++tick) {
            for (const QByteArray& d : b.Take(n))
                bytes += d.size();
            if (b.server.WaitingPieces() == 0)
                break;
            b.server.OnTimer();
        }
        return bytes;
    };

    // A minute of registrations, one a second, from an address that says nothing else.
    qint64 received = 0, sent = 0;
    // Each round registers, reads whatever comes and then lets a second pass. The tick after it
    // gives held registrations their chance, so the count of inits covers both ways a state can be
    // set off.
    for (int second = 0; second < 60; ++second) {
        b.Register(2);
        received += 9;
        sent += drain(2);
        b.clock.AdvanceMs(1000);
        b.server.OnTimer();
    }
    const qint64 oneState = sent / 2;
    EXPECT_GT(oneState, 1000000) << "a state of 20,000 scenes";
    EXPECT_EQ(b.inits.size(), 60 * 1000 / SPSERVER_UNANSWERED_MS) << "one state each while";
    EXPECT_EQ(b.server.GetClients(), QStringList{"127.0.0.2"}) << "still registered";

    // A client that answers with its keep-alive is answered at once, and within its second.
    b.inits.clear();
    // Phone 3 is answered immediately, since the wait belongs to an address and the silence of
    // phone 2 does not delay others.
    b.Register(3);
    EXPECT_EQ(b.inits, QStringList{"127.0.0.3"});
    drain(3);
    b.clock.AdvanceMs(300);
    // At 300 ms the registration is still inside the second and is held. The keep-alive before it
    // counts as an answer to the state, so the hold ends with the second and not with the longer
    // wait.
    b.Send(3, R"({"typ":1})");
    b.Register(3);
    b.clock.AdvanceMs(SPSERVER_STATE_MS);
    b.server.OnTimer();
    EXPECT_EQ(b.inits, (QStringList{"127.0.0.3", "127.0.0.3"}));
    // So is the silent address, once it says anything but a registration.
    b.Send(2, R"({"typ":17})");
    b.Register(2);
    // No tick lies between the registration and this check: a single state request was enough to
    // lift the long wait.
    EXPECT_EQ(b.inits.last(), QStringLiteral("127.0.0.2"));
}

// The scene state of a page of 20,000 scenes is far more than a datagram holds: it goes
// in pieces of the full state's size, paced over the ticks; a small page's still goes in
// one datagram.
TEST(SpServer, AnyPagesSceneStateGoesInDatagramsThatFit)
{
    CBench b(PORT_SCENE_PIECES);
    ASSERT_TRUE(b.connected);
    b.Register(2);
    b.server.m_scenes = {{"", 1, 0, 0, false}};
    b.server.SendSceneState(QStringLiteral("127.0.0.2"));
    const auto small = b.Take(2);
    // A page that fits goes as one datagram without the marker, so a reader can tell from the
    // ending whether more pieces have to be joined.
    ASSERT_EQ(small.size(), 1u);
    EXPECT_FALSE(small[0].endsWith("!#("));

    b.server.m_scenes.clear();
    for (int i = 1; i <= 20000; ++i)
        b.server.m_scenes << CSpServer::Scene{std::string(), i, 0, 0, true};
    b.server.SendSceneState(QStringLiteral("127.0.0.2"));
    // SendSceneState itself sends one tick's share and queues the rest. Pieces are then added in
    // order of arrival, which Join depends on to rebuild the text.
    std::vector<QByteArray> pieces = b.Take(2);
    EXPECT_EQ(pieces.size(), size_t(SPSERVER_PIECES_PER_TICK)) << "the first pieces at once";
    for (int tick = 0; tick < 2000 && b.server.WaitingPieces() > 0; ++tick) {
        b.server.OnTimer();
        const auto more = b.Take(2);
        EXPECT_LE(more.size(), size_t(SPSERVER_PIECES_PER_TICK));
        pieces.insert(pieces.end(), more.begin(), more.end());
    }
    EXPECT_EQ(b.server.WaitingPieces(), 0);
    for (const QByteArray& p : pieces)
        EXPECT_LE(p.size(), SPSERVER_PIECE + 3);
    const Json state = Json::parse(Join(pieces).toStdString(), nullptr, false);
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["typ"], 18);
    EXPECT_EQ(state["content"]["scn"]["content"].size(), 20000u);
}

// Members and nesting are bounded on the raw text, before a document is built: the bounds
// hold at their edge, a colon or brace inside a string counts for nothing, and a
// message past a bound reaches neither the server's values nor the other clients.
TEST(SpServer, MembersAndNestingAreBoundedBeforeTheDocumentIsBuilt)
{
    // Gives an object with exactly the asked number of members, such as {"k0":0,"k1":0} for 2, so
    // the rows can sit right on the bound and one past it.
    auto object = [](int members) {
        std::string t = "{";
        for (int i = 0; i < members; ++i)
            t += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
        return t + "}";
    };
    auto nested = [](int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); };
    // The member bound applies to one object at a time: two full objects in an array pass. Array
    // elements are not members, so a list of 10,001 numbers passes. In the row with backslashes
    // the escaped quote does not end the string, and the bracket, brace and colon after it are
    // still text.
    const struct { std::string text; bool kept; } rows[] = {
        {object(kSpJsonMaxMembers), true},
        {object(kSpJsonMaxMembers + 1), false},
        {R"({"a":[)" + object(kSpJsonMaxMembers) + "," + object(kSpJsonMaxMembers) + "]}", true},
        {R"({"n":")" + std::string(500, ':') + R"("})", true},
        {R"({"n":"\\\"{[:"})", true},
        {nested(kSpJsonMaxDepth), true},
        {nested(kSpJsonMaxDepth + 1), false},
        {R"({"x":")" + nested(100) + R"("})", true},
        {"[0" + std::string(20000, ',').replace(0, 20000, [] { std::string t; for (int i = 0; i < 10000; ++i) t += ",0"; return t; }()) + "]", true},
        {"not json", false},
    };
    for (const auto& r : rows) {
        const Json doc = SpJsonParse(r.text.data(), r.text.data() + r.text.size());
        EXPECT_EQ(!doc.is_discarded(), r.kept) << r.text.substr(0, 80);
    }

    CBench b(PORT_MEMBERS);
    ASSERT_TRUE(b.connected);
    b.Register(2);
    b.Register(3);
    // The dim of 20 is valid and stands before the 3000 extra members, so a server that applied
    // values while reading would end at 20. It stays at 50, because the text is refused before
    // anything is taken from it.
    std::string many = R"({"typ":11,"content":{"dim":20)";
    for (int i = 0; i < 3000; ++i)
        many += ",\"k" + std::to_string(i) + "\":0";
    b.Send(2, many + "}}");
    EXPECT_EQ(b.server.m_iDimmer, 50);
    EXPECT_TRUE(b.messages.empty());
    EXPECT_TRUE(b.Take(3).empty());
}
