// Merging two scenes into one by playing them together and sampling the scene layer.

#include "engine/Scene.h"

#include <algorithm>
#include <cstring>

#include "engine/FixtureLevels.h"
#include "engine/PlayScene.h"
#include "engine/Show.h"
#include "engine/Step.h"

namespace orbena {

// The other scene keeps its steps, but its playback state is restarted and advanced, and the
// show's scene levels are overwritten.
void CScene::MergeScene(CScene* other, int duration)
{
    if (!other || !pShow || steps.isEmpty() || other->steps.isEmpty())
        return;
    CShow& show = *pShow;
    if (duration < 1)
        duration = std::max(loopLen, other->loopLen);

    // The steps of this scene are replaced below, so a temporary copy plays in its place.
    auto* copy = new CScene(*this, QStringLiteral("tmp"));
    qDeleteAll(steps);
    steps.clear();
    selSteps.clear();
    curStep = nullptr;

    CPlayScene mine(copy);
    CPlayScene theirs(other);
    copy->StartPlaying(true);
    mine.MemDmxLevels();
    other->StartPlaying(true);
    theirs.MemDmxLevels();

    const int universes = std::min(show.nbUniverses, show.sceneDmxLevels.Count());
    CUniverseTable<unsigned char> previous;
    previous.Allocate(universes, 0);
    CStep* last = nullptr;
    for (int t = 0; t < duration; t += 40) {
        show.ResetDmxLevels(false);
        copy->WriteDmxLevels(&mine, 40);
        other->WriteDmxLevels(&theirs, 40);
        bool changed = false;
        for (int u = 0; u < universes && !changed; ++u)
            changed = std::memcmp(previous[u], show.sceneDmxLevels[u], 512) != 0;
        // Without a last step the first sample opens one, even if all its levels are zero. After
        // that an unchanged sample only lengthens the last step: three equal samples make one step
        // with a wait of 120 ms.
        if (last && (!changed || universes == 0)) {
            last->wait += 40;
        } else if (copy->curStep) {
            auto* step = new CStep(this, copy->curStep);
            if (other->curStep)
                step->MergeStep(other->curStep, this);
            // Fades are already in the samples, as a row of short steps, so the new step must not
            // fade again.
            step->fade = 0;
            step->wait = 40;
            for (CFixtureLevels* record : step->fixtLevels)
                record->ReadDmxLevels(false);
            steps.append(step);
            last = step;
        }
        for (int u = 0; u < universes; ++u)
            std::memcpy(previous[u], show.sceneDmxLevels[u], 512);
    }
    delete copy;
}

} // namespace orbena
