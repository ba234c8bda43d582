// SEAM(release commands, DMX levels monitor, BPM): the commands that the
// bindings and the Ctrl keys run. Their own issues fill them; until then DMX mute and BPM
// only switch their flags, and the others do nothing.

#include "mainwindow/Dravik.h"

void Dravik::ReleaseScenes() {}
void Dravik::ReleaseEffects() {}
void Dravik::ReleaseLive() {}
void Dravik::ReleaseCommands() {}
void Dravik::ReleaseAll() {}

void Dravik::OnDmxMute()
{
    show.mainWndFlags.dmxMute = !show.mainWndFlags.dmxMute;
}

void Dravik::OnBPM()
{
    iniFile.m_bBpmOn = !iniFile.m_bBpmOn;
}

void Dravik::DmxLevels() {}
