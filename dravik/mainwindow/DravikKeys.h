#ifndef DRAVIKKEYS_H
#define DRAVIKKEYS_H

#include <QMap>
#include <QString>

// Key names that arrive as text ("A", "7", "F5") to Qt key codes: the 48 keys a link can
// name. Filled once by the main window.
extern QMap<QString, int> linkKeyMap;
void InitLinkKeyMap();

// The area that last had the user's selection, which the Delete key empties: 0 fixture
// plan, 1 time-line blocks, 2 time-line markers, 3 time-line events, 4 and 5 the
// crossfade window's fade-in and fade-out lists. Set by those windows.
extern int lastSelectedArea;

#endif
