#ifndef LIVECOMMANDSHOST_H
#define LIVECOMMANDSHOST_H

class CDravikIniFile;
class CSpServer;
class ILiveOptWnd;

// What the live commands window asks of the main window beyond the shared host (feedback
// of a binding, binding learn and dialog, the user lock, the modified flag): the bindings
// it plays, the phones' echo, the release commands and what decides whether Next may run.
// The main window hands one in when it builds the window; tests hand in recording ones.
class ILiveCommandsHost
{
public:
    virtual ~ILiveCommandsHost() = default;

    // The settings holding the command and release bindings.
    virtual CDravikIniFile& Settings() = 0;
    // An editor holds a scene, or the pages window shows its effects: Next does nothing.
    virtual bool IsEditMode() const = 0;
    virtual bool IsEffectMode() const = 0;
    // The show's live commands and live colour, sent to the phones.
    virtual void TriggerOutLiveCommands() = 0;
    virtual void TriggerOutLiveColor() = 0;
    // The main window's release commands, each with its own binding, feedback and actions.
    virtual void ReleaseScenes() = 0;
    virtual void ReleaseEffects() = 0;
    virtual void ReleaseLive() = 0;
    virtual void ReleaseCommands() = 0;
    virtual void ReleaseAll() = 0;
    // The phone server whose last message is being applied; null while none runs.
    virtual const CSpServer* SmartPhoneServer() const = 0;
    // The page grid's live options window, null while there is none; the speed and dimmer
    // channels move its sliders when it shows one of their scenes.
    virtual ILiveOptWnd* LiveOptWnd() const { return nullptr; }
};

#endif
