#ifndef USBBENCH_H
#define USBBENCH_H

#include "devices/DeviceManager.h"
#include "support/DeviceTestKit.h"
#include "frame/OBClock.h"
#include "devices/OBUsb.h"
#include "support/SimInterfaceCodec.h"
#include "support/SimulatedUsb.h"

#include <vector>

// A manager and one of the maker's USB interfaces on the simulated bus that answers every
// command through `codec`, in virtual time. `bufferSize` 0x04030201 makes it protocol 2.
class CUsbBench
{
public:
    explicit CUsbBench(uint32_t bufferSize = 64)
    {
        dev = &usb.Add();
        dev->bufferSize = bufferSize;
        dev->onBulkWrite = [this](const QByteArray& piece) {
            std::vector<QByteArray> out;
            for (const QByteArray& frame : assembler.Add(piece)) {
                frames.push_back(frame);
                out.push_back(codec.Respond(frame, true));
            }
            return out;
        };
    }

    CUsbDevice* OpenUsb()
    {
        manager.GetNumberOfConnectedUsbDevices();
        return manager.OpenUsbDevice(-1, 0);
    }

    CVirtualClock clock;
    CScopedOBClock clockScope{&clock};
    CSimulatedUsb usb;
    CScopedOBUsb usbScope{&usb};
    CDeviceManager manager;
    CSimInterfaceCodec codec{0};
    CFrameAssembler assembler;
    std::vector<QByteArray> frames; // every whole frame written, in order
    SSimUsbDevice* dev = nullptr;
};

#endif
