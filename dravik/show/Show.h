#ifndef SHOW_H
#define SHOW_H

#include <QHash>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "playback/EffectStarts.h"
#include "playback/SceneLayerKeep.h"
#include "frame/OBTrigger.h"
#include "frame/ShowQuery.h"
#include "devices/SaShowSeam.h"
#include "fixtures/OBTypes.h"
#include "fixtures/ShowFileFrame.h"
#include "programmer/Selection.h"
#include "programmer/ShowLevelSink.h"
#include "show/FlagTable.h"
#include "show/ShowHooks.h"
#include "show/ShowHost.h"
#include "show/ShowWindows.h"
#include "frame/UniverseTable.h"
#include "show/TimeShowData.h"

class CChannelTrigger;
class CColorEffect;
class CCurveEffect;
class CDmxUniverseBuffer;
class CCustomChannel;
class CDravikFile;
class CEffect;
class CEffectGenerator;
class CEffectScene;
class CCurveEffect;
class CFixtureLevels;
class CGradientEffect;
class CMatrixColorEffect;
class CPanTiltEffect;
class CPresetEffect;
class CTrichroEffect;
class CFadingButton;
class CFixture;
class CFixtureProfile;
class CGroup;
class CMask;
class CMatrix;
class COBChannel;
class COBColor;
class COBFile;
class COBPreset;
class COrbenaFile;
class IPlanItem;
struct SLevelRoute;
class CPage;
class CPanTiltEffect;
class CPanTiltPos;
class CPresetEffect;
class CPlayScene;
class CScene;
class CStep;
class CTimeMarker;
class CTriggerButton;
class CTriggersFile;

// The show document: everything of a project (pages and scenes, groups with the patch and
// the profile library, effect scenes, masks, custom channels, fading buttons, triggers,
// pan/tilt memories, time lines) and the per-universe level layers that every tick reads.
// One instance lives as long as the main window, reached through `pShow`; New and Open
// empty it in place (Release) and fill it again.
//
// The class spans three parts of the program, each in its own sources: the document
// (show/Show.cpp and the other files of show/), the playback (playback/ShowPlayback.cpp)
// and the live programmer (programmer/ShowProgrammer.cpp). The main window and the other
// windows are reached only through `links` (ShowWindows.h, ShowHost.h); time comes from the
// tick's elapsed milliseconds or the injectable clock (OBClock.h), never from sleeps.
//
// Everything runs on the GUI thread. Only the hand-over of the output universes to the DMX
// output thread and that thread's writes into the DMX input layer cross threads.
//
// The shared windows, which cannot know this class, ask it through IShowQuery
// (show/ShowQueries.cpp).
class CShow : public IShowQuery, public CSaShowSeam
{
public:
    enum { NB_START_SCENES = 5, NB_SA_AREAS = 5, NB_PRESET_TRIGGER_BANKS = 2 };
    // Added to the fixture and matrix ids of another project while it is imported.
    enum { IMPORT_ID_OFFSET = ShowFileFrame::kImportIdOffset };

    // A page's default start scene for the stand-alone export: the index read from the
    // project and the scene it resolves to.
    struct SStartScene
    {
        int index = -1;
        CScene* scene = nullptr;
    };

    // No page and no group until InitDmxArrays.
    CShow();
    ~CShow() override;

    // IShowQuery.
    int GetMaskCount() const override;
    QList<QPair<int, int>> GetMaskAddresses(int index) const override;
    int GetPatchedChannelType(int universe, int address) const override;
    int GetUniverseCount() const override { return GetNbUniverses(); }
    const unsigned char* GetDmxInLevels(int universe) const override
    {
        return universe >= 0 && universe < dmxInLevels.Count() ? dmxInLevels[universe] : nullptr;
    }

    // ISaShow (show/ShowSaSeam.cpp): the stand-alone area lists are the first pages.
    bool GetSaAreaMode() const override { return saMultiAreas; }
    int GetSaAreaListCount() const override { return saAreas.size(); }
    int GetSaAreaSize(int area) const override;
    ISaScene* GetSaAreaScene(int area, int index) const override;
    ISaScene* GetSaStartScene(int area) const override;
    void SetSaStartScene(int area, ISaScene* scene) override;
    int GetSaNbUniverses() const override { return nbUniverses; }
    QList<CFixture*> GetSaFixtures() const override { return saFixtures; }
    bool GetSaInvertPanTilt() const override { return inverting; }
    CShow(const CShow&) = delete;
    CShow& operator=(const CShow&) = delete;

    // Lifetime.
    // Sizes every per-universe layer and map for `universes` universes (once: later calls
    // change nothing), then fills the empty show (Init).
    void InitDmxArrays(int universes);
    // Fills an empty show: page "Scenes" (current and effects page), group "General" with
    // shortcut "F1" (current and global group) and one time-lines tab.
    void Init();
    // Empties the show; nothing before InitDmxArrays.
    void Release();
    bool IsInitialised() const { return initialised; }
    int GetNbUniverses() const { return nbUniverses; }
    // Clears the scene layer of every used universe.
    void ResetDmxLevels();

    // The tick (playback/ShowTick.cpp): every 25 ms with the real elapsed milliseconds, the
    // scene layer is rebuilt: each page carries out the stops asked during the previous
    // tick, then every playing scene renders in start order.
    void OnTimer(int elapsed);
    // A scene started on a page: the show plays.
    void StartPlaying(CPage* page, CScene* scene);
    // Once no page plays any more, the show stops playing.
    void StopPlaying();

    // Starting and stopping (playback/ShowStartStop.cpp).
    // Whether the scene plays on a page or, for an effect scene, through a playing copy.
    bool IsPlaying(const CScene* scene) const;
    // Every scene IsPlaying answers true for, gathered in one pass (a save asks for each
    // scene of every page).
    QSet<const CScene*> PlayingScenes() const;
    // Every page stops its scenes at once, without fade-out or jump (effect copies aside);
    // with a button, except the scenes the button starts.
    void ReleasePlayingScenes();
    void ReleasePlayingScenes(CTriggerButton* button);

    // Building effects into scenes (playback/ShowEffectBuild.cpp). The generator takes the
    // effect it computes: the effect handed in must belong to nobody else.
    // Binds, computes and builds the effect into the scene at `insertAt`; nothing for null.
    void BuildEffectAndAddToScene(CEffect* effect, CScene* scene, int insertAt);
    // The generator's current effect into the scene's steps at `insertAt`, bound to a copy of
    // the effect; nothing without a selected fixture of the effect.
    void AddEffectToScene(CScene* scene, int insertAt);
    void AddGradientEffect(CGradientEffect* effect, CScene* scene, int insertAt);
    void AddTrichroEffect(CTrichroEffect* effect, CScene* scene, int insertAt);
    void AddMatrixColorEffect(CMatrixColorEffect* effect, CScene* scene, int insertAt);
    void AddPanTiltEffect(CPanTiltEffect* effect, CScene* scene, int insertAt);
    void AddCurveEffect(CCurveEffect* effect, CScene* scene, int insertAt);
    void AddPresetEffect(CPresetEffect* effect, CScene* scene, int insertAt);
    // One curve sample of the fixture (at `fixtureIndex` in the curve's fixture list).
    void SetCurveEffect(CEffectScene* fxScene, CCurveEffect* curve, CFixture* fixture, CFixtureLevels* record,
                        int fixtureIndex, int sample);
    // A copy of the generator's current effect joins the effect scene's effects.
    void AddEffectToEffectScene(CEffectScene* fx);
    // The effect editors' apply into the scene (replacing the current step's effect run
    // with `replace`); `restartMode` >= 0 restarts (0) or rebuilds (above 0) the playing
    // copies of an effect scene.
    void ApplyEffect(CScene* scene, bool replace, int restartMode, int step, int time);

