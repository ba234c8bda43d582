#include "devices/DeviceManager.h"

#include "frame/OBClock.h"

#include <cstring>

// What the FTDI and USB transports share: both read whatever the interface has, assemble the
// reply across reads, resend once a second while waiting, and close the port after ten
// failed sends in a row.

namespace
{
constexpr int MaxFailedSends = 9;  // the 10th failed send in a row closes the interface
constexpr int PollMs = 100;
constexpr int PollsPerResend = 10;

constexpr unsigned char DmxInputReply = 0x11;
constexpr unsigned char TriggerReply = 0x13;
} // namespace

int CDeviceManager::GetHardwareReply(COBDevice* device, const std::function<bool()>& read)
{
    // Once the whole frame is in, it is judged without reading more.
    const bool haveAll = IsSyncFound() && GetRxCount() >= GetRxExpected();
    if (!haveAll && !read())
        return TRANSFER_NO_REPLY;
    const int result = JudgeReceivedFrame(true);
    if (result == TRANSFER_DONE)
        DecryptPacket(device->nKey);
    return result;
}

void CDeviceManager::CloseHardwarePort(COBDevice* device)
{
    if (device->eCom == DEVICE_FTDI) {
        auto* ftdi = static_cast<CFtdiDevice*>(device);
        if (ftdi->ftHandle)
            CloseFtdiComPort(ftdi->ftHandle);
        ftdi->ftHandle = nullptr;
    } else if (device->eCom == DEVICE_USB) {
        auto* usb = static_cast<CUsbDevice*>(device);
        if (usb->usbHandle)
            CloseUsbComPort(usb->usbHandle);
        usb->usbHandle = nullptr;
    }
}

int CDeviceManager::CountFailedSend(COBDevice* device)
{
    if (++device->nFailures > MaxFailedSends) {
        device->nFailures = -1;
        CloseHardwarePort(device);
    }
    return TRANSFER_NOT_SENT;
}

int CDeviceManager::SendReceiveHardware(COBDevice* device, bool reply,
                                        const std::function<bool()>& send,
                                        const std::function<int()>& getReply)
{
    if (!reply) {
        if (!send())
            return CountFailedSend(device);
        device->nFailures = 0;
        return TRANSFER_DONE;
    }
    ResetReceiveState();
    const qint64 start = OBClock().NowMs();
    for (int poll = 0;; ) {
        if (poll % PollsPerResend == 0 && !send())
            return CountFailedSend(device);
        ++poll;
        PollPause(PollMs);
        const int result = getReply();
        // A read can close the interface (a stalled USB pipe that did not re-open): it then
        // stays closed, and its port is not used again here.
        if (!device->IsOpen())
            return TRANSFER_NO_REPLY;
        if (result == TRANSFER_DONE || result == TRANSFER_NO_REPLY) {
            device->nFailures = 0;
            return result;
        }
        if (OBClock().NowMs() - start >= GetReplyTimeout()) {
            // The port stays open: a firmware update may still reach the boot loader.
            device->bNotResponding = true;
            device->nFailures = -1;
            return TRANSFER_NO_REPLY;
        }
    }
}

int CDeviceManager::ReadPacket(COBDevice* device, bool& triggersOut)
{
    if (!device || (device->eCom != DEVICE_FTDI && device->eCom != DEVICE_USB))
        return -1;
    ResetReceiveState();
    const int result = device->eCom == DEVICE_FTDI
        ? GetFtdiReply(static_cast<CFtdiDevice*>(device))
        : GetUsbReply(static_cast<CUsbDevice*>(device), false);
    if (result != TRANSFER_DONE)
        return -1;
    const unsigned char* rx = GetRxBuffer();
    switch (rx[DeviceFrame::Command]) {
    case DmxInputReply:
        triggersOut = false;
        return rx[DeviceFrame::Port] - 1;
    case TriggerReply:
        std::memcpy(ucSaTriggers, rx + DeviceFrame::Payload, sizeof ucSaTriggers);
        triggersOut = true;
        return -1;
    default:
        return -1;
    }
}

bool CDeviceManager::FlushBuffers(COBDevice* device)
{
    if (!device)
        return false;
    if (device->eCom == DEVICE_FTDI)
        return FlushFtdiPort(static_cast<CFtdiDevice*>(device)->ftHandle);
    if (device->eCom == DEVICE_USB) {
        auto* usb = static_cast<CUsbDevice*>(device);
        if (usb->nProtocol == 1)
            return UsbVendorRequest(usb, 0x80, 4) >= 0;
    }
    return true;
}
