#ifndef ORBENA_SCENESWND_H
#define ORBENA_SCENESWND_H

#include "engine/Show.h"
#include "mainwindow/standins/StandInWnd.h"

namespace orbena {

// Stand-in for the scenes table of one area: it takes the area's slot, answers nothing.
class CScenesWnd : public CStandInWnd, public IScenesWnd
{
public:
    CScenesWnd(CShow& show, int area, QWidget* parent) : CStandInWnd("ScenesWnd", parent), m_area(area)
    {
        m_link.Install(show.links.lifetime, show.links.scenesWnds[area], static_cast<IScenesWnd*>(this));
    }
    int Area() const { return m_area; }
    void UpdateCurScene() override {}
    // Refills the table from the show (`keepSel`: the selection stays).
    virtual void UpdateShow(bool keepSel) {}
    // The current row's scene becomes the show's current scene.
    virtual void OnSelChanged() {}
    // The recording it started ended.
    virtual void StopRecording() {}
    void ShowRecordingTime(int) override {}

private:
    int m_area;
    CWindowLink<IScenesWnd> m_link;
};

} // namespace orbena

#endif
