#include "DeviceManager.h"

// Network transports. Until they are written, nothing is sent to network interfaces.
int CDeviceManager::SendReceiveWifiData(COBDevice* device, bool reply)
{
    return TRANSFER_NOT_SENT;
}

int CDeviceManager::SendReceiveEthernetData(COBDevice* device, bool reply, bool cipherPayload)
{
    return TRANSFER_NOT_SENT;
}
