#include "DeviceManager.h"

// USB transport. Until it is written, nothing is sent to USB interfaces.
int CDeviceManager::SendReceiveUsbData(COBDevice* device, bool reply, bool cipherPayload, bool wait)
{
    return TRANSFER_NOT_SENT;
}
