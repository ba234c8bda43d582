#ifndef TIMELINESTANDIN_H
#define TIMELINESTANDIN_H

#include "frame/WindowLink.h"
#include "mainwindow/standins/StandInWnd.h"
#include "show/ShowWindows.h"

class CShow;
struct CTimeLinesData;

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
    // The lines of the show's current time line, as the project keeps them: a dropped
    // scene's block starts at the cursor and lasts one pass of the scene.
    int GetNbLines() const override;
    QString GetLineName(int line) const override;
    int GetLineType(int line) const override;
    void AddLine(int index) override;
    void DropScene(CPage* page, CScene* scene, int line, int time) override;
    void UpdateShow() {}
    // The blocks' scenes and names, the block control's background and the event list.
    bool Contains(CScene* scene) const { return blocks.contains(scene); }
    void UpdateSceneName(CScene*) {}
    void RefreshBlocks() {}
    // What tests make the stand-in report.
    bool playing = false;
    QList<CScene*> blocks;

private:
    CTimeLinesData* CurTab() const;

    CShow& m_show;
    CWindowLink<ITimeLineWnd> m_timeLineWndLink;
    CWindowLink<ITimeLineCtrl> m_timeLineCtrlLink;
};

#endif