    // Effect scenes in play (playback/ShowEffectPlay.cpp). Starting an effect scene makes a
    // playing copy rebuilt for the current selection, started by the next tick on the
    // effects page; a newer copy takes over the fixtures it shares with older ones.
    bool StartPlaying(CEffectScene* fx, int step, int time);
    bool StartPlayingEffect(int index);
    // `now`: every copy goes at the next tick. Otherwise the selected fixtures leave the
    // first copy that plays one of them, at once or through a fade copy; false without a
    // selection or such a copy.
    bool StopPlaying(CEffectScene* fx, bool now);
    bool StopPlayingEffect(int index);
    bool ShortCut(CEffectScene* fx, bool start, bool stop);
    // The MIDI rule of a page scene with the effect scene's trigger.
    bool StartMidiEffect(CEffectScene* fx, eMidiCmdType type, int value);
    void PlayEffect(CEffectScene* copy);
    // At the start of each tick: the copies whose frames a worker finished are started and
    // queued to play from this tick on (playback/ShowEffectStart.cpp).
    void BindEffectBuilds();
    // Builds still running for `fx`'s copies that play one of the selected fixtures are
    // cancelled (all of `fx`'s with `all`, every one without `fx`); true when one was.
    bool CancelEffectBuilds(const CEffectScene* fx, bool all);
    bool StartEffectFading(CEffectScene* copy, bool remove);
    void RemovePlayingEffectFixtures(CEffectScene* copy);
    bool RemoveEffectFixtures(CEffectScene* older, CEffectScene* newer);
    void RemovePlayingEffect(int index, CEffectScene* copy);
    void RemovePlayingEffects(CEffectScene* fx);
    void ReleasePlayingEffects();
    void UpdatePlayingEffects(CEffectScene* fx, bool restart, int step, int time);
    bool UpdatePlayingEffect(int index, int step, int time);
    void UpdatePlayingEffectsLiveOpts(CEffectScene* fx, bool dimmerOnly);
    int GetPlayingEffectCurStep(CEffectScene* fx) const;
    void AddStaticEffectLevels(CEffectScene* fxScene, CEffect* effect);
    void UpdateStaticEffectLevels();
    void ApplyPresetEffectLevels(CPresetEffect* preset, CScene* scene, CStep* step);
    void UpdatePlayingPresetEffects(CEffectScene* fx, bool selectionOnly);
    // The playback's own hooks, installed by every show.
    void InstallEffectHooks();

    // Live commands (playback/ShowLiveCommands.cpp): show-wide overrides stored on the show
    // and copied into every scene playing at that moment (effect copies included); a scene
    // started later keeps its own. Each setter but the stand-alone colour ones and the
    // volume tells the main window whether something is left to release.
    void SetPause(bool on);
    // Blackout and beam on exclude each other in the playing scenes, not on the show.
    void SetBlackOut(bool on);
    void SetBeamOn(bool on);
    // Held within 0..100, 50 unchanged: remote peers reach these.
    void SetSpeed(int value);
    void SetDimmer(int value);
    // The playing scenes' live colour goes on or off with the colour they hold.
    void SetLiveColor(bool on);
    // Sets the colour (the white part with SetLiveW) and turns the live colour on in the
    // show and in every playing scene, which gets all four bytes.
    void SetLiveColor(unsigned char r, unsigned char g, unsigned char b);
    void SetLiveW(unsigned char w);
    // The stand-alone window borrows the live colour to preview a device colour: on saves
    // the show's live colour and turns it on; off gives the show back what was saved (the
    // playing scenes keep theirs).
    void SetSaColorMode(bool on) override;
    void SetSaColor(const COBColor& color) override;
    // Also the time line's playback volume.
    void SetVolume(int value);
    // Whether a scene of the show (effect scenes first, then every page's scenes, playing
    // or not) holds a live option away from neutral.
    bool GetLiveCommandsState() const;
    // The show and every scene back to neutral; the colour bytes stay.
    void ReleaseLiveCommands();

    // Output composition (playback/ShowOutput.cpp).
    // Composes every used universe's output from the scene layer with the live and edit
    // values over it (the mask values in mask mode; zeros while muted), applies the
    // masters and the inverted pan/tilt, and hands every output universe to dmxOutput.
    void WriteDmxLevels();
    // 255 - level on the pan and tilt channels (and their fine bytes) of the inverting
    // fixtures.
    void WriteInvPanTilt(unsigned char** universes) override;
    // The layer level editing targets: mask values in mask mode, else the edit values
    // while a scene is edited, else the live values.
    unsigned char** GetCurrentDmxArray();
    // With `withEdit`, re-renders the edited scene's current step into the edit values;
    // then the main window recomposes and refreshes its screens. Nested calls do nothing.
    void UpdateDmxLevels(bool withEdit);
    // Recomposes and repaints the plan, unless the plan refreshes from its own timer.
    void UpdateFixtViewLevels();

    // Look-ups.
    // max(4, 1 + the highest used universe).
    int GetNbUniversesUsed() const;
    // The virtual fixture of a raw channel, created on first use; null for a universe or an
    // address outside the show.
    CFixture* GetVirtualFixture(int universe, int address);
    // Rebuilds the fixture and channel maps from the global group; a later fixture wins
    // where two overlap, channels past address 511 are left out.
    void UpdateFixtureChannels();
    // The first effect scene whose effect has this default-effect id, null when none.
    CEffectScene* GetEffectFromId(int id) const;
    bool GetEffectId(int id) const { return GetEffectFromId(id) != nullptr; }
    // Scene `index` counted over all pages in order: its page and its index there.
    bool GetSceneFromGlobalIndex(int index, int& page, int& scene) const;
    // Scene `scene` of page `page`; null when either index is outside its list.
    CScene* GetScene(int page, int scene) const;
    // The indexes GetScene takes; -1 for a page the show lacks or a scene its page lacks.
    void GetSceneIndexes(CPage* page, CScene* scene, int& pageIndex, int& sceneIndex) const;
    // "UntitledN" + the profile extension, with the smallest N no library profile uses.
    QString GetFreeProfilePath() const;

