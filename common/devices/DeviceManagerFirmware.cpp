/*
 * Picks the image file that matches an interface's connection type and model, checks that it fits
 * the flash, and writes it while a progress window reports each stage. UpdateFirmware drives an
 * update through UpdateFlash, which asks for boot mode and then sends the download command, the
 * data blocks and the reset byte in that order. SendPacket frames what goes to the boot loader,
 * and WriteToPort and ReadFromPort pick the FTDI, USB or network transport. Command frame and
 * packets are both built in the shared m_txBuffer, so only one can be in preparation at a time.
 */
#include "devices/DeviceManager.h"

#include "devices/DeviceKeys.h"
#include "frame/OBClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <vector>

// Firmware update: the interface is sent into its boot loader with a command frame, then the
// boot loader's own byte protocol (packets with a length and a sum) erases the flash, takes
// the image block by block and restarts the interface. Runs on the GUI thread with the
// interface's output stopped by the caller.

namespace
{
// These markers are the first payload byte of a packet and tell the boot loader what follows; the
// length and sum go in front of them.
constexpr unsigned char DownloadByte = '!';
constexpr unsigned char DataByte = '$';
constexpr unsigned char StatusByte = '#';
constexpr unsigned char ResetByte = '%';
constexpr unsigned char ModelByte = '&';
constexpr unsigned char StatusGood = 0x40;
constexpr unsigned char Acknowledged = 0xCC;
constexpr unsigned char NotAcknowledged = 0x33;

constexpr int BootCommand = 0x40;
constexpr int BootSub = 0x10;
constexpr int UsbAckRead = 136;
constexpr int ReadTimeoutMs = 1000;
constexpr int BlockTries = 4;
// A silent FTDI boot loader is asked for a status packet this many times (1 s each) before
// the update gives up, so a dead interface cannot hang the program.
constexpr int MaxStatusWaits = 60;
// Together with the 100 ms pause in CheckNumberOfUsbDevices this gives the user about 60 s for
// each cable step.
constexpr int UsbCableRounds = 600; // 100 ms each
constexpr unsigned int MaxBlockSize = 1024;

// Four separate bytes, so that a row can be compared directly with a device's ucFirmware.
struct SShippedFirmware
{
    unsigned char version[4];
};

// Index: model - 1.
const SShippedFirmware Shipped[16] = {
    {{1, 0, 0, 6}}, {{5, 0, 0, 5}}, {{2, 0, 2, 2}}, {{3, 0, 0, 2}}, {{4, 0, 0, 1}}, {{4, 2, 1, 1}},
    {{4, 1, 0, 1}}, {{4, 3, 1, 1}}, {{1, 1, 5, 7}}, {{1, 1, 3, 5}}, {{2, 2, 1, 2}}, {{2, 4, 0, 8}},
    {{2, 3, 0, 8}}, {{2, 5, 0, 1}}, {{2, 1, 1, 3}}, {{2, 1, 2, 2}},
};

// One row per supported interface. UpdateFirmware takes file, address, block size and flash limit
// from the same row, so a new model needs all of them to agree.
struct SFirmwareImage
{
    eDeviceCom com;
    int model; // 0: any
    const char* file;
    // Where the image starts in the controller's flash; it goes out in the download command.
    quint64 address;
    // Image bytes per data packet, without marker or toggle. UpdateFlash refuses 0 and anything
    // above MaxBlockSize.
    unsigned int block;
    // First address past the controller's flash: an image must end before it.
    quint64 flashEnd;
};

constexpr quint64 Stm32 = 0x08000000;
constexpr quint64 SmallFlashEnd = 0x10000; // the 8-bit controllers: 64 KB

const SFirmwareImage Images[] = {
    {DEVICE_FTDI, 1, "XK01.aeb", 10240, 16, SmallFlashEnd},
    {DEVICE_FTDI, 3, "XK01-SA.aeb", 10240, 16, SmallFlashEnd},
    {DEVICE_FTDI, 4, "XK01-SA-2014.aeb", 10240, 16, SmallFlashEnd},
    {DEVICE_FTDI, 5, "XK01C103VB.aeb", 0x08004000, 1024, Stm32 + 128 * 1024},
    {DEVICE_FTDI, 7, "XK01D103VB.aeb", 0x08004000, 1024, Stm32 + 128 * 1024},
    {DEVICE_FTDI, 9, "XK02.aeb", 10240, 16, SmallFlashEnd},
    {DEVICE_USB, 2, "XK01E103C8.aeb", 0x08005700, 1024, Stm32 + 64 * 1024},
    {DEVICE_USB, 6, "XK01C103RB.aeb", 0x08006C00, 1024, Stm32 + 128 * 1024},
    {DEVICE_USB, 8, "XK01D103RB.aeb", 0x08006C00, 1024, Stm32 + 128 * 1024},
    {DEVICE_USB, 11, "XK03A103VC.aeb", 0x08006C00, 1024, Stm32 + 256 * 1024},
    {DEVICE_USB, 12, "XK03A103VE.aeb", 0x08006C00, 1024, Stm32 + 512 * 1024},
    {DEVICE_USB, 13, "XK03B103VE.aeb", 0x08006C00, 1024, Stm32 + 512 * 1024},
    {DEVICE_USB, 14, "XK03C407VG.aeb", 0x08010000, 512, Stm32 + 1024 * 1024},
    {DEVICE_USB, 15, "XK03D103RC.aeb", 0x08006C00, 1024, Stm32 + 256 * 1024},
    {DEVICE_USB, 16, "XK03D103RC2.aeb", 0x08006C00, 1024, Stm32 + 256 * 1024},
    {DEVICE_WIFI, 0, "XK02-W.aeb", 11264, 16, SmallFlashEnd},
};

// Returns the first row whose connection type and model both fit, or null when there is none. A
// DEVICE_WIFI interface matches whatever its model, through the row with model 0; DEVICE_ETHERNET
// has no row.
const SFirmwareImage* FindImage(const COBDevice* device)
{
    for (const SFirmwareImage& image : Images)
        if (image.com == device->eCom && (image.model == 0 || image.model == device->nModel))
            return &image;
    return nullptr;
}

// Models 5 and 7 on FTDI run the same boot loader as the USB interfaces: 16-bit framing,
// one-byte acknowledgements and no acknowledgement of status packets.
bool IsWideFtdi(const COBDevice* device)
{
    return device->eCom == DEVICE_FTDI && (device->nModel == 5 || device->nModel == 7);
}

// Decides the packet header in SendPacket: wide means two length bytes and two sum bytes,
// otherwise one of each. Network interfaces use the narrow form.
bool IsWide(const COBDevice* device)
{
    return device->eCom == DEVICE_USB || IsWideFtdi(device);
}

bool IsNetwork(const COBDevice* device)
{
    return device->eCom == DEVICE_WIFI || device->eCom == DEVICE_ETHERNET;
}

// Most significant byte first: 0x08006C00 becomes 08 00 6C 00, whatever the byte order of the
// host.
void PutBigEndian32(unsigned char* out, quint32 value)
{
    out[0] = static_cast<unsigned char>(value >> 24);
    out[1] = static_cast<unsigned char>(value >> 16);
    out[2] = static_cast<unsigned char>(value >> 8);
    out[3] = static_cast<unsigned char>(value);
}

void Sleep(int ms)
{
    OBClock().SleepMs(ms);
}
} // namespace

