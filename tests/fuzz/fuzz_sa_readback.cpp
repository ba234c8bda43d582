// The stand-alone memory read back from an interface: every read of the stand-alone
// window (configuration, areas, scene, trigger, step, statistics, clock, dates, memory
// size, contacts) answered with the input. The first byte sets the memory's format
// version, the second the interface's kind and the work area's channel counts; the rest is
// the reply's payload.
#include "fuzz/FuzzKit.h"
#include "support/UsbBench.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInit();
    if (size < 2)
        return 0;
    static CUsbBench* bench = new CUsbBench;
    static CUsbDevice* device = bench->OpenUsb();
    if (!device)
        return 0;
    device->nSaVersion = data[0] % 16;
    device->bFullSa = (data[1] & 1) != 0;
    device->bLightSensor = (data[1] & 2) != 0;
    CDeviceManager& m = bench->manager;
    m.sa.channels1 = (data[1] & 4) ? 512 : data[1];
    m.sa.channels2 = (data[1] & 8) ? 600 : -data[1];
    const QByteArray reply(reinterpret_cast<const char*>(data + 2), int(size - 2));
    for (unsigned char sub : {0x21, 0x23, 0x51, 0x61, 0x71, 0x90, 0xA1, 0xA3, 0xB0, 0xF1})
        bench->codec.SetAnswer(0x50, sub, reply);
    m.ReadStandAloneConfig(device);
    m.ReadStandAloneAreas(device);
    m.ReadStandAloneScene(device);
    m.ReadStandAloneTrigger(device);
    unsigned char values[512];
    m.ReadStandAloneStep(device, 0, values);
    m.ReadStandAloneStep(device, 1, values);
    m.ReadStandAloneMemoryStats(device);
    m.ReadStandAloneClock(device);
    m.ReadStandAloneDates(device);
    m.ReadStandAloneMemorySize(device);
    m.ReadStandAloneContacts(device);
    // The simulated bus and interface log every transfer: cleared, so a long run stays small.
    bench->codec.requests.clear();
    bench->frames.clear();
    bench->usb.log.clear();
    bench->dev->bulkWrites.clear();
    bench->dev->readRequests.clear();
    return 0;
}
