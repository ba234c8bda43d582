#ifndef RELEASEBUTTONSWND_H
#define RELEASEBUTTONSWND_H

#include "live/ButtonColumnWnd.h"

class ILiveCommandsHost;

// The main window's five release commands as buttons: scenes, effects, live actions, live
// commands, everything.
class CReleaseButtonsWnd : public CButtonColumnWnd
{
    Q_OBJECT
public:
    CReleaseButtonsWnd(ILiveCommandsHost& host, QWidget* parent);

    enum { SCENES, EFFECTS, LIVE, COMMANDS, ALL };
    // The skin's 48-pixel pictures of the five buttons, in that order.
    static const int kPictures[5];

public slots:
    void OnTriggerPressed();
    void OnTriggerReleaseScenes();
    void OnTriggerReleaseEffects();
    void OnTriggerReleaseLive();
    void OnTriggerReleaseCommands();
    void OnTriggerReleaseAll();

private:
    ILiveCommandsHost& m_host;
};

#endif
