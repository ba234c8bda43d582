#ifndef PAGESINPUTROUTER_H
#define PAGESINPUTROUTER_H

#include <QString>

#include "frame/InputEvent.h"

class CEffectScene;
class CPage;
class CPageWnd;
class CPagesWnd;
class CScene;
class CShow;
class ILiveOptWnd;

using SPagesInput = SInputEvent;

// Decides what one input event drives in the pages: the "Effects" tab, the page tabs, each
// page's scenes and trigger buttons, the show's effect scenes, then the settings' live
// bindings through the live options window. Made for one event and thrown away: every
// decision comes from the bindings and the state of the show and the grid at that moment.
class CPagesInputRouter
{
public:
    CPagesInputRouter(CPagesWnd& pages, CShow& show, const SPagesInput& input);
    void Route();

    // What a switch binding (pause, blackout, full white) asks for.
    enum eSwitch { SWITCH_NONE, SWITCH_TOGGLE, SWITCH_OFF, SWITCH_ON };
    // What a scene's main binding asks for. PRESS: stop a playing scene when the binding
    // is on/off, else start it plainly.
    enum ePlay { PLAY_NONE, PLAY_START, PLAY_STOP, PLAY_TOGGLE, PLAY_PRESS, PLAY_MIDI };

private:
    // A DMX state of the binding when it reports one (it consumes the change).
    bool DmxState(COBTrigger& t, bool& on) const;
    // Tabs and trigger buttons: the binding fires ("on") for this event.
    bool Fires(COBTrigger& t) const;
    ePlay PlayAction(COBTrigger& t) const;
    eSwitch SwitchAction(COBTrigger& t) const;
    // A new level (value binding): the binding's value, or 0 (every live level's minimum)
    // when the level is already there, for a key; a percentage for MIDI and DMX.
    bool LevelAction(COBTrigger& t, int current, int& value) const;

    void RoutePageScene(CPage* page, CScene* scene);
    void RouteEffectScene(int index, CEffectScene* fx);
    // The live bindings shared by page and effect scenes.
    void RouteLive(CScene* scene);
    void RouteTriggerButton(CPage* page, int index);
    void RouteLiveOptions(ILiveOptWnd& wnd);

    CPagesWnd& m_pages;
    CShow& m_show;
    CPageWnd* m_grid;
    const SPagesInput& m_in;
};

#endif
