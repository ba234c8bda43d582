#include <gtest/gtest.h>

#include <QUdpSocket>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "links/ArtNetManager.h"
#include "support/Datagrams.h"

// The output cycle's hand-over against the sends one by one: what each node receives is the
// same datagrams in the same order, however the system takes the cycle's messages.

namespace {

// Ports of these tests' own (the other Art-Net tests of the links use 26454 to 26479).
enum : quint16 { PORT_PATHS = 26480, PORT_REFUSED, PORT_LOST_MESSAGE };

constexpr int Nodes = 3;
constexpr int Universes = 8;

// What the stand-ins for the system call saw and do.
int g_refusal = 0;          // the error a segmented message meets (0: none)
int g_segmentedMessages = 0; // segmented messages handed to the stand-in
quint32 g_failedAddress = 0; // messages to this address fail as a firewall would fail them

bool IsSegmented(const mmsghdr& message)
{
    return message.msg_hdr.msg_controllen > 0;
}

quint32 AddressOf(const mmsghdr& message)
{
    return ntohl(static_cast<const sockaddr_in*>(message.msg_hdr.msg_name)->sin_addr.s_addr);
}

// As the system does: the messages before the first one it fails go out, and their count
// comes back; failing the first, it reports the error.
int SendUpTo(int fd, mmsghdr* messages, unsigned int count, const std::function<int(const mmsghdr&)>& fails)
{
    for (unsigned int i = 0; i < count; ++i) {
        if (IsSegmented(messages[i]))
            ++g_segmentedMessages;
        const int error = fails(messages[i]);
        if (error == 0)
            continue;
        if (i > 0)
            return ::sendmmsg(fd, messages, i, 0);
        errno = error;
        return -1;
    }
    return ::sendmmsg(fd, messages, count, 0);
}

int RefusesSegmentation(int fd, mmsghdr* messages, unsigned int count, int)
{
    return SendUpTo(fd, messages, count, [](const mmsghdr& m) { return IsSegmented(m) ? g_refusal : 0; });
}

int OneMessagePerCall(int fd, mmsghdr* messages, unsigned int count, int)
{
    return SendUpTo(fd, messages, count > 1 ? 1 : count, [](const mmsghdr&) { return 0; });
}

int FailsOneAddress(int fd, mmsghdr* messages, unsigned int count, int)
{
    return SendUpTo(fd, messages, count, [](const mmsghdr& m) { return AddressOf(m) == g_failedAddress ? EPERM : 0; });
}

// A send buffer that fills after the first message, as the interface drains it: the first
// call takes one message, the next one finds no room, later ones take the rest.
int g_fullCalls = 0;
int FullOnce(int fd, mmsghdr* messages, unsigned int count, int)
{
    const int call = g_fullCalls++;
    if (call == 1) {
        errno = EAGAIN;
        return -1;
    }
    return SendUpTo(fd, messages, call == 0 && count > 1 ? 1 : count, [](const mmsghdr&) { return 0; });
}

quint32 NodeAddress(int node)
{
    return 0x7F000002u + quint32(node);
}

// Three nodes on 127.0.0.2 to .4, each a socket of its own on the test's port, as nodes on
// one network would be; broadcasts go to the last one. Two managers bound on 127.0.0.1 with
// the same history: `cycle` sends by the output cycle's hand-over, `single` packet by packet.
struct SNodes
{
    explicit SNodes(quint16 port) : cycle(Universes), single(Universes)
    {
        CArtNetOptions options;
        options.port = port;
        options.broadcastAddress = QHostAddress(NodeAddress(Nodes - 1)).toString();
        for (int n = 0; n < Nodes; ++n)
            bound = nodes[n].bind(QHostAddress(NodeAddress(n)), port,
                                  QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint) && bound;
        for (CArtNetManager* m : {&cycle, &single}) {
            m->SetOptions(options);
            bound = m->Connect(QStringLiteral("127.0.0.1")) && bound;
        }
        for (int u = 0; u < Universes; ++u)
            for (int i = 0; i < 512; ++i)
                levels[u][i] = static_cast<unsigned char>(i * 7 + u * 31);
    }

