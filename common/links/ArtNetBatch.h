#ifndef ARTNETBATCH_H
#define ARTNETBATCH_H

#include <QtGlobal>

#include <memory>
#include <vector>

struct mmsghdr;

// The datagrams of one output cycle (its ArtDmx, then its sync packets), built side by side
// in buffers kept from cycle to cycle, and their hand-over to the system in one call.
//
// Each datagram is its own, byte for byte what a send of it alone puts on the wire, in the
// same order; only the number of system calls changes. On Linux all of a cycle's datagrams
// go in one sendmmsg, and a run of datagrams of one size to one address (a node's ports,
// every broadcast universe), a shorter one allowed last, as one buffer the system cuts into
// its datagrams (UDP segmentation), which takes the network stack once for the run instead
// of once per datagram. Where the system or the path refuses the segmentation, the run and
// every later one go datagram by datagram, and the caller keeps the refusal with its socket.
// Elsewhere every datagram is a sendto of its own.
//
// One thread uses a batch.
class CArtNetBatch
{
public:
    enum { PacketSize = 530 };
    // The system call that hands messages over: sendmmsg, or a test's stand-in for it.
    using SendMessages = int (*)(int fd, mmsghdr* messages, unsigned int count, int flags);

    CArtNetBatch();
    ~CArtNetBatch();
    CArtNetBatch(const CArtNetBatch&) = delete;
    CArtNetBatch& operator=(const CArtNetBatch&) = delete;

    // Room for `count` datagrams (datagram i at i * PacketSize), all of PacketSize bytes and
    // to no destination; grows only, so a cycle of no more datagrams than before allocates
    // nothing.
    unsigned char* Reserve(int count);
    // Where datagram i goes (an IPv4 address in host order; 0 sends it nowhere) and its size
    // (at most PacketSize).
    void SetDestination(int i, quint32 ipv4, int size = PacketSize);

    // Sends the first `count` datagrams, in order, to `port` through `fd`; runs go segmented
    // while `segment` holds and this batch may segment. A refusal of the segmentation clears
    // `segment`. Every datagram is tried whatever an earlier one met. Returns the error of
    // the first send that failed, 0 when none did.
    int Send(int fd, quint16 port, int count, bool& segment);

    // Lets a test see the plain path where the system would segment, or stand in for the
    // system call (null: sendmmsg).
    void SetSegmentation(bool on) { m_segment = on; }
    void SetSendMessages(SendMessages send);

private:
    struct SMessages;
    // The messages for datagrams `from` to `count - 1`; returns how many.
    int Build(int from, int count, quint16 port, bool segment);

    std::vector<unsigned char> m_packets;
    std::vector<quint32> m_destinations;
    std::vector<int> m_sizes;
    std::unique_ptr<SMessages> m_messages;
    bool m_segment;
};

#endif
