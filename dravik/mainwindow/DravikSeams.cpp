// SEAM(later issues): the operations of the main window that other issues specify, empty
// (or as small as the start needs) until each lands. Where a caller waits for an answer,
// the answer is "allowed". Each issue moves its operations out of this file.

#include <QAction>

#include "fixtureplan/FixturesWnd.h"
#include "frame/OBTranslate.h"
#include "links/SpServer.h"
#include "mainwindow/Dravik.h"
#include "presets/PresetsWnd.h"

// ---- What the pages window calls ----

// ---- Commands the actions reach (project, trigger file, print, release, windows,
// links) ----

// ---- Updates and manuals ----
