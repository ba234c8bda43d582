// Writing the show into the memory of every open interface: the pre-check, the writing
// state, the configuration and tables by interface kind, the scenes and their steps.

#include "standalone/StandAloneWnd.h"
#include "frame/SATrigger.h"

#include <QPushButton>

#include <algorithm>
#include <cstring>

#include "devices/DeviceHost.h"
#include "devices/DeviceManager.h"
#include "devices/SaLimits.h"
#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "devices/SaStaging.h"
#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBClock.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "standalone/SaDateCheck.h"
#include "standalone/SaDeviceClockTab.h"
#include "widgets/OBMessageBox.h"

namespace {

// How long a failure message stays before the write goes on.
constexpr int FailureWaitMs = 2000;
// Counts only the characters kept from the name; the three dots come on top, so a shortened name
// is 13 characters long.
constexpr int NameLength = 10;

// Also false when there is no show, which makes each configured universe count as none.
bool IsShowUniverse(int universe) { return pSaShow && universe >= 0 && universe < pSaShow->GetSaNbUniverses(); }

} // namespace

QString CStandAloneWnd::SaDisplayName(const QString& name)
{
    return name.size() > NameLength ? name.left(NameLength) + QStringLiteral("...") : name;
}

// Works out which universes and how many channels the steps are written for. A universe of -1 with
// 0 channels means the output is not used, and callers test for that before indexing a buffer.
void CStandAloneWnd::SaUniverses(const COBDevice* device, int& universe1, int& channels1, int& universe2,
                                 int& channels2)
{
    const CSaConfig& config = device->saConfig;
    // The universes come from the settings file: one the show lacks counts as none.
    universe1 = IsShowUniverse(config.iUniverseA) ? config.iUniverseA : -1;
    // Clamped to the range 0 to the device's channel count: with 512 configured on a 128-channel
    // device, 128 are written.
    channels1 = universe1 < 0 ? 0 : std::min(std::max(config.nChannelsA, 0), device->nChannels);
    // The second output needs every one of these conditions: a device with two universes that does
    // not mirror the first, I/O mode 1, a universe the show has and at least one channel.
    const bool second = device->bTwoUniverses && !device->bDuplicateOutput && config.nIoMode == 1
                        && IsShowUniverse(config.iUniverseB) && config.nChannelsB > 0;
    universe2 = second ? config.iUniverseB : -1;
    channels2 = second ? std::min(config.nChannelsB, device->nChannels) : 0;
}

void CStandAloneWnd::ShowWriteMessage(const QString& text)
{
    if (pDeviceManager)
        pDeviceManager->Host().ShowSplashScreen(text);
}

void CStandAloneWnd::ShowWriteFailure(const QString& text)
{
    ShowWriteMessage(text);
    // Without the pause the next progress message, or StopWriting restoring the splash screen,
    // would replace the text before it could be read.
    OBClock().SleepMs(FailureWaitMs);
}

void CStandAloneWnd::WriteSaParams()
{
    // False writes the configuration and tables only; WriteSaMemory passes true to write the
    // scenes as well.
    if (EnableSaWriting())
        WriteSaShow(false);
}

void CStandAloneWnd::WriteSaMemory()
{
    if (EnableSaWriting())
        WriteSaShow(true);
}

// Checks the stand-alone devices before any of them is touched, so one unsuitable device refuses
// the whole write instead of stopping it halfway. WriteSaShow uses pDeviceManager without a test
// of its own and relies on the one made here.
bool CStandAloneWnd::EnableSaWriting()
{
    // StartWriting holds the lock for the whole write, so a second request during a run is refused
    // here.
    if (g_bLocked || !pDeviceManager)
        return false;
    for (COBDevice* device : pDeviceManager->GetDevices()) {
        if (!CDeviceManager::IsSaDevice(device))
            continue;
        if (!CDeviceManager::IsLastSaFirmware(device)) {
            OBWarning(this, GetOBWord(71), tr("You must update the firmware before writting memory."));
            return false;
        }
        if (device->saConfig.nChannelsA < 1) {
            OBWarning(this, GetOBWord(71), tr("No output channels selected."));
            return false;
        }
    }
    return true;
}