    // Upkeep.
    // After a read or a patch change: the selection summary, the used universes, the
    // stand-alone dimmer marks and the patch maps; with `sortGroups` every group sorted by
    // address. With `restart` the scenes of the restart lists are started again (when the
    // setting asks it), the lists are consumed and the saved selection becomes the global
    // group's.
    void UpdateShow(bool sortGroups, bool restart);
    // After a read: the start-scene slots whose index names a scene of their page.
    void InitDefaultStartScenes();
    // Drops the effects picture flag when the picture does not load.
    void UpdateEffectsPicture();
    // The editor's copy `edited` takes the place of `old` everywhere the show refers to
    // it, so the editor can delete `old`; `edited` becomes the edited scene.
    void UpdateEditScene(CScene* old, CScene* edited);
    // `scene` moved to `page`: the holders that list it name the new page.
    void UpdateScenePage(CScene* scene, CPage* page);
    // Trigger buttons that name (tab, index) get `marker`.
    void UpdateMarker(CTimeMarker* marker, int tab, int index);
    // Trigger buttons with `old` get `replacement`; with none (a marker was deleted) they
    // lose their link and the remaining markers of the current tab are renumbered from the
    // time-line window.
    void UpdateMarker(CTimeMarker* old, CTimeMarker* replacement);
    // Time-line tab `tab` was removed: its buttons lose their link, later tabs move down.
    void RemoveMarkerTab(int tab);

    // Project file sections. Each writer adds its section under the document's root; each
    // reader finds its section remembered by CDravikFile::InitShowNodes and changes nothing
    // when it is absent. Indexes and addresses read are kept only inside their bounds.
    // "OBParams" (show/ShowFileParams.cpp): settings, pan/tilt memories, Art-Net nodes,
    // live levels, effects-page trigger. The triggers-file path is taken only when it names
    // an ".xkt" file; `notes` (when given) names the file taken, or the one ignored.
    void WriteParams(CDravikFile& file);
    void ReadParams(CDravikFile& file, QString* notes = nullptr);
    // The fixture plan's view of a group, as attributes of the current element.
    void WriteViewParams(COBFile& file, CGroup* group);
    void ReadViewParams(COBFile& file, CGroup* group);
    // "OBGroups" (show/ShowFileGroups.cpp), read after the patch: groups name fixtures by id.
    void WriteGroups(CDravikFile& file);
    void ReadGroups(CDravikFile& file);
    void WriteSubGroups(CDravikFile& file, CGroup* group);
    void ReadSubGroups(CDravikFile& file, CGroup* group);
    void WritePresetConfigs(CDravikFile& file);
    void ReadPresetConfigs(CDravikFile& file);
    // After the pages are read: a group linked to a page that does not exist is unlinked.
    void InitGroupPages();
    // "OBMasks" and "OBCommands" (show/ShowFileMasks.cpp).
    void WriteMasks(CDravikFile& file);
    void ReadMasks(CDravikFile& file);
    void WriteCommands(CDravikFile& file);
    void ReadCommands(CDravikFile& file);
    // "OBPages" (show/ShowFilePages.cpp), read after the masks and the patch: scenes name
    // masks by index and steps name fixtures by id. Writing first renumbers the pages and
    // their scenes, the indexes every other section stores. Reading builds the pages (at
    // least "Scenes"); with `import` it only brings every scene into the effects page, with
    // the fixture ids raised by IMPORT_ID_OFFSET, and lists them as imported.
    void WritePages(CDravikFile& file);
    void ReadPages(CDravikFile& file, bool import);
    // The scenes of one page under its "OBPage", which the reader is called on and leaves
    // current.
    void WriteScenes(CDravikFile& file, CPage* page, const QSet<const CScene*>& playing);
    void ReadScenes(CDravikFile& file, CPage* page, bool import);
    // The id list the plain steps of one scene share in the file: a step stores its list
    // only when it differs from the step stored before it. One object serves the steps of
    // a scene; `first` (true at each scene's first step) empties it.
    struct SStepIdLists
    {
        QList<int> written;         // the last list written
        QList<CFixture*> fixtures;  // per entry read: its fixture, null when it gave no record
        QList<int> counts;          // per entry read: its bytes in the level buffer
        // The patch by id, built at the first list read: a search per entry made opening
        // a step of every fixture quadratic.
        QHash<int, CFixture*> fixtureIndex;
        bool indexed = false;
    };
    // Steps (show/ShowFileSteps.cpp): one "OBStep" with its "SData". The reader is called on
    // the "OBStep" and leaves it current; it never reads past the level buffer, and an entry
    // that names no fixture, a fixture twice or a negative byte count gives no record.
    void WriteStep(CDravikFile& file, CStep* step, bool& first, SStepIdLists& lists);
    void ReadStep(COBFile& file, CScene* scene, CStep* step, bool& first, bool import, SStepIdLists& lists);
    // Effect steps (show/ShowFileEffectSteps.cpp). A run of steps one effect produced is
    // stored as its effect, the fixtures it drives and the first step's levels, and built
    // again on reading. The fixture writer and reader work on the current effect element;
    // the reader answers the stored virtual-matrix flag (false without a matrix).
    void WriteEffectStep(CDravikFile& file, CStep* first);
    // Reads the effect step at the current "OBStep" into the end of `scene`; false, and
    // nothing added, when it holds no buildable effect.
    bool ReadEffectStep(CDravikFile& file, CScene* scene, bool import);
    void WriteEffectFixtures(CDravikFile& file, CEffect* effect);
    bool ReadEffectFixtures(CDravikFile& file, CEffect* effect, bool import);
    void WriteEffectSteps(CDravikFile& file, CStep* step);
    void ReadEffectSteps(CDravikFile& file, CScene* scene, CEffect* effect, int first, int last, bool import);
    // Effect scenes (show/ShowFileEffects.cpp): the "OBEffScenes" section with each scene's
    // effect, static levels and the fixtures of its playing copies, which an open with
    // "StartScenes" on puts into the restart lists.
    void WriteEffects(CDravikFile& file);
    void ReadEffects(CDravikFile& file);
    void WriteStaticEffectLevels(CDravikFile& file, CEffectScene* scene);
    void ReadStaticEffectLevels(CDravikFile& file, CEffectScene* scene);
    // A page's trigger buttons (show/ShowFileButtons.cpp), under its "OBPage"; the reader is
    // called on it and leaves it current. Targets stay indexes until InitTriggerButtons.
    void WriteTriggerButtons(CDravikFile& file, CPage* page);
    void ReadTriggerButtons(CDravikFile& file, CPage* page);

    // Pages, scenes and trigger buttons (show/ShowPages.cpp).
    // Appends a page, makes it current and sets the stand-alone area boundaries for it.
    CPage* AddPage(const QString& name);
    // False for the effects page, an index outside the pages, a page that plays or has a
    // scene playing anywhere, and while the stand-alone window is open. Otherwise the page
    // goes with its scenes and nothing refers to them any more; groups and start-scene
    // slots follow the renumbered pages.
    bool RemovePage(int index);
    // On the current page; an empty name becomes "Scene n".
    CScene* AddScene(const QString& name, bool fromLive);
    // Scene `index` of the current page: a playing scene is stopped and removed once it has
    // stopped. False while the stand-alone window is open or outside the scenes.
    bool RemoveScene(int index);
    // Every reference to the scene is dropped, then it leaves its page (the given one, the
    // current one when none is given, or the one that holds it); with `keep` it stays in
    // the page. Nothing while the stand-alone window is open or the scene plays.
    void RemoveScene(CScene* scene, CPage* page, bool keep);
    // On the current page, named "Trigger n".
    CTriggerButton* AddTriggerButton();
    bool RemoveTriggerButton(int index);
    // After a read: the trigger buttons' page and scene indexes become pointers; entries
    // that name nothing are dropped.
    void InitTriggerButtons();

