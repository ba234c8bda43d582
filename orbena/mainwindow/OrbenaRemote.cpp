// The tablet-shaped remote program, started beside the program without arguments.

#include "mainwindow/Orbena.h"

namespace orbena {

void Orbena::StartTasmo()
{
    netLinks.StartRemoteProgram();
}

} // namespace orbena
