#ifndef OBVERSION_H
#define OBVERSION_H

#include <QString>

// The program's own version ("1.6.2" for Dravik, "1.8.2" for Orbena). The splash screen,
// the about box and the version box show it.
QString GetProgramVersion();

#endif
