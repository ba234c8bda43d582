#ifndef SHOWHOOKS_H
#define SHOWHOOKS_H

#include <functional>
#include <memory>

#include <QStringList>

class CEffect;
class CEffectScene;
class CPage;
class CScene;
class COrbenaFile;
class IShowImportDlg;

// Operations of the playback and of the live programmer that the document upkeep calls,
// installed by the code that provides them. An empty hook is skipped: a start then counts
// as not started, and the setting as off.
struct SShowHooks
{
    // The setting "StartScenes": restart what was playing when the project was saved.
    std::function<bool()> startScenes;
    // Selects the effect's active beams in the global group and refreshes the selection summary.
    std::function<void(CEffect*)> selectEffectFixtures;
    // Starts a copy of the effect scene as its shortcut would (start, no stop); true when
    // it started.
    std::function<bool(CEffectScene*)> startEffectScene;
    // Starts the scene on its page as its shortcut would; true when it started.
    std::function<bool(CPage*, CScene*)> startScene;
    // Stops every playing copy of the effect scene at once.
    std::function<void(CEffectScene*)> stopEffectScene;
    // Reads an Orbena project into the show (import patch, import scenes); false when it
    // cannot. Without it such a project does not open.
    std::function<bool(COrbenaFile&, bool, bool)> readOrbenaShow;
    // Makes the import dialog titled `title`, with the extra check box "Display All" when
    // asked. Without it a scene import keeps every scene, on a page "New".
    std::function<std::unique_ptr<IShowImportDlg>(const QString& title, bool withCheckBox)> importDlg;
    // Clears the edit layer and fills it from the live layer (a new scene of the live state).
    std::function<void()> copyLiveToEdit;
    // Writes the edited effect scene's static levels into the edit layer.
    std::function<void()> updateStaticEffectLevels;
    // What the page playback asks of the effect scenes in play for a playing effect copy
    // (the effects page's stop list also queues copies to start at the next tick).
    // The copy takes over its fixtures from older copies.
    std::function<void(CEffectScene*)> removePlayingEffectFixtures;
    // The deferred start of the copy.
    std::function<void(CEffectScene*)> playEffect;
    // Every playing copy of the copy's effect goes.
    std::function<void(CEffectScene*)> removePlayingEffects;

    // The names of the hooks nothing has installed ("startScenes", ...), in declaration
    // order: an empty hook silently does nothing, so whoever owns a hook checks it is there.
    QStringList Missing() const;
};

#endif
