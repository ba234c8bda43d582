/*
 * Holds the stand-alone window's shared state and the functions that derive from it.
 * PartitionSaScenes reads the show's areas and fills the two scene lists; the counts, the
 * flattened lookups and the scene numbers then read those lists, so it has to run again after
 * scenes, steps or memory flags change. Colours and channel counts come straight from the show
 * instead. The configuration getters depend on the lock and the current interface, and the last
 * two functions pause and resume DMX output.
 */
#include "devices/SaModel.h"

#include "devices/DeviceManager.h"
#include "devices/DmxThread.h"
#include "devices/OBDevice.h"
#include "devices/SaShow.h"
#include "frame/MainWndHost.h"
#include "frame/OBOem.h"
#include "frame/OBTrigger.h"
#include "frame/SATrigger.h"

#include <algorithm>

ISaShow* pSaShow = nullptr;

int g_iCurDevice = -1;
COBDevice* g_pCurDevice = nullptr;
ISaScene* g_pCurScene = nullptr;
ISaScene* g_pCopyScene = nullptr;
bool g_bLocked = true;
bool g_bSaMode = false;
bool g_bDevices = false;
bool g_bFullSaDevices = false;
bool g_bSdCardDevices = false;
bool g_bAreaDevices = false;
bool g_bLimitedSaDevices = false;
bool g_bFullSaDisplay = true;
bool g_bDefaultDuplicateOutput = true;
bool g_bDefaultFullSaDevice = true;
bool g_bDefault2Universes = true;
unsigned char g_ucBuffer[SA_BUFFER_SIZE] = {};
const QColor saClrArray[NB_SA_SCENE_COLORS] = {
    QColor(138, 168, 228), QColor(186, 166, 225), QColor(240, 158, 159), QColor(216, 171, 192),
    QColor(154, 191, 180), QColor(189, 205, 159), QColor(247, 182, 131),
};
QList<QList<ISaScene*>> g_pMemSceneArray;
QList<QList<ISaScene*>> g_pNoMemSceneArray;

bool ISaScene::IsSaTimeTriggered(bool memory, bool hasSteps, const CSATrigger& t)
{
    if (!memory || !hasSteps || !t.bStart || t.usStartLSValue || t.usStopLSValue)
        return false;
    if (!t.bStop)
        return true;
    // Times count only on equal dates: a stop on the same day at the same time fails, one on the
    // next day passes at any time.
    return t.dateStop > t.dateStart || (t.dateStop == t.dateStart && t.timeStop > t.timeStart);
}

int GetSaNbAreas()
{
    if (!pSaShow)
        return 0;
    return pSaShow->GetSaAreaMode() ? pSaShow->GetSaAreaListCount() : 1;
}

bool SaEmptyAreasKeepZones() { return IsOrbena(); }

void PartitionSaScenes()
{
    g_pMemSceneArray.clear();
    g_pNoMemSceneArray.clear();
    const int areas = GetSaNbAreas();
    // Counted across all areas, since the limit holds for the whole show and not for one area.
    int inMemory = 0;
    for (int a = 0; a < areas; ++a) {
        QList<ISaScene*> memory;
        QList<ISaScene*> others;
        const int count = pSaShow->GetSaAreaSize(a);
        for (int i = 0; i < count; ++i) {
            ISaScene* scene = pSaShow->GetSaAreaScene(a, i);
            // A scene without steps lands in neither list and keeps its memory flag and index.
            if (!scene || scene->GetNbSteps() < 1)
                continue;
            // This writes back into the show: once the limit is reached, further scenes lose their
            // memory flag, and the index of each scene left out is cleared.
            if (!scene->GetSaMemory() || inMemory >= SA_MAX_MEM_SCENES) {
                scene->SetSaMemory(false);
                scene->SetSaIndex(-1);
                others.append(scene);
                continue;
            }
            ++inMemory;
            const int key = scene->GetSaIndex();
            // Inserting before the first larger index keeps equal ones in show order. Indices 5,
            // -1, 3 give 5, then 5 -1, then 3 5 -1. A scene with -1 goes to the current end, so a
            // later 7 would still land behind it.
            auto at = memory.end();
            if (key >= 0)
                at = std::find_if(memory.begin(), memory.end(),
                                  [key](const ISaScene* s) { return s->GetSaIndex() > key; });
            memory.insert(at, scene);
        }
        // Appended even when empty, so that a position in the outer lists is the area number.
        g_pMemSceneArray.append(memory);
        g_pNoMemSceneArray.append(others);
    }
}

void ResetSaSceneLists()
{
    g_pMemSceneArray.clear();
    g_pNoMemSceneArray.clear();
    // The current interface is kept, as it belongs to the device manager and not to the show.
    g_pCurScene = nullptr;
    g_pCopyScene = nullptr;
}

namespace {

// The lock is tested first, so a change handler gets null even when there is no interface. The
// result points at the live configuration, and edits through it take effect there at once.
CSaConfig* CurrentConfig(bool (*capable)(const COBDevice*))
{
    if (g_bLocked)
        return nullptr;
    if (!g_pCurDevice)
        return &g_defaultSaConfig;
    return capable(g_pCurDevice) ? &g_pCurDevice->saConfig : nullptr;
}

} // namespace