// ---- Versions ----

bool CDeviceManager::GetShippedFirmware(int model, unsigned char version[4])
{
    // Keeps model - 1 inside the 16 rows. On false, version is left as it was, so the caller must
    // test the result before using it.
    if (model < 1 || model > 16)
        return false;
    std::memcpy(version, Shipped[model - 1].version, 4);
    return true;
}

// Returns 0 when there is no device, the model is unknown or the firmware equals the shipped one.
// Otherwise IsFirmwareHigherOrEqual decides between 2 and 1; equality is already ruled out by
// then, so 2 stands for a strict difference.
int CDeviceManager::CanUpdateFirmware(const COBDevice* device)
{
    unsigned char v[4];
    if (!device || !GetShippedFirmware(device->nModel, v))
        return 0;
    if (std::equal(v, v + 4, device->ucFirmware))
        return 0;
    return IsFirmwareHigherOrEqual(device, v[0], v[1], v[2], v[3]) ? 2 : 1;
}

QString CDeviceManager::GetFirmwareFolder() const
{
    return m_firmwareFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_firmwareFolder;
}

// Looks for the pointer value without following it, so it can be asked about a record that may
// have left the list. The lock is recursive, so a thread already holding m_listLock can call it.
bool CDeviceManager::IsListed(const COBDevice* device) const
{
    std::lock_guard<std::recursive_mutex> lock(m_listLock);
    return m_devices.contains(const_cast<COBDevice*>(device));
}

