// The local addresses the main window shows, for the user to type into a phone or the
// visualiser.

#include "mainwindow/Dravik.h"

QString Dravik::GetIp() const
{
    return netLinks.GetIp();
}

void Dravik::ShowIP()
{
    netLinks.ShowIP();
}