CSaConfig* GetSaConfig() { return CurrentConfig(&CDeviceManager::IsSaDevice); }

CSaConfig* GetFullSaConfig() { return CurrentConfig(&CDeviceManager::IsFullSaDevice); }

namespace {

// The lists only hold the areas taking part; a show that shrank since the last fill has
// fewer.
int PartitionedAreas() { return std::min(GetSaNbAreas(), int(g_pMemSceneArray.size())); }

// Subtracts each area's size until the index falls inside one. With areas of 3 and 2 scenes, index
// 4 becomes 1 in the second area, its last scene; index 5 runs out and gives null.
ISaScene* Flattened(const QList<QList<ISaScene*>>& lists, int index)
{
    if (index < 0)
        return nullptr;
    const int areas = std::min(PartitionedAreas(), int(lists.size()));
    for (int a = 0; a < areas; ++a) {
        const QList<ISaScene*>& list = lists.at(a);
        if (index < list.size())
            return list.at(index);
        index -= list.size();
    }
    return nullptr;
}

} // namespace

int GetNbSaMemScenes(int area)
{
    return area >= 0 && area < PartitionedAreas() ? g_pMemSceneArray.at(area).size() : 0;
}

int GetNbSaMemScenes()
{
    int total = 0;
    for (int a = 0; a < PartitionedAreas(); ++a)
        total += g_pMemSceneArray.at(a).size();
    return total;
}

ISaScene* GetSaMemScene(int index) { return Flattened(g_pMemSceneArray, index); }

ISaScene* GetSaNoMemScene(int index) { return Flattened(g_pNoMemSceneArray, index); }

int GetSaMemSceneIndex(const ISaScene* scene)
{
    if (!scene)
        return 0;
    int before = 0;
    for (int a = 0; a < PartitionedAreas(); ++a) {
        const QList<ISaScene*>& list = g_pMemSceneArray.at(a);
        // The cast only satisfies the list's element type; the search compares addresses and
        // changes nothing.
        const int i = list.indexOf(const_cast<ISaScene*>(scene));
        // With 3 scenes in the first area, the second scene of the next one is number 3 + 1 + 1 =
        // 5. Adding or removing memory scenes in an earlier area therefore renumbers the later
        // ones.
        if (i >= 0)
            return before + i + 1;
        before += list.size();
    }
    return 0;
}

// Colours repeat after seven, so index 9 takes entry 2. Negative values are caught first because
// their remainder could be negative and fall outside the array.
QColor GetSaSceneColor(int index) { return saClrArray[index < 0 ? 0 : index % NB_SA_SCENE_COLORS]; }

QColor GetSaSceneColor(const ISaScene* scene)
{
    const int areas = GetSaNbAreas();
    if (!scene || areas < 1)
        return saClrArray[0];
    const int area = scene->GetSaArea();
    if (area < 0 || area >= areas)
        return saClrArray[0];
    const int count = pSaShow->GetSaAreaSize(area);
    // Searches the show's own area list, which also counts scenes without steps, and not the
    // partitioned lists.
    for (int i = 0; i < count; ++i)
        if (pSaShow->GetSaAreaScene(area, i) == scene)
            return GetSaSceneColor(i);
    return saClrArray[0];
}

int GetNbSaChannels(const CSaConfig* config, int universe)
{
    if (!config || universe < 0)
        return 0;
    const int highest = pSaShow ? pSaShow->GetMaxChannel(universe) : 0;
    const unsigned short* row = Nb_Sa_Channels[std::clamp(config->nLayout, 0, Nb_Sa_Layouts - 1)];
    // The configured index is the largest choice allowed. If a row held 128, 256, 512 and the
    // index were 1, a highest channel of 200 would give 256, and 300 would also give 256, because
    // the search stops at that entry.
    const int last = std::clamp(config->nChannelIndex, 0, Nb_Sa_Channel_Counts - 1);
    if (highest <= row[0])
        return row[0];
    for (int i = 1; i <= last; ++i)
        if (highest <= row[i])
            return row[i];
    return row[last];
}

void SetDefaultMaster()
{
    if (!pDeviceManager)
        return;
    for (COBDevice* device : pDeviceManager->GetDevices()) {
        if (CDeviceManager::IsFullSaDevice(device)) {
            // Only this interface is written; the others keep the value they had.
            device->saConfig.nSlave = 0;
            return;
        }
    }
}

void DisableDmx(COBDevice* device)
{
    if (g_bSaMode)
        return;
    if (CDmxThread* thread = MainWndHost().GetDmxThread())
        thread->DisableDmx(device);
}

void RestoreDmx(COBDevice* device)
{
    // The mode is read afresh here, so it must not change between DisableDmx and this call, or one
    // of the pair is skipped.
    if (g_bSaMode)
        return;
    if (CDmxThread* thread = MainWndHost().GetDmxThread())
        thread->RestoreDmx(device);
}