    // Groups and patch (show/ShowGroups.cpp).
    // A group of the current group's selection (whole matrices), with its plan entries and
    // the next free shortcut "F2".."F12", "F1"; it becomes the current group.
    CGroup* AddGroup(const QString& name);
    // Nothing for the global group or an index outside the groups.
    void RemoveGroup(int index);
    // Adds the current group's selection to group `index`, which becomes current.
    void AddSelectedToGroup(int index);
    CFixture* AddFixture(int address, int universe, int id, int matrixId, const QString& name,
                         CFixtureProfile* profile, bool invertPan, bool invertTilt, IPlanItem* item);
    CMatrix* AddMatrix(CFixtureProfile* profile, int id, int columns, int rows, IPlanItem* item);
    // False while an effect is edited or a playing scene uses one of the fixtures.
    bool CanRemoveFixtures(QList<CFixture*>& fixtures);
    // The fixtures leave the patch and are deleted; every scene keeps their levels as raw
    // channels. With `fromMatrix` they leave their matrices too.
    void RemoveFixtures(QList<CFixture*>& fixtures, bool fromMatrix);
    // Takes the matrix out of every group and every effect, and deletes it.
    void RemoveMatrix(CMatrix* matrix);
    // New fixtures take over the raw-channel levels at their addresses.
    void PatchFixturesOnFreeSpaces(QList<CFixture*>& fixtures);
    bool IsAddrFree(int universe, int address) const;
    int GetMaxChannel(int universe) const override;
    int GetMaxUniverseUsed() const;
    // The smallest id from 1 that no fixture (matrix) has.
    int GetFreeFixtId() const;
    int GetFreeMatrixId() const;

    // Custom channels, masks, effect scenes (show/ShowRegistries.cpp).
    // After a read: speed and dimmer channels resolve their page and scene indexes; entries
    // that name nothing are dropped.
    void InitCustomChannels();
    void ReleaseCustomChannels();
    CMask* AddMask(const QString& name);
    // Every scene, effect scene and playing copy drops the mask, then it is deleted;
    // nothing outside the list.
    void RemoveMask(int index);
    // "Effect N", unplaced.
    CEffectScene* AddEffectScene();
    // Placed at (column, row) when column >= 0, which then moves one cell on along rows of
    // `columns` cells.
    CEffectScene* AddEffectScene(int& column, int& row, int columns);
    // Stops its playing copies and deletes it; false outside the list.
    bool RemoveEffectScene(int index);
    // Deletes it without stopping anything.
    void DeleteEffectScene(int index);
    // Places effect scene `index` on the effects grid clear of the others.
    void InitEffectPos(int index, int columns, bool reset);
    // The row below the last placed effect scene; 0 when none is placed.
    int GetIniEffectPos() const;

    // Stand-alone data (show/ShowRegistries.cpp).
    // The stand-alone fixtures and the scene list of each area from the pages.
    void UpdateStandAloneData() override;
    // Boundaries of the areas in use, spread evenly when one is unset; the last is 1023.
    void InitSaAreas() override;
    // Marks the stand-alone fixtures' dimmer channels (1), or their colour channels (2) when
    // they have none.
    void InitSaDimmerChannels();

    // Project file (show/ShowFile.cpp; the patch section in show/ShowFilePatch.cpp). The
    // main window calls these with DMX output paused.
    // An empty show with the default page and group; every window reloads.
    void New();
    // Replaces the show by the project at `path`: the own format for the suffix "xk3" in
    // any case, else an Orbena project (through hooks.readOrbenaShow). False with `message`
    // saying why; the show is then left as far as it was read and the caller starts a new
    // one. On success `message` names what was left out, empty when nothing was.
    bool Open(const QString& path, QString& message);
    // Compressed while every fixture lies in universes 0 to 15. False with `message` when
    // the file could not be written; the previous file is then left as it was.
    bool Save(const QString& path, QString& message) override;
    // Appends the sections in file order to an initialised document.
    void WriteShow(CDravikFile& file);
    // Reads the sections the mode asks for: open (false, false), patch import (true, false),
    // scene import (true, true). False, with `message`, when the patch needs more universes
    // than the show has (nothing further is read then) or the document cannot be read.
    bool ReadShow(CDravikFile& file, bool importPatch, bool importScenes, QString& message);
    // Keeps the reason a picture the project names was left out, for the open's message.
    void NotePicture(const QString& why);
    // The patch section: one library per profile and mode, or per matrix. `for3D` writes the
    // 3D-visualiser form (grid positions, changed flags, which it clears). Nothing without
    // fixtures.
    void WritePatch(CDravikFile& file, bool for3D);
    void WriteFixture(CDravikFile& file, CFixture* fixture, bool for3D);
    // Modes: open (false, false), patch import (true, true), scene import (true, false). In
    // an import the ids are raised by IMPORT_ID_OFFSET and the items listed as imported.
    // Fixtures outside universes 0 and up or addresses 0 to 511 are left out (noted in
    // `message`); false, with `message`, when a universe is at or above the show's count:
    // the configured count ("NbUniverses") is raised, at most to CIniFile::MAX_UNIVERSES,
    // and the main window's universe warning set. What was read stays in the show.
    bool ReadPatch(CDravikFile& file, bool import, bool patchImport, QString& message);
    // The fixture of the current "OBFixture", of the library's profile; never null.
    CFixture* ReadFixture(CDravikFile& file, CFixtureProfile* profile);
    // The libraries under the current patch element, shared by both project formats: an
    // Orbena matrix has one plan group at its own position, and `readFixture` reads the
    // current "OBFixture" in the file's own form.
    bool ReadPatchLibraries(COBFile& file, bool import, bool patchImport, bool orbena,
                            const std::function<CFixture*(CFixtureProfile*)>& readFixture, QString& message);

    // Orbena projects (show/ShowFileOrbena.cpp), read and never written. The modes are those
    // of ReadShow; the view settings go to the global group, and the scenes, then the
    // programs, become scenes of the effects page. False, with `message`, as ReadShow.
    bool ReadOrbenaShow(COrbenaFile& file, bool importPatch, bool importScenes, QString& message);
    void ReadOrbenaParams(COrbenaFile& file);
    bool ReadOrbenaPatch(COrbenaFile& file, bool import, bool patchImport, QString& message);
    CFixture* ReadOrbenaFixture(COrbenaFile& file, CFixtureProfile* profile);
    void ReadOrbenaScenes(COrbenaFile& file, bool programs, bool import);
    // A step in the new form ("SData", whose "SIds" layout later steps of the scene reuse)
    // or the old one ("OBStepFixts"); `lists` serves the steps of one scene.
    void ReadOrbenaStep(COrbenaFile& file, CScene* scene, CStep* step, bool& firstStep, bool import,
                        SStepIdLists& lists);

