#include "DeviceManager.h"

// FTDI transport. Until it is written, nothing is sent to FTDI interfaces.
int CDeviceManager::SendReceiveFtdiData(COBDevice* device, bool reply)
{
    return TRANSFER_NOT_SENT;
}
