#ifndef OBKEYMAP_H
#define OBKEYMAP_H

#include <QMap>
#include <QString>
#include <QStringList>

// Key names in display order (the shortcut combo boxes list them after an empty entry).
extern QStringList keyList;
// Key name -> Qt key code.
extern QMap<QString, int> keyMap;

void InitKeyMap();
// Qt key code of a name, -1 when the map lacks it.
int GetKeyCode(const QString& name);
// First name in map order whose code matches, "" when none.
QString GetKeyName(int code);

#endif