// ---- Progress window ----

void CDeviceManager::ShowFirmwareWnd(QWidget* parent)
{
    // The factory runs only when no window exists, so a second call shows the same one again.
    // Without a factory the update still works, because the other users of m_firmwareWnd test it
    // first.
    if (!m_firmwareWnd && m_firmwareFactory)
        m_firmwareWnd = m_firmwareFactory(parent);
    if (m_firmwareWnd)
        m_firmwareWnd->Show();
}

void CDeviceManager::CloseFirmwareWnd()
{
    if (!m_firmwareWnd)
        return;
    m_firmwareWnd->Close();
    m_firmwareWnd.reset();
}

void CDeviceManager::FirmwareMessage(const QString& text)
{
    if (m_firmwareWnd)
        m_firmwareWnd->Message(text);
}

// ---- Raw transport ----

bool CDeviceManager::WriteToPort(COBDevice* device, const unsigned char* data, unsigned int length)
{
    // The send functions take an int, so a length that would turn negative in the casts below is
    // refused.
    if (!device || length > unsigned(INT_MAX))
        return false;
    switch (device->eCom) {
    case DEVICE_FTDI: {
        auto* ftdi = static_cast<CFtdiDevice*>(device);
        return ftdi->ftHandle && SendFtdiData(ftdi->ftHandle, data, int(length));
    }
    case DEVICE_USB: {
        auto* usb = static_cast<CUsbDevice*>(device);
        return usb->usbHandle && SendUsbData(usb, data, int(length), true);
    }
    case DEVICE_WIFI:
    case DEVICE_ETHERNET: {
        auto* net = dynamic_cast<CNetworkDevice*>(device);
        if (!net)
            return false;
        // What arrives from now on answers this write.
        AwaitReplyFrom(device);
        return SendNetworkBytes(net->address, reinterpret_cast<const char*>(data), int(length));
    }
    }
    return false;
}

// Callers take 0 as data received and anything else as no usable answer; GetPacket gives up at
// once on a negative result but asks again on others. A missing device or an unknown connection
// type gives -1. With wait the read may take ReadTimeoutMs, without it the timeout is 0.
int CDeviceManager::ReadFromPort(COBDevice* device, unsigned char* data, unsigned int length, bool wait)
{
    if (!device)
        return -1;
    const int timeoutMs = wait ? ReadTimeoutMs : 0;
    switch (device->eCom) {
    case DEVICE_FTDI:
        return ReadFtdiRaw(static_cast<CFtdiDevice*>(device)->ftHandle, data, length, timeoutMs);
    case DEVICE_USB:
        return ReadUsbRaw(static_cast<CUsbDevice*>(device), data, length, timeoutMs);
    case DEVICE_WIFI:
    case DEVICE_ETHERNET:
        return ReadNetworkRaw(device, data, length, timeoutMs);
    }
    return -1;
}

