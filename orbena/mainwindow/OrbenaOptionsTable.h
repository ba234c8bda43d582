#ifndef ORBENA_OPTIONSTABLE_H
#define ORBENA_OPTIONSTABLE_H

#include "options/OptionsDlg.h"

namespace orbena {

class Orbena;

// Orbena's six option pages over the window's settings: General, Device, "Audio / Midi",
// "Art-Net", Network and the live board's page.
COptionPageTable OrbenaOptionPages(Orbena& window);

} // namespace orbena

#endif
