/*
 * Rebuilds the selection summary after the selected fixtures change and finds clashes between a
 * scene and what else is playing. UpdateSelection works in a fixed order: summary first, then the
 * edit layer of an effect scene, then the windows under the busy guard. The two playing tests
 * share one walk over the playing scenes of all pages, which leaves out the scene itself and
 * effect copies made from it.
 */
#include "show/Show.h"

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "playback/EffectScene.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "frame/EditGuard.h"
#include "show/Group.h"
#include "show/Page.h"

#include <algorithm>

namespace {
// Whether a scene playing on a page stands for `scene`: the scene itself, or a playing copy
// made from it.
bool IsPlayOf(const CScene* playing, const CScene* scene)
{
    if (playing == scene)
        return true;
    // A playing effect can be a separate object, so comparing pointers is not enough; its
    // sourceScene leads back to the edited scene.
    return scene && playing->IsEffect() && static_cast<const CEffectScene*>(playing)->sourceScene == scene;
}

// Whether a scene other than `scene` playing on a page of the show passes the test.
template <class Test>
bool AnyOtherPlaying(const QList<CPage*>& pages, const CScene* scene, Test test)
{
    for (const CPage* page : pages)
        for (const CPlayScene* play : page->playingScenes)
            if (play->scene && !IsPlayOf(play->scene, scene) && test(play->scene))
                return true;
    return false;
}
}

void CShow::UpdateSelection()
{
    UpdateFixturesSelection();
    if (editScene && editScene->IsEffect()) {
        // The layer is emptied before the hook runs, so what the hook writes survives and levels
        // of the former selection do not.
        ResetEditChannels();
        if (hooks.updateStaticEffectLevels)
            hooks.updateStaticEffectLevels();
    }
    // The windows rebuild their controls now; what they set meanwhile is no edit.
    CEditGuard guard(busy);
    if (links.mainWnd)
        links.mainWnd->UpdateSelection();
}

void CShow::UpdateFixturesSelection()
{
    // Cleared before the group test, so having no current group leaves an empty selection and not
    // the old one.
    selection.Clear();
    if (!curGroup)
        return;
    for (const CFixture* fixture : qAsConst(curGroup->selectedFixtures)) {
        CFixtureProfile* profile = fixture->profile;
        if (!profile)
            continue;
        // Profiles are compared with IsSameProfile, so two separate but equal profile objects are
        // listed once.
        const bool known = std::any_of(selection.profiles.cbegin(), selection.profiles.cend(),
                                       [profile](const CFixtureProfile* p) { return p->IsSameProfile(profile); });
        if (!known)
            selection.profiles.append(profile);
    }
    // Counts fixtures without a profile too: two fixtures of one profile plus one without give a
    // count of 3 and one profile.
    selection.count = curGroup->selectedFixtures.size();
    if (!selection.profiles.isEmpty())
        selection.UpdateSelection();
}

bool CShow::IsSelectionPlaying(const CScene* scene) const
{
    if (!curGroup || curGroup->selectedFixtures.isEmpty())
        return false;
    const QList<CFixture*>& fixtures = curGroup->selectedFixtures;
    return AnyOtherPlaying(pages, scene, [&fixtures](const CScene* playing) {
        for (const CFixture* fixture : fixtures) {
            // A fixture without a profile counts as zero channels and cannot clash.
            const int count = fixture->profile ? fixture->profile->GetNbChannels() : 0;
            for (int i = 0; i < count; ++i)
                if (playing->IsActivChannel(fixture->universe, fixture->address + i))
                    return true;
        }
        return false;
    });
}

bool CShow::IsSameChannelsPlaying(const CScene* scene) const
{
    if (!scene)
        return false;
    return AnyOtherPlaying(pages, scene, [this, scene](const CScene* playing) {
        for (int u = 0; u < static_cast<int>(universeUsed.size()); ++u) {
            if (!universeUsed[static_cast<size_t>(u)])
                continue;
            // A clash needs the same address active in both scenes; the first one found ends the
            // search.
            for (int a = 0; a < CUniverseTable<unsigned char>::CHANNELS; ++a)
                if (playing->IsActivChannel(u, a) && scene->IsActivChannel(u, a))
                    return true;
        }
        return false;
    });
}
