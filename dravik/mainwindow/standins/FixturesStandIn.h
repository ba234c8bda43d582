/*
 * An inert fixtures window that answers for two interfaces at once, the window and its view.
 * Notifications are ignored, and queries report a hidden view, no scene move lock and nothing
 * refreshed.
 */
#ifndef FIXTURESSTANDIN_H
#define FIXTURESSTANDIN_H

#include "frame/WindowLink.h"
#include "mainwindow/standins/StandInWnd.h"
#include "show/ShowWindows.h"

class CShow;

// Stands in for the "Fixtures" window until its issue lands.
class CFixturesStandIn : public CStandInWnd, public IFixturesWnd, public IFixturesView
{
    Q_OBJECT

public:
    CFixturesStandIn(CShow& show, QWidget* parent);

    // IFixturesWnd
    bool RefreshTimerView() override { return false; }
    void SaveCurGroupState() override {}
    void UpdateShow() override {}
    void UpdateFrameRate() override {}
    void StartPlaying() override {}
    void StopPlaying() override {}
    // IFixturesView
    void CheckSceneSize() override {}
    bool IsVisible() const override { return false; }
    void Repaint() override {}
    bool GetSceneMoveLock() const override { return false; }
    // The lock isn't remembered: GetSceneMoveLock still returns false after a call with true.
    void SetSceneMoveLock(bool) override {}

    void SaveSubGroupsParams() {}

private:
    CShow& m_show;
    // One link per interface, because the show keeps a separate slot for each.
    CWindowLink<IFixturesWnd> m_fixturesWndLink;
    CWindowLink<IFixturesView> m_fixturesViewLink;
};

#endif
