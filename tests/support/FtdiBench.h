#ifndef FTDIBENCH_H
#define FTDIBENCH_H

#include "devices/DeviceManager.h"
#include "frame/OBClock.h"
#include "devices/OBD2xx.h"
#include "support/ScriptedFtdi.h"
#include "support/SimInterfaceCodec.h"

#include <vector>

// A manager and one FTDI interface on the scripted bus that answers every command through
// `codec`, in virtual time.
class CFtdiBench
{
public:
    CFtdiBench()
    {
        dev = &ftdi.Add("XK19000123", "XK DMX512");
        dev->onWrite = [this](const QByteArray& wire) { return std::vector<QByteArray>{codec.Respond(wire, true)}; };
    }

    // Opens the interface as a new one; the requests of the opening are forgotten.
    CFtdiDevice* OpenFtdi()
    {
        CFtdiDevice* d = manager.OpenFtdiDevice(-1, 0, 0x6001, true);
        codec.requests.clear();
        return d;
    }

    CVirtualClock clock;
    CScopedOBClock clockScope{&clock};
    CScriptedFtdi ftdi;
    CScopedFtdiBackend ftdiScope{&ftdi};
    CDeviceManager manager;
    CSimInterfaceCodec codec{0};
    SScriptedFtdiDevice* dev = nullptr;
};

#endif
