#ifndef ORBENA_SHOW_H
#define ORBENA_SHOW_H

#include <QColor>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

#include "engine/LiveOptions.h"
#include "engine/ShowHooks.h"
#include "engine/ShowHost.h"
#include "engine/ShowWindows.h"
#include "devices/SaShowSeam.h"
#include "frame/ShowQuery.h"
#include "frame/UniverseTable.h"

class CChannelTrigger;
class COBTrigger;
class CTriggersFile;
class CSelectedBeam;
class CColorEffect;
class CDmxUniverseBuffer;
class CFixture;
class CFixtureProfile;
class CMatrix;
class COBChannel;
class COrbenaFile;
namespace StepData {
class CReader;
}
class IPlanItem;

namespace orbena {

class CPlayScene;
class CScene;
class CStep;
struct CGroupShortCut;
struct SLevelEdit;

// Orbena's show: the areas of scenes, the programs, the playing instances, the patch and the
// per-universe level layers the 25 ms tick composes. One lives as long as the main window,
// reached through `orbena::pShow`.
class CShow : public IShowQuery, public CSaShowSeam
{
public:
    CShow();
    ~CShow() override;
    CShow(const CShow&) = delete;
    CShow& operator=(const CShow&) = delete;

    // IShowQuery.
    int GetPatchedChannelType(int universe, int address) const override;
    int GetUniverseCount() const override { return nbUniverses; }
    const unsigned char* GetDmxInLevels(int universe) const override
    {
        return universe >= 0 && universe < inDmxLevels.Count() ? inDmxLevels[universe] : nullptr;
    }
    // A program is edited, the show runs none of its own updates, and the program has a
    // step to mark (or an effect is being edited, which marks without steps).
    bool CanMarkActiv() const override;

    // ISaShow (engine/ShowSaSeam.cpp): the stand-alone areas are the show's own areas.
    bool GetSaAreaMode() const override { return saAreasOn; }
    int GetSaAreaListCount() const override;
    int GetSaAreaSize(int area) const override;
    ISaScene* GetSaAreaScene(int area, int index) const override;
    ISaScene* GetSaStartScene(int area) const override;
    void SetSaStartScene(int area, ISaScene* scene) override;
    int GetSaNbUniverses() const override { return nbUniverses; }
    QList<CFixture*> GetSaFixtures() const override { return fixtArray; }
    bool GetSaInvertPanTilt() const override { return hasInvPanTilt; }
    // The areas are the show's own: only their scenes are stamped with their area.
    void UpdateStandAloneData() override;

    // Empties the show, ending playback first; nothing while the arrays do not exist.
    void Release();
    void New();

    // Areas.
    void CreateArea();
    void RemoveArea(int area);
    // The scenes of area `from` follow those of area `to`, with `to` as their area; `from`
    // is left empty (an area about to be removed keeps its scenes this way).
    void MoveAreaScenes(int from, int to);
    int NbAreasInUse() const;

    // Scenes and programs.
    void AddScene(int area, int pos, CScene* scene);
    CScene* AddScene(int area, int pos, const QString& name);
    void AddProgram(int pos, CScene* scene);
    CScene* AddProgram(int pos, const QString& name);
    // The scene (of an area) or program the windows work on; null: none.
    void SetCurScene(CScene* scene);
    bool RemoveScene(int area, int index, bool& jumpsReset, bool bDelete);
    bool RemoveProgram(int index, bool bDelete);
    // Deletes the recorded scene, which stops playing first and stops being current.
    void DeleteRecordedScene();
    CScene* GetScene(int area, const QString& name) const;
    QString GetSceneName(int area, const QString& name, bool bCopy) const;
    QString GetProgramName(const QString& name) const;
    void SetJumpScenes();
    void UpdateScenesIndexes();
    void InitScenePos(int area, int index);
    void ResetScenesPos(int area);
    void InitProgramPos(int index);
    void ResetProgramsPos();

    // After a patch change: the used universes, the address maps and the dimmer marks.
    void UpdateShow(bool bSort);
    // Fixtures by universe, then address; equal places keep their order.
    void SortFixtArray();

    // Playing state.
    bool IsPlaying(const CScene* scene) const;
    CScene* GetPlayingScene(int area) const;
    int GetPlayingSceneIndex(int area) const;
    int GetNbScenesLive(int area) const;
    bool HasLiveScenes() const;
    bool HasLivePrograms() const;
    int GetLiveSceneIndex(int& area, int number) const;
    int GetLiveSceneId(int area, int index) const;
    void StartEffectPlaying();
    void StopEffectPlaying();
    // Deletes every playing instance and clears the playback flags.
    void ReleasePlaying();

