/*
 * Copies an interface's stand-alone memory into the show, one scene at a time, through the device
 * manager's shared work area `sa`. ReadMemory loads the configuration, then for each scene
 * ReadRecord fills the work area and CreateScene uses it up before the next record replaces it.
 * Jumps are linked last, because a record may name a scene that comes later in memory.
 */
#include "scenes/SaMemoryReader.h"

#include "devices/DeviceHost.h"
#include "devices/DeviceManager.h"
#include "engine/Scene.h"
#include "engine/Show.h"
#include "engine/Step.h"
#include "scenes/SaSceneImport.h"

#include <cstring>

namespace orbena {

CSaMemoryReader::eOutcome CSaMemoryReader::ReadMemory(COBDevice* device, int universe1, int universe2,
                                                       const std::function<int(int)>& chooseArea)
{
    // Cleared before the first return, so that after NO_CONFIG or EMPTY_MEMORY both lists are
    // empty instead of showing an earlier read.
    m_imported.clear();
    m_jumps.clear();
    if (!m_manager.ReadStandAloneConfig(device))
        return NO_CONFIG;
    const int count = m_manager.sa.nbScenes;
    // An erased memory reads 0xFF throughout: its first two configuration bytes can hold
    // no written value together (no channel count or channel-row index pair reaches them).
    const bool erased = m_manager.sa.configImage[0] == 0xFF && m_manager.sa.configImage[1] == 0xFF;
    if (count == 0 || erased)
        return EMPTY_MEMORY;
    m_manager.Host().ShowSplashScreen(QStringLiteral("Reading Memory..."));
    // Decides both whether ReadRecord transfers the trigger and whether ApplyRecord uses it, so
    // both calls must get the same value.
    const bool full = CDeviceManager::IsFullSaDevice(device) && CDeviceManager::IsLastSaFirmware(device);
    eOutcome outcome = READ_ALL;
    for (int index = 0; index < count; ++index) {
        if (!ReadRecord(device, index, full)) {
            outcome = READ_FAILED;
            break;
        }
        CScene* scene = CreateScene(device, index, chooseArea(m_manager.sa.area), universe1, universe2, full);
        if (!scene) {
            outcome = READ_FAILED;
            break;
        }
        m_imported.append(scene);
    }
    // Runs after a failed read too: the scenes that stay still hold raw jump numbers in jumpIndex,
    // which must become a row or -1.
    m_jumps = CSaSceneImport::ResolveJumps(m_show, m_imported);
    return outcome;
}

bool CSaMemoryReader::ReadRecord(COBDevice* device, int index, bool full)
{
    m_manager.InitSceneData();
    // Scenes count from 1 in the work area and steps from 0: index 4 asks for scene 5.
    m_manager.sa.sceneNumber = quint8(index + 1);
    m_manager.sa.stepNumber = 0;
    if (!m_manager.ReadStandAloneScene(device))
        return false;
    return !full || m_manager.ReadStandAloneTrigger(device);
}

CScene* CSaMemoryReader::CreateScene(COBDevice* device, int index, int area, int universe1, int universe2, bool full)
{
    SSaWorkArea& sa = m_manager.sa;
    // The area's present size as the row puts the scene at the end of its list.
    CScene* scene = m_show.AddScene(area, int(m_show.areas.value(area).size()),
                                    CSaSceneImport::SceneName(sa, device ? device->nModel : 0, index));
    if (!scene)
        return nullptr;
    CSaSceneImport::ApplyRecord(sa, full, *scene);
    const int count = sa.nbSteps;
    unsigned char levels[512];
    for (int s = 0; s < count; ++s) {
        m_manager.Host().ShowSplashScreen(QStringLiteral("- Reading Scene #%1 Step #%2").arg(index + 1).arg(s + 1));
        sa.stepNumber = quint16(s);
        // Cleared before each read, so that a channel the read does not fill is recorded as 0 and
        // not with the previous step's level.
        std::memset(levels, 0, sizeof levels);
        bool ok = m_manager.ReadStandAloneStep(device, 0, levels);
        CStep* step = nullptr;
        if (ok) {
            step = new CStep(scene, false);
            // Stored times count in units of 40: a stepTime1 of 25 gives a fade of 1000.
            step->fade = int(sa.stepTime1) * 40;
            step->wait = int(sa.stepTime2) * 40;
            step->RecordDmxLevels(scene, universe1, levels);
        }
        if (ok && universe2 >= 0) {
            std::memset(levels, 0, sizeof levels);
            ok = m_manager.ReadStandAloneStep(device, 1, levels);
            if (ok)
                step->RecordDmxLevels(scene, universe2, levels);
        }
        if (!ok) {
            // The step is not in scene->steps yet, so it is freed here; when the first output's
            // read failed it is null and the delete does nothing.
            delete step;
            // Out of the list first, deleted by the show: it also clears the current scene
            // and the default start scenes that pointed at it.
            bool jumpsReset = false;
            m_show.RemoveScene(area, int(m_show.areas.at(area).indexOf(scene)), jumpsReset, true);
            return nullptr;
        }
        scene->steps.append(step);
    }
    return scene;
}

} // namespace orbena
