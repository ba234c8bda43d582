#ifndef SCENE_H
#define SCENE_H

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QTime>

#include "devices/SaShow.h"
#include "frame/OBColor.h"
#include "frame/OBTrigger.h"
#include "frame/SATrigger.h"
#include "show/FlagTable.h"
#include "frame/UniverseTable.h"

class CEffect;
class CFixture;
class CMask;
class CPage;
class CStep;

// A named list of steps with its timing, its place on a page, its live options with their
// triggers, its release list, its masks and, per universe, the flags of the channels it
// drives. Pages own scenes; a scene owns its steps and effects. Masks, the release list and
// the jump target are references kept up to date by the show.
//
// A display row of the scene editor is one plain step or one effect run (consecutive steps
// bound to the same effect).
class CScene : public ISaScene
{
public:
    enum eJumpMode { JUMP_STOP = 0, JUMP_PAUSE = 1, JUMP_NEXT = 2, JUMP_SCENE = 3 };
    enum { RELEASE_LIST = 4 };

    // Every default; the per-universe flags sized to the show's universes and cleared.
    explicit CScene(const QString& sceneName);
    // The colour of a new scene's button: the show skin's, else dark grey.
    static QColor DefaultColor();
    // Name, lengths, timing, loops, jump, priority, release mode, beat mode and the
    // button's look always; the delays, custom fades, fade lists, live options and their
    // triggers only with `copySettings` (else their defaults); the effects and steps with
    // `copySteps`. Grid position, stand-alone data and the release list are not copied.
    CScene(const CScene& source, bool copySettings, bool copySteps);
    ~CScene() override;
    CScene(const CScene&) = delete;
    CScene& operator=(const CScene&) = delete;

    // Steps, effects and per-universe flags go; the release list is emptied.
    void Release();

    virtual bool IsEffect() const { return false; }
    virtual bool CanPlay() const;
    // Positions the scene at `step` (`time` ms into it) and starts its fade-in; false for a
    // scene without steps or of loop length 0 (playback/SceneTiming.cpp).
    virtual bool StartPlaying(int step, int time, bool customFade, bool ignoreLoops);
    // After fixtures moved in the patch: entry i moves counts[i] flags from its old place to
    // its new one, all read as they were before any move.
    virtual void UpdateActivChannels(QList<int>& oldUniverses, QList<int>& oldAddresses, QList<int>& newUniverses,
                                     QList<int>& newAddresses, QList<int>& counts);

    QString GetName() const override { return name; }

    // ISaScene (playback/SceneSaSeam.cpp).
    bool GetSaMemory() const override { return saMemory; }
    void SetSaMemory(bool memory) override { saMemory = memory; }
    int GetSaIndex() const override { return saIndex; }
    void SetSaIndex(int index) override { saIndex = index; }
    int GetSaArea() const override { return saArea; }
    CSATrigger& GetSaTrigger() override { return saTrigger; }
    int GetNbSteps() const override { return steps.size(); }
    int GetSaFadeIn() const override { return fadeInTime; }
    int GetSaLoops() const override { return loops; }
    int GetSaEndMode() const override { return jumpMode; }
    ISaScene* GetSaJumpScene() const override;
    int InitSaSteps() override;
    bool ReadSaStep(int k, unsigned char** universes, int& fade, int& wait) override;

    // Times from the editors, to milliseconds.
    void SetFadeInTime(const QTime& time) { fadeInTime = ToMs(time); }
    void SetFadeOutTime(const QTime& time) { fadeOutTime = ToMs(time); }
    void SetDelayInTime(const QTime& time) { delayInTime = ToMs(time); }
    void SetDelayOutTime(const QTime& time) { delayOutTime = ToMs(time); }
    void SetCustomFadeInTime(const QTime& time) { customFadeInTime = ToMs(time); }
    void SetCustomFadeOutTime(const QTime& time) { customFadeOutTime = ToMs(time); }
    static int ToMs(const QTime& time);

