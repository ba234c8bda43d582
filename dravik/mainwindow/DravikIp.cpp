// The local addresses the main window shows, for the user to type into a phone or the
// visualiser.

#include "mainwindow/Dravik.h"
#include "links/NetAddresses.h"
#include "widgets/OBMessageBox.h"

QString Dravik::GetIp() const
{
    const QString addresses = GetIpAdresses(m_netInterfaces ? m_netInterfaces() : SystemNetInterfaces());
    return addresses.isEmpty() ? QStringLiteral("Undefined...") : addresses;
}

void Dravik::ShowIP()
{
    OBInformation(this, QStringLiteral("IP"), GetIp());
}
