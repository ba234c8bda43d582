#ifndef PAGE_H
#define PAGE_H

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>

#include "OBTrigger.h"
#include "show/UniverseTable.h"

class CFixture;
class CPlayScene;
class CScene;
class CTriggerButton;

// One tab of scene buttons and trigger buttons. Owns its scenes, trigger buttons and
// playing instances. Reaches the show through pShow.
class CPage : public QObject
{
    Q_OBJECT

public:
    // One scratch buffer per show universe.
    explicit CPage(const QString& pageName);
    ~CPage() override;

    int GetNbScenes() const { return scenes.size(); }
    // Clears the picture flag when the picture does not load.
    void UpdatePicture();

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
    // Puts the scene on the stop list for the next tick (once; a removal asked for a scene
    // already listed is kept) and, with `notify`, sends its off feedback.
    void AddStopScene(CScene* scene, bool remove, bool notify);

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

public slots:
    // A video effect (the sender) finished: the playing scene whose first effect it is
    // stops; a playing effect copy is removed with it.
    void StopVideoEffect();
};

#endif
