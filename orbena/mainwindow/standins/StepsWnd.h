#ifndef ORBENA_STEPSWND_H
#define ORBENA_STEPSWND_H

#include "engine/Show.h"
#include "mainwindow/standins/StandInWnd.h"

namespace orbena {

// Stand-in for the steps table of an area, or of the programs for area -1.
class CStepsWnd : public CStandInWnd, public IStepsWnd
{
public:
    CStepsWnd(CShow& show, int area, QWidget* parent) : CStandInWnd("StepsWnd", parent), m_show(show)
    {
        SetArea(area);
    }
    int Area() const { return m_area; }
    void SetArea(int area)
    {
        m_area = area;
        IStepsWnd*& slot = area < 0 ? m_show.links.programStepsWnd : m_show.links.stepsWnds[area];
        m_link.Install(m_show.links.lifetime, slot, static_cast<IStepsWnd*>(this));
        Record(QStringLiteral("SetArea %1").arg(area));
    }
    void UpdateCurStep() override {}
    virtual void UpdateLanguage() { Record(QStringLiteral("UpdateLanguage")); }
    // Refills the table from its scene.
    virtual void UpdateShow() {}
    virtual void StartPlaying() { Record(QStringLiteral("StartPlaying")); }
    virtual void StopPlaying() { Record(QStringLiteral("StopPlaying")); }
    // A key press the main window hands on; true when the table used it.
    virtual bool OnKeyPressed(int key, bool ctrl) { return false; }

private:
    CShow& m_show;
    int m_area = 0;
    CWindowLink<IStepsWnd> m_link;
};

} // namespace orbena

#endif
