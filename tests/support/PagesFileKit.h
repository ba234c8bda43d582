#ifndef PAGESFILEKIT_H
#define PAGESFILEKIT_H

// The pages section of project documents in tests: a show made ready to read it, and
// documents of one page holding the given scenes.

#include <QByteArray>

#include "show/Group.h"
#include "show/Show.h"

// As an open leaves the show before the sections are read: no page, the global group only.
inline void PrepareForRead(CShow& show)
{
    show.Release();
    show.globalGroup = new CGroup(QStringLiteral("General"));
    show.groups.append(show.globalGroup);
    show.curGroup = show.globalGroup;
}

// The pages section of one page "P" holding `scenes` ("OBScene" elements).
inline QByteArray OnePage(const QByteArray& scenes)
{
    return "<OBPages OBNumber=\"1\"><OBPage OBName=\"P\"><OBScenes>" + scenes + "</OBScenes></OBPage></OBPages>";
}

#endif
