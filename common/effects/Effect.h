#ifndef EFFECT_H
#define EFFECT_H

#include "EffectType.h"

// An effect applied to a scene or played by an effect scene.
class CEffect
{
public:
    explicit CEffect(eEffect effectType = EFFECT_NONE) : type(effectType) {}
    virtual ~CEffect() = default;
    CEffect(const CEffect&) = delete;
    CEffect& operator=(const CEffect&) = delete;

    eEffect type;
    // Number given by the default-effect library ("OBESId"), -1 for the user's effects.
    int defaultId = -1;
};

#endif
