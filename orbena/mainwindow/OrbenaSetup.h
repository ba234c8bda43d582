#ifndef ORBENASETUP_H
#define ORBENASETUP_H

#include "widgets/MainWndSetup.h"

namespace orbena {

// What the program entry (or a test) chooses for Orbena's main window before it is built.
// Orbena takes nothing beyond the main windows' common part yet; its own inputs join here.
struct SOrbenaSetup : SMainWndSetup
{
};

} // namespace orbena

#endif
