#ifndef TIMELINESTANDIN_H
#define TIMELINESTANDIN_H

#include "frame/WindowLink.h"
#include "mainwindow/standins/StandInWnd.h"
#include "show/ShowWindows.h"

class CShow;

// Stands in for the "Time line" window until its issue lands.
class CTimeLineStandIn : public CStandInWnd, public ITimeLineWnd, public ITimeLineCtrl
{
    Q_OBJECT

public:
    CTimeLineStandIn(CShow& show, QWidget* parent);

    // ITimeLineWnd
    void GetCurTabParams() override {}
    void Go(int) override {}
    void Go(CTimeMarker*) override {}
    void Stop() override {}
    bool IsPlaying() const override { return playing; }
    bool IsPaused() const override { return false; }
    QList<CTimeMarker*> GetMarkers() const override { return QList<CTimeMarker*>(); }
    void CheckMoveLock(bool) override {}
    void SetEditMode(bool) override {}
    // ITimeLineCtrl
    void UpdateScene(CScene*, CScene*) override {}
    void UpdateScenePage(CScene*, CPage*) override {}
    void RemoveScene(CScene*) override {}
    void SetVolume(int) override {}
    void AddRecordedScene(CPage*, CScene*, bool) override {}
    void UpdateShow() {}
    // The blocks' scenes and names, the block control's background and the event list.
    bool Contains(CScene* scene) const { return blocks.contains(scene); }
    void UpdateSceneName(CScene*) {}
    void RefreshBlocks() {}
    // What tests make the stand-in report.
    bool playing = false;
    QList<CScene*> blocks;

private:
    CShow& m_show;
    CWindowLink<ITimeLineWnd> m_timeLineWndLink;
    CWindowLink<ITimeLineCtrl> m_timeLineCtrlLink;
};

#endif
