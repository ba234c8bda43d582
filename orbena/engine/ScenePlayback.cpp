// A scene's clocks while it plays: passes, steps and beats.

#include "engine/Scene.h"

#include <algorithm>

#include "engine/PlayScene.h"
#include "engine/Show.h"
#include "engine/Step.h"

namespace orbena {

void CScene::StartPlaying(bool bLive)
{
    if (steps.isEmpty())
        return;
    for (const CStep* step : steps)
        step->UpdatePlaces();
    int t = 0;
    // Live playing starts over at the first step; otherwise the current step is kept if it still
    // belongs to the scene.
    if (bLive || !curStep || !steps.contains(curStep)) {
        curStepIndex = 0;
        curStep = steps.at(0);
        // The clock starts where the first step's fade ends, so only its wait is left in the first
        // pass: with fade 100 and wait 400 it runs from 100 to 500.
        t = bLive ? curStep->fade : GetCurTime();
    } else {
        curStepIndex = steps.indexOf(curStep);
        t = GetCurTime();
    }
    dispTime = clock = t;
    curStepEnd = t + curStep->wait;
    stepStart = 0;
    stepTime = curStep->fade;
    fadeTime = 0;
    loopCount = 0;
    hold = false;
}

void CScene::Restart()
{
    if (steps.isEmpty())
        return;
    // Unlike a start, a restart begins at 0, so this pass includes the first step's fade.
    dispTime = clock = stepStart = stepTime = 0;
    curStepIndex = 0;
    curStep = steps.at(0);
    curStepEnd = curStep->fade + curStep->wait;
}

int CScene::GetCurTime() const
{
    const int i = curStep ? steps.indexOf(curStep) : -1;
    if (i < 0)
        return 0;
    int t = 0;
    for (int k = 0; k < i; ++k)
        t += steps.at(k)->fade + steps.at(k)->wait;
    // The time at which the current step's fade is complete, with the first step's fade counted.
    // For steps (100, 400) and (200, 300), step 1 gives 500 + 200 = 700.
    return t + steps.at(i)->fade;
}

void CScene::UpdateStepTime()
{
    stepTime = clock - stepStart;
    // Rounded down to a multiple of 40: a clock of 95 shows 80.
    dispTime = (clock / 40) * 40;
}

void CScene::UpdateCurStep()
{
    if (steps.isEmpty())
        return;
    // The clock must be past the end, not just on it. The loop passes over as many steps as one
    // long tick covers, and stops at the last step without wrapping; Restart does that.
    if (curStepEnd < clock) {
        while (curStepIndex < steps.size() - 1) {
            ++curStepIndex;
            stepStart = curStepEnd;
            curStepEnd += steps.at(curStepIndex)->fade + steps.at(curStepIndex)->wait;
            if (clock <= curStepEnd)
                break;
        }
    }
    curStepIndex = std::clamp(curStepIndex, 0, int(steps.size()) - 1);
    curStep = steps.at(curStepIndex);
    stepTime = clock - stepStart;
}

bool CScene::IsBeatModePlaying() const
{
    if (beatMode == 1)
        return false;
    if (beatMode == 2)
        return curStep && stepTime < curStep->fade;
    return true;
}

namespace {

CStep* NextStep(const QList<CStep*>& steps, const CStep* step)
{
    // The last step leads back to the first, and so does a step that is not in the list. The list
    // must not be empty.
    const int i = steps.indexOf(const_cast<CStep*>(step));
    return steps.at(i + 1 < steps.size() ? i + 1 : 0);
}

} // namespace

bool CScene::FadeHold()
{
    if (steps.isEmpty() || !curStep || stepTime < curStep->fade)
        return false;
    curStep = NextStep(steps, curStep);
    // Lands at the start of the next step's fade, whereas JumpToNextStep lands at its end.
    const int t = GetCurTime() - curStep->fade;
    stepTime = 0;
    dispTime = clock = stepStart = t;
    return true;
}

void CScene::JumpToNextStep()
{
    if (steps.isEmpty())
        return;
    curStep = curStep ? NextStep(steps, curStep) : steps.at(0);
    const int t = GetCurTime();
    dispTime = clock = t;
    stepTime = curStep->fade;
    // Set back by the fade so that the next UpdateStepTime goes on from a completed fade.
    stepStart = t - curStep->fade;
    curStepIndex = steps.indexOf(curStep);
}

void CScene::WriteDmxLevels(CPlayScene* ps, int elapsed)
{
    if (!ps || !curStep || !pShow)
        return;
    CShow& show = *pShow;
    unsigned char** mem = ps->memDmxLevels.Data();
    // While the scene itself fades in, the step clock stands still. The factor looks 40 ms ahead:
    // with fade 200, 40 ms ticks and unscaled time it runs 0.2, 0.4 and so on, reaching 1.0 on the
    // fifth tick.
    if (fade > 0 && fadeTime < fade) {
        const float f = std::min(1.0f, float(show.Scaled(40) + fadeTime) / float(fade));
        show.WriteFadingDmxLevels(this, curStep, f, mem);
        fadeTime += show.Scaled(elapsed);
        if (fadeTime >= fade)
            ps->MemDmxLevels();
        return;
    }
    show.PlayScene(ps, curStep);
    clock += show.Scaled(elapsed);
    UpdateStepTime();
    // The end of the pass is tested before the end of the step, because UpdateCurStep cannot leave
    // the last step.
    if (dispTime >= loopLen) {
        ps->MemDmxLevels();
        Restart();
    } else if (stepTime >= curStep->fade + curStep->wait) {
        ps->MemDmxLevels();
        UpdateCurStep();
    }
}

} // namespace orbena
