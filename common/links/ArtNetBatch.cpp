#include "links/ArtNetBatch.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <arpa/inet.h>
#include <poll.h>
#include <netinet/in.h>
#include <sys/socket.h>

#ifdef __linux__
#include <netinet/udp.h>
#include <sys/utsname.h>
#ifndef UDP_SEGMENT
#define UDP_SEGMENT 103
#endif
#ifndef SOL_UDP
#define SOL_UDP 17
#endif
#define OB_SENDMMSG 1
#endif

namespace {

#ifdef OB_SENDMMSG
// The system cuts at most 64 datagrams out of one buffer, and one buffer is at most what a
// single UDP datagram may carry.
const int kMaxSegments = 64;
const int kMaxRunBytes = 65507;

// Segmentation appeared in Linux 4.18, but only from 5.0 on is a segmented buffer that loops
// back to a receiver on this machine (a visualiser, a node program) cut into its datagrams
// before that receiver reads it: earlier it would read one long datagram.
bool KernelSegmentsLoopBack()
{
    utsname name{};
    if (::uname(&name) != 0)
        return false;
    return std::atoi(name.release) >= 5;
}
#endif

} // namespace

struct CArtNetBatch::SMessages
{
#ifdef OB_SENDMMSG
    union SControl {
        char bytes[CMSG_SPACE(sizeof(std::uint16_t))];
        cmsghdr align;
    };
    std::vector<mmsghdr> headers;
    std::vector<iovec> buffers;
    std::vector<sockaddr_in> addresses;
    std::vector<SControl> controls;
    std::vector<int> first;     // the first packet of each message
    std::vector<int> segments;  // how many packets each message holds
    SendMessages send = ::sendmmsg;
#endif
};

CArtNetBatch::CArtNetBatch()
    : m_messages(std::make_unique<SMessages>())
#ifdef OB_SENDMMSG
    , m_segment(KernelSegmentsLoopBack())
#else
    , m_segment(false)
#endif
{
}

CArtNetBatch::~CArtNetBatch() = default;

unsigned char* CArtNetBatch::Reserve(int count)
{
    const size_t n = size_t(count > 0 ? count : 0);
    if (m_destinations.size() < n) {
        m_packets.resize(n * PacketSize);
        m_destinations.resize(n);
#ifdef OB_SENDMMSG
        SMessages& m = *m_messages;
        m.headers.resize(n);
        m.buffers.resize(n);
        m.addresses.resize(n);
        m.controls.resize(n);
        m.first.resize(n);
        m.segments.resize(n);
#endif
        m_sizes.resize(n);
    }
    std::fill_n(m_destinations.begin(), n, 0u);
    std::fill_n(m_sizes.begin(), n, int(PacketSize));
    return m_packets.data();
}

void CArtNetBatch::SetDestination(int i, quint32 ipv4, int size)
{
    m_destinations[size_t(i)] = ipv4;
    m_sizes[size_t(i)] = size;
}

void CArtNetBatch::SetSendMessages(SendMessages send)
{
#ifdef OB_SENDMMSG
    m_messages->send = send ? send : ::sendmmsg;
#else
    (void)send;
#endif
}

#ifdef OB_SENDMMSG