    std::vector<std::vector<QByteArray>> Take()
    {
        std::vector<std::vector<QByteArray>> out;
        for (QUdpSocket& node : nodes)
            out.push_back(TakeDatagrams(node));
        return out;
    }

    // One cycle both ways with sync packets; what the nodes received from each.
    void Cycle(const std::vector<SArtNetTarget>& targets, std::vector<std::vector<QByteArray>>& byCycle,
               std::vector<std::vector<QByteArray>>& bySingle)
    {
        const auto universe = [this](int u) { return levels[u % Universes]; };
        cycle.SendDmxCycle(targets, universe, true);
        byCycle = Take();
        for (const SArtNetTarget& t : targets) {
            if (t.broadcast)
                single.BroadcastDmxPacket(t.universe, universe(t.universe));
            else
                single.SendDmxPacket(t, universe(t.universe));
        }
        single.IncreaseDmxSeqNumber(true);
        bySingle = Take();
    }

    CArtNetManager cycle;
    CArtNetManager single;
    QUdpSocket nodes[Nodes];
    unsigned char levels[Universes][512];
    bool bound = true;
};

// The four ports of the first node, two of the second, two broadcast universes: runs of four,
// two and two ArtDmx, then two sync packets to the broadcast address, so that its run ends in
// a shorter datagram and the next run is of another length.
std::vector<SArtNetTarget> Rig()
{
    std::vector<SArtNetTarget> targets;
    for (int p = 0; p < 4; ++p)
        targets.push_back({NodeAddress(0), p, 0x120 + p, p});
    targets.push_back({NodeAddress(1), 0, 0x200, 4});
    targets.push_back({NodeAddress(1), 1, 0x201, 5});
    targets.push_back({0, 0, 6, 6, true});
    targets.push_back({0, 0, 7, 7, true});
    return targets;
}

// More ArtDmx to one node than the system cuts out of one buffer.
std::vector<SArtNetTarget> Crowd()
{
    std::vector<SArtNetTarget> targets;
    for (int i = 0; i < 66; ++i)
        targets.push_back({NodeAddress(Nodes - 1), i % 4, i, i});
    return targets;
}

void ExpectSame(const std::vector<std::vector<QByteArray>>& byCycle, const std::vector<std::vector<QByteArray>>& bySingle)
{
    ASSERT_EQ(byCycle.size(), bySingle.size());
    for (size_t n = 0; n < byCycle.size(); ++n) {
        ASSERT_EQ(byCycle[n].size(), bySingle[n].size()) << "node " << n;
        for (size_t i = 0; i < byCycle[n].size(); ++i)
            EXPECT_EQ(byCycle[n][i].toHex(' '), bySingle[n][i].toHex(' ')) << "node " << n << ", datagram " << i;
    }
}

size_t Count(const std::vector<std::vector<QByteArray>>& got)
{
    size_t n = 0;
    for (const auto& node : got)
        n += node.size();
    return n;
}

} // namespace

// Runs cut by the system, packet by packet, and a system that takes one message per call:
// every node gets the datagrams the single sends give it, the sync packets included.
TEST(ArtNetBatch, TheCycleSendsWhatTheSingleSendsDo)
{
    struct SCase {
        const char* name;
        bool segmented;
        CArtNetBatch::SendMessages send;
    };
    for (const SCase& c : {SCase{"runs segmented", true, nullptr}, SCase{"packet by packet", false, nullptr},
                           SCase{"one message per call", true, &OneMessagePerCall},
                           SCase{"one datagram per call", false, &OneMessagePerCall}}) {
        SCOPED_TRACE(c.name);
        SNodes net(PORT_PATHS);
        ASSERT_TRUE(net.bound);
        net.cycle.SetOutputSegmentation(c.segmented);
        net.cycle.SetOutputSendMessages(c.send);
        std::vector<std::vector<QByteArray>> byCycle;
        std::vector<std::vector<QByteArray>> bySingle;
        for (const auto& targets : {Rig(), Crowd(), Rig()}) {
            net.Cycle(targets, byCycle, bySingle);
            ExpectSame(byCycle, bySingle);
            EXPECT_EQ(Count(byCycle), targets.size() + 2);
        }
        EXPECT_EQ(net.cycle.GetSequence(), 3);
        EXPECT_EQ(net.single.GetSequence(), 3);
    }
}

