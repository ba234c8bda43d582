#ifndef SALIMITS_H
#define SALIMITS_H

#include <QString>

#include <climits>

class COBDevice;

// What one interface model accepts in stand-alone memory. Every pane asks here instead of
// branching on the model itself.
struct SSaLimits
{
    static constexpr int NoLimit = INT_MAX;

    int scenes = NoLimit;   // memory scenes
    int steps = NoLimit;    // steps per scene
    int buttons = 80;       // scene buttons offered (numbered from 0)
    int contacts = 127;     // contact combinations offered
    bool buttonPages = true;
};

// The limits of an interface by its model and product reference; without an interface
// nothing is limited.
SSaLimits GetSaLimits(const COBDevice* device);

// Whether `memoryScenes` fits every open interface of the device manager's list. At the
// first that takes fewer, false with the warning text naming its limit; later interfaces
// are not looked at (one warning is enough to tell the user).
bool CheckSaSceneLimit(int memoryScenes, QString& message);

#endif