int CArtNetBatch::Build(int from, int count, quint16 port, bool segment)
{
    SMessages& m = *m_messages;
    int messages = 0;
    for (int i = from; i < count;) {
        const quint32 to = m_destinations[size_t(i)];
        if (to == 0) {
            ++i;
            continue;
        }
        // The system cuts the buffer into datagrams of the first one's size, the last one
        // shorter where it is: a run ends after a shorter datagram.
        const int size = m_sizes[size_t(i)];
        int bytes = size;
        int end = i + 1;
        while (segment && end < count && end - i < kMaxSegments && m_destinations[size_t(end)] == to &&
               m_sizes[size_t(end)] <= size && bytes + m_sizes[size_t(end)] <= kMaxRunBytes &&
               m_sizes[size_t(end - 1)] == size) {
            bytes += m_sizes[size_t(end)];
            ++end;
        }
        const size_t k = size_t(messages++);
        sockaddr_in& address = m.addresses[k];
        address = sockaddr_in{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(to);
        m.buffers[k] = iovec{m_packets.data() + size_t(i) * PacketSize, size_t(bytes)};
        mmsghdr& header = m.headers[k];
        header = mmsghdr{};
        header.msg_hdr.msg_name = &address;
        header.msg_hdr.msg_namelen = sizeof address;
        header.msg_hdr.msg_iov = &m.buffers[k];
        header.msg_hdr.msg_iovlen = 1;
        if (end - i > 1) {
            // The run as datagrams of `size` bytes each.
            header.msg_hdr.msg_control = m.controls[k].bytes;
            header.msg_hdr.msg_controllen = sizeof m.controls[k].bytes;
            cmsghdr* control = CMSG_FIRSTHDR(&header.msg_hdr);
            control->cmsg_level = SOL_UDP;
            control->cmsg_type = UDP_SEGMENT;
            control->cmsg_len = CMSG_LEN(sizeof(std::uint16_t));
            const std::uint16_t segmentSize = std::uint16_t(size);
            std::memcpy(CMSG_DATA(control), &segmentSize, sizeof segmentSize);
        }
        m.first[k] = i;
        m.segments[k] = end - i;
        i = end;
    }
    return messages;
}

namespace {

// A socket's send buffer fills when a large rig's cycle outruns the interface (on a real
// network the datagrams wait there until the wire takes them): the cycle waits for room
// rather than lose the universes after that point, but for no more than a few
// milliseconds in all, so a stalled interface cannot hold up the output thread's frames.
bool WaitForRoom(int fd, std::chrono::steady_clock::time_point& deadline)
{
    using namespace std::chrono;
    const steady_clock::time_point now = steady_clock::now();
    if (deadline == steady_clock::time_point{})
        deadline = now + milliseconds(5);
    const auto left = duration_cast<milliseconds>(deadline - now).count();
    if (left <= 0)
        return false;
    pollfd wait{fd, POLLOUT, 0};
    return ::poll(&wait, 1, int(left)) > 0 && (wait.revents & POLLOUT) != 0;
}

} // namespace

int CArtNetBatch::Send(int fd, quint16 port, int count, bool& segment)
{
    SMessages& m = *m_messages;
    int firstError = 0;
    int messages = Build(0, count, port, segment && m_segment);
    if (messages == 1 && m.segments[0] == 1) {
        // One datagram alone (a single universe): the plain call costs the system less.
        const msghdr& one = m.headers[0].msg_hdr;
        if (::sendto(fd, one.msg_iov->iov_base, one.msg_iov->iov_len, 0, static_cast<const sockaddr*>(one.msg_name),
                     one.msg_namelen) < 0)
            return errno;
        return 0;
    }
    int sent = 0;
    std::chrono::steady_clock::time_point roomDeadline{};
    while (sent < messages) {
        // The system may take fewer messages than it was given: the rest go in the next call.
        const int done = m.send(fd, m.headers.data() + sent, unsigned(messages - sent), 0);
        if (done > 0) {
            sent += done;
            continue;
        }
        const int error = done < 0 ? errno : EAGAIN;
        if (error == EINTR)
            continue;
        if ((error == EAGAIN || error == EWOULDBLOCK) && WaitForRoom(fd, roomDeadline))
            continue;
        const bool segmented = m.segments[size_t(sent)] > 1;
        if (segmented && (error == EIO || error == EINVAL || error == EOPNOTSUPP || error == ENOPROTOOPT ||
                          error == EMSGSIZE)) {
            // The system or the path does not segment (no checksum offload, a tunnel, a
            // path narrower than a datagram, which a datagram alone may still cross in
            // fragments): this and every later run go datagram by datagram.
            segment = false;
            messages = Build(m.first[size_t(sent)], count, port, false);
            sent = 0;
            continue;
        }
        // As a send of its own would: this message is lost, the next ones still go.
        if (firstError == 0)
            firstError = error;
        ++sent;
    }
    return firstError;
}

#else

int CArtNetBatch::Send(int fd, quint16 port, int count, bool& segment)
{
    (void)segment;
    int firstError = 0;
    for (int i = 0; i < count; ++i) {
        const quint32 to = m_destinations[size_t(i)];
        if (to == 0)
            continue;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(to);
        if (::sendto(fd, m_packets.data() + size_t(i) * PacketSize, size_t(m_sizes[size_t(i)]), 0,
                     reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0 && firstError == 0)
            firstError = errno;
    }
    return firstError;
}

#endif