    // Text forms: times as "mm'm' ss's' zzz" (empty from one hour on).
    static QString GetStrTime(int ms);
    QString GetStrFadeIn() const { return GetStrTime(fadeInTime); }
    QString GetStrFadeOut() const { return GetStrTime(fadeOutTime); }
    QString GetStrDelayIn() const { return GetStrTime(delayInTime); }
    QString GetStrDelayOut() const { return GetStrTime(delayOutTime); }
    QString GetStrCustomFadeIn() const { return GetStrTime(customFadeInTime); }
    QString GetStrCustomFadeOut() const { return GetStrTime(customFadeOutTime); }
    QString GetStrFadeInType() const;
    QString GetStrFadeOutType() const;
    QString GetStrLoop() const;
    QString GetStrJump() const;

    // Display rows.
    int GetNbDisplaySteps() const;
    // Index of the row's first step; -1 for a row outside the scene.
    int GetDisplayStepIndex(int row) const;
    // The row that shows the step, -1 when the step is not in the scene.
    int GetDisplayStepRow(const CStep* step) const;
    CStep* GetDisplayStep(int row) const;
    // The row's first step becomes current and the row's steps are appended to the
    // selection; an invalid row clears the current step.
    void AddSelectedStep(int row);
    void ResetSelectedSteps();
    // Removes the selected steps (deleting them when asked) and the effects no step uses
    // any more.
    void RemoveSelectedSteps(bool deleteSteps);
    // A new step after the row (at the start for an invalid row): a copy of `copyFrom` when
    // it is a plain step, else read from the edit layer. It becomes the current step.
    void AddStep(int row, bool selectionOnly, CStep* copyFrom);
    // Copies of `steps`, in order, after the row; each effect run gets one copy of its effect.
    void AddSteps(int row, QList<CStep*>& steps);
    void ClearSteps();
    // Drops the effect once no step is bound to it.
    void RemoveEffect(CEffect* effect, bool deleteIt);
    // Unbinds and deletes every preset effect.
    void RemovePresetEffects();
    // Moves the levels of the source block of channels onto the destination block in every
    // step; effects are dropped.
    void CopyStepsContents(int srcFirstUniverse, int srcFirstAddress, int srcLastUniverse, int srcLastAddress,
                           int dstFirstUniverse, int dstFirstAddress, int dstLastUniverse, int dstLastAddress);

    // Fixture upkeep.
    // Every step without a record of the fixture gets an empty one.
    void CheckActivFixture(CFixture* fixture);
    void CheckActivFixtures(CStep* a, CStep* b);
    // The fixtures leave the patch: their records become raw-channel records.
    void RemoveFixtures(QList<CFixture*>& fixtures);
    bool CanRemoveFixtures(QList<CFixture*>& fixtures) const;
    // The fixtures were patched over raw channels: those channels' records fold into the
    // fixtures' records.
    void PatchFixturesOnFreeSpaces(QList<CFixture*>& fixtures);

    // Active channels; positions outside the show's universes read false and are ignored.
    // Inline: an effect's build asks it for every level of every frame.
    bool IsActivChannel(int universe, int address) const
    {
        return universe >= 0 && universe < activChannels.Count() && address >= 0 &&
               address < CUniverseTable<unsigned char>::CHANNELS && activChannels[universe][address] != 0;
    }
    void SetActivChannel(int universe, int address, bool active);
    // Sets every flag set in `flags` (one 512-entry row per universe of the show).
    void CopyActivChannels(unsigned char** flags);
    void CopyActivChannels(const CFlagTable& flags);
    // Active when a mask holds the channel or a step has a non-zero level on it.
    void CheckActivChannel(int universe, int address);
    void ResetChannelMode(CFixture* fixture, int channel);
    void ResetChannelMode(int universe, int address);

    // Masks (not owned).
    void AddMask(CMask* mask);
    void RemoveMask(CMask* mask);
    void UpdateMaskChannels(CMask* mask, bool add);