// Opens the writing state: the lock is taken, both windows are disabled and DMX output is paused.
// Each way out of WriteSaShow has to pass through StopWriting exactly once, or the windows stay
// disabled.
void CStandAloneWnd::StartWriting(const QString& message, bool pauseDmx)
{
    g_bLocked = true;
    if (pMainWnd)
        pMainWnd->setEnabled(false);
    setEnabled(false);
    if (pauseDmx)
        DisableDmx(nullptr);
    ShowWriteMessage(message);
}

// Undoes StartWriting. The lock goes last, so the windows are enabled again before handlers start
// reacting.
void CStandAloneWnd::StopWriting(bool restoreDmx)
{
    if (pDeviceManager)
        pDeviceManager->Host().RestoreSplashScreen();
    if (restoreDmx)
        RestoreDmx(nullptr);
    setEnabled(true);
    if (pMainWnd)
        pMainWnd->setEnabled(true);
    g_bLocked = false;
}

// Ends the run for all devices and returns false, so that callers can return its result directly.
// The session is closed and StopWriting has run by then; callers must do neither again.
bool CStandAloneWnd::ErrorWriting(COBDevice* device)
{
    pDeviceManager->CloseStandAlone(device);
    ShowWriteFailure(tr("!! Error while writing memory !!"));
    StopWriting(true);
    return false;
}

// Writes the devices one after the other. A device that fails a pre-check is skipped and the run
// goes on, while a failed write ends the run through ErrorWriting.
void CStandAloneWnd::WriteSaShow(bool memory)
{
    StartWriting(tr("Writing SA Show..."), true);
    // The work area is shared by the staging and writing calls: the code fills it, then the next
    // write call sends what it holds.
    SSaWorkArea& sa = pDeviceManager->sa;
    if (pIniFile) {
        GetSaColors(sa, pIniFile->m_saColors);
        GetSaModes(sa, pIniFile->m_ucSaModes);
    }
    GetSaAreas(sa);
    // Set once per run, not per device, and handed to UpdateSaConfig for each interface in turn.
    m_slaveCounter = 1;

    // The interfaces hold the show as it is now only when none was left out.
    bool allWritten = true;
    const QList<COBDevice*> devices = pDeviceManager->GetDevices();
    for (int i = 0; i < devices.size(); ++i) {
        COBDevice* device = devices.at(i);
        if (!CDeviceManager::IsSaDevice(device))
            continue;
        // Counts positions in the full device list, including devices without stand-alone mode:
        // those at positions 0 and 2 are reported as #1 and #3.
        const int number = i + 1;
        // Space matters only when scenes are written, so a configuration write skips this test.
        if (memory && !CheckAvailableMemory(device)) {
            ShowWriteFailure(tr("Not enough memory to write the entire show in Device #%1...").arg(number));
            allWritten = false;
            continue;
        }
        int universe1 = -1, channels1 = 0, universe2 = -1, channels2 = 0;
        SaUniverses(device, universe1, channels1, universe2, channels2);
        // EnableSaWriting looked only at the channel count, so a device whose first universe is
        // missing from the show is caught here.
        if (channels1 < 1 || universe1 < 0) {
            ShowWriteFailure(tr("Device #%1 : No output channels on DMX Universe #1 !!!").arg(number));
            allWritten = false;
            continue;
        }
        CSaConfig& config = device->saConfig;
        // An invalid time or date, or the date 1 January 2018, is treated as a clock that was not
        // set.
        if (CDeviceManager::IsFullSaDevice(device)
            && (!config.tClock.isValid() || !config.dClock.isValid() || config.dClock == QDate(2018, 1, 1))
            && CDeviceManager::CanHoldSaDate(OBClock().CurrentDateTime().date())) {
            // An interface that lost its clock would play its calendar at the wrong time. A
            // today it cannot hold is not sent: it would set the clock to 2010.
            const QDateTime now = OBClock().CurrentDateTime();
            // Time and date come from one reading, so they cannot fall on either side of midnight.
            // They are stored in the device's own configuration because config is a reference.
            config.tClock = now.time();
            config.dClock = now.date();
            CSaDeviceClockTab::WriteSaClock(device, false);
        }
        if (!pDeviceManager->OpenStandAlone(device)) {
            ShowWriteFailure(tr("Unable to open Stand Alone Mode for Device #%1...").arg(number));
            allWritten = false;
            continue;
        }
        ShowWriteMessage(tr("Writing Device #%1 Config...").arg(number));
        // ErrorWriting has already closed the session and ended the writing state, so nothing is
        // left to undo here.
        if (!WriteSaConfigs(device, memory))
            return;
        if (memory) {
            ShowWriteMessage(tr("Writing Device #%1 Memory...").arg(number));
            if (!WriteSaScenes(device, i, universe1, channels1, universe2, channels2))
                return;
        }
        // Each device's session is closed before the next one is opened.
        pDeviceManager->CloseStandAlone(device);
    }
    // A run that skipped a device leaves the flag as it was.
    if (allWritten)
        m_memoryInSync = true;
    // False turns the button off whatever the device kind and the sync flag say.
    EnableSaConfig(false);
    StopWriting(true);
}