// A system that refuses the segmentation (no checksum offload, a tunnel, a narrow path):
// the refused run and the rest of the cycle go packet by packet, nothing is lost, and the
// socket is not asked again; a rebind makes a new socket, which is.
TEST(ArtNetBatch, ARefusedSegmentationFallsBackForTheSocket)
{
    for (const int refusal : {EIO, EINVAL, ENOPROTOOPT, EOPNOTSUPP, EMSGSIZE}) {
        SCOPED_TRACE(std::strerror(refusal));
        SNodes net(PORT_REFUSED);
        ASSERT_TRUE(net.bound);
        net.cycle.SetOutputSegmentation(true);
        net.cycle.SetOutputSendMessages(&RefusesSegmentation);
        g_refusal = refusal;
        std::vector<std::vector<QByteArray>> byCycle;
        std::vector<std::vector<QByteArray>> bySingle;

        g_segmentedMessages = 0;
        net.Cycle(Rig(), byCycle, bySingle);
        ExpectSame(byCycle, bySingle);
        EXPECT_EQ(g_segmentedMessages, 1) << "asked once";

        g_segmentedMessages = 0;
        net.Cycle(Crowd(), byCycle, bySingle);
        ExpectSame(byCycle, bySingle);
        EXPECT_EQ(g_segmentedMessages, 0) << "not asked again";

        ASSERT_TRUE(net.cycle.Connect(QStringLiteral("127.0.0.1")));
        ASSERT_TRUE(net.single.Connect(QStringLiteral("127.0.0.1")));
        net.Cycle(Rig(), byCycle, bySingle);
        ExpectSame(byCycle, bySingle);
        EXPECT_EQ(g_segmentedMessages, 1) << "the new socket is asked";
        EXPECT_EQ(Count(byCycle), Rig().size() + 2);
    }
    g_refusal = 0;
}

// A message the system fails for its own reason (a firewall rule for one node) is lost as
// its datagrams sent alone would be, and the messages after it still go; a send buffer that
// fills in the middle of the cycle (a large rig on a real network) loses nothing: the cycle
// waits for room and goes on where it stopped.
TEST(ArtNetBatch, AFailedMessageLeavesTheOthersAndAFullBufferLosesNothing)
{
    const struct {
        const char* name;
        CArtNetBatch::SendMessages send;
        bool firstNodeLost;
    } systems[] = {{"a firewall fails the first node", &FailsOneAddress, true},
                   {"the send buffer fills after the first message", &FullOnce, false}};
    for (const auto& system : systems) {
        for (const bool segmented : {true, false}) {
            SCOPED_TRACE(std::string(system.name) + (segmented ? ", runs segmented" : ", packet by packet"));
            SNodes net(PORT_LOST_MESSAGE);
            ASSERT_TRUE(net.bound);
            net.cycle.SetOutputSegmentation(segmented);
            net.cycle.SetOutputSendMessages(system.send);
            g_failedAddress = NodeAddress(0);
            g_fullCalls = 0;
            std::vector<std::vector<QByteArray>> byCycle;
            std::vector<std::vector<QByteArray>> bySingle;
            net.Cycle(Rig(), byCycle, bySingle);
            if (system.firstNodeLost) {
                EXPECT_TRUE(byCycle[0].empty());
                byCycle[0] = bySingle[0];
            } else {
                EXPECT_GE(g_fullCalls, 3) << "the cycle went on after the full buffer";
            }
            ExpectSame(byCycle, bySingle);
            g_failedAddress = 0;
        }
    }
}
