#ifndef INIESCAPE_H
#define INIESCAPE_H

#include <QString>

// Texts inside a settings value are escaped so that "|", ";", "#" and line ends in them
// cannot shift fields; a value written without escapes still reads back as it was. Every
// program's settings use it, Tasmo's too.
QString IniEscape(const QString& text);
QString IniUnescape(const QString& text);

#endif
