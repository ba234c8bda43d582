#ifndef ORBENA_LIVETOOLBARWND_H
#define ORBENA_LIVETOOLBARWND_H

#include "engine/Show.h"
#include "liveboard/standins/LiveToolStandIn.h"

namespace orbena {

// Stand-in for the live command bar (blackout, full white, next, pause, DMX levels): the
// operations the board calls, on the show's live state.
class CLiveToolBarWnd : public CLiveToolStandIn
{
    Q_OBJECT

public:
    explicit CLiveToolBarWnd(QWidget* parent) : CLiveToolStandIn("LiveToolBarWnd", 370, QSize(300, 82), parent) {}

    void SetBlackOut(bool on)
    {
        if (pShow) {
            if (on)
                pShow->liveOpts.beamOn = false;
            pShow->liveOpts.blackOut = on;
        }
        emit boChanged(on);
    }
    void SetBeamOn(bool on)
    {
        if (pShow) {
            if (on)
                pShow->liveOpts.blackOut = false;
            pShow->liveOpts.beamOn = on;
        }
        emit whiteChanged(on);
    }
    void SetPause(bool on)
    {
        if (pShow)
            pShow->paused = on;
        emit pauseChanged(on);
    }
    // The next live scene of the current area.
    void Next()
    {
        if (pShow)
            pShow->NextScene(pShow->GetPlayingScene(pShow->mainWndFlags.curArea), false, true);
        ++nexts;
        emit nextChanged(true);
    }
    // Everything off, without a word to anyone.
    void ReleaseCommands()
    {
        if (pShow) {
            pShow->liveOpts.beamOn = false;
            pShow->liveOpts.blackOut = false;
            pShow->paused = false;
        }
    }
    void Update() { ++updates; }
    int updates = 0;
    int nexts = 0;

signals:
    void boChanged(bool bBo);
    void whiteChanged(bool bWhite);
    void nextChanged(bool bNext);
    void pauseChanged(bool bPause);
    void dmxLevels();
};

} // namespace orbena

#endif
