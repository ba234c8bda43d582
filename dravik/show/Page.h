#ifndef PAGE_H
#define PAGE_H

#include <QList>
#include <QObject>
#include <QString>

#include "OBTrigger.h"

class CFixture;
class CPlayScene;
class CScene;
class CTriggerButton;

// One tab of scene buttons and trigger buttons. Owns its scenes, trigger buttons and
// playing instances.
class CPage : public QObject
{
    Q_OBJECT

public:
    explicit CPage(const QString& pageName);
    ~CPage() override;

    int GetNbScenes() const { return scenes.size(); }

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

    QString name;
    int index = -1;                         // position in the show, renumbered before writing
    COBTrigger trigger;                     // shortcut that shows the page
    QList<CScene*> scenes;                  // owned, in creation order
    QList<CTriggerButton*> triggerButtons;  // owned
    QList<CPlayScene*> playingScenes;       // owned
    QList<CScene*> stopScenes;              // to stop at the next tick; not owned
};

#endif
