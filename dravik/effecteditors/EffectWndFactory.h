#ifndef EFFECTWNDFACTORY_H
#define EFFECTWNDFACTORY_H

#include <functional>

#include "effects/EffectType.h"

class CEffect;
class CEffectGenerator;
class CEffectWnd;
class QWidget;

// Makes the editor window of an effect type. `effect` is the effect to edit (null: a new
// one); the window works on its own copy, which it hands to `generator`.
using EffectWndMaker = std::function<CEffectWnd*(CEffect* effect, CEffectGenerator* generator, QWidget* parent)>;

// The editor window of `type`, null for a type without one.
CEffectWnd* CreateEffectWnd(eEffect type, CEffect* effect, CEffectGenerator* generator, QWidget* parent);

// Replaces the maker of a type for as long as it lives (an empty maker: no window), then
// puts the previous one back; tests register their fakes so.
class CScopedEffectWndMaker
{
public:
    CScopedEffectWndMaker(eEffect type, EffectWndMaker maker);
    ~CScopedEffectWndMaker();
    CScopedEffectWndMaker(const CScopedEffectWndMaker&) = delete;
    CScopedEffectWndMaker& operator=(const CScopedEffectWndMaker&) = delete;

private:
    eEffect m_type;
    EffectWndMaker m_previous;
};

#endif
