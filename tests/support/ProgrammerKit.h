#ifndef PROGRAMMERKIT_H
#define PROGRAMMERKIT_H

// Builders for tests of the live programmer: profiles of the show's library built channel
// by channel, scenes that play on a page, and the show installed as the fixtures' level sink.

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>
#include <initializer_list>

#include "fixtures/FixtureLevelSink.h"
#include "support/ProfileKit.h"
#include "support/ShowKit.h"
#include "playback/EffectScene.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "show/Page.h"

// A profile at `path` with `beams` beams whose first mode `build` fills; in the library.
inline CFixtureProfile* AddBuiltProfile(CShow& show, const QString& path, int beams,
                                        const std::function<void(COBMode*)>& build)
{
    auto* profile = new CFixtureProfile();
    profile->path = path;
    SetTestBeams(profile, beams);
    build(profile->modes[0]);
    profile->Update();
    show.profiles.append(profile);
    return profile;
}

// Marks the scene's use of each (universe, address).
inline void UseChannels(CScene* scene, std::initializer_list<QPoint> channels)
{
    for (const QPoint& c : channels)
        scene->SetActivChannel(c.x(), c.y(), true);
}

// A scene of `page` (owned by it), playing there unless `playing` is false.
inline CScene* AddPageScene(CPage* page, std::initializer_list<QPoint> channels, bool playing = true)
{
    auto* scene = new CScene(QStringLiteral("Scene %1").arg(page->scenes.size() + 1));
    page->scenes.append(scene);
    UseChannels(scene, channels);
    if (playing)
        page->playingScenes.append(new CPlayScene(page, scene));
    return scene;
}

// An effect scene of the show, and a copy of it playing on `page` (the show owns both).
inline CEffectScene* AddEffectScene(CShow& show, std::initializer_list<QPoint> channels)
{
    auto* scene = new CEffectScene(QStringLiteral("Effect %1").arg(show.effectScenes.size() + 1));
    show.effectScenes.append(scene);
    UseChannels(scene, channels);
    return scene;
}
inline CEffectScene* AddPlayingCopy(CShow& show, CPage* page, CEffectScene* source,
                                    std::initializer_list<QPoint> channels)
{
    auto* copy = new CEffectScene(source->name);
    copy->sourceScene = source;
    show.playingEffects.append(copy);
    UseChannels(copy, channels);
    page->playingScenes.append(new CPlayScene(page, copy));
    return copy;
}

// Plays an effect copy that holds ready-made steps on `page` without rebuilding it from an
// effect, as the effects page plays a started copy; false when the scene cannot start.
inline bool PlayCopyOnPage(CPage* page, CEffectScene* copy)
{
    if (!copy->StartPlayingScene(-1, -1, false, false))
        return false;
    auto* play = new CPlayScene(page, copy);
    page->playingScenes.append(play);
    pShow->playingScenes.append(play);
    page->playing = true;
    pShow->playing = true;
    return true;
}

// The show as the fixtures' level sink for a scope.
class CScopedShowSink : public CScopedFixtureLevelSink
{
public:
    explicit CScopedShowSink(CShow& show) : CScopedFixtureLevelSink(&show.levelSink) {}
};

#endif