    // Release list <-> its stored text of scene indexes of the page.
    void BuildReleaseList(CPage* page);
    // The same against the scenes of a page as they were read.
    void BuildReleaseList(const QList<CScene*>& pageScenes);
    QString SaveReleaseList(CPage* page) const;

    // Loads the custom button picture and its dimmed copy; the reason a named picture was
    // left out, if any (frame/NamedFile.h).
    QString UpdateButtonPic();

    // Timing (playback/SceneTiming.cpp). Scene time runs from 0 to the loop length; the first
    // step's fade opens each pass (cross-fading from the last step when the scene loops). An
    // effect run (consecutive steps bound to one effect of positive length) lasts its
    // effect's length, its steps repeating as frames.
    // Single-pass and loop lengths from the steps.
    void UpdateLen();
    // -1 when the scene always loops, else every pass with the fade-in.
    int GetFullLen() const;
    // The scene time at which the current step's wait begins; 0 without a current step.
    int GetCurTime() const;
    void UpdateStepTime();
    // The whole length (passes without the fade-in) as text.
    QString GetStrLen() const override;
    // The whole length with the fade-in; invalid from 24 hours on.
    QTime GetSaLen() const override;
    QString GetStrFadeSA() const override;
    // Step `index` becomes current, `time` ms into it when that lies inside the step, else at
    // the start of its wait; an index outside the steps gives the first step.
    void InitCurStep(int index, int time);
    void StartFadingIn(bool custom);
    void StartFadingOut(bool custom);
    bool IsFadingOutFinished() const;
    void StopPlaying();
    // Move the cursor after the scene time advanced; never past the last step.
    void UpdateCurStep();
    void UpdateEffectCurStep();
    // The time line's position: `elapsed` ms after the time origin, modulo the loop length.
    void UpdatePlayingTime(int elapsed);
    // Back to the first step at scene time 0.
    void Restart();
    void JumpToNextStep();
    // Once the current step's fade is over, the next step (wrapping) starts its fade; the
    // current step index keeps the step that was current.
    bool FadeHold();
    // Whether the scene's time runs under its beat mode.
    bool IsBeatModePlaying() const;
    // Whether a tick of `elapsed` ms leaves the scene in its current step and pass: its time
    // stands still or moves on (at its speed, as the tick moves it) short of both the end
    // of the step's wait and the end of the pass.
    bool HoldsStepFor(int elapsed) const;

    // Stand-alone export: the steps as the interface plays them, effect runs unrolled.
    bool HasSaTrigger() const override;
    bool HasLiveTrigger() const;
    // Counts the exported steps (saCount) and rewinds the cursor.
    void InitStandAlone();
    // Exported step `index`; with effect runs the calls must come in order from 0.
    CStep* GetSaStep(int index);

    // Stored properties.
    QString name;
    int fadeInTime = 0;             // ms
    int fadeOutTime = 0;
    int delayInTime = 0;
    int delayOutTime = 0;
    int customFadeInTime = 0;
    int customFadeOutTime = 0;
    bool fadeInList = false;
    bool fadeOutList = false;
    bool checkInList = false;
    bool checkOutList = false;
    int fadeInId = -1;
    int fadeOutId = -1;
    bool dynamicFadeIn = false;
    bool dynamicFadeOut = false;
    short loops = 0;                // 0: always loop
    int jumpMode = JUMP_STOP;
    int jumpIndex = -1;             // scene index on the page for JUMP_SCENE
    CScene* jumpScene = nullptr;    // not owned
    int priority = 1;               // 0: highest level wins; otherwise the latest started wins
    int releaseMode = 0;
    QString releaseListText;        // "|"-joined scene indexes of the page
    QList<CScene*> releaseList;     // not owned
    int beatMode = 0;
    int column = -1;                // grid cell on its page, -1 when not placed
    int row = -1;
    int buttonSize = 0;             // eButtonSize
    bool displayInfos = true;
    QColor displayColor;
    bool defaultButPic = true;
    QString butPicFile;
    bool playSound = false;
    QString soundFile;
    int speed = 50;                 // 0..100, 50 unchanged
    int dimmer = 50;
    int phasing = 0;
    bool pause = false;
    bool blackout = false;
    bool beamOn = false;
    bool liveColor = false;
    COBColor color;                 // live colour
    bool playInCurPage = true;
    // Asked before the scene's button starts it; empty when the scene is not locked.
    QString password;
    int saIndex = -1;
    bool saMemory = false;
    COBTrigger trigger;
    COBTrigger pauseTrigger;
    COBTrigger beamOnTrigger;
    COBTrigger blackoutTrigger;
    COBTrigger speedTrigger;
    COBTrigger dimmerTrigger;
    COBTrigger phasingTrigger;
    CSATrigger saTrigger;
    QList<CMask*> masks;            // not owned
    CFlagTable activChannels;
    QList<CStep*> steps;            // owned
    QList<CEffect*> effects;        // owned

