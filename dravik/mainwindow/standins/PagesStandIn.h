#ifndef PAGESSTANDIN_H
#define PAGESSTANDIN_H

#include "frame/WindowLink.h"
#include "mainwindow/standins/StandInWnd.h"
#include "show/ShowWindows.h"

class CShow;

// Stands in for the "Pages" window until its issue lands.
class CPagesStandIn : public CStandInWnd, public IPagesWnd, public IPageWnd
{
    Q_OBJECT

public:
    CPagesStandIn(CShow& show, QWidget* parent);

    // IPagesWnd
    int GetMode() const override { return MODE_NORMAL; }
    void UpdateShow() override {}
    void SetCurTab(int n) override { curTab = n; }
    // IPageWnd
    void StartPlayingScene(CPage*, CScene*) override {}
    void StopPlayingScene(CPage*, CScene*) override {}
    void Update() override {}
    void UpdateSelection(bool) override {}

    void InitTimer() {}
    int curTab = 0;   // the tab the main window selected

private:
    CShow& m_show;
    CWindowLink<IPagesWnd> m_pagesWndLink;
    CWindowLink<IPageWnd> m_pageWndLink;
};

#endif
