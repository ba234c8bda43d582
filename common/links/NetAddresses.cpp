// The local addresses the main window offers the user to type into a phone or a visualiser.

#include "links/NetAddresses.h"

#include "links/NetInterfaces.h"

#include <QRegularExpression>

QList<SNetInterface> SystemNetInterfaces()
{
    // One entry per interface, its addresses in order: the flat list keeps each
    // interface's addresses together.
    QList<SNetInterface> out;
    for (const SNetAddress& address : CNetInterfaces::All()) {
        if (out.isEmpty() || out.last().name != address.interfaceName)
            out << SNetInterface{address.interfaceName, {}};
        out.last().addresses << address.ip.toString();
    }
    return out;
}

QString GetIpAdresses(const QList<SNetInterface>& interfaces)
{
    // The whole text must match: IPv6 texts and other first numbers are left out.
    static const QRegularExpression privateV4(QRegularExpression::anchoredPattern(
        QStringLiteral("((192|172|10|2)(\\.|$))(([0-2]?[0-9][0-9]?)(\\.|$)){3}")));
    QStringList entries;
    for (const SNetInterface& iface : interfaces) {
        for (const QString& address : iface.addresses) {
            if (privateV4.match(address).hasMatch())
                entries << iface.name + QStringLiteral(" : ") + address;
        }
    }
    return entries.join(QStringLiteral(" / "));
}

QString GetIpAdresses()
{
    return GetIpAdresses(SystemNetInterfaces());
}
