#ifndef ORBENA_ORBENAFADERSHOST_H
#define ORBENA_ORBENAFADERSHOST_H

#include "widgets/MainWndFadersHost.h"

namespace orbena {

class Orbena;

// The main window as the channel faders see it: the channel-trigger dialog and the options.
using COrbenaFadersHost = CMainWndFadersHost<Orbena>;

} // namespace orbena

#endif
