// SEAM(BPM frequency): the manual tempo command that the bindings run; the BPM window's
// issue fills it.

#include "mainwindow/Dravik.h"

void Dravik::UpdateManualBPMFrequency(bool) {}
