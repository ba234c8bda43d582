/*
 * Puts an inert widget in the show's programs slot, so update calls through that link or on the
 * window itself run without effect.
 */
#ifndef ORBENA_PROGRAMSWND_H
#define ORBENA_PROGRAMSWND_H

#include "engine/Show.h"
#include "mainwindow/standins/StandInWnd.h"

namespace orbena {

// Stand-in for the programs table.
class CProgramsWnd : public CStandInWnd, public IProgramsWnd
{
public:
    CProgramsWnd(CShow& show, QWidget* parent) : CStandInWnd("ProgramsWnd", parent)
    {
        // The slot is typed on the interface, hence the cast.
        m_link.Install(show.links.lifetime, show.links.programsWnd, static_cast<IProgramsWnd*>(this));
    }
    void UpdateCurProgram() override {}
    virtual void UpdateShow(bool keepSel) {}
    virtual void OnSelChanged() {}

private:
    CWindowLink<IProgramsWnd> m_link;
};

} // namespace orbena

#endif
