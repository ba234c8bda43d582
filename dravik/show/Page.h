#ifndef PAGE_H
#define PAGE_H

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>

#include "frame/OBTrigger.h"
#include "frame/UniverseTable.h"

class CFixture;
class IPageWnd;
class CPlayScene;
class CScene;
class CStep;
class CTriggerButton;

// One tab of scene buttons and trigger buttons. Owns its scenes, trigger buttons and
// playing instances. Reaches the show through pShow.
class CMatrixVideoEffect;

class CPage : public QObject
{
    Q_OBJECT

public:
    // One scratch buffer per show universe.
    explicit CPage(const QString& pageName);
    ~CPage() override;

    int GetNbScenes() const { return scenes.size(); }
    // Clears the picture flag when the picture does not load; the reason to tell the user,
    // if any (frame/NamedFile.h).
    QString UpdatePicture();

    // Scenes.
    // A new scene at the end, unplaced. With `fromLive` it gets one step of the live levels.
    CScene* AddScene(const QString& sceneName, bool fromLive);
    // The first scene of exactly that name, null when none.
    CScene* GetScene(const QString& sceneName) const;
    // The name when no scene has it, else the name with " #n" (or "_copy_n") for the
    // smallest n from 1 that no scene has.
    QString GetSceneName(const QString& sceneName, bool copy) const;
    // Drops the scene from this page's trigger buttons; unless `keep`, also from the other
    // scenes' jump targets and release lists, then deletes it. Nothing while the
    // stand-alone window is open, for a scene not on the page, or (unless `keep`) for one
    // that still plays.
    void RemoveScene(CScene* scene, bool keep);
    // Every entry of the scene leaves the trigger buttons.
    void RemoveSceneFromButtons(const CScene* scene);
    // Scenes jumping to the scene stop instead; the release lists and the stop list drop it.
    void RemoveSceneLinks(const CScene* scene);
    // Before writing: each scene's index, then each jump index from its target.
    void UpdateScenesIndexes();
    // After a read: jump targets from jump indexes, release lists from their texts.
    void UpdateScenesData();
    // The editor's copy `replacement` takes the place of `old` in the scene list, the
    // other scenes' jump targets and release lists, and the playing lists.
    void UpdateScene(CScene* old, CScene* replacement);
    // Fixture upkeep of the scenes. Only the playing scenes are asked whether the fixtures
    // may go; the levels of fixtures that go become raw-channel levels in every scene; new
    // fixtures take over raw-channel levels in the scenes that are not playing.
    bool CanRemoveFixtures(QList<CFixture*>& fixtures) const;
    void RemoveFixtures(QList<CFixture*>& fixtures);
    void PatchFixturesOnFreeSpaces(QList<CFixture*>& fixtures);
    // In every scene's release list, the first `old` becomes `replacement`.
    void UpdateStopScene(CScene* old, CScene* replacement);
    // Playing instances of `old` play `replacement`; the first `old` of the stop list too.
    void UpdatePlayingScene(CScene* old, CScene* replacement);

    // Trigger buttons.
    CTriggerButton* AddTriggerButton(const QString& buttonName);
    // False outside the list.
    bool RemoveTriggerButton(int i);

    // Grid placement of scene (trigger button) `i` on rows of `columns` cells: from (0, 0)
    // with `reset`, else from its cell, to the first cell no other placed button covers.
    void InitScenePos(int i, int columns, bool reset);
    void InitTriggerButtonPos(int i, int columns, bool reset);

    // Playback lists.
    // Whether a playing instance of the page plays the scene.
    bool HasPlayingScene(const CScene* scene) const;
    // The scene's playing instance on this page, null when none.
    CPlayScene* GetPlayingScene(const CScene* scene) const;
    // Puts the scene on the stop list for the next tick (once; a removal asked for a scene
    // already listed is kept) and, with `notify`, sends its off feedback.
    void AddStopScene(CScene* scene, bool remove, bool notify);

    // Starting and stopping (playback/PageStartStop.cpp).
    // Starts the scene at `step`, `time` ms into it (-1, -1: the first step), or restarts it
    // in place when it plays; `toggle` honours the beat-mode-5 latch. False when it did not
    // start.
    bool StartPlaying(CScene* scene, int step, int time, bool customFade, bool ignoreLoops, bool toggle);
    // Asks the scene to stop at the next tick, after its fade-out (custom with
    // `customFade`, plain with `fadeOut`) unless `remove`; a second stop during the fade-out
    // ends it at the next tick. False when the scene neither plays nor stops on the page.
    bool StopPlaying(CScene* scene, bool remove, bool customFade, bool followJump, bool fadeOut, bool resetLatch);
    // The immediate stop: the playing instance goes.
    void StopScene(CScene* scene, bool removeEffects);
    // The end of the scene's last pass (`fadeOut`: start its fade-out) or of its fade-out:
    // its jump mode, or a stop.
    void EndScene(CScene* scene, bool fadeOut);
    // Jumps to the next scene of the page that can play, wrapping; to itself when none can.
    void NextScene(CScene* scene);
    void JumpScene(CScene* from, CScene* to);
    // Stops the page's other scenes that the scene's release mode names.
    void ReleasePlayingScenes(CScene* scene);

