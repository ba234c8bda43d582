#ifndef ORBENA_PRESETSWND_H
#define ORBENA_PRESETSWND_H

#include "mainwindow/standins/StandInWnd.h"

namespace orbena {

// Stand-in for the presets panel.
class CPresetsWnd : public CStandInWnd
{
public:
    explicit CPresetsWnd(QWidget* parent) : CStandInWnd("PresetsWnd", parent) {}
};

} // namespace orbena

#endif
