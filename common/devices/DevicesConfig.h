#ifndef DEVICESCONFIG_H
#define DEVICESCONFIG_H

#include <QList>

#include "frame/IniFile.h"

class COBDevice;

// Stores the configuration of each interface at its position in `configs` (the settings'
// list), overwriting or appending; entries past the interfaces stay. Defined with the
// device manager's configuration code (DeviceManagerConfig.cpp).
void StoreDevicesConfig(const QList<COBDevice*>& devices, QList<DeviceConfig>& configs);

#endif
