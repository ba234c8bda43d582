#ifndef DRAVIKTIMELINEHOST_H
#define DRAVIKTIMELINEHOST_H

#include "timeline/TimeLineHost.h"

class Dravik;

// The main window as the time line sees it: the page grid's scene, the edit mode and the
// time-line import.
class CDravikTimeLineHost : public ITimeLineHost
{
public:
    explicit CDravikTimeLineHost(Dravik& wnd) : m_wnd(wnd) {}

    CScene* GetCurScene() const override;
    CPage* GetCurPage() const override;
    bool IsEditMode() const override;
    bool ImportTimeLine(const QString& path, bool append) override;

private:
    Dravik& m_wnd;
};

#endif
