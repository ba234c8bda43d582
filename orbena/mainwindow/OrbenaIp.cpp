// The local addresses the main window shows, for the user to type into a phone or the
// visualiser.

#include "mainwindow/Orbena.h"

namespace orbena {

QString Orbena::GetIp() const
{
    return netLinks.GetIp();
}

void Orbena::ShowIP()
{
    netLinks.ShowIP();
}

} // namespace orbena
