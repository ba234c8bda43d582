// The current scene, the memory actions, the configuration button and stand-alone mode.

#include "standalone/StandAloneWnd.h"
#include "frame/SATrigger.h"

#include <QAction>

#include <algorithm>
#include <QProgressBar>
#include <QPushButton>

#include "devices/DeviceManager.h"
#include "devices/DmxThread.h"
#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "frame/MainWndHost.h"
#include "frame/OBTrigger.h"
#include "standalone/SaDeviceConfigTab.h"
#include "standalone/SaDeviceOptionsTab.h"
#include "standalone/SaTableWnd.h"
#include "standalone/SaTimeLine.h"
#include "standalone/SaTriggersWnd.h"
#include "standalone/TimeTriggersWnd.h"
#include "standalone/SaButtons.h"

namespace {

// These are positions in m_actions, so their order must match the order in which the actions were
// put there.
enum { ACT_CLEAR, ACT_UP, ACT_DOWN };

} // namespace

void CStandAloneWnd::UpdateCurrentScene()
{
    // The previous lock is put back at the end instead of being cleared, because callers such as
    // OnSelMemoryChanged already hold it and still need it afterwards.
    const bool locked = g_bLocked;
    g_bLocked = true;
    triggersPane->UpdateCurrentScene();
    timeTriggersPane->UpdateCurrentScene();
    UpdateMemoryButtons();
    if (g_pCurScene)
        m_buttons->SetArea(g_pCurScene->GetSaArea());
    g_bLocked = locked;
}

void CStandAloneWnd::UpdateCurSceneRepeatMode()
{
    if (!g_pCurScene)
        return;
    CSATrigger& trigger = g_pCurScene->GetSaTrigger();
    // Repeat is derived, not chosen: one ticked month is enough to turn it on, and twelve empty
    // ones turn it off.
    trigger.bRepeat = std::any_of(std::begin(trigger.bMonths), std::end(trigger.bMonths), [](bool m) { return m; });
    if (!trigger.bRepeat)
        UpdateCurrentScene();
    Refresh();
}

void CStandAloneWnd::UpdateMemoryButtons()
{
    m_actions[ACT_CLEAR]->setEnabled(m_memoryTable->rowCount() > 0);
    // A positive index means the scene is in memory. Up takes a scene out of memory and Down
    // brings one in, so at most one of the two is enabled, and neither without a current scene.
    const bool inMemory = GetSaMemSceneIndex(g_pCurScene) > 0;
    m_actions[ACT_UP]->setEnabled(g_pCurScene && inMemory);
    m_actions[ACT_DOWN]->setEnabled(g_pCurScene && !inMemory);
}

void CStandAloneWnd::Refresh()
{
    if (!g_bLimitedSaDevices)
        calendar->UpdateTimeLines();
    MainWndHost().SetModified();
}

void CStandAloneWnd::UpdateTimeline()
{
    // The timeline is drawn for at least one area, also without a show or when area mode reports
    // none.
    calendar->Update(pSaShow && pSaShow->GetSaAreaMode() ? std::max(GetSaNbAreas(), 1) : 1);
}

void CStandAloneWnd::UpdateConfigDeviceConfig()
{
    // A call that arrives while the lock is held is dropped, which also stops the tab's own change
    // signals from coming back here.
    if (g_bLocked)
        return;
    g_bLocked = true;
    configTab->UpdateCurrentDevice();
    g_bLocked = false;
}

void CStandAloneWnd::UpdateOptionsDeviceConfig()
{
    if (g_bLocked)
        return;
    g_bLocked = true;
    optionsTab->UpdateCurrentDevice();
    g_bLocked = false;
}

void CStandAloneWnd::EnableSaConfig(bool enable)
{
    // Only these kinds take a configuration without the whole show being written again.
    static const int kinds[] = {11, 12, 13, 15, 16};
    // No current device counts as an unsupported kind, so the button stays off.
    const bool kind = g_pCurDevice && std::find(std::begin(kinds), std::end(kinds), g_pCurDevice->nModel) != std::end(kinds);
    m_updateConfigButton->setEnabled(enable && kind && m_memoryInSync);
}

void CStandAloneWnd::DisableSaConfig()
{
    // Only a WriteSaShow run that skipped no interface raises this flag again; until then
    // EnableSaConfig cannot enable the button.
    m_memoryInSync = false;
    m_updateConfigButton->setEnabled(false);
}

void CStandAloneWnd::SwitchSaMode()
{
    // The flag flips first, so the branches below test the mode being entered.
    g_bSaMode = !g_bSaMode;
    CDmxThread* thread = MainWndHost().GetDmxThread();
    if (g_bSaMode) {
        // No command goes to the interfaces: without DMX they start their own programs.
        if (thread)
            thread->DisableDmx(nullptr);
        UpdateModeButtonText(true);
    } else {
        // The configuration is refreshed before DMX output resumes.
        if (pDeviceManager)
            pDeviceManager->UpdateDevicesConfig(false);
        if (thread)
            thread->RestoreDmx(nullptr);
        UpdateModeButtonText(false);
    }
}

