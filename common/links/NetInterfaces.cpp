/*
 * Answers which addresses this machine has and where they broadcast. All() takes the list from the
 * replacement source when one is set, otherwise from Qt; the lookups fetch it anew through All()
 * on each call, so a changed address shows at the next one. SetSource switches the list and the
 * flag that IsSimulated reads.
 */
#include "links/NetInterfaces.h"

#include <QNetworkInterface>

#include <algorithm>
#include <atomic>

namespace {

// Read by the Art-Net output thread, set by a test before it starts.
std::atomic<bool> g_simulated{false};

CNetInterfaces::Source& OverrideSource()
{
    // Only g_simulated is atomic. This object is read without a lock, so it must not be replaced
    // while another thread may call All().
    static CNetInterfaces::Source source;
    return source;
}

QList<SNetAddress> SystemAddresses()
{
    QList<SNetAddress> out;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : iface.addressEntries())
            out << SNetAddress{iface.humanReadableName(), iface.hardwareAddress(), entry.ip(), entry.broadcast()};
    }
    return out;
}

} // namespace

QList<SNetAddress> CNetInterfaces::All()
{
    const Source& source = OverrideSource();
    return source ? source() : SystemAddresses();
}

QHostAddress CNetInterfaces::BroadcastFor(const QString& bound, const QString& fallback)
{
    if (bound == QLatin1String("127.0.0.1"))
        return QHostAddress(bound);
    SNetAddress found;
    return Find(bound, found) ? found.broadcast : QHostAddress(fallback);
}

bool CNetInterfaces::Find(const QString& ip, SNetAddress& found)
{
    const QList<SNetAddress> all = All();
    // Text comparison: `ip` must be spelled the way QHostAddress prints it.
    const auto it = std::find_if(all.begin(), all.end(), [&](const SNetAddress& a) { return a.ip.toString() == ip; });
    if (it == all.end())
        return false;
    found = *it;
    return true;
}

bool CNetInterfaces::IsBroadcast(const QHostAddress& address)
{
    const QList<SNetAddress> all = All();
    return std::any_of(all.begin(), all.end(), [&](const SNetAddress& a) {
        // The conversion lets an IPv4 address in its IPv6-mapped form match too.
        return !a.broadcast.isNull() && a.broadcast.isEqual(address, QHostAddress::ConvertV4MappedToIPv4);
    });
}

void CNetInterfaces::SetSource(const Source& source)
{
    OverrideSource() = source;
    g_simulated = bool(source);
}

bool CNetInterfaces::IsSimulated()
{
    return g_simulated;
}
