#ifndef ORBENA_PRESETSWND_H
#define ORBENA_PRESETSWND_H

#include "mainwindow/standins/StandInWnd.h"

namespace orbena {

// Stand-in for the presets panel.
class CPresetsWnd : public CStandInWnd
{
public:
    explicit CPresetsWnd(QWidget* parent) : CStandInWnd("PresetsWnd", parent) {}
    // Follows the show's selection; counted, so the main window's calls can be checked.
    void UpdateSelection() { ++selectionUpdates; }
    int selectionUpdates = 0;
};

} // namespace orbena

#endif
