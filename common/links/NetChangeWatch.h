#ifndef NETCHANGEWATCH_H
#define NETCHANGEWATCH_H

// Tells, at a cost of next to nothing, whether the machine's interfaces or their addresses
// may have changed since it was last asked: the kernel announces every address and link
// change on a routing socket, read here without waiting. Cheap enough to ask on every
// output cycle, so that a link that loses its address is noticed within a cycle rather than
// at the next look at the whole list.
//
// Where no such socket can be had, and while tests simulate the machine's list
// (CNetInterfaces::SetSource), it always answers true: the caller then looks at the list
// itself each time.
//
// One thread asks; each watch has its own socket.
class CNetChangeWatch
{
public:
    CNetChangeWatch();
    ~CNetChangeWatch();
    CNetChangeWatch(const CNetChangeWatch&) = delete;
    CNetChangeWatch& operator=(const CNetChangeWatch&) = delete;

    // True when something may have changed since the last call (the first call: true).
    bool Changed();

private:
    int m_fd = -1;
    bool m_first = true;
};

#endif
