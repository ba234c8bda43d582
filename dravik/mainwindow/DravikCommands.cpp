// SEAM(project files, BPM frequency): the commands that the bindings and the Ctrl keys
// run and that their own issues fill.

#include "mainwindow/Dravik.h"

void Dravik::UpdateManualBPMFrequency(bool) {}
void Dravik::AddScene() {}
