/*
 * Looks up an interface's model number in a table of model ranges and adjusts the row found by the
 * product reference. The scene check runs that lookup for each open interface until one is too
 * small.
 */
#include "devices/SaLimits.h"

#include "devices/DeviceManager.h"
#include "devices/OBDevice.h"
#include "frame/OBTranslate.h"

namespace {

const QString kTriggerOnly = QStringLiteral("OBSA TRIG");
const QString kNoPages = QStringLiteral("Brev 1024");

struct SKindLimits
{
    int firstKind;
    int lastKind;
    int scenes;
    int steps;
    int buttons;
    int contacts; // -1: 15, or 31 on the trigger-only model
    bool buttonPages;
};

// Models outside the table are treated as the smallest one: an unknown interface is given
// nothing it might not take.
const SKindLimits kKinds[] = {
    {1, 1, 0, 256, 0, -1, false},
    {2, 3, 64, 256, 0, -1, false},
    {4, 8, 128, 256, 0, -1, false},
    {9, 9, 254, 4096, 10, -1, true},
    {10, 10, 254, 4096, 0, -1, false},
    {11, 12, 254, 4096, 80, 127, true},
    {13, 13, 254, 4096, 80, 31, true},
    {14, 14, 254, 4096, 80, 127, true},
    {15, 16, 254, 4096, 0, -1, false},
};

} // namespace

SSaLimits GetSaLimits(const COBDevice* device)
{
    SSaLimits limits;
    if (!device)
        return limits;
    // The first row is the fallback: a model 20 matches no range and keeps 0 scenes and 256 steps.
    const SKindLimits* kind = &kKinds[0];
    // The ranges do not overlap, so at most one row matches and the loop needs no break. Keep that
    // true when adding rows.
    for (const SKindLimits& k : kKinds)
        if (device->nModel >= k.firstKind && device->nModel <= k.lastKind)
            kind = &k;
    limits.scenes = kind->scenes;
    limits.steps = kind->steps;
    limits.buttons = kind->buttons;
    // Model 10 has -1 here and gets 15 or 31 by its reference; model 13 gets 31 from the table
    // whatever its reference.
    limits.contacts = kind->contacts >= 0 ? kind->contacts : (device->strProductRef == kTriggerOnly ? 31 : 15);
    limits.buttonPages = kind->buttonPages;
    // Only the pages are withdrawn; the 10 buttons of model 9 stay.
    if (device->nModel == 9 && (device->strProductRef == kTriggerOnly || device->strProductRef == kNoPages))
        limits.buttonPages = false;
    return limits;
}

bool CheckSaSceneLimit(int memoryScenes, QString& message)
{
    if (!pDeviceManager)
        return true;
    for (const COBDevice* device : pDeviceManager->GetDevices()) {
        if (!device || !device->IsOpen())
            continue;
        const int limit = GetSaLimits(device).scenes;
        // An exact fit passes: with a limit of 128, 128 scenes are accepted and 129 give the
        // warning.
        if (limit < memoryScenes) {
            message = GetOBWord(593).replace(QStringLiteral("XXX"), QString::number(limit));
            return false;
        }
    }
    return true;
}
