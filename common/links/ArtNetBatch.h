#ifndef ARTNETBATCH_H
#define ARTNETBATCH_H

#include <QtGlobal>

#include <memory>
#include <vector>

// The ArtDmx of one output cycle, built side by side in buffers kept from cycle to cycle,
// and their hand-over to the system in one call.
//
// Each packet is its own datagram, byte for byte what a send of it alone puts on the wire;
// only the number of system calls changes. On Linux all of a cycle's datagrams go in one
// sendmmsg, and a run of packets to one address (a node's ports, every broadcast universe)
// as one buffer the system cuts into its datagrams (UDP segmentation), which takes the
// network stack once for the run instead of once per packet. Where the system or the
// interface refuses the segmentation, the run is sent packet by packet and the batch does
// not ask again. Elsewhere every packet is a sendto of its own.
//
// One thread uses a batch.
class CArtNetBatch
{
public:
    enum { PacketSize = 530 };

    CArtNetBatch();
    ~CArtNetBatch();
    CArtNetBatch(const CArtNetBatch&) = delete;
    CArtNetBatch& operator=(const CArtNetBatch&) = delete;

    // Room for `count` packets (packet i at i * PacketSize), and as many destinations, all
    // none; grows only, so a cycle of no more packets than before allocates nothing.
    unsigned char* Reserve(int count);
    // Where packet i goes (an IPv4 address in host order); 0 sends it nowhere.
    void SetDestination(int i, quint32 ipv4) { m_destinations[size_t(i)] = ipv4; }

    // Sends the first `count` packets, in order, to `port` through `fd`. Every packet is
    // tried whatever an earlier one met. Returns the error of the first send that failed,
    // 0 when none did.
    int Send(int fd, quint16 port, int count);

    // Lets a test see the plain path where the system would segment.
    void SetSegmentation(bool on) { m_segment = on; }
    bool IsSegmenting() const { return m_segment; }

private:
    struct SMessages;
    // The messages for packets `from` to `count - 1`; returns how many.
    int Build(int from, int count, quint16 port);

    std::vector<unsigned char> m_packets;
    std::vector<quint32> m_destinations;
    std::unique_ptr<SMessages> m_messages;
    bool m_segment;
};

#endif