    // Imports (show/ShowImport.cpp), with DMX output paused by the caller. Each reads the
    // other project ("xk3" in any case, else Orbena) in its import mode, runs its second
    // step and empties the import lists. A file that cannot be read is shown on the splash
    // screen for 4 seconds; an import that fails takes out everything it added, so the show
    // is as before. True when something was imported.
    // The other project's fixtures join the patch, numbered after the show's highest id,
    // unless one of their channels is already patched.
    bool ImportPatch(const QString& path);
    bool ImportPatch();
    // The other project's scenes, their fixtures' levels on raw channels; the user picks
    // which to keep and whether they go to a new page "New".
    bool ImportScenes(const QString& path);
    bool ImportScenes();
    // Reads the other project (with its scenes or not), then runs the import's second step.
    bool ImportFromFile(const QString& path, bool scenes, bool (CShow::*secondStep)());
    // The other project's time lines, after the show's or merged into its tabs (`merge`).
    bool ImportTimeLine(const QString& path, bool merge);

    // Live programmer: the data upkeep of its lists.
    void ReleasePanTiltPos();
    CChannelTrigger* AddChannelTrigger(int address, int universe);
    void UpdateChannelTriggers();
    void ReleaseChannelsTriggers();
    // Grows preset-trigger list `type` of the first bank (second: the second bank) to hold
    // entry `index`.
    void AllocatePresetTrigger(int type, int index, bool second);
    void UpdatePresetTriggers();
    // Clears the copy flags of every universe.
    void ResetCopyChannels();
    // Empties the scene editor's clipboard: its steps and effects are deleted, its marks
    // cleared.
    void ReleaseCopySteps();

    // Live programmer: the layers and the edit target (programmer/ShowProgrammerLayers.cpp).
    // Universes and addresses are the caller's to keep inside the show, except where said.
    // Level, flag, and the live-state-changed flag when the flag goes on.
    void SetLiveValue(int universe, int address, unsigned char level);
    void SetEditValue(int universe, int address, unsigned char level);
    // A live level from the phone/tablet app (on), or its release (off); the universe is
    // marked used and the main window refreshes. A channel outside the show changes nothing.
    void SetLiveChannelValue(int universe, int address, unsigned char level, bool on);
    // Whether a level edit also reaches the edited scene: always an effect scene, a plain
    // scene only while it does not play on the current page.
    bool CanEditLevels() const;
    // A beam (not master) channel of a family the edited colour effect drives; with
    // `masterColorDimmers` master colour dimmers count too.
    bool IsEffectDrivenChannel(const COBChannel* channel, bool masterColorDimmers) const;
    // Runs one level edit to its targets (LevelRoute.h), then recomposes, refreshes the
    // other editor and marks the document modified. False when the edit was dropped: one is
    // already running, or the edited effect drives the channel.
    bool RouteLevelEdit(const SLevelRoute& route);
    // Clears of the used universes' edit, mask and fx layers; the live layer of every
    // universe.
    void ResetEditChannels();
    void ResetMaskChannels();
    void ResetFxChannels();
    void ReleaseLiveChannels();
    // Leaving scene editing: the effect generator's edit state, then the edit layer.
    void ReleaseEditChannels();
    // The live state into the edit layer, for a scene that starts from it.
    void CopyLiveLevels();
    bool HasLiveChannels() const;
    // Narrows the edit layer to the current group's selected fixtures.
    void ResetNoSelectedEditChannels();
    // The faders take their levels from the presets, or the presets from the faders, when
    // that window is shown.
    void UpdateCursorsDmxLevels();
    void UpdatePresetsDmxLevels();

    // Live programmer: single channels and masks (programmer/ShowChannelEdits.cpp). The
    // edits route through RouteLevelEdit; a channel outside the show is never written.
    // A raw channel: mask, live or edit layer, and the edited scene's selected steps.
    void UpdateCursorChannelLevel(int universe, int address, unsigned char level);
    // A channel of a fixture, selected or not, with `fine` for its fine partner; only the
    // coarse level reaches the steps.
    void UpdateCursorChannelLevel(CFixture* fixture, COBChannel* channel, unsigned char level, unsigned char fine);
    // The current mask's level of a channel (none: nothing); the masks tab refreshes when a
    // record is added, not when one is replaced.
    void AddMaskLevel(int universe, int address, unsigned char level);
    // Only when the fixture has the channel selected.
    void AddMaskLevel(CFixture* fixture, const COBChannel* channel, unsigned char level);
    void RemoveMaskLevel(int universe, int address);
    // One fixture channel back into the edit target with a level.
    void RestoreChannelMode(CFixture* fixture, int channelIndex, unsigned char level);
    // One channel out of the edit target; a channel the edited effect drives stays in an
    // edited effect scene.
    void ResetChannelMode(int universe, int address);
    void ResetChannelMode(CFixture* fixture, int channelIndex);
    // A channel the fixture has selected, with its fine partner.
    void ResetChannelActivMode(CFixture* fixture, int channelIndex);
    // The channel on every selected fixture, or every channel of the same function.
    void ResetSelectedChannelsActivMode(COBChannel* channel);
    void ResetCommonSelectedChannelsActivMode(COBChannel* channel, bool sameBeam);
    // The selected fixtures' channels of `type` belong to the edited effect; the presets
    // panel and the faders show them so.
    void UpdateFxChannels(obChannelType type);
    // After a re-patch: the scenes' channel use and the masks follow the moved fixtures.
    void UpdateAddresses(QList<int>& oldUniverses, QList<int>& oldAddresses, QList<int>& newUniverses,
                         QList<int>& newAddresses, QList<int>& counts);

    // Live programmer: presets and default levels (programmer/ShowPresets.cpp).
    // One profile channel on every selected fixture that has it selected.
    void UpdatePresetLevels(COBChannel* channel, unsigned char level);
    // Every channel of the selected fixtures that is the same function as `channel`: its
    // fine partner (`fine`), the level scaled into its preset matching `preset`, or the level.
    void UpdateCommonPresetLevels(COBChannel* channel, COBPreset* preset, unsigned char level, bool sameBeam,
                                  bool fine);
    // The fixture's stored default levels, when they were built for its profile.
    void SetDefaultPresetsLevels(CFixture* fixture);
    // Every selected fixture to its default state: full colour, pan/tilt centred, the
    // other channels at their default preset.
    void SetDefaultDmxLevels();
    // The icon of a preset, `size` pixels square; pictures from files are cached.
    QPixmap GetPresetPixmap(COBPreset* preset, int size);

    // Live programmer: colour edits of the selection (programmer/ShowColorEdits.cpp). A
    // group is one of the beam colour groups, or with `master` of the master groups;
    // component 0 to 2 are the profile's colour model, 3 its white (only when every group
    // has one). Fixtures that lack the group are skipped. While a colour effect is edited
    // its beam groups are the effect's: their level writes are dropped.
    // One component of group `group` of every selected fixture (16-bit: `fine` too); a
    // component outside 0..3 writes nothing. Steps written give one "Color" undo point.
    void UpdateColorChannelLevels(int group, int component, unsigned char level, unsigned char fine, bool master);
    // The same in every group of the family.
    void UpdateMergedColorChannelLevels(int component, unsigned char level, unsigned char fine, bool master);
    // One component (outside 0..3: all four) out of the edit target, where its coarse
    // channel is selected; with its fine partner.
    void ResetSelectedColorActivMode(int group, int component, bool master);
    void ResetMergedSelectedColorActivMode(int component, bool master);
    // One component (0..3 only) back into the edit target with these levels.
    void RestoreSelectedColorActivMode(int group, int component, unsigned char level, unsigned char fine,
                                       bool master);
    void RestoreMergedSelectedColorActivMode(int component, unsigned char level, unsigned char fine, bool master);

