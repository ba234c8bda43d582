#ifndef EVERYSKINKIT_H
#define EVERYSKINKIT_H

#include <QString>

#include <functional>

#include "frame/OBOem.h"
#include "support/windows/SkinKit.h"

// Each skin of both programs in turn, published as the main window publishes it: Dravik's
// four under Dravik's program kind, then Orbena's two under Orbena's (a shared window reads
// Orbena's own sheets there). `look` makes the window anew for each skin, since a window
// takes its pictures when it is made, and gets the skin's name ("orbena-skin2"). Dravik's
// kind and skin 1 are put back after.
inline void ForEverySkin(const std::function<void(const QString& skin)>& look)
{
    const eSoftwareType old = GetSoftwareType();
    for (eSoftwareType kind : {SOFT_DRAVIK, SOFT_ORBENA}) {
        SetSoftwareType(kind);
        const bool orbena = kind == SOFT_ORBENA;
        for (int skin = 1; skin <= (orbena ? 2 : 4); ++skin) {
            UseTestSkin(skin);
            look(QStringLiteral("%1-skin%2").arg(orbena ? QLatin1String("orbena") : QLatin1String("dravik")).arg(skin));
        }
    }
    SetSoftwareType(SOFT_DRAVIK);
    UseTestSkin(1);
    SetSoftwareType(old);
}

#endif
