#ifndef ORBENA_SCENESWND_H
#define ORBENA_SCENESWND_H

#include "engine/Show.h"
#include "mainwindow/standins/StandInWnd.h"

namespace orbena {

// Stand-in for the scenes table of one area: it takes the area's slot, answers nothing,
// and records what the main window asks of it.
class CScenesWnd : public CStandInWnd, public IScenesWnd
{
public:
    CScenesWnd(CShow& show, int area, QWidget* parent) : CStandInWnd("ScenesWnd", parent), m_show(show)
    {
        SetArea(area);
    }
    int Area() const { return m_area; }
    // The window and its table work on another area (an area before it was removed).
    void SetArea(int area)
    {
        m_area = area;
        m_link.Install(m_show.links.lifetime, m_show.links.scenesWnds[area], static_cast<IScenesWnd*>(this));
        Record(QStringLiteral("SetArea %1").arg(area));
    }
    void UpdateCurScene() override {}
    // Refills the table from the show (`keepSel`: the selection stays).
    virtual void UpdateShow(bool keepSel) { Record(Flag("UpdateShow", keepSel)); }
    // The current row's scene becomes the show's current scene.
    virtual void OnSelChanged() { Record(QStringLiteral("OnSelChanged")); }
    // The recording it started ended.
    virtual void StopRecording() {}
    void ShowRecordingTime(int) override {}
    virtual void UpdateLanguage() { Record(QStringLiteral("UpdateLanguage")); }
    virtual void EnablePlaying(bool enable) { Record(Flag("EnablePlaying", enable)); }
    virtual void StartPlaying() { Record(QStringLiteral("StartPlaying")); }
    virtual void StopPlaying() { Record(QStringLiteral("StopPlaying")); }
    // Opens the area's zone editing.
    virtual void EditAreas() { Record(QStringLiteral("EditAreas")); }

private:
    CShow& m_show;
    int m_area = 0;
    CWindowLink<IScenesWnd> m_link;
};

} // namespace orbena

#endif
