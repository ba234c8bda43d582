/*
 * Gives the interface a scene's jump target, trigger state and steps by index; an index out of
 * range returns false and leaves the outputs untouched.
 */
#include "engine/Scene.h"

#include "engine/Step.h"

namespace orbena {

ISaScene* CScene::GetSaJumpScene() const { return jumpScene; }

bool CScene::HasSaTrigger() const { return IsSaTimeTriggered(memory, !steps.isEmpty(), saTrigger); }

bool CScene::ReadSaStep(int k, unsigned char** universes, int& fadeMs, int& waitMs)
{
    if (k < 0 || k >= steps.size())
        return false;
    const CStep* step = steps.at(k);
    step->WriteSaDmxLevels(universes);
    fadeMs = step->fade;
    waitMs = step->wait;
    return true;
}

} // namespace orbena
