// The list of empty link slots. It names every slot of the struct; the size check fails to
// build when a slot is added without its name here.

#include "engine/ShowWindows.h"

namespace orbena {

QStringList SShowLinks::Missing() const
{
    struct SSlot {
        QString name;
        const void* slot;
    };
    QList<SSlot> table;
    table.append({QStringLiteral("mainWnd"), mainWnd});
    const auto perArea = [&table](const char* name, const void* const* links) {
        for (int a = 0; a < MAX_AREAS; ++a)
            table.append({QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(a), links[a]});
    };
    perArea("scenesWnds", reinterpret_cast<const void* const*>(scenesWnds));
    perArea("stepsWnds", reinterpret_cast<const void* const*>(stepsWnds));
    table.append({QStringLiteral("programsWnd"), programsWnd});
    table.append({QStringLiteral("programStepsWnd"), programStepsWnd});
    perArea("liveButtonsWnds", reinterpret_cast<const void* const*>(liveButtonsWnds));
    table.append({QStringLiteral("liveProgramsWnd"), liveProgramsWnd});
    table.append({QStringLiteral("dmxChannelsWnd"), dmxChannelsWnd});
    table.append({QStringLiteral("fixturesWnd"), fixturesWnd});
    table.append({QStringLiteral("fixturesView"), fixturesView});

    static_assert(sizeof(SShowLinks) == sizeof(CLinkLifetime) + (7 + 3 * MAX_AREAS) * sizeof(void*),
                  "every slot of SShowLinks is listed here");
    QStringList missing;
    for (const SSlot& slot : table)
        if (!slot.slot)
            missing.append(slot.name);
    return missing;
}

} // namespace orbena