    // Level arrays and address maps.
    void InitDmxArrays(int n);
    void ResetDmxLevels(bool all);
    CFixture* GetVirtualFixture(int universe, int address);
    void UpdateFixtureChannels();
    void InitSaAreas() override;
    void InitSaDimmerChannels();
    // Whether (universe, channel) is a slot of the layers.
    bool HasSlot(int universe, int channel) const
    {
        return universe >= 0 && universe < nbUniverses && channel >= 0 && channel < 512 && arraysReady;
    }

    // The patch.
    CFixture* AddFixture(int address, int universe, int id, int matrixId, const QString& name,
                         CFixtureProfile* profile, bool invertPan, bool invertTilt, IPlanItem* item);
    CMatrix* AddMatrix(CFixtureProfile* profile, int id, int width, int height, IPlanItem* item);
    void RemoveMatrix(CMatrix* matrix);
    // The fixtures leave the patch; their step levels become raw-channel levels.
    void RemoveFixtures(QList<CFixture*>& fixtures, bool bMatrices);
    // Raw-channel levels under new fixtures become theirs.
    void PatchFixturesOnFreeSpaces(QList<CFixture*>& fixtures);
    bool IsAddrFree(int universe, int address) const;
    int GetFreeFixtId() const;
    int GetFreeMatrixId() const;
    CFixture* GetFixtureFromAddr(int universe, int address) const;
    CFixture* GetFixtureFromID(int id) const;
    CMatrix* GetMatrixFromID(int id) const;
    int GetMaxChannel(int universe) const override;
    int GetNbUniversesUsed() const;
    int GetMaxUniverseUsed() const;
    void UpdateAddresses(QList<int>& oldU, QList<int>& oldA, QList<int>& newU, QList<int>& newA,
                         QList<int>& counts);
    QString GetFreeProfilePath() const;
    void SaveFixturesPos(bool bGrid);
    // A fixture's cell in a matrix: 20 x 20 per beam of its layout.
    static QSize GetMatrixCell(const CFixtureProfile* profile);
    void GetFixtViewParams();

    // The project file. Save and Open answer false with `message` saying why; Open's message
    // may also hold notes on a project it did open (fixtures left out).
    bool Save(const QString& path, QString& message) override;
    void WriteShow(COrbenaFile& file);
    bool Open(const QString& path, QString& message);
    bool ReadShow(COrbenaFile& file, bool importPatch, bool importScenes, QString& message);
    // Keeps the reason a picture the project names was left out, for the open's message.
    void NotePicture(const QString& why);
    void WriteParams(COrbenaFile& file);
    void WriteViewParams(COrbenaFile& file);
    // Also the 3D visualiser's patch (a document started with Init3D): `b3D` writes the
    // updated flags in place of the view's placement and clears them.
    void WritePatch(COrbenaFile& file, bool b3D);
    void WriteFixture(COrbenaFile& file, CFixture* fixture, bool b3D);
    void WriteGroups(COrbenaFile& file);
    void ReadParams(COrbenaFile& file);
    void ReadViewParams(COrbenaFile& file);
    bool ReadPatch(COrbenaFile& file, bool importPatch, bool patchOnly, QString& message);
    CFixture* ReadFixture(COrbenaFile& file, CFixtureProfile* profile);
    void ReadGroups(COrbenaFile& file);
    void WriteScenes(COrbenaFile& file, bool programs);
    // `area` -1 for a program.
    void WriteScene(COrbenaFile& file, CScene* scene, int area, bool program);
    // `ids`: the id list carried from the scene's step before.
    void WriteStep(COrbenaFile& file, const CStep* step, QList<int>& ids);
    void ReadScenes(COrbenaFile& file, bool programs, bool import);
    // Reads the current "OBScene" and adds it to its area or to the programs.
    void ReadScene(COrbenaFile& file, bool program, bool import);
    void ReadStep(COrbenaFile& file, CScene* scene, CStep* step, StepData::CReader& ids, bool import);
    // Adds the patch alone, or the scenes and programs, of another project.
    void Import(const QString& path, bool patchOnly);
    void ImportPatch();
    void ImportScenes();