// Sends the configuration and then the tables the device kind takes, in a fixed order. Each Update
// call stages data that the Write call after it sends, so these pairs must stay together.
bool CStandAloneWnd::WriteSaConfigs(COBDevice* device, bool memory)
{
    CDeviceManager& m = *pDeviceManager;
    const int kind = device->nModel;
    // The erase comes before anything else is written to the device; kinds outside 11 to 16 go
    // without it, as does a configuration write.
    if (memory && kind >= 11 && kind <= 16 && !m.EraseStandAloneMemory(device))
        return ErrorWriting(device);

    // A second universe the show lacks is none, as for the steps.
    CSaConfig config = device->saConfig;
    // config is a copy, so dropping the universe here does not change the device's stored
    // settings.
    if (!IsShowUniverse(config.iUniverseB)) {
        config.iUniverseB = -1;
        config.nChannelsB = 0;
    }
    UpdateSaConfig(m.sa, config, device->bFullSa, device->nChannels, GetSaLimits(device).scenes, m_slaveCounter);
    if (!m.WriteStandAloneConfig(device))
        return ErrorWriting(device);

    const int universe1 = config.iUniverseA;
    const int universe2 = config.iUniverseB;
    // Stages and sends one output's channel table before the next is staged; slot 0 is the first
    // universe, slot 1 the second.
    auto channels = [&](int universe, int slot, bool dimmerBits) {
        UpdateSaChannels(m.sa, universe, slot, dimmerBits);
        return m.WriteStandAloneChannels(device, slot);
    };
    auto bits16 = [&](int universe, int slot) { return WriteSa16Bit(m, device, universe, slot); };

    bool ok = true;
    // In each branch && stops at the first failed write, so later tables are not sent to a device
    // that has already refused one.
    if (kind == 10) {
        ok = channels(universe1, 0, false) && bits16(universe1, 0);
    } else if (kind >= 11 && kind <= 14) {
        // Kind 11 shares the rest of this branch but gets no area table.
        if (kind >= 12)
            ok = m.WriteStandAloneAreas(device);
        ok = ok && channels(universe1, 0, true) && bits16(universe1, 0);
        // A device that mirrors its output gets no tables for a second universe.
        if (!device->bDuplicateOutput)
            ok = ok && channels(universe2, 1, true) && bits16(universe2, 1);
        ok = ok && m.WriteStandAloneColors(device) && m.WriteStandAloneModeOrder(device)
             && m.WriteStandAloneContacts(device);
    } else if (kind == 15 || kind == 16) {
        const bool dimmerBits = CDeviceManager::IsFirmwareHigherOrEqual(device, 2, 1, 0, 3);
        ok = channels(universe1, 0, dimmerBits) && bits16(universe1, 0);
        if (ok && CDeviceManager::IsFirmwareHigherOrEqual(device, 2, 1, 0, 4)) {
            if (device->bTwoUniverses)
                ok = channels(universe2, 1, dimmerBits) && bits16(universe2, 1);
            ok = ok && m.WriteStandAloneContacts(device);
        }
    } else {
        // The remaining kinds take a dimmer table in place of the channel tables, for the first
        // universe only.
        UpdateSaDimmer(m.sa, universe1);
        ok = m.WriteStandAloneDimmer(device) && bits16(universe1, 0);
    }
    return ok ? true : ErrorWriting(device);
}

