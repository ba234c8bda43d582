#include "options/InterfaceCombo.h"

#include <QComboBox>

#include "devices/DeviceManager.h"

QStringList FillInterfaceCombo(QComboBox* combo)
{
    QStringList names, addresses;
    CDeviceManager::GetNetworkInterfaces(names, addresses);
    combo->addItems(names);
    return addresses;
}

void SelectInterface(QComboBox* combo, const QStringList& addresses, const QString& address)
{
    const int index = addresses.indexOf(address);
    combo->setCurrentIndex(index < combo->count() ? index : -1);
}

QString InterfaceAddress(const QStringList& addresses, int index)
{
    return index >= 0 && index < addresses.size() ? addresses.at(index) : QString();
}