    // Whole colours (programmer/ShowColorPresets.cpp): red, green, blue and white with their
    // fine bytes, written as they are into the profile's components (no conversion).
    void UpdateColorPresetLevels(int group, unsigned char r, unsigned char rFine, unsigned char g,
                                 unsigned char gFine, unsigned char b, unsigned char bFine, unsigned char w,
                                 unsigned char wFine, bool master);
    void UpdateMergedColorPresetLevels(unsigned char r, unsigned char rFine, unsigned char g, unsigned char gFine,
                                       unsigned char b, unsigned char bFine, unsigned char w, unsigned char wFine,
                                       bool master);
    // The plan's paint tool: an RGB colour into beam group `group` of one fixture, converted
    // to its colour model. Nothing while a colour effect is edited; no undo point (the plan
    // records the stroke).
    void SetColor(CFixture* fixture, int group, unsigned char r, unsigned char rFine, unsigned char g,
                  unsigned char gFine, unsigned char b, unsigned char bFine, unsigned char w, unsigned char wFine);
    // The current mask's levels of one group, only when its first component is selected.
    void AddColorMaskLevel(CFixture* fixture, int group, unsigned char r, unsigned char rFine, unsigned char g,
                           unsigned char gFine, unsigned char b, unsigned char bFine, unsigned char w,
                           unsigned char wFine, bool master);
    // Every group of the family whose first component is selected.
    void AddColorMaskLevels(CFixture* fixture, unsigned char r, unsigned char rFine, unsigned char g,
                            unsigned char gFine, unsigned char b, unsigned char bFine, unsigned char w,
                            unsigned char wFine, bool master);

    // Live programmer: the edit mode and previews of an edited colour effect
    // (programmer/ShowEffectPreviews.cpp). The mode flags the channels the effect drives in
    // the edit layer and switches the presets panel and faders; a preview writes edit levels
    // only, without flags, steps or undo.
    void UpdateTrichroEditChannels(CColorEffect* effect);
    // One cell of the preview: beam `beam` of the fixture by the effect's channel selector.
    void WriteBeamColor(CColorEffect* effect, CFixture* fixture, int beam, unsigned char r, unsigned char g,
                        unsigned char b, unsigned char w);

    // Live programmer: pan/tilt channels of the selection (programmer/ShowPanTiltEdits.cpp).
    // A group is one of the beam pan/tilt groups, or with `master` of the master groups;
    // `axis` 0 pan, 1 tilt; `sub` the channel's place in the group's pan or tilt list.
    // Levels are raw (no range mapping); `offset` fans the coarse level out over the
    // selection from position `offsetRef` on. While a pan/tilt effect is edited its beam
    // groups are the effect's: their level writes are dropped. The callers recompose.
    void UpdatePanTiltChannelLevels(int group, int axis, int sub, unsigned char level, unsigned char fine,
                                    int offset, int offsetRef, bool master);
    void UpdateMergedPanTiltChannelLevels(int axis, int sub, unsigned char level, unsigned char fine, int offset,
                                          int offsetRef, bool master);
    // One channel (another axis: every pan and tilt channel of the group) out of the edit
    // target where its coarse channel is selected, with its fine partner.
    void ResetSelectedPanTiltActivMode(int group, int axis, int sub, bool master);
    void ResetMergedSelectedPanTiltActivMode(int axis, int sub, bool master);
    // One channel (axis 0 or 1 only) back into the edit target with these levels.
    void RestoreSelectedPanTiltActivMode(int group, int axis, int sub, unsigned char level, unsigned char fine,
                                         bool master);
    void RestoreMergedSelectedPanTiltActivMode(int axis, int sub, unsigned char level, unsigned char fine,
                                               bool master);
    // A pan/tilt effect is edited: the selection's beam pan/tilt channels are flagged in the
    // edit layer and the panel and faders show them as the effect's.
    void UpdatePanTiltEditChannels();

    // Live programmer: whole pan/tilt positions (programmer/ShowPanTiltPositions.cpp).
    // Coarse pan and tilt are mapped through each channel's "Pan" / "Tilt" range, fine
    // levels are written as given; the offsets fan the coarse levels out over the selection.
    void UpdatePanTiltPresetLevels(int group, unsigned char pan, unsigned char tilt, unsigned char finePan,
                                   unsigned char fineTilt, int panOffset, int tiltOffset, int offsetRef, bool master);
    void UpdateMergedPanTiltPresetLevels(unsigned char pan, unsigned char tilt, unsigned char finePan,
                                         unsigned char fineTilt, int panOffset, int tiltOffset, int offsetRef,
                                         bool master);
    // The current mask's levels of one group (every group of the family) of one fixture,
    // for its selected channels. No refresh, no undo: the callers do that.
    void AddPanTiltMaskLevel(CFixture* fixture, int group, unsigned char pan, unsigned char tilt,
                             unsigned char finePan, unsigned char fineTilt, bool master);
    void AddPanTiltMaskLevels(CFixture* fixture, unsigned char pan, unsigned char tilt, unsigned char finePan,
                              unsigned char fineTilt, bool master);
    // The pan/tilt effect editor's position into the edit layer of the selection's beam
    // groups; nothing while edited levels are not shown. No refresh, undo or modified mark.
    void UpdatePanTiltEffectLevels(unsigned char pan, unsigned char tilt, unsigned char finePan,
                                   unsigned char fineTilt, int panOffset, int tiltOffset, int offsetRef);

    // Live programmer: pan/tilt memories (programmer/ShowPanTiltMemories.cpp).
    // Memory `index`, created empty with the ones before it when missing; null for a
    // negative index.
    CPanTiltPos* GetPanTiltPos(int index);
    // After a project is read: each entry's fixture from its id; entries whose fixture is
    // no longer patched are dropped.
    void InitPanTiltPos();
    // The fixture's position as the operator set it, read back from the output: inversion
    // and the "Pan" / "Tilt" ranges undone, so a recall writes the same output again. False
    // without beam pan/tilt group.
    bool GetStoredPanTilt(const CFixture* fixture, QPoint& position) const;
    // Recalls memory `index` onto group `group` (every group with the merged form) of the
    // selected fixtures it holds; one "Pan Tilt" undo point when steps were written.
    void WritePanTiltPos(int group, int index, bool master);
    void WriteMergedPanTiltPos(int index, bool master);

    // Live programmer: channel and preset triggers (programmer/ShowTriggers.cpp).
    // The trigger of the first record of the channel, null when none.
    COBTrigger* GetChannelTrigger(int address, int universe);
    void RemoveChannelTrigger(int address, int universe);
    // One part of a channel trigger goes; so does the record once it binds nothing else
    // (null is then answered, as for a channel without record).
    COBTrigger* RemoveMidiInChannelTrigger(int address, int universe);
    COBTrigger* RemoveMidiOutChannelTrigger(int address, int universe);
    COBTrigger* RemoveDmxChannelTrigger(int address, int universe);
    // The input handlers: preset triggers first (the presets panel applies their values),
    // then the channel triggers.
    void KeyPressEvent(int key, const QString& text);
    void MidiEvent(eMidiCmdType command, int channel, int number, int value);
    void CheckDmxTriggers(int universe);
    // A triggered level: through the fader that shows the channel, else as a fader move.
    void SetChannelTriggerValue(int universe, int address, int level);

