#ifndef SAMODEL_H
#define SAMODEL_H

#include <QColor>
#include <QList>

class COBDevice;
class CSaConfig;
class ISaScene;

// The stand-alone window and its panes share this model: the current interface and scene,
// the split of the show's scenes into those that go into interface memory and the others,
// area by area, the lock that silences change handlers while the window fills itself or
// talks to an interface, and a summary of what the connected interfaces can do. Every
// pointer here is a reference into the show or the device manager, valid while the window
// is open. GUI thread only.

extern int g_iCurDevice;             // row in the device list = index in the manager's list
extern COBDevice* g_pCurDevice;      // null while g_iCurDevice is outside the list
extern ISaScene* g_pCurScene;
extern ISaScene* g_pCopyScene;       // the scene whose time trigger was copied
// Not a thread lock: it stops the change handlers that the window's own filling of its
// controls would trigger. Starts set, so nothing reacts before the first fill.
extern bool g_bLocked;
extern bool g_bSaMode;               // the interfaces were switched into stand-alone mode
extern bool g_bDevices;              // at least one open interface listed
extern bool g_bFullSaDevices;
extern bool g_bSdCardDevices;
extern bool g_bAreaDevices;          // every full interface with an SD card has areas
extern bool g_bLimitedSaDevices;     // limited interfaces only
extern bool g_bFullSaDisplay;        // the full layout is offered
extern bool g_bDefaultDuplicateOutput;
extern bool g_bDefaultFullSaDevice;
extern bool g_bDefault2Universes;
constexpr int SA_BUFFER_SIZE = 2100;
extern unsigned char g_ucBuffer[SA_BUFFER_SIZE];
constexpr int NB_SA_SCENE_COLORS = 7;
extern const QColor saClrArray[NB_SA_SCENE_COLORS];
// Per area, in area order: the scenes that go into memory, and the others. Only
// PartitionSaScenes writes them.
extern QList<QList<ISaScene*>> g_pMemSceneArray;
extern QList<QList<ISaScene*>> g_pNoMemSceneArray;

// No more memory scenes than this: the interfaces number them in 16 bits.
constexpr int SA_MAX_MEM_SCENES = 65535;

// The number of areas taking part: the show's area lists while its area mode is on (maybe
// none), area 0 alone when it is off, none without a show.
int GetSaNbAreas();
// Whether an area without memory scenes still takes its zone number and channel range.
// Orbena's zones are its areas (a scene of area C is in zone 2 whatever area B holds, and
// the import puts it back by that number); the first program numbers the zones of the
// areas in memory one after the other.
bool SaEmptyAreasKeepZones();
// Splits the scenes of every area into the two lists above, memory scenes ordered by their
// memory index (equal indices and -1 keep show order).
void PartitionSaScenes();
// Empties the lists and forgets the current scenes (the show they pointed into is gone).
void ResetSaSceneLists();

// The configuration the tabs edit: null while locked or when the current interface is not
// open; the default configuration without a current interface.
CSaConfig* GetSaConfig();
// The same, for an interface with full stand-alone capability only.
CSaConfig* GetFullSaConfig();

int GetNbSaMemScenes(int area);
int GetNbSaMemScenes();
// By flattened index across the areas; null outside.
ISaScene* GetSaMemScene(int index);
ISaScene* GetSaNoMemScene(int index);
// 1-based stand-alone scene number; 0 for null or a scene not in memory.
int GetSaMemSceneIndex(const ISaScene* scene);
QColor GetSaSceneColor(int index);
// By the scene's place on its page, so it keeps its colour in and out of memory.
QColor GetSaSceneColor(const ISaScene* scene);

// The channel count to propose for a show universe: the smallest count of the
// configuration's row that holds the universe's highest patched channel.
int GetNbSaChannels(const CSaConfig* config, int universe);
// The first full stand-alone interface of the device manager's list becomes master.
void SetDefaultMaster();

// Pause and restore of the DMX output thread's traffic with one interface (all when null)
// around a transfer of the stand-alone window, so the window may use the device manager's
// one transmit buffer. Nothing in stand-alone mode, where the output stays paused, and
// nothing without an output thread.
void DisableDmx(COBDevice* device);
void RestoreDmx(COBDevice* device);

#endif
