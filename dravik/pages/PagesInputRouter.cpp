/*
 * Turns one input event into tab changes, scene and effect starts or stops, trigger button actions
 * and live level changes. PlayAction, SwitchAction and LevelAction only work out what the event
 * asks of one binding; the routing methods compare that with the current state and act through the
 * show, the page, the grid or the pages window. Route fixes the order: tabs first, since they
 * decide which page counts as shown, then page scenes and buttons, effect scenes, and last the
 * live options window. The event is held by reference, so a router must not outlive it.
 */
#include "pages/PagesInputRouter.h"

#include "effects/PresetEffect.h"
#include "frame/IniFile.h"
#include "options/DravikIniFile.h"
#include "pages/LiveOptions.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "show/TriggerButton.h"

namespace {

// The preset effect behind an effect scene's slider, null for any other first effect.
CPresetEffect* PresetOf(CEffectScene* fx)
{
    // Emptiness is tested before first(), which needs a non-empty list, and the type test is what
    // makes the cast below valid.
    if (fx->effects.isEmpty() || fx->effects.first()->type != EFFECT_PRESET)
        return nullptr;
    return static_cast<CPresetEffect*>(fx->effects.first());
}

}

// m_grid is the grid as it stands at construction, and null when none has been built yet; Route
// checks for that.
CPagesInputRouter::CPagesInputRouter(CPagesWnd& pages, CShow& show, const SPagesInput& input)
    : m_pages(pages), m_show(show), m_grid(pages.pPageWnd), m_in(input)
{
}

void CPagesInputRouter::Route()
{
    // An open editor owns the page area: no binding of the pages acts meanwhile.
    if (m_pages.iEditMode != CPagesWnd::EDIT_GRID || !m_grid)
        return;

    // Tried before the pages, so a page that shares the binding wins over the "Effects" tab.
    if (Fires(m_show.effectsTrigger))
        m_pages.SetCurTab(0);
    // Every matching page is selected in turn: the last one stays.
    for (int n = 0; n < m_show.pages.size(); ++n)
        if (Fires(m_show.pages.at(n)->trigger))
            m_pages.SetCurTab(n + 1);

    // A tab binding above may have shown a page: its buttons then take part too.
    for (int n = 0; n < m_show.pages.size(); ++n) {
        CPage* page = m_show.pages.at(n);
        // Asked once per page, after all tab bindings have run. Scenes and buttons of a page that
        // is not shown take part only with their playInCurPage flag set.
        const bool shown = m_grid->ShowsPage(page);
        for (int i = 0; i < page->scenes.size(); ++i) {
            CScene* scene = page->scenes.at(i);
            if (shown || scene->playInCurPage)
                RoutePageScene(page, scene);
        }
        for (int i = 0; i < page->triggerButtons.size(); ++i)
            if (shown || page->triggerButtons.at(i)->playInCurPage)
                RouteTriggerButton(page, i);
    }

    for (int i = 0; i < m_show.effectScenes.size(); ++i) {
        CEffectScene* fx = m_show.effectScenes.at(i);
        if (m_grid->bEffectMode || fx->playInCurPage)
            RouteEffectScene(i, fx);
    }

    // Comes last on purpose: a scene's own live binding may just have handed its scene to this
    // window through the pages window's setters, and RouteLiveOptions reads the window's scene
    // afterwards.
    ILiveOptWnd* wnd = m_grid->pLiveOptWnd;
    if (wnd && wnd->IsVisible())
        RouteLiveOptions(*wnd);
}

// ---- The event against one binding ----

bool CPagesInputRouter::DmxState(COBTrigger& t, bool& on) const
{
    // False means the binding reports no state for this event, and `on` is then not to be used. As
    // a report consumes the change, a binding should be asked once per event.
    return m_in.DmxState(t, m_show.dmxInLevels, on);
}

bool CPagesInputRouter::Fires(COBTrigger& t) const
{
    return m_in.Fires(t, m_show.dmxInLevels);
}

