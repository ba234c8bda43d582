#ifndef NETADDRESSES_H
#define NETADDRESSES_H

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One network interface as the address listing sees it: its human-readable name and its
// addresses as text, in the order the system gives them.
struct SNetInterface
{
    QString name;
    QStringList addresses;
};

// Lists the machine's interfaces; tests hand in their own.
using NetInterfaceLister = std::function<QList<SNetInterface>()>;

// The machine's interfaces, in the system's order.
QList<SNetInterface> SystemNetInterfaces();

// The private-network IPv4 addresses (first number 192, 172, 10 or 2) of `interfaces` as
// "name : address" entries joined by " / "; empty when there is none. Loop-back and
// link-local addresses are not listed.
QString GetIpAdresses(const QList<SNetInterface>& interfaces);
// The same for the machine's own interfaces.
QString GetIpAdresses();

#endif