    // Channel triggers. A new record binds nothing yet; the caller edits its trigger and
    // then calls UpdateChannelTriggers.
    CChannelTrigger* AddChannelTrigger(int address, int universe);
    COBTrigger* GetChannelTrigger(int address, int universe);
    void RemoveChannelTrigger(int address, int universe);
    void RemoveMidiChannelTrigger(int address, int universe);
    void RemoveDmxChannelTrigger(int address, int universe);
    void UpdateChannelTriggers();
    void ReleaseChannelsTriggers();
    // Input events: a key toggles its channels between their trigger value and 0; a MIDI
    // message or a changed DMX input level sets them as its trigger says.
    void KeyPressEvent(int key, const QString& text);
    void MidiEvent(int type, int channel, int number, int value);
    void CheckDmxTriggers(int universe);
    // A trigger's level: the channels window's fader when it shows the channel and the live
    // board is hidden, else the fixture channel or the raw channel.
    void SetChannelTriggerValue(int universe, int address, int level);
    bool WriteChannelsTriggers(CTriggersFile& file);
    bool ReadChannelsTriggers(CTriggersFile& file);
    // The triggers file. Both answer false with `message` saying why; a file that cannot be
    // read leaves the triggers as they were.
    bool SaveTriggers(const QString& path, QString& message);
    bool OpenTriggers(const QString& path, QString& message);

    // Group shortcuts: a named selection bound to a function key.
    void SetGroupShortCut(CGroupShortCut* group, const QString& name);
    void AddGroupShortCut(const QString& name);
    void RemoveGroupShortCut(const QString& name);

    // Live channels (ShowLive.cpp): while the live board is open they override the output.
    // A channel outside 0..511 stands for its whole universe.
    void SetLiveChannel(int universe, int channel, unsigned char level, bool on);
    // A colour on `count` consecutive groups of 3 (4 with white) channels from `channel`;
    // the universe becomes live even when no group fits.
    void SetLiveColor(int universe, int channel, int count, unsigned char r, unsigned char g, unsigned char b,
                      unsigned char w, bool withW);
    void ReleaseLiveChannels();
    void CheckLiveChannelsState();

    // Level edits of the panels, faders and triggers (ShowLevelEdits.cpp). Each writes the
    // scene layer and records into the selected steps of the current scene or program
    // through RouteLevelEdit; one that arrives during another edit is dropped.
    bool RouteLevelEdit(const SLevelEdit& edit);
    void UpdateColorChannelLevels(int component, unsigned char level, unsigned char fine, bool master);
    void UpdateColorPresetLevels(unsigned char r, unsigned char rFine, unsigned char g, unsigned char gFine,
                                 unsigned char b, unsigned char bFine, unsigned char w, unsigned char wFine,
                                 bool master);
    void UpdatePanTiltChannelLevels(int component, unsigned char level, unsigned char fine, bool master);
    void UpdatePanTiltPresetLevels(unsigned char pan, unsigned char tilt, unsigned char panFine,
                                   unsigned char tiltFine, bool master);
    // A pan/tilt effect's position shown on the selection: the scene layer only.
    void UpdatePanTiltEffectLevels(unsigned char pan, unsigned char tilt, unsigned char panFine,
                                   unsigned char tiltFine);
    // `channel` is a channel of the selection's profile.
    void UpdatePresetLevels(COBChannel* channel, unsigned char level);
    void UpdateCommonDimmerLevels(unsigned char level, bool master);
    // One raw channel or one fixture channel: a live channel while the live board is open.
    void UpdateChannelLevel(int universe, int channel, unsigned char level);
    void UpdateFixtChannelLevel(CFixture* fixture, COBChannel* channel, unsigned char level);
    void SetDefaultDmxLevels(bool programsMode, bool fullColor, bool centrePanTilt, bool masterDimmer);

    // The activ modes of the panels' controls for the selection in the current program, and
    // their switches (ShowActivModes.cpp).
    enum { ACTIV_ALL = 0, ACTIV_NONE = 1, ACTIV_MIXED = 2 };
    void UpdateActivMode();
    void SetSelectedColorActivMode(int component, bool on, bool master);
    void SetSelectedPanTiltActivMode(int component, bool on, bool master);
    void ResetChannelActivMode(int universe, int channel);
    void ResetChannelActivMode(CFixture* fixture, int index, bool selectedOnly);
    void ResetSelectedChannelsActivMode(int index);

    // The selection (ShowSelection.cpp).
    void UpdateSelection();
    bool AllSelected(const QList<CFixture*>& fixtures, const QList<CSelectedBeam>& beams) const;
    bool HasWChannel() const;
    bool OnlyMatrixIsSelected() const;

