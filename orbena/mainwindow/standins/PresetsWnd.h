#ifndef ORBENA_PRESETSWND_H
#define ORBENA_PRESETSWND_H

#include "mainwindow/standins/StandInWnd.h"

namespace orbena {

// Stand-in for the presets panel.
class CPresetsWnd : public CStandInWnd
{
public:
    explicit CPresetsWnd(QWidget* parent) : CStandInWnd("PresetsWnd", parent) {}
    virtual void UpdateSelection() {}
    virtual void UpdateShow() {}
    // The presets panel's levels and activ marks.
    virtual void UpdateDmxLevels() {}
    virtual void UpdateActivChannels() {}
    // A key press the main window hands on while the presets tab is shown; true when used.
    virtual bool OnKeyPressed(int key, bool ctrl) { return false; }
};

} // namespace orbena

#endif
