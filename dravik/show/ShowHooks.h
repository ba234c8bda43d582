#ifndef SHOWHOOKS_H
#define SHOWHOOKS_H

#include <functional>

class CEffect;
class CEffectScene;
class CPage;
class CScene;

// Operations of the playback and of the live programmer that the document upkeep calls,
// installed by the code that provides them. An empty hook is skipped: a start then counts
// as not started, and the setting as off.
struct SShowHooks
{
    // The setting "StartScenes": restart what was playing when the project was saved.
    std::function<bool()> startScenes;
    // Selects the effect's fixtures in the current group and refreshes the selection summary.
    std::function<void(CEffect*)> selectEffectFixtures;
    // Starts a copy of the effect scene as its shortcut would (start, no stop); true when
    // it started.
    std::function<bool(CEffectScene*)> startEffectScene;
    // Starts the scene on its page as its shortcut would; true when it started.
    std::function<bool(CPage*, CScene*)> startScene;
    // Stops every playing copy of the effect scene at once.
    std::function<void(CEffectScene*)> stopEffectScene;
    // Clears the edit layer and fills it from the live layer (a new scene of the live state).
    std::function<void()> copyLiveToEdit;
    // Writes the edited effect scene's static levels into the edit layer.
    std::function<void()> updateStaticEffectLevels;
};

#endif
