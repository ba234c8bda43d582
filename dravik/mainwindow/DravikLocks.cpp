// The user lock of the main window: every guarded operation of the windows asks here.

#include "mainwindow/Dravik.h"
#include "options/UserLock.h"

bool Dravik::EnableAction(eEnableAction eAction)
{
    // The prompt hides the typed password and checks it against the stored hash; a right
    // answer unlocks the class for the rest of the run.
    return EnableLockedAction(iniFile, eAction, this);
}
