#ifndef ORBENA_EFFECTSWND_H
#define ORBENA_EFFECTSWND_H

#include "mainwindow/standins/StandInWnd.h"

namespace orbena {

// Stand-in for the effects window.
class CEffectsWnd : public CStandInWnd
{
public:
    explicit CEffectsWnd(QWidget* parent) : CStandInWnd("EffectsWnd", parent) {}
    // Editing locked while something plays, and unlocked again.
    virtual void StartPlaying() {}
    virtual void StopPlaying() {}
    virtual void UpdateSelection() {}
    virtual void UpdateShow() {}
};

} // namespace orbena

#endif
