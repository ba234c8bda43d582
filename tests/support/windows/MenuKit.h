#ifndef MENUKIT_H
#define MENUKIT_H

#include <QAction>
#include <QMenu>
#include <QStringList>

#include <string>

// The visible entries of a menu, separators as "-", joined by "|".
inline std::string MenuEntries(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions())
        if (action->isVisible())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return entries.join('|').toStdString();
}

#endif