// Sum modulo 256: the bytes FF 02 give 01.
unsigned char CDeviceManager::CheckSum1Byte(const unsigned char* data, unsigned int length)
{
    unsigned char sum = 0;
    for (unsigned int i = 0; i < length; ++i)
        sum = static_cast<unsigned char>(sum + data[i]);
    return sum;
}

// Sum modulo 65536, for wide packets: the bytes FF 02 give 0101, where the one-byte sum would give
// 01.
quint16 CDeviceManager::CheckSum2Bytes(const unsigned char* data, unsigned int length)
{
    quint16 sum = 0;
    for (unsigned int i = 0; i < length; ++i)
        sum = static_cast<quint16>(sum + data[i]);
    return sum;
}

// ---- Boot-loader packets ----

bool CDeviceManager::SendPacket(COBDevice* device, const unsigned char* data, unsigned int length,
                                bool waitAck, unsigned char tries)
{
    // Frames the payload once in m_txBuffer and sends that same packet up to tries times. Returns
    // true on an acknowledgement, or straight after the write when waitAck is false. A failed
    // write ends it at once; only a missing answer leads to another attempt.
    if (!device)
        return false;
    const bool wide = IsWide(device);
    const unsigned int head = wide ? 4 : 2;
    // The length field must hold the whole packet.
    if (length + head > (wide ? unsigned(TxBufferSize) : 255u))
        return false;
    unsigned char* packet = m_txBuffer;
    // The length counts the header too. A wide block of 1024 bytes plus its marker gives 1025 + 4
    // = 1029, sent as 04 05; a narrow block of 16 plus marker gives 17 + 2 = 19.
    if (wide) {
        const quint16 sum = CheckSum2Bytes(data, length);
        packet[0] = static_cast<unsigned char>((length + 4) >> 8);
        packet[1] = static_cast<unsigned char>(length + 4);
        packet[2] = static_cast<unsigned char>(sum >> 8);
        packet[3] = static_cast<unsigned char>(sum);
    } else {
        packet[0] = static_cast<unsigned char>(length + 2);
        packet[1] = CheckSum1Byte(data, length);
    }
    std::memmove(packet + head, data, length);
    const unsigned int total = length + head;

    for (int attempt = 1; attempt <= tries; ++attempt) {
        if (!WriteToPort(device, packet, total))
            return false;
        if (!waitAck)
            return true;
        // On USB the acknowledgement is asked for through the device state instead of being read
        // as a byte from the stream.
        if (device->eCom == DEVICE_USB) {
            auto* usb = static_cast<CUsbDevice*>(device);
            if (IsUsbDeviceAckReceived(usb)) {
                GetUsbDeviceState(usb, UsbAckRead);
                return true;
            }
        } else {
            // FTDI boot loaders with one-byte lengths answer two bytes, the second counting.
            const unsigned int n = (device->eCom == DEVICE_FTDI && !wide) ? 2 : 1;
            unsigned char answer[2] = {};
            int result;
            // A zero in the byte that counts is not an answer yet, so reading goes on until a
            // nonzero value arrives or a read returns nonzero.
            while ((result = ReadFromPort(device, answer, n, true)) == 0 && answer[n - 1] == 0) {
            }
            if (result == 0)
                return answer[n - 1] == Acknowledged; // a refusal is final
        }
        FirmwareMessage(QStringLiteral("TimeOut Error - Retrying"));
        if (attempt == tries)
            return false;
        // Leftovers of the failed attempt would be taken for the answer to the next one, so the
        // buffers are emptied before sending again. Network interfaces skip this; there
        // WriteToPort calls AwaitReplyFrom before each send.
        if (!IsNetwork(device) && !FlushBuffers(device)) {
            FirmwareMessage(QStringLiteral("Failed to Flush Buffers"));
            return false;
        }
    }
    return false;
}

