#ifndef EFFECTSCENEKIT_H
#define EFFECTSCENEKIT_H

// Builders for effect-scene tests: RGB fixtures in a row, effects bound to the selection,
// effect scenes of the show and the tick that starts their playing copies.

#include <QList>

#include <initializer_list>

#include "effects/Effect.h"
#include "fixtures/OBMode.h"
#include "playback/EffectScene.h"
#include "playback/PlayScene.h"
#include "show/Page.h"
#include "support/ProgrammerKit.h"
#include "support/SceneKit.h"

class CEffectSceneKit : public CSceneKit
{
public:
    // `count` RGB fixtures (and a dimmer fixture profile on demand) at addresses 0, 3, 6...
    explicit CEffectSceneKit(int count = 6)
    {
        rgb = AddBuiltProfile(show(), QStringLiteral("rgb.dpf"), 1, [](COBMode* m) {
            AddTestChannel(m, CHANNEL_RED);
            AddTestChannel(m, CHANNEL_GREEN);
            AddTestChannel(m, CHANNEL_BLUE);
        });
        for (int i = 0; i < count; ++i) {
            CFixture* fixture = Patch(rgb, 0, 3 * i);
            fixture->selectedBeam.SelectAll();
            fixtures.append(fixture);
        }
    }

    // Fixtures 1-based, as a user numbers them.
    void SelectRange(int first, int last)
    {
        QList<CFixture*>& selected = show().curGroup->selectedFixtures;
        selected.clear();
        for (int i = first; i <= last; ++i)
            selected.append(fixtures.at(i - 1));
    }
    void SelectNone() { show().curGroup->selectedFixtures.clear(); }

    // A colour chase of `fade` ms per step (fading or jumping).
    static CTrichroEffect* Chase(int fade, bool fades = true)
    {
        auto* chase = new CTrichroEffect(fade);
        chase->fadeTime = fades;
        return chase;
    }
    // An effect scene of the show holding `effect` (owned by it).
    CEffectScene* AddFx(CEffect* effect, int fadeOut = 0)
    {
        auto* fx = new CEffectScene(QStringLiteral("Effect %1").arg(show().effectScenes.size() + 1));
        fx->effects.append(effect);
        fx->fadeOutTime = fadeOut;
        show().effectScenes.append(fx);
        return fx;
    }
    // The playing copies of `fx`, in playing order.
    QList<CEffectScene*> Copies(const CEffectScene* fx) const
    {
        QList<CEffectScene*> list;
        for (CEffectScene* copy : test.show.playingEffects)
            if (copy->sourceScene == fx)
                list.append(copy);
        return list;
    }
    void Tick(int ms = 25)
    {
        for (int t = 0; t < ms; t += 25)
            show().OnTimer(25);
    }

    CFixtureProfile* rgb = nullptr;
    QList<CFixture*> fixtures;
};

#endif
