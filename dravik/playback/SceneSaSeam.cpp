/*
 * Feeds stand-alone export: InitSaSteps counts the steps and resets the cursor, then ReadSaStep
 * expects k rising from 0, because GetSaStep may advance that cursor.
 */
#include "playback/Scene.h"

#include "playback/Step.h"

ISaScene* CScene::GetSaJumpScene() const { return jumpScene; }

int CScene::InitSaSteps()
{
    InitStandAlone();
    return saCount;
}

bool CScene::ReadSaStep(int k, unsigned char** universes, int& fade, int& wait)
{
    if (k < 0 || k >= saCount)
        return false;
    CStep* step = GetSaStep(k);
    if (!step)
        return false;
    step->WriteSaDmxLevels(universes);
    fade = step->fadeTime;
    wait = step->waitTime;
    return true;
}