// Reads one status packet: size, sum, then size - 2 payload bytes into data, whose capacity is
// length. The incoming header is one byte each for size and sum, also for wide FTDI models.
bool CDeviceManager::GetPacket(CFtdiDevice* device, unsigned char* data, unsigned int length)
{
    if (!device)
        return false;
    unsigned char size = 0;
    for (int waits = 0;; ++waits) {
        const int result = ReadFromPort(device, &size, 1, true);
        if (result < 0 || waits >= MaxStatusWaits)
            return false;
        // A zero size byte is idle filler, not a packet, so the wait continues.
        if (result == 0 && size != 0)
            break;
    }
    unsigned char sum = 0;
    // The size counts itself and the sum byte. A good status arrives as 03 40 40: size 3, sum 40,
    // one payload byte 40. A size below 2 would wrap around in the subtraction, and one above
    // length + 2 would overrun data, so both are refused before the payload is read.
    if (size < 2 || unsigned(size - 2) > length || ReadFromPort(device, &sum, 1, true) != 0
        || ReadFromPort(device, data, size - 2u, true) != 0)
        return false;
    // A wrong sum is reported to the boot loader, but the packet is not read again here; the
    // caller sees a failure.
    if (CheckSum1Byte(data, size - 2u) != sum) {
        WriteToPort(device, &NotAcknowledged, 1);
        return false;
    }
    if (!IsWideFtdi(device))
        WriteToPort(device, &Acknowledged, 1);
    return true;
}

// Sends the boot request as an ordinary encrypted command frame. True means the frame was written
// or was not needed; whether the interface really changed over shows in the later steps.
bool CDeviceManager::PutInterfaceInBootCode(COBDevice* device)
{
    if (!device)
        return false;
    // Already in its boot loader: it would not understand the frame.
    if (device->bNotResponding)
        return true;
    unsigned char code[CDeviceKeys::Size];
    CDeviceKeys::GetBootRequestCode(code);
    InitTransmitBuffer(BootSub, BootCommand, CDeviceKeys::Size);
    std::memcpy(m_txBuffer + DeviceFrame::Payload, code, sizeof code);
    std::memset(code, 0, sizeof code);
    // The order matters: the payload must be in place before the cipher runs, and the checksum is
    // set on the encrypted frame. If either step fails nothing is written.
    const bool built = EncryptPacket(device->nKey, true) && SetTxChecksum();
    const bool sent = built && WriteToPort(device, m_txBuffer, unsigned(GetTxFrameLength()));
    // The code is not left in the buffer in the clear (a failed cipher leaves it so).
    std::memset(m_txBuffer + DeviceFrame::Payload, 0, CDeviceKeys::Size);
    return sent;
}

// Announces where the image goes and how long it is, then waits for the erase in the way each
// connection needs. The device must not be null.
bool CDeviceManager::SendDownLoadCommand(COBDevice* device, unsigned long address, unsigned long size)
{
    unsigned char command[9];
    // Nine bytes: marker, four of address, four of size. A size of 5000 is 0x1388 and goes out as
    // 00 00 13 88.
    command[0] = DownloadByte;
    PutBigEndian32(command + 1, quint32(address));
    PutBigEndian32(command + 5, quint32(size));
    auto* usb = device->eCom == DEVICE_USB ? static_cast<CUsbDevice*>(device) : nullptr;
    // USB interfaces with nProtocol 2 get the command without a wait for its acknowledgement, and
    // without the pause below. The first acknowledgement then expected is that of the first data
    // block.
    const bool waitAck = !(usb && usb->nProtocol == 2);
    if (!SendPacket(device, command, sizeof command, waitAck, BlockTries))
        return false;
    // The boot loader now erases its flash.
    switch (device->eCom) {
    case DEVICE_FTDI: {
        Sleep(IsWideFtdi(device) ? 5000 : 2000);
        unsigned char status[8] = {};
        // FTDI interfaces can be asked whether the erase worked, so success needs a StatusGood
        // packet. USB and network interfaces are only given time.
        return SendPacket(device, &StatusByte, 1, true, BlockTries)
            && GetPacket(static_cast<CFtdiDevice*>(device), status, sizeof status) && status[0] == StatusGood;
    }
    case DEVICE_USB:
        if (usb->nProtocol == 1)
            Sleep(device->nModel == 12 || device->nModel == 13 ? 12000 : 5000);
        return true;
    case DEVICE_WIFI:
    case DEVICE_ETHERNET:
        Sleep(5000);
        return true;
    }
    return false;
}

