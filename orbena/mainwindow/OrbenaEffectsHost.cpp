/*
 * Gives the effect editors their access to the main window by passing each request on to Orbena or
 * to one of its child windows. Scene and step requests go to the windows of the current area or of
 * the programs, colour and pan/tilt requests to the DMX presets panel. Child windows are looked up
 * afresh on each call, so a request follows the area that is current at that moment. When the
 * window looked up is not there, the request does nothing or returns null.
 */
#include "mainwindow/OrbenaEffectsHost.h"

#include "effects/EffectColorPicker.h"
#include "liveboard/ColorPresetCtrl.h"
#include "liveboard/DmxPresetsWnd.h"
#include "liveboard/PresetsWnd.h"
#include "mainwindow/Orbena.h"
#include "scenes/ProgramsWnd.h"
#include "scenes/ScenesWnd.h"
#include "scenes/StepsWnd.h"

namespace orbena {

namespace {

// Turns an index outside 0 to MAX_AREAS - 1 into -1, so the window arrays are never read out of
// range. While the programs tab is shown, curArea still holds the area selected last, because
// Orbena::UpdateCurTab leaves it alone there.
int CurArea(const Orbena& wnd)
{
    const int area = wnd.show.mainWndFlags.curArea;
    return area >= 0 && area < MAX_AREAS ? area : -1;
}

CScenesWnd* AreaScenes(const Orbena& wnd)
{
    const int area = CurArea(wnd);
    return area >= 0 ? wnd.pScenesWnds[area] : nullptr;
}

// The caller's flag decides between programs and area, not the tab that is shown.
CStepsWnd* Steps(const Orbena& wnd, bool programs)
{
    if (programs)
        return wnd.pProgramStepsWnd;
    const int area = CurArea(wnd);
    return area >= 0 ? wnd.pStepsWnds[area] : nullptr;
}

} // namespace

void COrbenaEffectsHost::EnableWindow(bool enable, bool editing) { m_wnd.EnableWindow(enable, editing); }
// Only the pointer is stored, in the main window; an editor it replaces is not deleted here.
void COrbenaEffectsHost::SetEffectWnd(CEffectWnd* editor) { m_wnd.pEffectWnd = editor; }
CEffectWnd* COrbenaEffectsHost::EffectWnd() const { return m_wnd.pEffectWnd; }
bool COrbenaEffectsHost::IsProgramsTabCurrent() const { return m_wnd.IsProgramsTabCurrent(); }
// True means that the steps beyond MAX_SCENE_STEPS now belong to new scenes chained behind this
// one, so step indexes taken earlier may no longer be valid. A scene within the limit, or not in
// the current list, gives false and stays as it was.
bool COrbenaEffectsHost::SplitScene(CScene* scene) { return m_wnd.SplitScene(scene); }
bool COrbenaEffectsHost::VideoSplit() const { return m_wnd.iniFile.m_bVideoSplit; }
void COrbenaEffectsHost::UpdateActivChannels() { m_wnd.UpdateActivChannels(); }
void COrbenaEffectsHost::UpdateDmxLevels() { m_wnd.UpdateDmxLevels(); }
void COrbenaEffectsHost::SetModified() { m_wnd.SetModified(); }

CDmxPresetsWnd* COrbenaEffectsHost::Panel() const
{
    return m_wnd.pPresetsWnd ? m_wnd.pPresetsWnd->GetDmxPresetsWnd() : nullptr;
}

CColorPresetCtrl* COrbenaEffectsHost::Picker() const
{
    CDmxPresetsWnd* panel = Panel();
    return panel ? panel->m_pColorPicker : nullptr;
}

// Taking the operation as a member pointer lets the show and hide calls below share one null
// check.
void COrbenaEffectsHost::OnPanel(void (CDmxPresetsWnd::*operation)())
{
    if (CDmxPresetsWnd* panel = Panel())
        (panel->*operation)();
}

void COrbenaEffectsHost::ShowColorPicker() { OnPanel(&CDmxPresetsWnd::ShowColorPicker); }
void COrbenaEffectsHost::HideColorPicker() { OnPanel(&CDmxPresetsWnd::HideColorPicker); }
void COrbenaEffectsHost::ShowPanTiltWnd() { OnPanel(&CDmxPresetsWnd::ShowPanTiltWnd); }
void COrbenaEffectsHost::HidePanTiltWnd() { OnPanel(&CDmxPresetsWnd::HidePanTiltWnd); }

IEffectColorPicker* COrbenaEffectsHost::ColorControl()
{
    CColorPresetCtrl* picker = Picker();
    return picker ? picker->GetPickerFace() : nullptr;
}

// The preset control and its picker face are told separately, so both have to be set to stay in
// step.
void COrbenaEffectsHost::SetWholeColor(bool whole)
{
    if (CColorPresetCtrl* picker = Picker()) {
        picker->SetWholeColor(whole);
        picker->GetPickerFace()->SetWholeColor(whole);
    }
}

// With the programs tab in front this still adds to the area selected last; NewProgram is the call
// for programs.
void COrbenaEffectsHost::NewScene()
{
    if (CScenesWnd* scenes = AreaScenes(m_wnd))
        scenes->NewScene();
}

void COrbenaEffectsHost::NewProgram()
{
    if (m_wnd.pProgramsWnd)
        m_wnd.pProgramsWnd->NewProgram();
}

void COrbenaEffectsHost::UpdateSceneLen()
{
    if (CScenesWnd* scenes = AreaScenes(m_wnd))
        scenes->UpdateSceneLen();
}

void COrbenaEffectsHost::UpdateProgramLen()
{
    if (m_wnd.pProgramsWnd)
        m_wnd.pProgramsWnd->UpdateProgramLen();
}

void COrbenaEffectsHost::UpdateSteps(bool programs, int row)
{
    if (CStepsWnd* steps = Steps(m_wnd, programs))
        steps->UpdateScene(row);
}

void COrbenaEffectsHost::StepsSelChanged(bool programs)
{
    if (CStepsWnd* steps = Steps(m_wnd, programs))
        steps->OnSelChanged();
}

// If programs are asked for and their window is missing, nothing is rebuilt; the area's table is
// not used instead.
void COrbenaEffectsHost::RebuildTable(bool programs)
{
    if (programs) {
        if (m_wnd.pProgramsWnd)
            m_wnd.pProgramsWnd->UpdateShow(0);
    } else if (CScenesWnd* scenes = AreaScenes(m_wnd)) {
        scenes->UpdateShow(0);
    }
}

// Default effects are kept per type in the settings, not in this host.
CEffect* COrbenaEffectsHost::GetDefaultEffect(int type) const { return m_wnd.iniFile.GetDefaultEffect(type); }
void COrbenaEffectsHost::SetDefaultEffect(int type, CEffect* effect) { m_wnd.iniFile.SetDefaultEffect(type, effect); }

} // namespace orbena
