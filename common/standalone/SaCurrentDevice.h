#ifndef SACURRENTDEVICE_H
#define SACURRENTDEVICE_H

#include "devices/OBDevice.h"
#include "devices/SaModel.h"

// What the configuration tabs show: the current interface's record and flags, or the default
// configuration with the default flags when no interface is current. Unlike GetSaConfig it
// ignores the lock, as the tabs fill their controls locked.
struct SSaCurrentDevice
{
    COBDevice* device = nullptr;
    CSaConfig* config = nullptr;
    bool twoUniverses = true;
    bool fullSa = true;
    bool duplicateOutput = true;
};

inline SSaCurrentDevice SaCurrentDevice()
{
    SSaCurrentDevice current;
    current.device = g_pCurDevice;
    if (!g_pCurDevice) {
        current.config = &g_defaultSaConfig;
        current.twoUniverses = g_bDefault2Universes;
        current.fullSa = g_bDefaultFullSaDevice;
        current.duplicateOutput = g_bDefaultDuplicateOutput;
        return current;
    }
    current.config = &g_pCurDevice->saConfig;
    current.twoUniverses = g_pCurDevice->bTwoUniverses;
    current.fullSa = g_pCurDevice->bFullSa;
    current.duplicateOutput = g_pCurDevice->bDuplicateOutput;
    return current;
}

#endif
