#ifndef DRAVIKFADERSHOST_H
#define DRAVIKFADERSHOST_H

#include "widgets/MainWndFadersHost.h"

class Dravik;

// The main window as the faders window sees it: the channel-trigger dialog and the
// options.
using CDravikFadersHost = CMainWndFadersHost<Dravik>;

#endif
