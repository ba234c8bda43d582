// The interfaces' memory: its size and the show's use of it, the gauge, the reset, the
// Clear action, the step-count warning and the staging of a scene's triggers.

#include "standalone/StandAloneWnd.h"
#include "frame/SATrigger.h"

#include <QProgressBar>

#include <algorithm>

#include "devices/DeviceManager.h"
#include "devices/SaLimits.h"
#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "standalone/SaButtons.h"
#include "standalone/SaDeviceOptionsTab.h"
#include "widgets/OBMessageBox.h"

// A failed read keeps the size of the last successful one.
void CStandAloneWnd::ReadSaMemory(COBDevice* device)
{
    if (pDeviceManager && device && pDeviceManager->ReadStandAloneMemorySize(device))
        device->saConfig.nMemorySize = pDeviceManager->sa.memorySize;
}

// Collects one step count for each scene in memory, across all areas, and has the device manager
// turn the list into a size for this interface's channel counts. The result therefore goes stale
// when scenes, steps or universes change.
void CStandAloneWnd::UpdateDeviceMemoryUsed(COBDevice* device)
{
    if (!device)
        return;
    QList<int> steps;
    for (const QList<ISaScene*>& area : g_pMemSceneArray)
        for (ISaScene* scene : area)
            steps.append(scene->InitSaSteps());
    const CSaConfig& config = device->saConfig;
    // Universe 1 as configured, unclipped: the estimate errs towards too much.
    const bool second = device->bTwoUniverses && !device->bDuplicateOutput && config.nIoMode == 1
                        && config.iUniverseB >= 0 && config.nChannelsB > 0;
    // -1 tells the calculation that no second universe is stored, for example when the I/O mode is
    // 0 or universe B has no channels.
    device->saConfig.nMemoryUsed =
        CDeviceManager::GetSaMemoryUsed(device, config.nChannelsA, second ? config.nChannelsB : -1, steps);
}

// Needs a non-null interface, although the two helpers it calls accept null. A show that fills the
// memory exactly still fits.
bool CStandAloneWnd::CheckAvailableMemory(COBDevice* device)
{
    // The size is read here: an interface that was never current has none yet.
    ReadSaMemory(device);
    UpdateDeviceMemoryUsed(device);
    return device->saConfig.nMemoryUsed <= device->saConfig.nMemorySize;
}

int CStandAloneWnd::MemoryPercent() const { return memoryBar->value(); }

void CStandAloneWnd::UpdateMemorySize()
{
    int percent = 0;
    // The test for a zero size also prevents a division by zero below.
    if (g_pCurDevice && CDeviceManager::IsSaDevice(g_pCurDevice) && g_pCurDevice->saConfig.nMemorySize != 0) {
        UpdateDeviceMemoryUsed(g_pCurDevice);
        // Widened to 64 bits so that multiplying by 100 cannot overflow. With 300 used of 100000
        // the division gives 0, which is raised to 1 so that some use is visible; 99999 of 100000
        // gives 99, since 100 is kept for a full or exceeded memory.
        const quint64 used = g_pCurDevice->saConfig.nMemoryUsed;
        const quint64 size = g_pCurDevice->saConfig.nMemorySize;
        if (used >= size)
            percent = 100;
        else
            percent = std::max(1, int(used * 100 / size));
        // Nothing used shows nothing.
        if (used == 0)
            percent = 0;
    }
    memoryBar->setValue(percent);
}

// Erases every stand-alone interface in turn. A failure on one does not stop the others; it is
// remembered and reported once at the end.
void CStandAloneWnd::ResetSaMemory()
{
    if (g_bLocked || !pDeviceManager)
        return;
    StartWriting(tr("Reset Memory..."), false);
    bool failed = false;
    for (COBDevice* device : pDeviceManager->GetDevices()) {
        if (!CDeviceManager::IsSaDevice(device))
            continue;
        // Output is paused for each interface around its own commands, which is why StartWriting()
        // is not asked to pause it.
        DisableDmx(device);
        if (pDeviceManager->OpenStandAlone(device)) {
            if (!pDeviceManager->EraseStandAloneMemory(device))
                failed = true;
            // Closed even when the erase failed, but only after a successful open.
            pDeviceManager->CloseStandAlone(device);
        } else {
            failed = true;
        }
        RestoreDmx(device);
    }
    // Shown before StopWriting(), so the message and its wait take place while the window is still
    // off.
    if (failed)
        ShowWriteFailure(tr("Reset Memory Failed !!!"));
    StopWriting(false);
}