    // Output composition, once per tick after the playback.
    void WriteDmxLevels();
    void UpdateDmxLevels(bool rebuild);
    void UpdateFixtViewLevels();
    // Cross-fades from `mem` (a playing instance's memorised layer) to `step` at fraction f.
    void WriteFadingDmxLevels(CScene* scene, CStep* step, float f, unsigned char** mem);
    void WriteFixtureFadingDmxLevels(CFixture* fixture, CScene* scene, float f, bool program, unsigned char** mem);
    void WriteVirtualFixtFadingDmxLevels(CFixture* fixture, CScene* scene, float f, bool program,
                                         unsigned char** mem);
    void WriteEmptyStepFadingDmxLevels(CScene* scene, float f, bool program, unsigned char** mem);
    void WriteBlackOut();
    void WriteBeamOn();
    void WriteInvPanTilt(unsigned char** levels) override;
    void WriteBeamColor(CColorEffect* effect, CFixture* fixture, int beam, unsigned char r, unsigned char g,
                        unsigned char b, unsigned char w);
    void UpdateDimmer();
    void SetSaColorMode(bool on) override;
    void SetSaColor(const COBColor& color) override;
    // The live speed applied to a duration in ms.
    static int ScaleTime(int ms, int speed);
    int Scaled(int ms) const { return ScaleTime(ms, liveOpts.speed); }

    // Playback.
    bool StartPlaying(bool bProgram, bool bLive);
    void AddPlayingScene(CPlayScene* ps, bool bProgram);
    void StopPlaying(CScene* scene, bool bLive);
    void StopPlayingTimer();
    bool StopPlayingScene(CScene* scene);
    void OnTimer(int elapsed);
    void PlayLive(CPlayScene* ps, int elapsed, bool bProgram);
    void PlayEdit(CPlayScene* ps, int elapsed);
    void PlayScene(CPlayScene* ps, CStep* step);
    void NextScene(CScene* from, bool bProgram, bool bLive);
    void PreviousScene(CScene* from, bool bProgram, bool bLive);
    void JumpScene(CScene* from, bool bProgram, bool bLive);
    void JumpPlaying(CScene* from, bool bProgram, bool bLive);

    QString showVersion;
    bool arraysReady = false;
    bool hasMidiChannelTriggers = false;
    bool hasDmxChannelTriggers = false;
    CScene* curScene = nullptr;   // not owned
    bool stopRequested = false;
    bool stopFromLive = false;
    QList<CScene*> scenesToStop;   // null: all
    QList<CFixture*> invPanTiltFixtures;
    bool playing = false;
    bool paused = false;
    bool hasInvPanTilt = false;
    bool locked = false;
    bool effectColor = false;
    bool effectDimmer = false;
    bool effectColorDimmer = false;
    bool effectPanTilt = false;
    bool effectEditing = false;
    bool effectPlaying = false;
    bool hasLiveChannels = false;
    bool liveChannelsOn = true;
    liveOptions liveOpts;
    bool saAreasOn = false;
    int nbSaAreas = 1;
    int nbUniverses = 4;
    int nbSaButtons = 10;
    int nbSaContacts = 15;
    int nbSaRemotes = 10;
    int saAreaEnds[MAX_AREAS] = {-1, -1, -1, -1, -1};
    int defaultStartIndexes[MAX_AREAS] = {-1, -1, -1, -1, -1};
    CScene* defaultStartScenes[MAX_AREAS] = {};
    CScene* recScene = nullptr;    // owned
    CScene* clipScene = nullptr;   // owned
    CScene* clipProgram = nullptr; // owned: the programs window's clipboard, apart from the scenes'
    QList<CStep*> clipSteps;       // owned

    // Level layers, [universe][channel].
    std::vector<unsigned char> universeUsed;
    std::vector<unsigned char> universeLive;
    CUniverseTable<unsigned char> liveFlags;
    CUniverseTable<unsigned char> liveEnabled;
    CUniverseTable<unsigned char> sceneDmxLevels;
    CUniverseTable<unsigned char> liveDmxLevels;
    CUniverseTable<unsigned char> outDmxLevels;
    CUniverseTable<unsigned char> nextDmxLevels;
    CUniverseTable<unsigned char> inDmxLevels;
    CUniverseTable<unsigned char> saDimmerChannels;
    CUniverseTable<CFixture*> virtualFixtures;
    CUniverseTable<CFixture*> addrFixtures;
    CUniverseTable<COBChannel*> addrChannels;