// Translates the event for a scene's main binding. Nothing is started here, and the result does
// not depend on whether the scene plays; the callers weigh that.
CPagesInputRouter::ePlay CPagesInputRouter::PlayAction(COBTrigger& t) const
{
    bool on = false;
    switch (m_in.type) {
    case TRIGGER_KEY_PRESS:
        if (!m_in.KeyMatches(t))
            return PLAY_NONE;
        // With auto release the press starts and the release below stops, so the scene plays while
        // the key is down. Without it the press alone decides and the release is ignored.
        return t.bAutoRelease ? PLAY_START : PLAY_PRESS;
    case TRIGGER_KEY_RELEASE: return m_in.KeyMatches(t) && t.bAutoRelease ? PLAY_STOP : PLAY_NONE;
    // Only the address is checked here; command and value go on to StartMidiScene or
    // StartMidiEffect, which decide what they mean.
    case TRIGGER_MIDI: return m_in.MidiAddressed(t) ? PLAY_MIDI : PLAY_NONE;
    case TRIGGER_RS232: return m_in.SerialMatches(t) ? PLAY_TOGGLE : PLAY_NONE;
    case TRIGGER_DMX:
        if (!DmxState(t, on))
            return PLAY_NONE;
        return on ? PLAY_START : PLAY_STOP;
    case TRIGGER_SA:
        // With auto release a contact event gives START when it closes and STOP on release. A
        // binding without auto release gives PRESS and ignores the release.
        if (!m_in.SaMatches(t))
            return PLAY_NONE;
        if (m_in.release)
            return t.bAutoRelease ? PLAY_STOP : PLAY_NONE;
        // A held contact plays while closed; a button press plays as a key does.
        return t.bAutoRelease && m_in.contactEvent ? PLAY_START : PLAY_PRESS;
    }
    return PLAY_NONE;
}

// Translates the event for a pause, blackout or beam binding. Toggles depend on the current state;
// ON and OFF are absolute, and callers drop them when the state is already right.
CPagesInputRouter::eSwitch CPagesInputRouter::SwitchAction(COBTrigger& t) const
{
    bool on = false;
    switch (m_in.type) {
    case TRIGGER_KEY_PRESS: return m_in.KeyMatches(t) ? SWITCH_TOGGLE : SWITCH_NONE;
    // The second toggle undoes the first: with blackout off, the press switches it on and the
    // release switches it off again.
    case TRIGGER_KEY_RELEASE: return m_in.KeyMatches(t) && t.bAutoRelease ? SWITCH_TOGGLE : SWITCH_NONE;
    case TRIGGER_MIDI:
        if (!m_in.MidiAddressed(t) || !GetMidiTriggerState(&t.midiTrigger, m_in.midiValue, on))
            return SWITCH_NONE;
        // A controller has a position, so it sets the state outright; a note only flips it.
        if (m_in.midiCmd == MIDI_CMD_CONTROL)
            return on ? SWITCH_ON : SWITCH_OFF;
        // A note off gives back only what a held note switched.
        return on || t.bAutoRelease || t.midiTrigger.bNoteAutoRelease ? SWITCH_TOGGLE : SWITCH_NONE;
    case TRIGGER_RS232: return m_in.SerialMatches(t) ? SWITCH_TOGGLE : SWITCH_NONE;
    case TRIGGER_DMX:
        if (!DmxState(t, on))
            return SWITCH_NONE;
        return on ? SWITCH_ON : SWITCH_OFF;
    case TRIGGER_SA:
        // A release counts only with auto release, where it flips back what the press flipped.
        if (!m_in.SaMatches(t) || (m_in.release && !t.bAutoRelease))
            return SWITCH_NONE;
        return SWITCH_TOGGLE;
    }
    return SWITCH_NONE;
}

// Gives the new level in `value`, which is meaningful only when the result is true.
bool CPagesInputRouter::LevelAction(COBTrigger& t, int current, int& value) const
{
    switch (m_in.type) {
    case TRIGGER_KEY_PRESS:
        if (!m_in.KeyMatches(t))
            return false;
        // With a binding value of 70, a key press takes a level of 40 to 70, and the next press
        // takes 70 to 0.
        value = current == t.nSliderValue ? 0 : t.nSliderValue;
        return true;
    case TRIGGER_MIDI:
        return m_in.MidiAddressed(t)
               && GetMidiTriggerPercent(&t.midiTrigger, m_in.midiValue, current, t.nSliderValue, value);
    case TRIGGER_DMX:
        // The universe is checked before the level data is read with it: with a count of 2 only 0
        // and 1 pass.
        return m_in.universe >= 0 && m_in.universe < m_show.dmxInLevels.Count()
               && GetDmxTriggerPercent(&t.dmxTrigger, m_in.universe, m_show.dmxInLevels.Data(), value);
    // Key releases, serial and SA events do not set levels.
    default: return false;
    }
}

// ---- Scenes, effect scenes, trigger buttons ----

