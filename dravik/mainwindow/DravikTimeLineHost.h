#ifndef DRAVIKTIMELINEHOST_H
#define DRAVIKTIMELINEHOST_H

#include "timeline/TimeLineHost.h"

class Dravik;

// The main window as the time line sees it: the page grid's scene, the edit mode, the
// time-line import, the recording flag, the release of the scenes and the page grid's
// trigger buttons and colours.
class CDravikTimeLineHost : public ITimeLineHost
{
public:
    explicit CDravikTimeLineHost(Dravik& wnd) : m_wnd(wnd) {}

    CScene* GetCurScene() const override;
    CPage* GetCurPage() const override;
    bool IsEditMode() const override;
    bool ImportTimeLine(const QString& path, bool append) override;
    void SetRecording(bool on) override;
    bool IsRecording() const override;
    void ReleaseScenes() override;
    void UpdateOnOffTriggers() override;
    void UpdatePageBackground() override;

private:
    Dravik& m_wnd;
};

#endif
