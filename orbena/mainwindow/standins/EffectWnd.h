#ifndef ORBENA_EFFECTWND_H
#define ORBENA_EFFECTWND_H

#include "mainwindow/standins/StandInWnd.h"

namespace orbena {

// Stand-in for the open effect editor: while one is open it takes the tick in place of the
// show's playback (it previews the edited effect).
class CEffectWnd : public CStandInWnd
{
public:
    explicit CEffectWnd(QWidget* parent) : CStandInWnd("EffectWnd", parent) {}
    virtual void OnTimer(int elapsed) {}
};

} // namespace orbena

#endif
