#ifndef EFFECTSCENE_H
#define EFFECTSCENE_H

#include <QList>

#include "effects/Effect.h"
#include "playback/Scene.h"

// A scene of the effects tab that plays one effect.
class CEffectScene : public CScene
{
public:
    explicit CEffectScene(const QString& sceneName) : CScene(sceneName) {}

    bool IsEffect() const override { return true; }
    // The scene's effect, null when it has none.
    CEffect* GetEffect() const { return effects.isEmpty() ? nullptr : effects.first(); }

    // A playing copy: the show's effect scene it was copied from; null otherwise.
    CEffectScene* sourceScene = nullptr;
    // A playing copy waiting on the effects page's stop list to be started by the next tick,
    // and one that fades its fixtures out as soon as it has started.
    bool startPending = false;
    bool fadeOutPending = false;
};

#endif