    // What the selection holds.
    bool selTrichro = false;
    bool selMasterTrichro = false;
    bool selPanTilt = false;
    bool selMasterPanTilt = false;
    bool selOther = false;
    bool selW = false;
    bool selTrichro16 = false;
    bool selPanTilt16 = false;
    bool selDimmer = false;
    bool selMasterDimmer = false;
    bool selColorDimmer = false;
    int selTrichroKind = 0;
    CFixture* selFixture = nullptr;
    CFixtureProfile* selProfile = nullptr;
    enum { NB_ACTIV_MODES = 14 };
    int activModes[NB_ACTIV_MODES] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

    QList<QList<CScene*>> areas;   // owned
    QList<CScene*> programs;       // owned
    QList<CPlayScene*> playingScenes;   // owned
    QList<CFixture*> fixtArray;         // owned, by universe and address
    QList<CFixture*> virtualFixtArray;  // owned
    QList<CMatrix*> matrices;           // owned
    QList<CFixture*> selFixtures;
    QList<CMatrix*> selMatrices;
    QList<CMatrix*> emptyMatrices;
    QList<CFixtureProfile*> profiles;   // owned
    QList<CFixtureProfile*> updatedProfiles;
    QList<CGroupShortCut*> groupShortCuts;     // owned
    QList<CChannelTrigger*> channelTriggers;   // owned
    // The 2D view as its options and zoom commands set it: sides of at most kMaxViewSide
    // plan pixels, a zoom of kMinViewZoom to kMaxViewZoom percent. A project is read within
    // them, so that the view's size and buffers stay what it can show.
    enum { kMaxViewSide = 10000, kMinViewZoom = 20, kMaxViewZoom = 200 };
    bool viewMoveLocked = false;
    bool viewDrawGrid = false;
    bool viewMagnetGrid = false;
    bool viewDrawImageBack = false;
    QRect viewSceneRect;
    QColor viewColorBack = Qt::white;
    QString viewImageBack;
    int viewImageMode = 0;
    int viewZoom = 100;
    QList<CFixture*> importFixtures;
    QList<CScene*> importScenes;
    QList<CMatrix*> importMatrices;
    QList<CFixtureProfile*> importProfiles;
    QStringList pictureNotes;   // pictures the last read left out, and why

    // Where the composition hands its universes to the DMX output thread; null: nowhere.
    CDmxUniverseBuffer* dmxOutput = nullptr;
    // The edit time the last edit tick showed (the main window's or the recording
    // dialog's time display takes it).
    int displayedTime = 0;
    // The "PlaySteps" setting: the steps table follows the edit playback.
    bool playSteps = true;

    // The main window's flags and the windows the engine calls.
    SMainWndFlags mainWndFlags;
    SShowLinks links;
    SShowHooks hooks;

private:
    void DeleteContent();
    // Lets go of a scene that leaves its list: it stops playing and nothing points at it.
    void ForgetScene(CScene* scene);
    // Starts an instance of the scene from step 0, its layer memorised.
    void StartInstance(CScene* scene, bool bProgram);
    // One tick of an instance, live (at the live speed) or in edit playback.
    void PlayInstance(CPlayScene* ps, int elapsed, bool bProgram, bool bLive);
    void MoveScene(CScene* from, bool bProgram, bool bLive, int direction);
    // What the stand-alone colour preview found when it started.
    bool m_saLive = false;
    bool m_saLiveColor = false;
    COBColor m_saColor;
    void ClearSelectionSummary();
    // A recording edit into the selected steps may go ahead: a current scene, no effect edited.
    bool CanRecord() const { return curScene && !effectEditing; }
    // The activ state (ACTIV_ALL / ACTIV_NONE) of each control for one fixture; -1 where the
    // fixture has no such channel.
    void FixtureActivModes(const CFixture* fixture, int modes[NB_ACTIV_MODES]) const;
    // Clears one channel's activ flag in the current scene and its scene-layer level.
    void ClearActivChannel(int universe, int channel);
    // Switches the activ flag of `channel` (and its fine partner) of a fixture.
    void SetActivChannel(CFixture* fixture, const COBChannel* channel, const COBChannel* fine, bool on);
    // Live number of the scene, 0 when it is not live-playable.
    int LiveNumber(const CScene* scene) const;
    // An import's failure message on the splash screen for a while.
    void ShowImportFailure(const QString& message);
    // Takes back what a failed import added; the fixtures leave the scenes as raw channels.
    void RollBackImport();
    // Deletes the profiles the import added that no fixture uses.
    void DropImportedProfiles();
};

extern CShow* pShow;

} // namespace orbena

#endif
