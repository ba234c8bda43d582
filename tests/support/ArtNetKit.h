#ifndef ARTNETKIT_H
#define ARTNETKIT_H

#include <QByteArray>
#include <QHostAddress>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "devices/DmxThread.h"
#include "links/ArtNetManager.h"

// An ArtPollReply as a node sends it, every port an output; `size` below 174 gives a reply
// that ends before its port fields (only the header is written then).
inline QByteArray MakeArtPollReply(const QByteArray& shortName, int subSwitch, int nbPorts,
                                   std::vector<int> swOut = {}, int size = 239)
{
    QByteArray p(size, 0);
    std::memcpy(p.data(), "Art-Net", 8);
    p[8] = char(0x00);
    p[9] = char(0x21);
    if (size < 174)
        return p;
    for (int i = 0; i < 4 && 174 + i < size; ++i)
        p[174 + i] = char(0x80);
    p[19] = char(subSwitch);
    std::memcpy(p.data() + 26, shortName.constData(), size_t(std::min(shortName.size(), 18)));
    const QByteArray longName = shortName + " long";
    std::memcpy(p.data() + 44, longName.constData(), size_t(std::min(longName.size(), 64)));
    p[172] = char(nbPorts >> 8);
    p[173] = char(nbPorts & 0xFF);
    for (size_t i = 0; i < swOut.size() && 190 + int(i) < size; ++i)
        p[190 + int(i)] = char(swOut[i]);
    return p;
}

// Art-Net nodes of four output ports (SwOut 0 to 3) on 127.0.0.2 and up, each a socket of
// its own on `port`, as a rig of real nodes on one network would be. Plain sockets: the
// output thread's packets are read on whatever thread asks, without an event loop.
class CArtNetNodeFarm
{
public:
    CArtNetNodeFarm(quint16 port, int nodes) : m_port(port)
    {
        for (int i = 0; i < nodes; ++i) {
            const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
            const int on = 1;
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            const sockaddr_in at = Address(Ipv4(i), port);
            if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0) {
                if (fd >= 0)
                    ::close(fd);
                bound = false;
                continue;
            }
            m_fds.push_back(fd);
        }
    }
    ~CArtNetNodeFarm()
    {
        for (int fd : m_fds)
            ::close(fd);
    }
    CArtNetNodeFarm(const CArtNetNodeFarm&) = delete;
    CArtNetNodeFarm& operator=(const CArtNetNodeFarm&) = delete;

    static quint32 Ipv4(int node) { return 0x7F000002u + quint32(node); }
    int Size() const { return int(m_fds.size()); }

    // Nodes `first` to `first + count - 1` answer a poll: their replies go to the manager
    // bound on 127.0.0.1 (a few at a time, so that its receive buffer takes them all).
    void Announce(int first, int count)
    {
        const sockaddr_in manager = Address(0x7F000001u, m_port);
        for (size_t i = size_t(first); i < m_fds.size() && i < size_t(first + count); ++i) {
            const QByteArray reply = MakeArtPollReply("Node " + QByteArray::number(int(i)), 0, 4, {0, 1, 2, 3});
            ::sendto(m_fds[i], reply.constData(), size_t(reply.size()), 0,
                     reinterpret_cast<const sockaddr*>(&manager), sizeof manager);
        }
    }

    // Reads what has arrived: per node, the Port-Address and the first level of each ArtDmx.
    void Drain()
    {
        m_received.resize(m_fds.size());
        char buffer[2048];
        for (size_t i = 0; i < m_fds.size(); ++i) {
            ssize_t n;
            while ((n = ::recv(m_fds[i], buffer, sizeof buffer, 0)) > 0) {
                const auto* p = reinterpret_cast<const unsigned char*>(buffer);
                if (n != 530 || p[8] != 0x00 || p[9] != 0x50)
                    continue;
                m_received[i].insert({p[14] | p[15] << 8, p[18]});
            }
        }
    }
    const std::set<std::pair<int, int>>& Received(int node) const { return m_received.at(size_t(node)); }

    bool bound = true;

private:
    static sockaddr_in Address(quint32 ipv4, quint16 port)
    {
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(port);
        at.sin_addr.s_addr = htonl(ipv4);
        return at;
    }

    quint16 m_port;
    std::vector<int> m_fds;
    std::vector<std::set<std::pair<int, int>>> m_received;
};

// A full rig: `nodes` nodes of the farm announced to a manager bound on 127.0.0.1 (its
// broadcasts go to 127.0.2.1, beyond the nodes), and an output thread, not started, that
// sends Art-Net alone to every node's ports.
struct CArtNetRig
{
    CArtNetRig(quint16 port, int universes, int nodes) : farm(port, nodes), art(universes), thread(SOFT_DRAVIK, universes)
    {
        CArtNetOptions options;
        options.port = port;
        options.broadcastAddress = QStringLiteral("127.0.2.1");
        art.SetOptions(options);
        if (!farm.bound || !art.Connect(QStringLiteral("127.0.0.1")))
            return;
        for (int first = 0; first < farm.Size(); first += 32) {
            farm.Announce(first, 32);
            art.ReadPacket();
        }
        thread.SetArtNetManager(&art);
        thread.SetArtNetOptions(universes, true, true);
        CDmxSettings settings;
        settings.dmxMode = 1;
        thread.SetSettings(settings);
        thread.EnableArtNet();
        ready = art.GetNbNodes() == nodes && thread.IsArtNetOn();
    }

    // Show universe 4n + p to port p of node n, as a patched rig would have it; the ports
    // beyond the show's universes send nothing.
    void OneUniversePerPort(int universes)
    {
        std::lock_guard<std::recursive_mutex> lock(art.GetLock());
        for (int n = 0; n < art.GetNbNodes(); ++n)
            for (int p = 0; p < art.GetNode(n).GetNbPorts(); ++p)
                art.GetNode(n).GetPort(p).m_iUniverse = 4 * n + p < universes ? 4 * n + p : -1;
    }

    bool ready = false;
    CArtNetNodeFarm farm;
    CArtNetManager art;
    CDmxThread thread;
};

#endif
