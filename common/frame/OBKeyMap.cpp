/*
 * Keeps a fixed table of named keys and turns a key's name into its Qt code and back. InitKeyMap
 * fills a list, which keeps the order of adding, and a map, which sorts by name; both lookups read
 * only the map. Until it has run, a lookup by name gives -1 and one by code an empty name.
 */
#include "frame/OBKeyMap.h"

#include <Qt>

QStringList keyList;
QMap<QString, int> keyMap;

void InitKeyMap()
{
    // Emptied first, since append would list the names twice on a second call.
    keyList.clear();
    keyMap.clear();
    auto add = [](const QString& name, int code) {
        keyList.append(name);
        keyMap.insert(name, code);
    };
    // Qt numbers these keys consecutively, so F5 is Key_F1 + 4.
    for (int i = 1; i <= 12; ++i)
        add(QStringLiteral("F%1").arg(i), Qt::Key_F1 + i - 1);
    for (char c = 'A'; c <= 'Z'; ++c)
        add(QString(QLatin1Char(c)), Qt::Key_A + (c - 'A'));
    for (char c = '0'; c <= '9'; ++c)
        add(QString(QLatin1Char(c)), Qt::Key_0 + (c - '0'));
    add(QStringLiteral("Space"), Qt::Key_Space);
    // This is the main Return key; the keypad's Qt::Key_Enter is another code and has no name
    // here.
    add(QStringLiteral("Enter"), Qt::Key_Return);
    add(QStringLiteral("Tab"), Qt::Key_Tab);
    add(QStringLiteral("Backspace"), Qt::Key_Backspace);
    add(QStringLiteral("Escape"), Qt::Key_Escape);
    add(QStringLiteral("Insert"), Qt::Key_Insert);
    add(QStringLiteral("Delete"), Qt::Key_Delete);
    add(QStringLiteral("Home"), Qt::Key_Home);
    add(QStringLiteral("End"), Qt::Key_End);
    add(QStringLiteral("Page Up"), Qt::Key_PageUp);
    add(QStringLiteral("Page Down"), Qt::Key_PageDown);
    add(QStringLiteral("Left"), Qt::Key_Left);
    add(QStringLiteral("Up"), Qt::Key_Up);
    add(QStringLiteral("Right"), Qt::Key_Right);
    add(QStringLiteral("Down"), Qt::Key_Down);
    add(QStringLiteral("+"), Qt::Key_Plus);
    add(QStringLiteral("-"), Qt::Key_Minus);
    add(QStringLiteral("*"), Qt::Key_Asterisk);
    add(QStringLiteral("/"), Qt::Key_Slash);
    add(QStringLiteral("."), Qt::Key_Period);
    add(QStringLiteral(","), Qt::Key_Comma);
}

int GetKeyCode(const QString& name)
{
    return keyMap.value(name, -1);
}

QString GetKeyName(int code)
{
    for (auto it = keyMap.cbegin(); it != keyMap.cend(); ++it)
        if (it.value() == code)
            return it.key();
    return QString();
}