    // Working fields.
    int nbUniverses = 0;
    int saArea = 0;                 // stand-alone area of its page, set by the show
    int singlePassLen = 0;          // ms
    int loopLen = 0;
    QList<CStep*> selectedSteps;    // not owned
    CStep* curStep = nullptr;       // not owned
    // Channels a live option (blackout, beam on, live colour) wrote on this tick: a fade
    // takes them as they are. Cleared by the next render of their record.
    CFlagTable snapChannels;
    QPixmap butPixmap;
    QPixmap butPixmapDimmed;
    bool noCustomPic = true;
    int index = -1;                 // position in its page, set by CPage::UpdateScenesIndexes

    // Play state (ms).
    int sceneTime = 0;
    int displayTime = 0;            // scene time rounded down to 40 ms
    int timeInStep = 0;
    int curStepIndex = 0;
    int curStepStart = 0;           // scene times of the current step's fade start and wait end
    int curStepEnd = 0;
    int timeOrigin = 0;             // scene time at the start or the last positioning
    short loopCounter = 0;
    int fadeInDuration = 0;         // the fade times chosen when the fades started
    int fadeOutDuration = 0;
    int fadeInElapsed = 0;
    int delayInElapsed = 0;
    int delayOutElapsed = 0;
    int fadeOutElapsed = -1;        // -1: no fade-out started
    bool customFade = false;
    bool followJump = false;
    bool ignoreLoops = false;
    bool ending = false;
    bool fadingIn = false;
    bool fadingOut = false;
    bool toggleLatch = false;       // beat mode 5: the beat handler switches the scene on and off
    int blinkCount = 0;             // repaints of a running fade's mark on the page grid
    // The effect run being played: its effect, first step and scene start time.
    CEffect* runEffect = nullptr;
    int runFirst = -1;
    int runStart = 0;

    // Stand-alone export cursor.
    int saCursor = 0;
    int saCount = 0;                // exported steps, set by InitStandAlone
    int saRunTime = -1;             // time inside the current run, -1 outside
    bool saHasRuns = false;
    int saRunFirst = -1;

private:
    // The effect a step is a frame of when it times a run (length above 0), else null.
    static CEffect* RunEffect(const CStep* step);
    // First and last index of the run holding step `i`.
    int RunFirstIndex(int i) const;
    int RunLastIndex(int i) const;
    // fade + wait of steps first..last.
    int Duration(int first, int last) const;
    // The whole length of the passes, without the fade-in.
    qint64 TotalLen() const;
    // Makes step `i` current from `start`, its end after its fade and wait.
    void SetCurStep(int i, int start);

    void InitTriggers();
    void AllocateArrays();
    // Index after the row that starts at `first`.
    int RowEnd(int first) const;
    // The row's first step index and its step count; false for an invalid row.
    bool GetRow(int row, int& first, int& count) const;
    // Index after the row, 0 for an invalid row.
    int IndexAfterRow(int row) const;
};

#endif