    // The ways in (playback/PageControls.cpp).
    // A scene button: stops the scene when it plays (with `stop`, after its fade-out,
    // without jump), starts it when it does not (with `start`). True only when it started.
    bool ShortCut(CScene* scene, bool start, bool stop, bool ignoreLoops);
    // Scene `index` of the page from its start, as its button does; false outside the list
    // or when it did not start.
    bool StartPlayingScene(int index)
    {
        if (index < 0 || index >= scenes.size())
            return false;
        return StartPlaying(scenes.at(index), -1, -1, false, false, true);
    }
    // A MIDI message of the kind the scene's trigger binds, with its value (velocity,
    // controller value); true only when the scene started.
    bool StartMidiScene(CScene* scene, eMidiCmdType type, int value);
    // Trigger button `index` of the page goes on or off; nothing for another index.
    void TriggerButton(int index, bool on);
    // Stops every scene of the page (effect copies aside) without fade-out or jump; with a
    // button, except the scenes the button starts.
    void ReleasePlayingScenes();
    void ReleasePlayingScenes(CTriggerButton* button);
    // Scene buttons play no sound of their own: both do nothing.
    void StartPlayingSound(CScene*) {}
    void StopPlayingSound(CScene*) {}

    // The tick (playback/PageTick.cpp).
    // Clears the page buffer when the last tick wrote into it.
    void ResetDmxLevels();
    // Carries out the stops asked since the previous tick.
    void Stop();
    // Walks the stop list; true when a scene was stopped.
    bool StopPlayingTimer();
    // One tick of one playing scene into the scene layer: its scene fades, then its steps.
    void Play(CPlayScene* play, int elapsed);
    // Whether the tick `play` takes next (of `elapsed` ms) renders nothing but its current
    // step as it stands, with no fade, and ends with the scene in the same step and pass:
    // then its render is that of the last tick unless what it reads changed.
    bool Holds(const CPlayScene* play, int elapsed) const;
    // Renders `step` into `target` (cross-fading from the memorised levels while the step's
    // fade runs) and advances the scene's time; `force` advances it even while paused.
    void PlayScene(CPlayScene* play, CStep* step, int elapsed, unsigned char** target, bool force);
    // A playing scene inside its step fade fades on from the previous step rendered with
    // the scene's current dimmer.
    void UpdateDimmer(CScene* scene);

    // Fading writers (playback/PageFading.cpp): per-universe arrays, ratio 0 gives `from`,
    // 1 the target levels. Channels flagged to snap take the page buffer's level; the
    // others are blended and written by the scene's priority (overwrite, or the higher level
    // when 0); a 16-bit pair fades as one value.
    // Target: the step, rendered into the page buffer first.
    // `packedFrom`: `from` packed by the step's record offsets (CPlayScene::PackedStart), or null.
    void WriteStepFadingDmxLevels(CScene* scene, CStep* step, float ratio, unsigned char** from,
                                  unsigned char** to, const unsigned char* packedFrom = nullptr);
    // Target: the page buffer; the step's records (or, without records, 0), then the masks.
    // Each record's fixture fades through the channels of its profile's current mode, a
    // virtual fixture through its one channel (helpers of PageFading.cpp).
    void WriteFadingDmxLevels(CScene* scene, CStep* step, float ratio, unsigned char** from, unsigned char** to,
                              const unsigned char* packedFrom = nullptr);
    void WriteEmptyStepFadingDmxLevels(CScene* scene, float ratio, unsigned char** from, unsigned char** to);
    void WriteFadingMaskDmxLevels(CScene* scene, float ratio, unsigned char** from, unsigned char** to);
    // Target: what the scene layer holds now; from the memorised levels.
    void WriteFadingOutDmxLevels(CPlayScene* play, CStep* step, float ratio, unsigned char** to);

    QString name;
    int index = -1;                         // position in the show, renumbered before writing
    QString picturePath;                    // background picture
    int pictureMode = 0;
    bool drawPicture = false;
    QPixmap picture;
    COBTrigger trigger;                     // shortcut that shows the page
    bool playing = false;
    bool stopPending = false;
    CUniverseTable<unsigned char> pageLevels;   // scratch levels of the tick
    // Something wrote into pageLevels since it was last cleared: a page whose scenes play
    // without fading never does, and its tick skips the clear.
    bool pageLevelsWritten = false;
    QList<CScene*> scenes;                  // owned, in creation order
    QList<CTriggerButton*> triggerButtons;  // owned
    QList<CPlayScene*> playingScenes;       // owned
    QList<CScene*> stopScenes;              // to stop at the next tick; not owned
    QList<bool> removeFlags;                // parallel: delete the scene once stopped
    // Trigger-button indexes shown active: start/stop buttons just pressed, on/off and
    // auto-release buttons until switched off.
    QList<int> litStartStopButtons;
    QList<int> litOnOffButtons;
    QList<int> litAutoReleaseButtons;

private:
    // The page view, while the pages window shows its normal mode (the playback marks
    // buttons only then); null without a show or page view.
    static IPageWnd* NormalPageWnd();

public slots:
    // A video effect (the sender) finished: the playing scene whose first effect it is
    // stops; a playing effect copy is removed with it.
    void StopVideoEffect();

public:
    // The start of a video effect's playback: videos have no player here, so it does
    // nothing, and callers rely on that.
    void StartVideo(CMatrixVideoEffect*, int) {}
};

#endif
