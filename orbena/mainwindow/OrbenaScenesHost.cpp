/*
 * Passes requests from the scenes and steps windows on to the main window and its child windows:
 * recording, refreshes, area selection and removals. Callers reach the object through two global
 * pointers and a dialog factory, which the constructor sets and the destructor withdraws. Child
 * windows can be absent, so they are tested before use.
 */
#include "mainwindow/OrbenaScenesHost.h"

#include "mainwindow/Orbena.h"
#include "effectwindows/EffectsWnd.h"
#include "scenes/ProgramsWnd.h"
#include "scenes/SceneKeyDlg.h"
#include "scenes/StepsWnd.h"
#include "scenes/ScenesWnd.h"

namespace orbena {

COrbenaScenesHost::COrbenaScenesHost(Orbena& wnd) : m_wnd(wnd)
{
    pScenesHost = this;
    pStepsHost = this;
    // The scene properties dialog of the scenes and programs windows.
    ScenesDialogs().sceneKey = [](CScene* scene, QWidget* parent) -> QDialog* {
        return new CSceneKeyDlg(scene, parent);
    };
}

COrbenaScenesHost::~COrbenaScenesHost()
{
    // Each pointer is cleared only while it still names this object, so a host published later
    // keeps its place.
    if (pScenesHost == this)
        pScenesHost = nullptr;
    if (pStepsHost == this)
        pStepsHost = nullptr;
    ScenesDialogs().sceneKey = nullptr;
}

// Passing null clears both records: the cast then gives null, as it does for a dialog that does
// not implement ITriggerLearn.
void COrbenaScenesHost::SetLearnDialog(QDialog* dialog)
{
    m_learnDialog = dialog;
    // While it is open a learning dialog takes the MIDI, DMX-input and stand-alone events
    // the main window routes, before the show's own triggers.
    m_wnd.pSceneKeyDlg = dynamic_cast<ITriggerLearn*>(dialog);
}

void COrbenaScenesHost::StartRecording()
{
    m_wnd.StartRecording();
}

void COrbenaScenesHost::StopRecording()
{
    m_wnd.StopRecording();
}

bool COrbenaScenesHost::HasDmxInput() const
{
    return m_wnd.bDmxInAvailable;
}

bool COrbenaScenesHost::HasInterfaces() const
{
    return !m_wnd.deviceManager.GetDevices().isEmpty();
}

void COrbenaScenesHost::ShowSteps(int area)
{
    // A negative area means the programs' steps. An index of MAX_AREAS or more, or a missing
    // window, does nothing.
    if (area < 0) {
        if (m_wnd.pProgramStepsWnd)
            m_wnd.pProgramStepsWnd->UpdateScene(0);
    } else if (area < MAX_AREAS && m_wnd.pStepsWnds[area]) {
        m_wnd.pStepsWnds[area]->UpdateScene(0);
    }
}

void COrbenaScenesHost::UpdateEffectsSelection()
{
    if (m_wnd.pEffectsWnd)
        m_wnd.pEffectsWnd->UpdateSelection();
}

void COrbenaScenesHost::SelectArea(int area)
{
    m_wnd.SetCurTab(area);
}

void COrbenaScenesHost::AddArea(int index)
{
    m_wnd.AddNewArea(index);
}

CScenesWnd* COrbenaScenesHost::AreaScenesWnd(int area)
{
    return area >= 0 && area < MAX_AREAS ? m_wnd.pScenesWnds[area] : nullptr;
}

bool COrbenaScenesHost::RemoveAreaScene(int area, int index)
{
    if (area < 0 || area >= MAX_AREAS || !m_wnd.pScenesWnds[area])
        return false;
    return m_wnd.pScenesWnds[area]->RemoveScene(index, false);
}

bool COrbenaScenesHost::RemoveProgram(int index)
{
    // The programs window takes its row out with the program and marks the change.
    if (m_wnd.pProgramsWnd)
        return m_wnd.pProgramsWnd->RemoveProgram(index, false);
    // Without a programs window the show is changed directly, so the modified mark has to be set
    // here. A refused removal returns first and leaves the project unmarked.
    if (!m_wnd.show.RemoveProgram(index, false))
        return false;
    m_wnd.show.mainWndFlags.modified = true;
    return true;
}

} // namespace orbena

namespace orbena {

void COrbenaScenesHost::UpdateSceneLen(int area)
{
    // Same convention as ShowSteps: negative for the programs, otherwise a checked area index.
    if (area < 0) {
        if (m_wnd.pProgramsWnd)
            m_wnd.pProgramsWnd->UpdateProgramLen();
    } else if (area < MAX_AREAS && m_wnd.pScenesWnds[area]) {
        m_wnd.pScenesWnds[area]->UpdateSceneLen();
    }
}

void COrbenaScenesHost::UpdateActivChannels()
{
    m_wnd.UpdateActivChannels();
}

} // namespace orbena
