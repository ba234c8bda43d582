#ifndef FADINGSTANDIN_H
#define FADINGSTANDIN_H

#include "frame/WindowLink.h"
#include "mainwindow/standins/StandInWnd.h"
#include "show/ShowWindows.h"

class CShow;

// Stands in for the "Crossfade" window until its issue lands.
class CFadingStandIn : public CStandInWnd, public IFadingWnd
{
    Q_OBJECT

public:
    CFadingStandIn(CShow& show, QWidget* parent);

    void UpdateScene(CScene*, CScene*) override {}
    void UpdateScenePage(CScene*, CPage*) override {}
    void RemoveScene(CScene*) override {}
    void StopFading(CScene*) override {}
    void UpdateFadingTime(CScene*) override {}
    void SetEditMode(bool) override {}
    // The lists are the scenes' own marks, which the project keeps.
    bool InFadeList(CScene* scene, bool fadeIn) const override;
    void DropScene(CPage* page, CScene* scene, bool fadeIn) override;
    void UpdateShow() {}
    // Whether a crossfade runs (tests set it) and the scene names of the fade lists.
    bool IsFading() const { return fading; }
    void UpdateSceneName(CScene*) {}
    bool fading = false;

private:
    CShow& m_show;
    CWindowLink<IFadingWnd> m_fadingWndLink;
};

#endif
