#ifndef NETINTERFACES_H
#define NETINTERFACES_H

#include <QHostAddress>
#include <QList>
#include <QString>

#include <functional>

// One address of one network interface of this machine.
struct SNetAddress
{
    QString interfaceName;
    QString hardware;        // "AA:BB:CC:DD:EE:FF", or empty
    QHostAddress ip;
    QHostAddress broadcast;  // null: the address has none (point-to-point, /32, IPv6)
};

// The machine's interface addresses, as every link looks up the address the user chose.
// Tests put a simulated machine in place of the system's (several interfaces, one that went
// away, an address without a broadcast address) without touching a real network.
class CNetInterfaces
{
public:
    using Source = std::function<QList<SNetAddress>()>;

    // Every address of every interface, in the system's order.
    static QList<SNetAddress> All();
    // The first address whose text is `ip`; false when no interface has it.
    static bool Find(const QString& ip, SNetAddress& found);
    // Where a socket bound to `bound` broadcasts: the loop-back address to itself; an address
    // of an interface to that interface's broadcast address, null when it has none (a
    // point-to-point link, a /32: the fallback would leave by whatever interface routes it);
    // an address on no interface to `fallback`.
    static QHostAddress BroadcastFor(const QString& bound, const QString& fallback);
    // True when `address` is the broadcast address of one of the interfaces.
    static bool IsBroadcast(const QHostAddress& address);
    // Replaces the system's list; an empty source restores it.
    static void SetSource(const Source& source);
    // A simulated list is in place.
    static bool IsSimulated();
};

#endif