void CPagesInputRouter::RoutePageScene(CPage* page, CScene* scene)
{
    // Only a start that took place is shown on the grid.
    auto started = [&](bool bStarted) {
        if (bStarted)
            m_grid->StartPlayingScene(page, scene);
    };
    // The first flag of ShortCut allows a start and the second a stop; a toggle passes both and
    // leaves the choice to the page.
    switch (PlayAction(scene->trigger)) {
    case PLAY_START: started(page->ShortCut(scene, true, false, false)); break;
    case PLAY_STOP: page->ShortCut(scene, false, true, false); break;
    case PLAY_TOGGLE: started(page->ShortCut(scene, true, true, false)); break;
    case PLAY_PRESS:
        if (page->HasPlayingScene(scene)) {
            // Without bOnOff a press on a playing scene does nothing; it is not restarted.
            if (scene->trigger.bOnOff)
                page->ShortCut(scene, false, true, false);
        } else {
            started(page->StartPlayingScene(page->scenes.indexOf(scene)));
        }
        break;
    case PLAY_MIDI: started(page->StartMidiScene(scene, m_in.midiCmd, m_in.midiValue)); break;
    case PLAY_NONE: break;
    }
    // Runs whatever the main binding did, so one event can start a scene and set its dimmer as
    // well.
    RouteLive(scene);
}

void CPagesInputRouter::RouteEffectScene(int index, CEffectScene* fx)
{
    // In effect mode the grid's marks tell what plays; elsewhere the selection does.
    auto plays = [&]() {
        return m_grid->bEffectMode ? m_grid->listPlaying.contains(index) : m_show.IsSelectionEffectPlaying(fx);
    };
    auto started = [&](bool bStarted) {
        // Effect scenes belong to no page of the list, so the grid gets the show's effects page
        // for them.
        if (bStarted)
            m_grid->StartPlayingScene(m_show.effectsPage, fx);
    };
    switch (PlayAction(fx->trigger)) {
    case PLAY_START: started(m_show.ShortCut(fx, true, false)); break;
    case PLAY_STOP:
        // The stop is passed on only when the effect plays by the test above.
        if (plays())
            m_show.ShortCut(fx, false, true);
        break;
    case PLAY_TOGGLE: started(m_show.ShortCut(fx, true, true)); break;
    case PLAY_PRESS:
        if (plays()) {
            if (fx->trigger.bOnOff)
                m_show.ShortCut(fx, false, true);
        } else {
            // On the current selection; the grid follows the selection by itself, and
            // shows a start whose frames are still being built at once.
            m_show.StartPlayingEffect(index);
            if (m_grid->bEffectMode)
                m_grid->UpdateSelection(true);
        }
        break;
    case PLAY_MIDI: started(m_show.StartMidiEffect(fx, m_in.midiCmd, m_in.midiValue)); break;
    case PLAY_NONE: break;
    }
    // Only an effect scene led by a preset has a slider; for any other the slider binding is left
    // alone. The preset's present value serves as the level a key press compares with.
    if (CPresetEffect* preset = PresetOf(fx)) {
        int value = 0;
        if (LevelAction(fx->sliderTrigger, preset->value, value))
            m_grid->SetPresetEffectSliderValue(fx, value);
    }
    RouteLive(fx);
}

void CPagesInputRouter::RouteLive(CScene* scene)
{
    struct SSwitch {
        COBTrigger& trigger;
        bool CScene::*state;
        void (CPagesWnd::*set)(CScene*, bool);
    };
    // Each row ties a binding to the state it shows and the setter that changes it; a further
    // switch needs just one more row.
    const SSwitch switches[] = {
        {scene->blackoutTrigger, &CScene::blackout, &CPagesWnd::SetLiveBlackOut},
        {scene->beamOnTrigger, &CScene::beamOn, &CPagesWnd::SetLiveBeamOn},
        {scene->pauseTrigger, &CScene::pause, &CPagesWnd::SetLivePause},
    };
    for (const SSwitch& s : switches) {
        const eSwitch action = SwitchAction(s.trigger);
        if (action == SWITCH_NONE)
            continue;
        const bool current = scene->*s.state;
        const bool target = action == SWITCH_TOGGLE ? !current : action == SWITCH_ON;
        // The setters ignore their bool and flip the state, so they may be called only on a real
        // change. SWITCH_ON for a scene already blacked out would otherwise end the blackout.
        if (target != current)
            (m_pages.*s.set)(scene, target);
    }

    struct SLevel {
        COBTrigger& trigger;
        int CScene::*level;
        void (CPagesWnd::*set)(CScene*, int);
    };
    const SLevel levels[] = {
        {scene->speedTrigger, &CScene::speed, &CPagesWnd::SetLiveSpeed},
        {scene->dimmerTrigger, &CScene::dimmer, &CPagesWnd::SetLiveDimmer},
        {scene->phasingTrigger, &CScene::phasing, &CPagesWnd::SetLivePhasing},
    };
    for (const SLevel& l : levels) {
        int value = 0;
        // No comparison is needed here: these setters take an absolute value, so setting the same
        // level again does not flip anything.
        if (LevelAction(l.trigger, scene->*l.level, value))
            (m_pages.*l.set)(scene, value);
    }
}

