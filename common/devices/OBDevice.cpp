/*
 * Holds the table of stand-alone channel counts and the constructors that give each kind of
 * interface record its transport and starting state.
 */
#include "devices/OBDevice.h"

// Layout 2 with index 5 gives 48. Rows with fewer distinct counts repeat their largest at the end,
// so each index has a value.
const unsigned short Nb_Sa_Channels[Nb_Sa_Layouts][Nb_Sa_Channel_Counts] = {
    {0, 4, 8, 12, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 128},
    {0, 4, 8, 12, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 124, 132},
    {0, 8, 16, 24, 32, 48, 64, 80, 96, 112, 128, 144, 160, 192, 224, 256},
    {0, 16, 32, 64, 96, 128, 150, 192, 224, 256, 320, 384, 448, 512, 512, 512},
    {0, 16, 32, 64, 128, 192, 256, 320, 384, 448, 512, 512, 512, 512, 512, 512},
};

CSaConfig g_defaultSaConfig;

CSaConfig::CSaConfig()
    : tClock(QTime::currentTime())
    , dClock(QDate::currentDate())
{
}

COBDevice::COBDevice(eDeviceCom com, int key)
    : eCom(com)
    , nKey(key)
{
}

CFtdiDevice::CFtdiDevice(void* handle, int index, unsigned long pid, int key)
    : COBDevice(DEVICE_FTDI, key)
    , nIndex(index)
    , ulPid(pid)
    , ftHandle(handle)
{
}

CUsbDevice::CUsbDevice(usb_dev_handle* handle, int index, unsigned long pid, const QString& product,
                       int key)
    : COBDevice(DEVICE_USB, key)
    , nIndex(index)
    , ulPid(pid)
    , usbHandle(handle)
    , strProduct(product)
{
}

CNetworkDevice::CNetworkDevice(const QString& addressText, eDeviceCom com, int key)
    : COBDevice(com, key)
    , address(addressText)
{
    // The base class starts nFailures at 0, which IsOpen takes as open, so it is set to -1 here.
    strIp = addressText;
    nFailures = -1;
}
