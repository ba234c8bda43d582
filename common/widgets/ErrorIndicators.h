#ifndef ERRORINDICATORS_H
#define ERRORINDICATORS_H

#include <array>
#include <functional>

class CIniFile;
class CSkinManager;
class QAction;
class QObject;

// The five error indicators at the right end of a main window's tool bar: shown while an
// interface (0), the interfaces' network link (1), the Art-Net server (2), the 3D link (3)
// or the phone server (4) has failed, blinked by the tick, and a click away from the place
// where the user can mend it. The raised flags are mirrored into the settings' bErrors.
class CErrorIndicators
{
public:
    enum { COUNT = 5, BLINK_MS = 499 };
    using Handlers = std::array<std::function<void()>, COUNT>;

    CErrorIndicators(CIniFile& iniFile, const CSkinManager& skins);

    // Makes the five hidden actions (children of `parent`); a click on indicator i runs
    // handlers[i], an empty handler leaves the click without effect.
    void Init(QObject* parent, const Handlers& handlers);
    // Raises or clears indicator `index`; an index outside 0-4 is ignored.
    void Set(int index, bool raised);
    // The tick: `elapsedMs` towards the next phase switch while any indicator is raised.
    void Tick(int elapsedMs);
    // Gives the raised indicators the pictures of the current phase.
    void Blink();

    // The pictures of indicator `index` on the 32-pixel sheet, for the running program.
    static int OffIcon(int index);
    static int OnIcon(int index);

    // The state, readable (and, for the main window's tests, writable) by the owner. The
    // counter and the phase are never reset: they outlive project changes.
    bool raised[COUNT] = {};
    QAction* actions[COUNT] = {};
    bool any = false;
    int counter = 0;
    bool phase = true;

private:
    CIniFile& m_iniFile;
    const CSkinManager& m_skins;
};

#endif
