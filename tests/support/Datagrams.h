#ifndef DATAGRAMS_H
#define DATAGRAMS_H

#include <QByteArray>
#include <QUdpSocket>

#include <vector>

// Every datagram already delivered to the socket (loopback sends arrive at once).
inline std::vector<QByteArray> TakeDatagrams(QUdpSocket& socket)
{
    std::vector<QByteArray> out;
    while (socket.hasPendingDatagrams()) {
        QByteArray data(int(socket.pendingDatagramSize()), 0);
        socket.readDatagram(data.data(), data.size());
        out.push_back(data);
    }
    return out;
}

// The visualiser's datagrams while the link's timer sends the rest of the patch, a chunk
// gap apart on the test's clock (a socket buffer holds fewer chunks than a big patch has).
template <class Link, class Clock>
std::vector<QByteArray> TakePatchChunks(QUdpSocket& visualiser, Link& link, Clock& clock)
{
    std::vector<QByteArray> out = TakeDatagrams(visualiser);
    while (link.IsSendingPatch()) {
        clock.AdvanceMs(Link::CHUNK_GAP_MS);
        link.OnTimer();
        for (QByteArray& d : TakeDatagrams(visualiser))
            out.push_back(std::move(d));
    }
    return out;
}

// A 3D-link packet as it was before the link's byte scramble `key` was added to each byte.
inline QByteArray UnscrambleLink(QByteArray bytes, unsigned char key)
{
    for (char& c : bytes)
        c = char(static_cast<unsigned char>(c) - key);
    return bytes;
}

#endif
