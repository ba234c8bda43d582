/*
 * Labels a marker by name, else by time: 3723456 gives "1h 2m 3s 456".
 */
#include "show/TimeMarker.h"

QString CTimeMarker::GetDescription() const
{
    if (!name.isEmpty())
        return name;
    return QStringLiteral("%1h %2m %3s %4")
        .arg(time / 3600000)
        .arg(time / 60000 % 60)
        .arg(time / 1000 % 60)
        .arg(time % 1000);
}
