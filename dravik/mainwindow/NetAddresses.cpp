// The local addresses the main window offers the user to type into a phone or a visualiser.

#include "mainwindow/NetAddresses.h"

#include <QNetworkInterface>
#include <QRegularExpression>

QList<SNetInterface> SystemNetInterfaces()
{
    QList<SNetInterface> out;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        SNetInterface entry;
        entry.name = iface.humanReadableName();
        for (const QNetworkAddressEntry& address : iface.addressEntries())
            entry.addresses << address.ip().toString();
        out << entry;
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
