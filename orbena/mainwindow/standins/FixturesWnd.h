#ifndef ORBENA_FIXTURESWND_H
#define ORBENA_FIXTURESWND_H

#include "engine/Show.h"
#include "mainwindow/standins/StandInWnd.h"

namespace orbena {

// Stand-in for the fixtures window and its 2D view. The view hands back what the project
// stored, so saving keeps the view's settings until the real view holds them.
class CFixturesWnd : public CStandInWnd, public IFixturesWnd, public IFixturesView
{
public:
    CFixturesWnd(CShow& show, QWidget* parent) : CStandInWnd("FixturesWnd", parent), m_show(show)
    {
        m_wndLink.Install(show.links.lifetime, show.links.fixturesWnd, static_cast<IFixturesWnd*>(this));
        m_viewLink.Install(show.links.lifetime, show.links.fixturesView, static_cast<IFixturesView*>(this));
    }
    // Its share of the tick (the 2D view's refresh) and its refresh after a show change.
    virtual void OnTimer(int elapsed) {}
    virtual void UpdateShow() {}
    // Every key press the main window takes reaches the fixtures window first.
    virtual void OnKeyPressed(int key, bool ctrl) {}
    void StartPlaying() override {}
    void StopPlaying() override {}
    bool RefreshTimerView() override { return false; }
    void UpdateDmxLevels() override {}
    SFixtViewParams GetViewParams() const override
    {
        SFixtViewParams view;
        view.sceneRect = m_show.viewSceneRect;
        view.moveLocked = m_show.viewMoveLocked;
        view.drawGrid = m_show.viewDrawGrid;
        view.magnetGrid = m_show.viewMagnetGrid;
        view.drawImageBack = m_show.viewDrawImageBack;
        view.colorBack = m_show.viewColorBack;
        view.imageBack = m_show.viewImageBack;
        view.imageMode = m_show.viewImageMode;
        view.zoom = m_show.viewZoom / 100.0f;
        return view;
    }
    void CheckSceneSize() override {}
    virtual void UpdateLanguage() { Record(QStringLiteral("UpdateLanguage")); }
    // Editing locked or unlocked while an effect is edited.
    virtual void EnableWindow(bool enable) { Record(Flag("EnableWindow", enable)); }

private:
    CShow& m_show;
    CWindowLink<IFixturesWnd> m_wndLink;
    CWindowLink<IFixturesView> m_viewLink;
};

} // namespace orbena

#endif
