#ifndef LEVELROUTE_H
#define LEVELROUTE_H

#include <QString>

#include <functional>

class CEffectScene;
class COBChannel;
class CScene;
class CStep;

// One level edit of the programmer as CShow::RouteLevelEdit carries it: the writer of each
// possible target and how the edit is announced. The show picks the targets (the current
// mask in mask mode, else the live or edit layer and, when the edited scene may take it,
// that scene) and runs only their writers; an empty writer writes nothing at its stage.
struct SLevelRoute
{
    // The editor the change came from; the other one is refreshed afterwards.
    enum eEditor { EDITOR_FADERS, EDITOR_PRESETS };

    // Mask mode: the current mask.
    std::function<void()> toMask;
    // Outside mask mode: the live layer (`live`, no scene edited) or the edit layer.
    std::function<void(bool live)> toLayer;
    // The edited effect scene's static levels.
    std::function<void(CEffectScene* scene)> toStatic;
    // One selected step of the edited plain scene, called for each; an undo point follows
    // when there was at least one.
    std::function<void(CScene* scene, CStep* step)> toStep;

    // A single-channel or preset edit names its channel: a beam channel of a family that the
    // edited colour effect drives (dimmers, colour dimmers) is left alone.
    const COBChannel* channel = nullptr;
    // Preset edits leave master colour dimmers alone too.
    bool masterColorDimmers = false;

    // The plan's paint tool records its own undo point per stroke.
    bool undoPoint = true;
    int undoKind = 0;
    QString undoText;
    eEditor editor = EDITOR_PRESETS;
    // False for the pan/tilt writers, whose callers recompose the output themselves.
    bool recompose = true;
};

#endif