    // Live programmer: the selection (programmer/ShowSelection.cpp).
    // After a selection change: the summary, an edited effect scene's edit layer, then the
    // windows, whose edits meanwhile are dropped.
    void UpdateSelection();
    // The summary of the current group's selected fixtures.
    void UpdateFixturesSelection();
    // Whether a scene other than `scene` playing on any page uses a channel of a selected
    // fixture; a playing copy of `scene` counts as `scene`.
    bool IsSelectionPlaying(const CScene* scene) const;
    // Whether such a scene uses a channel of a used universe that `scene` uses too.
    bool IsSameChannelsPlaying(const CScene* scene) const;

    // Live programmer: which effects the selection can take, and the edit modes
    // (programmer/ShowEffectRules.cpp). Unknown effect types and fixtures without a profile
    // take nothing.
    bool CanApplyEffect(CEffect* effect, CFixture* fixture) const;
    // Some fixture of the matrix with a selected beam takes the effect.
    bool CanApplyEffect(CEffect* effect, CMatrix* matrix) const;
    // By the effect's channel selector: -1 colour groups, -2 dimmer beams, -3 colour
    // dimmers, else the other channels. A single-beam profile needs no selected beam.
    bool CanApplyColorEffect(CColorEffect* effect, CFixture* fixture) const;
    // While the curve editor re-derives the effect's fixtures (its selection flag), the first
    // profile met becomes the reference the others are compared with.
    bool CanApplyCurveEffect(CCurveEffect* effect, CFixture* fixture) const;
    bool CanApplyPresetEffect(CPresetEffect* effect, CFixture* fixture) const;
    bool CanApplyPanTiltEffect(CPanTiltEffect* effect, CFixture* fixture) const;
    // A playing copy of the effect scene (or one whose frames are being built) drives some
    // selected fixture with exactly its selected beams, and no other selected fixture could
    // take the effect.
    bool IsSelectionEffectPlaying(CEffectScene* scene) const;
    // That test for one copy of the scene.
    bool CoversSelection(const CEffectScene* copy, CEffectScene* scene) const;
    // That playing copy (never one still being built), null when there is none.
    CEffectScene* GetSelectionPlayingEffect(CEffectScene* scene) const;
    // The mode the channel controls show (eChanMode: 0 on, 1 off, 3 live).
    int GetEditChanMode() const override;
    // Whether the level editors may edit the edited scene now.
    bool EnableEditDmx() const;

    // Live programmer: the effect cells of the selection (programmer/ShowEffectFixtures.cpp).
    // Fills the effect's fixture and beam cells again from the selection (or its matrix)
    // and keeps their count in effectBeamCount.
    void UpdateSelectedEffectFixtures(CEffect* effect);
    void UpdateSelectedColorEffectFixtures(CColorEffect* effect);
    // Curve and preset effects: every channel of the mode is an entry.
    void UpdateSelectedOtherEffectFixtures(CEffect* effect);
    void UpdateSelectedPanTiltEffectFixtures(CPanTiltEffect* effect);
    // Matrix mode: the beam cell of the channel of fixture `index` gets entry `entry` and
    // the fixture; active when `active` and the channel is selected.
    void UpdateSelectedEffectChannel(CEffect* effect, CMatrix* matrix, CFixture* fixture, const COBChannel* channel,
                                     int index, int entry, bool active);
    // Selection mode: a beam cell for the channel when the fixture has it selected.
    void AddSelectedEffectChannel(CEffect* effect, CFixture* fixture, const COBChannel* channel, int entry);
    // Selects on the plan (the global group) exactly the effect's active beams.
    void SelectEffectFixtures(CEffect* effect);

    // Triggers file (show/ShowFileTriggers.cpp): the preset triggers that have an input and
    // every channel trigger. False with `message` when the file could not be written.
    bool SaveTriggers(const QString& path, QString& message);
    // Replaces the channel triggers and fills the preset-trigger slots the file names. The
    // show changes only once the whole file has been read: a missing, unreadable or foreign
    // file leaves every trigger as it was and answers false with `message`.
    bool OpenTriggers(const QString& path, QString& message);
    // The two sections; WriteChannelsTriggers writes nothing and answers false without
    // channel triggers. The readers answer whether their section exists.
    bool WritePresetsTriggers(CTriggersFile& file);
    bool WriteChannelsTriggers(CTriggersFile& file);
    bool ReadPresetsTriggers(CTriggersFile& file);
    bool ReadChannelsTriggers(CTriggersFile& file);

    // "OBFadingButs" (show/ShowFileFading.cpp), read after the pages: entries naming a page or
    // scene that does not exist are dropped, and so is a button without a name.
    void WriteFadingButtons(CDravikFile& file);
    void ReadFadingButtons(CDravikFile& file);
    // "OBTimeShow" (show/ShowFileTimeLines.cpp), read after the pages: blocks naming a scene
    // that does not exist play nothing. Opening (import false) replaces the time lines and
    // reads the window's state; an import reads stored tab i into the show's tab i, or into
    // a new tab past the show's last; without `merge` the show's tabs go first, with it
    // the imported lines and markers follow the tab's former length. The show is left with
    // at least one tab and a current tab among them.
    void WriteTimeShow(CDravikFile& file);
    void WriteTimeLines(CDravikFile& file, CTimeLinesData& tab);
    void ReadTimeShow(CDravikFile& file, bool import, bool merge);
    // The current "OBTimeLines" element into `tab`.
    void ReadTimeLines(CDravikFile& file, CTimeLinesData& tab, bool import, bool merge);

    // Seams: the windows the engine calls, the main window's flags, and the playback and
    // programmer operations the upkeep calls.
    SShowLinks links;
    SShowHooks hooks;
    SMainWndFlags mainWndFlags;

    // Document and settings.
    QString version;                    // "ShowVersion" of the last project read
    int volume = 100;                   // media volume
    int saButtons = 10;                 // stand-alone interface: buttons, contacts, remote keys
    int saContacts = 15;
    int saRemoteKeys = 10;
    bool dmxMerge = false;              // an interface merges DMX input into its output
    bool saMultiAreas = false;
    int saAreaCount = 1;
    int saAreaBounds[NB_SA_AREAS];      // upper bound of each area on 0..1023, -1 unset
    SStartScene startScenes[NB_START_SCENES];
    bool drawEffectsPicture = false;    // picture behind the effects tab
    QString effectsPicturePath;
    int effectsPictureMode = 0;
    QPixmap effectsPicture;
    QStringList pictureNotes;           // pictures the last open left out, and why
    COBTrigger effectsTrigger;          // trigger of the effects tab
    QString liveCommandsLayout;         // panel order of the live commands window