// Waits until the number of connected USB devices equals count, and returns false when the time
// runs out. It compares totals only, not which device came or went.
bool CDeviceManager::CheckNumberOfUsbDevices(int count, const QString& message)
{
    for (int round = 1; round <= UsbCableRounds; ++round) {
        PollPause(100);
        // Devices are counted every 500 ms, and the message is renewed once a second: round 10
        // shows 59 s, round 600 shows 0 s.
        if (round % 5 == 0 && GetNumberOfConnectedUsbDevices() == count)
            return true;
        if (round % 10 == 0)
            FirmwareMessage(QStringLiteral("%1 ( %2 s )").arg(message).arg(60 - round / 10));
    }
    return false;
}

// ---- The update ----

bool CDeviceManager::UpdateFlashFailed(QString& error)
{
    error = QStringLiteral("Failed to download device");
    return false;
}

// Runs the whole transfer for one interface and returns true once the reset byte has been written.
// The caller must have checked that the image fits, since only the block size is tested here. A
// failure during the blocks returns without sending the reset byte.
bool CDeviceManager::UpdateFlash(COBDevice* device, QIODevice& image, unsigned long address,
                                 unsigned int blockSize, int keyIndex, QString& error)
{
    const QByteArray bytes = image.readAll();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const unsigned int size = unsigned(bytes.size());
    auto fail = [&](const char* message) {
        if (message)
            FirmwareMessage(QString::fromLatin1(message));
        return UpdateFlashFailed(error);
    };
    if (!device || blockSize == 0 || blockSize > MaxBlockSize)
        return fail(nullptr);
    auto remaining = [&](unsigned int offset) {
        FirmwareMessage(QStringLiteral("Uploading... (Remaining Bytes: %1)").arg(size - offset));
    };
    // Two bytes more than a block, for the marker and the toggle of network packets; FTDI and USB
    // packets use one of them.
    std::vector<unsigned char> block(blockSize + 2);

    FirmwareMessage(QStringLiteral("Initializing Interface"));
    if (!PutInterfaceInBootCode(device))
        return fail("Failed to Put Interface into Boot Code");
    // Changed only after the boot request, because that frame has to be encrypted with the key the
    // interface still uses.
    if (keyIndex >= 0)
        device->nKey = keyIndex;

    if (IsNetwork(device)) {
        Sleep(2000);
        // An interface that was already in its boot loader was sent no boot request, so there is
        // no opening status to wait for.
        if (!device->bNotResponding) {
            unsigned char status = 0;
            if (ReadFromPort(device, &status, 1, true) != 0)
                return fail("Failed to Get Packet");
            if (status != StatusGood)
                return fail("Bad Open Firmware Status");
        }
        FirmwareMessage(QStringLiteral("Erasing Flash..."));
        if (!SendDownLoadCommand(device, address, size))
            return fail("Failed to Send Download Command");
        // The toggle tells a block sent again from the next one.
        unsigned char toggle = 0;
        for (unsigned int offset = 0; offset < size; offset += blockSize) {
            // The last block may be shorter: 40 bytes in blocks of 16 go out as 16, 16 and 8.
            const unsigned int n = std::min(blockSize, size - offset);
            remaining(offset);
            // Flipped once per block, outside the retries in SendPacket, so a repeated packet
            // carries the same value. The first block has 1, the second 0.
            toggle ^= 1;
            block[0] = DataByte;
            block[1] = toggle;
            std::memcpy(block.data() + 2, data + offset, n);
            if (!SendPacket(device, block.data(), n + 2, true, BlockTries)) {
                // Out of the lists but kept allocated: the caller still holds the pointer.
                device->nFailures = -1;
                RetireNetworkDevice(device);
                return fail(nullptr);
            }
        }
    } else if (device->eCom == DEVICE_FTDI) {
        auto* ftdi = static_cast<CFtdiDevice*>(device);
        Sleep(2000);
        if (!FlushBuffers(device))
            return fail("Failed to Flush Buffers");
        FirmwareMessage(QStringLiteral("Erasing Flash..."));
        if (!SendDownLoadCommand(device, address, size))
            return fail("Failed to Send Download Command");
        for (unsigned int offset = 0; offset < size; offset += blockSize) {
            const unsigned int n = std::min(blockSize, size - offset);
            remaining(offset);
            block[0] = DataByte;
            std::memcpy(block.data() + 1, data + offset, n);
            unsigned char status[8] = {};
            // Each block is acknowledged and then confirmed by a status packet, so the next one is
            // sent only after StatusGood.
            if (!SendPacket(device, block.data(), n + 1, true, BlockTries)
                || !SendPacket(device, &StatusByte, 1, true, BlockTries)
                || !GetPacket(ftdi, status, sizeof status) || status[0] != StatusGood)
                return fail(nullptr);
        }
    } else if (device->eCom == DEVICE_USB) {
        auto* usb = static_cast<CUsbDevice*>(device);
        Sleep(usb->nProtocol == 1 ? 2000 : 4000);
        // Counted while the interface is still connected, so count - 1 means unplugged and count
        // means plugged in again.
        const int count = GetNumberOfConnectedUsbDevices();
        CloseInterface(device);
        CloseHardwarePort(device);
        // The boot loader only comes up on the bus after a power cycle.
        if (m_firmwareWnd)
            m_firmwareWnd->DisplayGif(QStringLiteral("Common/UnplugUSB.gif"), QStringLiteral("Unplug USB cable ( 60 s )"));
        bool cable = CheckNumberOfUsbDevices(count - 1, QStringLiteral("Unplug USB cable"));
        if (cable) {
            if (m_firmwareWnd)
                m_firmwareWnd->DisplayGif(QStringLiteral("Common/PlugUSB.gif"), QStringLiteral("Replug USB cable ( 60 s )"));
            // Looked for only after the unplugging was seen; otherwise the unchanged count would
            // match at once.
            cable = CheckNumberOfUsbDevices(count, QStringLiteral("Replug USB cable"));
        }
        if (m_firmwareWnd)
            m_firmwareWnd->HideGif();
        if (!cable || !OpenAgain(usb))
            return fail(nullptr);
        // The port has just been opened anew, so the buffer size is fetched again before packets
        // are sent.
        GetUsbDeviceBufferSize(usb);
        if (!FlushBuffers(device))
            return fail("Failed to Flush Buffers");
        FirmwareMessage(QStringLiteral("Erasing Flash..."));
        if (!SendDownLoadCommand(device, address, size))
            return fail("Failed to Send Download Command");
        for (unsigned int offset = 0; offset < size; offset += blockSize) {
            const unsigned int n = std::min(blockSize, size - offset);
            remaining(offset);
            Sleep(100);
            block[0] = DataByte;
            std::memcpy(block.data() + 1, data + offset, n);
            if (!SendPacket(device, block.data(), n + 1, true, BlockTries))
                return fail(nullptr);
        }
    } else {
        return fail(nullptr);
    }

    remaining(size);
    Sleep(2000);
    // Sent once without waiting for an acknowledgement, so success here means only that the write
    // went through.
    if (!SendPacket(device, &ResetByte, 1, false, 1)) {
        FirmwareMessage(QStringLiteral("Failed to send Reset command"));
        return false;
    }
    FirmwareMessage(QStringLiteral("Successfully downloaded to device"));
    Sleep(2000);
    return true;
}

