#include "links/NetChangeWatch.h"

#include "links/NetInterfaces.h"

#include <cerrno>

#ifdef __linux__
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

CNetChangeWatch::CNetChangeWatch()
{
#ifdef __linux__
    m_fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (m_fd < 0)
        return;
    sockaddr_nl at{};
    at.nl_family = AF_NETLINK;
    at.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
#endif
}

CNetChangeWatch::~CNetChangeWatch()
{
#ifdef __linux__
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

bool CNetChangeWatch::Changed()
{
    bool changed = m_first || m_fd < 0 || CNetInterfaces::IsSimulated();
    m_first = false;
#ifdef __linux__
    // Every announcement waiting is read: what they say does not matter, only that the
    // list is to be looked at. A socket whose queue overflowed says so by an error: that
    // counts as a change too.
    char buffer[4096];
    while (m_fd >= 0) {
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            changed = true;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            changed = true;
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
#endif
    return changed;
}