bool CStandAloneWnd::WriteSaScenes(COBDevice* device, int deviceIndex, int universe1, int channels1, int universe2,
                                   int channels2)
{
    // Outside area mode a single pass is made, so only the first list of memory scenes is written.
    int areas = 1;
    if (pSaShow && pSaShow->GetSaAreaMode()) {
        areas = GetSaNbAreas();
        if (areas < 1)
            return true;
    }
    const int limit = GetSaLimits(device).scenes;
    // Scene numbers start at 1 and run on across areas: with 3 scenes in the first area, the
    // second begins at 4.
    int sceneNumber = 1;
    int areaNumber = 0;
    for (int a = 0; a < areas && a < g_pMemSceneArray.size(); ++a) {
        const QList<ISaScene*>& scenes = g_pMemSceneArray.at(a);
        if (scenes.isEmpty()) {
            // An empty area uses up a number only if empty areas keep their zones. With the first
            // area empty, scenes of the second go out as area 1 in that case and as area 0
            // otherwise.
            areaNumber += SaEmptyAreasKeepZones() ? 1 : 0;
            continue;
        }
        for (ISaScene* scene : scenes) {
            // Reaching the device's scene limit ends the loop as a success; the scenes after it
            // are not sent.
            if (sceneNumber > limit)
                return true;
            const QString message =
                tr("Writing Scene '%1' in Device #%2")
                    .arg(SaDisplayName(scene->GetName()), QString::number(deviceIndex + 1));
            if (!WriteSaScene(device, scene, areaNumber, sceneNumber, universe1, channels1, universe2, channels2,
                              message))
                return ErrorWriting(device);
            ++sceneNumber;
        }
        ++areaNumber;
    }
    return true;
}

// Sends the scene record, then its trigger record, then one record per step and output. The first
// failed write returns false, and WriteSaScenes turns that into the end of the run.
bool CStandAloneWnd::WriteSaScene(COBDevice* device, ISaScene* scene, int area, int sceneNumber, int universe1,
                                  int channels1, int universe2, int channels2, const QString& message)
{
    CDeviceManager& m = *pDeviceManager;
    SSaWorkArea& sa = m.sa;
    // Has to precede the staging: several dates, times and months below are filled only under
    // conditions, and those of the previous scene must not remain.
    m.InitSceneData();

    // The device's step limit caps the count, so the staged step count and the number of step
    // records sent below agree.
    const int steps = std::min(scene->InitSaSteps(), GetSaLimits(device).steps);
    sa.sceneNumber = quint8(sceneNumber & 0xFF);
    // The oldest record formats know no pause and would read 2 as something else.
    StageSaScene(scene, area, steps, device->nSaVersion != 1 && device->nSaVersion != 3, device);
    const CSATrigger& trigger = scene->GetSaTrigger();
    if (!m.WriteStandAloneScene(device))
        return false;

    // Start time and date are staged only for a time trigger that counts as held; the trigger
    // record goes out either way, because it follows the bindings staged by StageSaScene.
    if (SaTimeTriggerHeld(trigger)) {
        CDeviceManager::SetSaTime(sa.startTime, trigger.timeStart);
        CDeviceManager::SetSaDate(sa.startDate, trigger.dateStart);
        if (trigger.bStop)
            CDeviceManager::SetSaDate(sa.endDate, trigger.dateStop);
        // A repeating trigger takes its end time from the release option, a single one from the
        // stop option. A repeating trigger with a stop but no release thus has an end date and no
        // end time.
        if (trigger.bRepeat) {
            sa.dayStart = trigger.ucDayStart;
            sa.dayStop = trigger.ucDayStop;
            if (trigger.bReleaseTime)
                CDeviceManager::SetSaTime(sa.endTime, trigger.timeStop);
        } else if (trigger.bStop) {
            CDeviceManager::SetSaTime(sa.endTime, trigger.timeStop);
        }
    }
    if (!m.WriteStandAloneTrigger(device))
        return false;
    // A scene without steps is complete once its two records are written.
    if (steps < 1)
        return true;

    unsigned char** buffers = m_stepBufferPointers.data();
    for (int k = 0; k < steps; ++k) {
        ShowWriteMessage(message + QLatin1Char('\n') + tr("- Step #%1").arg(k + 1));
        bool first = false;
        bool second = false;
        PrepareSaStep(scene, k, universe1, universe2, first, second);
        // Step numbers sent to the device count from 0, those in the message from 1.
        sa.stepNumber = quint16(k);
        // The flag guards the index: a universe of -1 comes back as false, and buffers[universe1]
        // is not evaluated.
        if (first && channels1 > 0 && !m.WriteStandAloneStep(device, 0, channels1, buffers[universe1]))
            return false;
        if (second && channels2 > 0 && !m.WriteStandAloneStep(device, 1, channels2, buffers[universe2]))
            return false;
    }
    return true;
}