// Checks everything that can be checked without the interface first, so an unsupported connection,
// an unknown model or a bad file is refused before the window opens or a byte is sent.
bool CDeviceManager::UpdateFirmware(COBDevice* device, int keyIndex, QString& error, QWidget* parent)
{
    if (!device)
        return false;
    // The transport functions handle Ethernet like Wi-Fi, but updates over it are turned away
    // here.
    if (device->eCom == DEVICE_ETHERNET) {
        error = QStringLiteral("Ethernet connection not supported, use USB.");
        return false;
    }
    if (device->eCom != DEVICE_FTDI && device->eCom != DEVICE_USB && device->eCom != DEVICE_WIFI) {
        error = QStringLiteral("Failed to open binary file");
        return false;
    }
    const SFirmwareImage* chosen = FindImage(device);
    if (!chosen) {
        error = QStringLiteral("Unknown type of device");
        return false;
    }
    QFile file(QDir(GetFirmwareFolder()).filePath(QString::fromLatin1(chosen->file)));
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Failed to open binary file");
        return false;
    }
    // Refused before anything is sent: a boot loader erases its flash first, so a bad
    // image would leave the interface without firmware.
    if (file.size() <= 0 || chosen->address + quint64(file.size()) > chosen->flashEnd) {
        error = QStringLiteral("Firmware file does not fit the device");
        return false;
    }
    // Must be set before UpdateFlash, which reads nProtocol for its pauses, as SendDownLoadCommand
    // does to decide on the acknowledgement.
    if (device->eCom == DEVICE_USB && device->nModel == 14)
        static_cast<CUsbDevice*>(device)->nProtocol = 2;

    ShowFirmwareWnd(parent);
    // While set, the datagram handler takes what the interface sends as raw bytes.
    SetBootloaderMode(true);
    AwaitReplyFrom(device);
    const bool done = UpdateFlash(device, file, static_cast<unsigned long>(chosen->address), chosen->block,
                                  keyIndex, error);
    // Undone on success and failure alike, so that what the network interfaces send is handled as
    // normal frames again.
    SetBootloaderMode(false);
    AwaitReplyFrom(nullptr);
    CloseFirmwareWnd();

    // One found in its boot loader is found again as a normal interface. A record closed
    // during the update is out of the lists and not touched again.
    if (IsListed(device) && device->bNotResponding
        && (device->eCom == DEVICE_FTDI || device->eCom == DEVICE_USB)) {
        device->nFailures = -1;
        device->bNotResponding = false;
        CloseDevice(device);
    }
    return done;
}

// Asks an interface in its boot loader for its model and stores it in nModel. Returns false and
// leaves nModel alone when there is no answer or it lies outside 1 to 8.
bool CDeviceManager::UpdateBootLoaderDevice(CUsbDevice* device, const QString& message, QWidget* parent)
{
    // Indexed by the answer minus 1: an answer of 3 gives model 6. The order is that of the boot
    // loader's answers, so it must not be sorted.
    static const int Models[8] = {12, 13, 6, 8, 15, 2, 16, 14};
    if (!device)
        return false;
    ShowFirmwareWnd(parent);
    FirmwareMessage(message);
    bool known = false;
    unsigned char answer = 0;
    if (SendPacket(device, &ModelByte, 1, true, 1) && ReadFromPort(device, &answer, 1, true) == 0
        && answer >= 1 && answer <= 8) {
        device->nModel = Models[answer - 1];
        known = true;
    }
    CloseFirmwareWnd();
    return known;
}