void CPagesInputRouter::RouteTriggerButton(CPage* page, int index)
{
    CTriggerButton* button = page->triggerButtons.at(index);
    COBTrigger& t = button->trigger;
    const bool shown = m_grid->ShowsPage(page);
    // A shown page is driven through the grid, any other directly; both take the same index into
    // the page's buttons.
    auto fire = [&](bool on) {
        if (shown)
            m_grid->TriggerButton(index, on);
        else
            page->TriggerButton(index, on);
    };
    // True only for an auto-release button that is lit now. Releases act on nothing else, so a
    // stray one cannot switch off a button that was never on.
    const bool heldOn =
        button->mode == CTriggerButton::MODE_AUTO_RELEASE && page->litAutoReleaseButtons.contains(index);
    switch (m_in.type) {
    case TRIGGER_KEY_RELEASE:
        if (heldOn && m_in.KeyMatches(t))
            fire(false);
        break;
    case TRIGGER_MIDI: {
        bool on = false;
        if (!m_in.MidiAddressed(t) || !GetMidiTriggerState(&t.midiTrigger, m_in.midiValue, on))
            break;
        // For a lit auto-release button a note passes its state through, so note off gives
        // fire(false). In all other cases only an "on" acts.
        if (t.midiTrigger.eType == MIDI_CMD_NOTE && heldOn)
            fire(on);
        else if (on)
            fire(true);
        break;
    }
    default:
        // Key presses, serial, DMX and SA events can only fire the button, not release it.
        if (Fires(t))
            fire(true);
        break;
    }
}

// ---- The settings' live bindings ----

void CPagesInputRouter::RouteLiveOptions(ILiveOptWnd& wnd)
{
    // Read once, so all bindings below act on the same scene; without a scene in the window
    // nothing is driven.
    CScene* scene = wnd.GetScene();
    // The pages live in Dravik, whose settings object is the process-wide one.
    auto* settings = static_cast<CDravikIniFile*>(pIniFile);
    if (!scene || !settings)
        return;
    struct SSwitch {
        COBTrigger& trigger;
        bool CScene::*state;
        void (ILiveOptWnd::*press)();
        void (ILiveOptWnd::*set)(bool);
    };
    const SSwitch switches[] = {
        {settings->m_trigLiveBlackout, &CScene::blackout, &ILiveOptWnd::OnBlackOut, &ILiveOptWnd::SetBlackOut},
        {settings->m_trigLiveFullWhite, &CScene::beamOn, &ILiveOptWnd::OnBeamOn, &ILiveOptWnd::SetBeamOn},
        {settings->m_trigLivePause, &CScene::pause, &ILiveOptWnd::OnPause, &ILiveOptWnd::SetPause},
    };
    for (const SSwitch& s : switches) {
        const eSwitch action = SwitchAction(s.trigger);
        if (action == SWITCH_TOGGLE)
            (wnd.*s.press)();
        else if (action != SWITCH_NONE && (action == SWITCH_ON) != scene->*s.state)
            (wnd.*s.set)(action == SWITCH_ON);
    }

    // The sliders show the scene's levels.
    struct SLevel {
        COBTrigger& trigger;
        int CScene::*level;
        void (ILiveOptWnd::*set)(int);
    };
    const SLevel levels[] = {
        {settings->m_trigLiveSpeed, &CScene::speed, &ILiveOptWnd::SetSpeedValue},
        {settings->m_trigLiveDimmer, &CScene::dimmer, &ILiveOptWnd::SetDimmerValue},
        {settings->m_trigLivePhasing, &CScene::phasing, &ILiveOptWnd::SetPhasingValue},
    };
    for (const SLevel& l : levels) {
        int value = 0;
        // The scene's level is the comparison value, so a second key press on the same binding
        // brings it back to 0.
        if (LevelAction(l.trigger, scene->*l.level, value))
            (wnd.*l.set)(value);
    }
}