    // Containers; owned unless said otherwise.
    QList<CPage*> pages;                // never empty after Init
    CPage* curPage = nullptr;           // not owned
    CPage* effectsPage = nullptr;       // not owned; always the first page
    QList<CGroup*> groups;              // the global group first
    CGroup* curGroup = nullptr;         // not owned
    CGroup* globalGroup = nullptr;      // owns every patched fixture and matrix
    QList<CFixtureProfile*> profiles;   // the patch's profile library
    QList<CFixtureProfile*> newProfiles;    // not owned: added since the patch was confirmed
    QList<CFixture*> virtualFixtures;
    QList<CFixture*> invertingFixtures; // not owned: fixtures that invert pan or tilt
    bool inverting = false;             // invertingFixtures is not empty
    QList<CEffectScene*> effectScenes;
    QList<CMask*> masks;
    CMask* curMask = nullptr;           // not owned
    QList<CCustomChannel*> customChannels;
    QList<CFadingButton*> fadingButtons;
    QList<CChannelTrigger*> channelTriggers;
    // [bank][channel type]: the preset triggers, by control position.
    QList<COBTrigger> presetTriggers[NB_PRESET_TRIGGER_BANKS][OB_CHANNEL_TYPE_SLOTS];
    QList<CPanTiltPos*> panTiltPos;
    QMap<QString, QPixmap> pictureCache;    // preset pictures by path, kept across projects
    CTimeShowData timeShow;
    // What was playing when the project was saved, for the restart after a read; parallel.
    // Pages and scenes are not owned; the effects are owned copies that carry the fixture
    // selection of each playing effect scene (null for a scene).
    QList<CPage*> restartPages;
    QList<CScene*> restartScenes;
    QList<CEffect*> restartEffects;
    // Not owned: the global group's selection as read.
    QList<CFixture*> savedFixtures;
    QList<CMatrix*> savedMatrices;
    // Not owned: what an import brought in.
    QList<CFixture*> importFixtures;
    QList<CMatrix*> importMatrices;
    QList<CFixtureProfile*> importProfiles;
    QList<CScene*> importScenes;
    QList<CStep*> copiedSteps;          // the scene editor's clipboard
    QList<CEffect*> copiedEffects;
    CScene* recordedScene = nullptr;    // the scene DMX recording fills
    QList<CFixture*> saFixtures;        // not owned: the stand-alone export's fixtures
    QList<QList<CScene*>> saAreas;      // not owned: the scenes of each stand-alone area

    // Playback and live commands.
    bool playing = false;
    QList<CPlayScene*> playingScenes;   // not owned: over all pages, in start order
    QList<CEffectScene*> playingEffects;    // the playing copies of effect scenes
    CEffectStarts effectStarts;             // copies whose frames are being built
    int speed = 50;
    int dimmer = 50;
    bool pause = false;
    bool blackout = false;
    bool beamOn = false;
    bool liveColor = false;
    unsigned char liveRed = 0;
    unsigned char liveGreen = 0;
    unsigned char liveBlue = 0;
    unsigned char liveWhite = 0;

    // Per-universe layers, 512 bytes per universe, indexed [universe][address].
    std::vector<unsigned char> universeUsed;    // one flag per universe
    // The live programmer's channels: written only through its setters, which count them per
    // universe so the composition merges only universes that hold any.
    CFlagTable liveFlags;
    CUniverseTable<unsigned char> liveActiveFlags;  // 1: the live value may reach the output
    CUniverseTable<unsigned char> editFlags;
    CUniverseTable<unsigned char> maskFlags;
    CUniverseTable<unsigned char> effectFlags;
    CUniverseTable<unsigned char> copyFlags;
    CUniverseTable<unsigned char> sceneLevels;  // every playing scene, rebuilt each tick
    CSceneLayerKeep sceneLayerKeep;             // the last render of holding scenes
    CUniverseTable<unsigned char> editLevels;
    CUniverseTable<unsigned char> maskLevels;
    CUniverseTable<unsigned char> liveLevels;
    CUniverseTable<unsigned char> outputLevels; // the composed universes
    CUniverseTable<unsigned char> dmxInLevels;  // written by the DMX output thread
    CUniverseTable<unsigned char> saDimmerMarks;    // 1 dimmer, 2 colour used as dimmer
    // Patch maps: the virtual fixture, the patched fixture and its profile channel at each
    // address.
    CUniverseTable<CFixture*> virtualFixtureMap;
    CUniverseTable<CFixture*> fixtureMap;
    CUniverseTable<COBChannel*> channelMap;

    // The generator lives behind a pointer: its headers (every generator kind) would cost
    // each unit that sees the show. `effectGenerator` is the one name callers use.
    std::unique_ptr<CEffectGenerator> ownEffectGenerator;
    CEffectGenerator& effectGenerator;
    // Not owned: the DMX output thread's universe buffer, installed by the main window; the
    // composition writes and commits a whole frame into it on every call.
    CDmxUniverseBuffer* dmxOutput = nullptr;

    // Live programmer.
    CScene* editScene = nullptr;        // not owned: the scene open in the scene editor
    CEffect* curEffect = nullptr;       // not owned: the effect open in the effect-scene editor
    int effectBeamCount = 0;            // beam cells of the effect last prepared
    bool busy = false;                  // re-entrancy flag: a nested edit returns at once
    bool colorEffectEdit = false;       // edit flags kept by the effects window
    bool panTiltEffectEdit = false;
    bool dimmerEffectEdit = false;
    bool colorDimmerEffectEdit = false;
    bool effectWndShown = false;
    CSelection selection;
    CShowLevelSink levelSink{*this};    // the fixtures' way into the live and edit layers
    bool presetMidiTriggers = false;    // some preset or channel trigger listens to MIDI / DMX
    bool presetDmxTriggers = false;
    bool channelMidiTriggers = false;
    bool channelDmxTriggers = false;

private:
    // Release without its guard: also what the destructor frees of a show never initialised.
    void ReleaseAll();
    // Imports: the failed read or the refused patch goes, with every fixture, matrix,
    // profile and scene the import added; the message is shown and held.
    void RollBackImport();
    void ShowImportFailure(const QString& message);
    void ClearImportLists();
    // The imported profiles that no patched fixture uses leave the library.
    void DropImportedProfiles();
    // Drops the scene from every holder but its page's scene list.
    void RemoveSceneReferences(CScene* scene);
    // The scenes the show holds besides its pages' scene lists: effect scenes, their playing
    // and pending copies, the edited and the recorded scene; each once.
    QList<CScene*> ScenesOffPages() const;
    // Every effect of every scene, of the clipboard and of the restart list.
    void ForEachEffect(const std::function<void(CEffect*)>& visit) const;
    // The fixtures leave the scenes and effects that are not on a page.
    void RemoveFixturesOffPages(QList<CFixture*>& fixtures);

    // Each master custom channel scales the output levels of its addresses, in list order.
    void ApplyMasters();

    // Whether (universe, address) is a channel of the show's layers.
    bool IsShowChannel(int universe, int address) const;
    // The current value of preset control `index` of a type, as the presets panel has it.
    int GetPresetTriggerValue(int bank, int type, int index);
    // Hands a preset trigger's value to the presets panel.
    void SetPresetTriggerValue(int bank, int type, int index, int value);

    // Level and flag of one channel of a layer; a flag going on is a live-state change.
    void SetLayerValue(CUniverseTable<unsigned char>& levels, CUniverseTable<unsigned char>& flags, int universe,
                       int address, unsigned char level);

    bool initialised = false;
    int nbUniverses = 4;
};

// The show of the running program; null before the main window creates it.
extern CShow* pShow;

#endif
