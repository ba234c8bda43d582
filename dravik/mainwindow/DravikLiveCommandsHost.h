#ifndef DRAVIKLIVECOMMANDSHOST_H
#define DRAVIKLIVECOMMANDSHOST_H

#include "live/LiveCommandsHost.h"

class Dravik;

// The main window as the live commands window sees it: its settings, edit mode and pages
// window, the phones' echo and the release commands.
class CDravikLiveCommandsHost : public ILiveCommandsHost
{
public:
    explicit CDravikLiveCommandsHost(Dravik& wnd) : m_wnd(wnd) {}

    CDravikIniFile& Settings() override;
    bool IsEditMode() const override;
    bool IsEffectMode() const override;
    void TriggerOutLiveCommands() override;
    void TriggerOutLiveColor() override;
    void ReleaseScenes() override;
    void ReleaseEffects() override;
    void ReleaseLive() override;
    void ReleaseCommands() override;
    void ReleaseAll() override;
    const CSpServer* SmartPhoneServer() const override;
    ILiveOptWnd* LiveOptWnd() const override;

private:
    Dravik& m_wnd;
};

#endif