// Loads step k into the per-universe buffers and stages its times. first and second tell the
// caller which of the two outputs has a buffer to send.
void CStandAloneWnd::PrepareSaStep(ISaScene* scene, int k, int universe1, int universe2, bool& first, bool& second)
{
    // Buffers only for universes the show has: the step source writes by show universe.
    const int nbBuffers = int(m_stepBuffers.size());
    first = universe1 >= 0 && universe1 < nbBuffers;
    second = universe2 >= 0 && universe2 < nbBuffers;
    // Cleared first, so that channels the step does not set go out as 0 and not with the previous
    // step's level.
    if (first)
        std::fill(m_stepBuffers[size_t(universe1)].begin(), m_stepBuffers[size_t(universe1)].end(), 0);
    if (second)
        std::fill(m_stepBuffers[size_t(universe2)].begin(), m_stepBuffers[size_t(universe2)].end(), 0);
    int fade = 0;
    int wait = 0;
    unsigned char** buffers = m_stepBufferPointers.data();
    // Without buffers there is nothing to read into, and both times stay 0.
    if (nbBuffers > 0)
        scene->ReadSaStep(k, buffers, fade, wait);
    // Works on the levels just read, so it has to come after ReadSaStep and before the caller
    // sends the buffers.
    if (nbBuffers > 0 && pSaShow && pSaShow->GetSaInvertPanTilt())
        pSaShow->WriteInvPanTilt(buffers);
    SSaWorkArea& sa = pDeviceManager->sa;
    sa.stepTime1 = SSaWorkArea::TimeUnits(fade);
    sa.stepTime2 = SSaWorkArea::TimeUnits(wait);
}

// Fills the work area with the scene's own settings but sends nothing; WriteSaScene must set the
// scene number and call the write afterwards.
void CStandAloneWnd::StageSaScene(ISaScene* scene, int area, int steps, bool pause, const COBDevice* device)
{
    SSaWorkArea& sa = pDeviceManager->sa;
    sa.nbSteps = quint16(std::max(steps, 0));
    sa.fadeTime = SSaWorkArea::TimeUnits(scene->GetSaFadeIn());
    // The field is one byte, so only the low eight bits of the loop count are kept: 255 stays 255,
    // 256 becomes 0.
    sa.loops = quint8(scene->GetSaLoops() & 0xFF);
    // Both are reset before the switch, because its cases set at most one of them and the default
    // sets neither.
    sa.jumpTarget = 0;
    sa.endAction = 0;
    switch (scene->GetSaEndMode()) {
    case ISaScene::SA_END_HOLD:
        // Record formats without a pause get 0, the same end action as the default case.
        sa.endAction = pause ? 2 : 0;
        break;
    case ISaScene::SA_END_NEXT:
        sa.endAction = 1;
        break;
    case ISaScene::SA_END_JUMP:
        // Memory numbers count from 1, so a real target differs from the 0 that means no jump. The
        // end action stays 0; the target alone marks the jump.
        sa.jumpTarget = quint8(GetSaMemSceneIndex(scene->GetSaJumpScene()) & 0xFF);
        break;
    default:
        break;
    }
    const CSATrigger& trigger = scene->GetSaTrigger();
    // Months and weekdays matter only to a repeating trigger; for others they stay as
    // InitSceneData left them.
    if (trigger.bRepeat) {
        CDeviceManager::SetSaMonth(sa.sceneMonths, trigger.bMonths);
        CDeviceManager::SetSaDayOfWeek(sa.sceneDays, trigger.bDaysOfWeek);
    }
    sa.name = scene->GetName();
    // Clamped rather than cut to fit the byte: 300 becomes 255, where masking would give 44, the
    // number of another area.
    sa.area = quint8(std::clamp(area, 0, 255));
    // Stages the remaining bindings for this device; they go out with the records WriteSaScene
    // sends next.
    SetSaTriggers(scene, device);
}
