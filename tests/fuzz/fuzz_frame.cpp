// Bytes received from an interface: framing, sum and deciphering. The first byte picks the
// key; the rest arrives in two reads split where the second byte says.
#include "fuzz/FuzzKit.h"
#include "devices/DeviceManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInit();
    if (size < 2)
        return 0;
    static CDeviceManager* manager = new CDeviceManager;
    const int key = data[0] % 4;
    const size_t split = qMin<size_t>(data[1], size - 2);
    manager->ResetReceiveState();
    manager->AppendReceived(data + 2, int(split));
    manager->JudgeReceivedFrame(true);
    manager->AppendReceived(data + 2 + split, int(size - 2 - split));
    if (manager->JudgeReceivedFrame(false) == TRANSFER_DONE)
        manager->DecryptPacket(key);
    return 0;
}
