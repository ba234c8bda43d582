/*
 * Ties combo rows to addresses by position alone: the row number is the index into the address
 * list, so a row can be renamed without losing its address.
 */
#include "options/InterfaceCombo.h"

#include <QComboBox>

#include "devices/DeviceManager.h"
#include "frame/OBTranslate.h"

namespace {
enum { WORD_AUTO = 64 };
}

QStringList FillInterfaceCombo(QComboBox* combo)
{
    QStringList names, addresses;
    CDeviceManager::GetNetworkInterfaces(names, addresses);
    combo->addItems(names);
    return addresses;
}

void NameFirstInterfaceAuto(QComboBox* combo)
{
    if (combo->count() > 0)
        combo->setItemText(0, GetOBWord(WORD_AUTO));
}

void SelectInterface(QComboBox* combo, const QStringList& addresses, const QString& address)
{
    const int index = addresses.indexOf(address);
    // An unknown address gives -1, which passes the test and clears the selection.
    combo->setCurrentIndex(index < combo->count() ? index : -1);
}

QString InterfaceAddress(const QStringList& addresses, int index)
{
    return index >= 0 && index < addresses.size() ? addresses.at(index) : QString();
}
