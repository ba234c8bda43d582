// The lists of empty link slots and hooks. Each list names every member of its struct; the
// size checks below fail to build when a member is added without its name here.

#include "show/ShowHooks.h"
#include "frame/ShowImportDlg.h"
#include "show/ShowWindows.h"

// A slot is missing while its pointer is null; names come back in table order, so with no window
// installed all fifteen are returned.
QStringList SShowLinks::Missing() const
{
    const struct {
        const char* name;
        const void* slot;
    } table[] = {
        {"mainWnd", mainWnd},
        {"pagesWnd", pagesWnd},
        {"pageWnd", pageWnd},
        {"fadingWnd", fadingWnd},
        {"liveCommandsWnd", liveCommandsWnd},
        {"timeLineWnd", timeLineWnd},
        {"timeLineCtrl", timeLineCtrl},
        {"fixturesWnd", fixturesWnd},
        {"fixturesView", fixturesView},
        {"presetsWnd", presetsWnd},
        {"dmxChannelsWnd", dmxChannelsWnd},
        {"masksWnd", masksWnd},
        {"effectsWnd", effectsWnd},
        {"liveOptWnd", liveOptWnd},
        {"pageWndScenes", pageWndScenes},
    };
    // Each table entry stands for one pointer: 15 entries of 8 bytes make 120, plus the base
    // class. A new pointer member breaks the equality until it is listed. Only sizes are compared,
    // so the names themselves must be kept right by hand.
    static_assert(sizeof(SShowLinks) == sizeof(CLinkLifetime) + sizeof(table) / sizeof(table[0]) * sizeof(void*),
                  "every slot of SShowLinks is listed here");
    QStringList missing;
    for (const auto& slot : table)
        if (!slot.slot)
            missing.append(QString::fromLatin1(slot.name));
    return missing;
}

QStringList SShowHooks::Missing() const
{
    // A std::function converts to true once it holds a target; the conversion is explicit, hence
    // the bool(...) casts.
    const struct {
        const char* name;
        bool installed;
    } hooks[] = {
        {"startScenes", bool(startScenes)},
        {"selectEffectFixtures", bool(selectEffectFixtures)},
        {"startEffectScene", bool(startEffectScene)},
        {"startScene", bool(startScene)},
        {"stopEffectScene", bool(stopEffectScene)},
        {"readOrbenaShow", bool(readOrbenaShow)},
        {"importDlg", bool(importDlg)},
        {"copyLiveToEdit", bool(copyLiveToEdit)},
        {"updateStaticEffectLevels", bool(updateStaticEffectLevels)},
        {"removePlayingEffectFixtures", bool(removePlayingEffectFixtures)},
        {"playEffect", bool(playEffect)},
        {"removePlayingEffects", bool(removePlayingEffects)},
    };
    // Counts on every std::function having the same size whatever its signature, so twelve entries
    // must fill the struct exactly; a member of another type would need a different check.
    static_assert(sizeof(SShowHooks) == sizeof(hooks) / sizeof(hooks[0]) * sizeof(std::function<void()>),
                  "every hook of SShowHooks is listed here");
    QStringList missing;
    for (const auto& hook : hooks)
        if (!hook.installed)
            missing.append(QString::fromLatin1(hook.name));
    return missing;
}
