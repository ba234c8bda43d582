#ifndef ORBENA_STEPSWND_H
#define ORBENA_STEPSWND_H

#include "engine/Show.h"
#include "mainwindow/standins/StandInWnd.h"

namespace orbena {

// Stand-in for the steps table of an area, or of the programs for area -1.
class CStepsWnd : public CStandInWnd, public IStepsWnd
{
public:
    CStepsWnd(CShow& show, int area, QWidget* parent) : CStandInWnd("StepsWnd", parent)
    {
        IStepsWnd*& slot = area < 0 ? show.links.programStepsWnd : show.links.stepsWnds[area];
        m_link.Install(show.links.lifetime, slot, static_cast<IStepsWnd*>(this));
    }
    void UpdateCurStep() override {}
    // Refills the table from its scene.
    virtual void UpdateShow() {}
    // A key press the main window hands on; true when the table used it.
    virtual bool OnKeyPressed(int key, bool ctrl) { return false; }

private:
    CWindowLink<IStepsWnd> m_link;
};

} // namespace orbena

#endif