// Takes every scene out of memory and drops its bindings first; the tables, default scenes and
// gauge are refilled only afterwards, so that they show the emptied state.
void CStandAloneWnd::OnClearMemory()
{
    for (const QList<ISaScene*>& area : g_pMemSceneArray)
        for (ISaScene* scene : area) {
            scene->SetSaMemory(false);
            scene->SetSaIndex(-1);
            ResetSceneTriggers(scene);
        }
    m_buttons->ResetAllTriggers();
    UpdateCurrentScene();
    FillTables(false, false, false);
    optionsTab->FillDefaultScenes();
    UpdateMemorySize();
    Refresh();
}

// Returns true when a warning was shown, which tells the caller that the scene does not fit. A
// scene with exactly the limit passes; a limit of 100 rejects 101 steps.
bool CStandAloneWnd::NbStepsMaxMsg(ISaScene* scene)
{
    if (!scene || !pDeviceManager)
        return false;
    const int steps = scene->GetNbSteps();
    for (const COBDevice* device : pDeviceManager->GetDevices()) {
        if (!CDeviceManager::IsSaDevice(device))
            continue;
        const int limit = GetSaLimits(device).steps;
        if (limit < steps) {
            OBWarning(this, GetOBWord(71), GetOBWord(592).replace(QStringLiteral("XXX"), QString::number(limit)));
            return true;
        }
    }
    return false;
}

// Fields for a button, contact, remote or DMX input that is absent or not supported are left
// alone, not cleared, so the staged scene must be freshly initialised beforehand. A null interface
// accepts each of these but has no light sensor.
void CStandAloneWnd::SetSaTriggers(ISaScene* scene, const COBDevice* device)
{
    SSaWorkArea& sa = pDeviceManager->sa;
    const CSATrigger& trigger = scene->GetSaTrigger();
    const SSaLimits limits = GetSaLimits(device);
    const bool remote = !device || device->bRemoteTrigger;
    const bool contacts = !device || device->bContactTrigger;
    const bool contactTypes = !device || device->bContactType;
    const bool dmxIn = !device || device->bDmxInTrigger;
    const bool lightSensor = device && device->bLightSensor;

    // Staged numbers count from 1: button 0 becomes 1, and -1 fails the test and stages nothing.
    if (trigger.nButton >= 0 && trigger.nButton < limits.buttons)
        sa.button = quint8(trigger.nButton + 1);
    if (contacts && trigger.nContact >= 0 && trigger.nContact < limits.contacts) {
        sa.contact = quint8(trigger.nContact + 1);
        if (contactTypes)
            sa.contactType = trigger.ucContactType;
    }
    if (remote)
        sa.remote = trigger.ucRemote;
    if (dmxIn)
        CDeviceManager::SetSaDmxIn(sa.dmxIn, trigger.ucInChannel, trigger.ucInLevel);
    // The sensor applies only to a repeating time trigger; otherwise its four values are written
    // as zeros.
    if (lightSensor && trigger.bStart && trigger.bRepeat) {
        sa.sensorStart = trigger.usStartLSValue;
        sa.senseStart = trigger.ucStartLSSens;
        sa.sensorStop = trigger.usStopLSValue;
        sa.senseStop = trigger.ucStopLSSens;
    } else {
        sa.sensorStart = 0;
        sa.senseStart = 0;
        sa.sensorStop = 0;
        sa.senseStop = 0;
    }
    sa.restart = trigger.bRestart ? 1 : 0;
    sa.noRelease = trigger.bNoRelease ? 1 : 0;
}

// -1 for the button and contact and 0 for the remote and input channel mean "no binding" to the
// code that stages triggers. Dates, times and the contact type are kept, but the start flag is
// turned off.
void CStandAloneWnd::ResetSceneTriggers(ISaScene* scene)
{
    if (!scene)
        return;
    CSATrigger& trigger = scene->GetSaTrigger();
    trigger.nButton = -1;
    trigger.ucRemote = 0;
    trigger.nContact = -1;
    trigger.ucInChannel = 0;
    trigger.bStart = false;
}
