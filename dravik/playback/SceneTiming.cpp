#include "playback/Scene.h"

#include <algorithm>
#include <climits>

#include "effects/Effect.h"
#include "playback/PlayScene.h"
#include "playback/Step.h"

namespace {
enum { DISPLAY_GRAIN = 40, MS_PER_HOUR = 3600000, MS_PER_DAY = 86400000 };
enum { BEAT_FROZEN = 1, BEAT_FADES_ONLY = 2 };

int StepDuration(const CStep* step)
{
    return step->fadeTime + step->waitTime;
}

// The fade a start or a stop takes: a custom fade runs its delay first and lasts the custom
// time; a plain fade lasts the plain time, its delay counted as already passed.
void ChooseFade(bool custom, int delay, int customTime, int plainTime, int& delayElapsed, int& duration,
                bool& fading)
{
    delayElapsed = custom ? 0 : delay;
    duration = custom ? customTime : plainTime;
    fading = custom ? delay >= 1 || customTime > 0 : plainTime > 0;
}

int ClampToInt(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, INT_MIN, INT_MAX));
}
}

CEffect* CScene::RunEffect(const CStep* step)
{
    return step && step->effect && step->effect->length > 0 ? step->effect : nullptr;
}

int CScene::RunFirstIndex(int i) const
{
    const CEffect* effect = steps.at(i)->effect;
    while (i > 0 && steps.at(i - 1)->effect == effect)
        --i;
    return i;
}

int CScene::RunLastIndex(int i) const
{
    const CEffect* effect = steps.at(i)->effect;
    while (i + 1 < steps.size() && steps.at(i + 1)->effect == effect)
        ++i;
    return i;
}

int CScene::Duration(int first, int last) const
{
    qint64 sum = 0;
    for (int i = first; i <= last; ++i)
        sum += StepDuration(steps.at(i));
    return ClampToInt(sum);
}

void CScene::SetCurStep(int i, int start)
{
    curStep = steps.at(i);
    curStepIndex = i;
    curStepStart = start;
    curStepEnd = start + StepDuration(curStep);
}

// Lengths.

void CScene::UpdateLen()
{
    singlePassLen = 0;
    loopLen = 0;
    if (steps.isEmpty())
        return;
    const CStep* first = steps.first();
    const CEffect* firstRun = RunEffect(first);
    if (!effects.isEmpty() && effects.first()->type == EFFECT_MATRIX_VIDEO) {
        singlePassLen = firstRun ? firstRun->length : first->waitTime;
        loopLen = ClampToInt(qint64(singlePassLen) + first->fadeTime);
        return;
    }
    // The first step is reached through the scene's fade-in, so its own fade only counts
    // when the last step cross-fades into it on a loop. A run from the first step counts
    // from its second step; a run of that step alone (a picture, a standing text, a still
    // gradient) lasts its effect's length, else the scene would have no length and never play.
    qint64 len = firstRun ? 0 : first->waitTime;
    if (firstRun && (steps.size() == 1 || steps.at(1)->effect != first->effect))
        len = firstRun->length;
    for (int i = 1; i < steps.size();) {
        if (const CEffect* run = RunEffect(steps.at(i))) {
            len += run->length;
            i = RunLastIndex(i) + 1;
        } else {
            len += StepDuration(steps.at(i));
            ++i;
        }
    }
    singlePassLen = ClampToInt(len);
    loopLen = ClampToInt(firstRun ? len : len + first->fadeTime);
}

qint64 CScene::TotalLen() const
{
    if (loops < 2)
        return singlePassLen;
    return qint64(loops - 1) * loopLen + singlePassLen;
}

int CScene::GetFullLen() const
{
    if (loops == 0)
        return -1;
    // Many loops of a long scene pass the int range: the length saturates.
    return ClampToInt(qint64(loops - 1) * loopLen + fadeInTime + singlePassLen);
}

int CScene::GetCurTime() const
{
    const int cur = curStep ? steps.indexOf(curStep) : -1;
    if (cur < 0)
        return 0;
    qint64 t = 0;
    for (int i = 0; i < cur;) {
        // A whole run before the current step lasts its effect's length; the frames of the
        // run holding the current step count one by one.
        if (const CEffect* run = RunEffect(steps.at(i))) {
            const int last = RunLastIndex(i);
            if (last < cur) {
                t += run->length;
                i = last + 1;
                continue;
            }
        }
        t += StepDuration(steps.at(i));
        ++i;
    }
    return ClampToInt(t + curStep->fadeTime);
}

void CScene::UpdateStepTime()
{
    timeInStep = sceneTime - curStepStart;
    displayTime = sceneTime / DISPLAY_GRAIN * DISPLAY_GRAIN;
}

QString CScene::GetStrLen() const
{
    const qint64 total = TotalLen();
    const qint64 hours = total / MS_PER_HOUR;
    const int minutes = static_cast<int>(total / 60000 % 60);
    const int seconds = static_cast<int>(total / 1000 % 60);
    const int ms = static_cast<int>(total % 1000);
    if (hours > 23)
        return QString::asprintf("%.2dd %.2dh %.2dm %.2ds", static_cast<int>(total / MS_PER_DAY),
                                 static_cast<int>(hours % 24), minutes, seconds);
    if (hours < 1)
        return QString::asprintf("%.2dm %.2ds %.3d", minutes, seconds, ms);
    return QString::asprintf("%.2dh %.2dm %.2ds %.3d", static_cast<int>(hours), minutes, seconds, ms);
}

QTime CScene::GetSaLen() const
{
    const qint64 total = TotalLen() + fadeInTime;
    if (total < 0 || total >= MS_PER_DAY)
        return QTime();
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(total));
}

QString CScene::GetStrFadeSA() const
{
    return QTime(0, fadeInTime / 60000, fadeInTime % 60000 / 1000, fadeInTime % 1000)
        .toString(QStringLiteral("mm':'ss':'zzz"));
}

// Playing.

bool CScene::StartPlaying(int step, int time, bool custom, bool noLoops)
{
    if (steps.isEmpty() || loopLen == 0)
        return false;
    InitCurStep(step, time);
    loopCounter = 0;
    fadeOutElapsed = -1;
    fadeOutDuration = 0;
    pause = false;
    followJump = true;
    ignoreLoops = noLoops;
    runEffect = nullptr;
    runFirst = -1;
    runStart = 0;
    StartFadingIn(custom);
    return true;
}

void CScene::InitCurStep(int i, int time)
{
    if (steps.isEmpty()) {
        curStep = nullptr;
        return;
    }
    // The run bookkeeping is taken up again from the new position on the next move.
    runEffect = nullptr;
    if (i < 0 || i >= steps.size()) {
        SetCurStep(0, 0);
        timeOrigin = 0;
        sceneTime = displayTime = timeInStep = curStep->fadeTime;
        return;
    }
    curStep = steps.at(i);
    curStepIndex = i;
    const int t = GetCurTime();
    curStepStart = t - curStep->fadeTime;
    curStepEnd = t + curStep->waitTime;
    if (time > 0 && time < StepDuration(curStep)) {
        timeInStep = time;
        sceneTime = displayTime = timeOrigin = curStepStart + time;
    } else {
        timeInStep = curStep->fadeTime;
        sceneTime = displayTime = timeOrigin = t;
    }
}

void CScene::StartFadingIn(bool custom)
{
    fadeInElapsed = 0;
    customFade = custom;
    ending = false;
    fadingOut = false;
    ChooseFade(custom, delayInTime, customFadeInTime, fadeInTime, delayInElapsed, fadeInDuration, fadingIn);
}

void CScene::StartFadingOut(bool custom)
{
    if (!curStep)
        return;
    fadeOutElapsed = 0;
    timeOrigin = sceneTime;
    // A fade-in still running counts as finished.
    fadeInElapsed = fadeInDuration;
    customFade = custom;
    ending = true;
    if (custom)
        ignoreLoops = true;
    ChooseFade(custom, delayOutTime, customFadeOutTime, fadeOutTime, delayOutElapsed, fadeOutDuration, fadingOut);
}

bool CScene::IsFadingOutFinished() const
{
    if (fadeOutElapsed < 0)
        return true;
    if (customFade) {
        if (delayOutTime >= 1 && delayOutTime > delayOutElapsed)
            return false;
        if (customFadeOutTime < 1)
            return true;
    } else if (fadeOutTime < 1) {
        return true;
    }
    return fadeOutElapsed >= fadeOutDuration;
}

void CScene::StopPlaying()
{
    fadingIn = false;
    fadingOut = false;
}

void CScene::UpdateCurStep()
{
    int i = curStep ? steps.indexOf(curStep) : -1;
    if (i < 0)
        return;
    for (;;) {
        if (RunEffect(curStep)) {
            UpdateEffectCurStep();
            return;
        }
        if (sceneTime <= curStepEnd || i >= steps.size() - 1)
            break;
        SetCurStep(i + 1, curStepEnd);
        ++i;
    }
    timeInStep = sceneTime - curStepStart;
}

void CScene::UpdateEffectCurStep()
{
    int i = curStep ? steps.indexOf(curStep) : -1;
    if (i < 0)
        return;
    const CEffect* effect = RunEffect(curStep);
    if (!effect) {
        UpdateCurStep();
        return;
    }
    const int first = RunFirstIndex(i);
    const int last = RunLastIndex(i);
    if (runEffect != effect) {
        // Timed from when the run's first frame began, not from when the cursor noticed
        // the run: the run then lasts exactly its effect's length.
        runEffect = curStep->effect;
        runFirst = first;
        runStart = curStepStart - (i > first ? Duration(first, i - 1) : 0);
    }
    if (qint64(sceneTime) - runStart >= effect->length) {
        InitCurStep(last + 1 < steps.size() ? last + 1 : -1, 0);
        return;
    }
    // Frames of 0 ms never bring the step end forward: they hold until the length elapsed.
    const int cycle = Duration(first, last);
    if (cycle > 0 && curStepEnd < sceneTime) {
        // Whole passes over the frames are skipped at once (a far jump of the time line).
        const qint64 passes = (qint64(sceneTime) - curStepEnd) / cycle;
        if (passes > 0) {
            curStepStart = ClampToInt(curStepStart + passes * cycle);
            curStepEnd = ClampToInt(curStepEnd + passes * cycle);
        }
        while (curStepEnd < sceneTime) {
            i = i < last ? i + 1 : first;
            SetCurStep(i, curStepEnd);
        }
    }
    timeInStep = sceneTime - curStepStart;
}

void CScene::UpdatePlayingTime(int elapsed)
{
    if (loopLen == 0 || steps.isEmpty())
        return;
    qint64 t = (qint64(timeOrigin) + elapsed) % loopLen;
    if (t < 0)
        t += loopLen;
    sceneTime = static_cast<int>(t);
    displayTime = sceneTime / DISPLAY_GRAIN * DISPLAY_GRAIN;
    runEffect = nullptr;
    SetCurStep(0, 0);
    UpdateCurStep();
}

void CScene::Restart()
{
    if (steps.isEmpty())
        return;
    displayTime = sceneTime = timeInStep = 0;
    runEffect = nullptr;
    SetCurStep(0, 0);
}

void CScene::JumpToNextStep()
{
    if (steps.isEmpty())
        return;
    const int i = curStep ? steps.indexOf(curStep) : -1;
    InitCurStep((i + 1) % steps.size(), 0);
}

bool CScene::FadeHold()
{
    if (steps.isEmpty() || !curStep || timeInStep < curStep->fadeTime)
        return false;
    const int held = curStepIndex;
    const int next = (steps.indexOf(curStep) + 1) % steps.size();
    curStep = steps.at(next);
    curStepStart = GetCurTime() - curStep->fadeTime;
    sceneTime = displayTime = timeOrigin = curStepStart;
    timeInStep = 0;
    curStepEnd = curStepStart + StepDuration(curStep);
    curStepIndex = held;
    runEffect = nullptr;
    return true;
}

bool CScene::IsBeatModePlaying() const
{
    switch (beatMode) {
    case BEAT_FROZEN: return false;
    case BEAT_FADES_ONLY: return curStep && timeInStep < curStep->fadeTime;
    default: return true;
    }
}

bool CScene::HoldsStepFor(int elapsed) const
{
    if (!curStep)
        return false;
    // CPage::PlayScene moves a playing scene's time only under its beat mode and unpaused.
    if (!IsBeatModePlaying() || pause)
        return true;
    const int time = sceneTime + GetSpeedTime(elapsed, speed);
    return time / DISPLAY_GRAIN * DISPLAY_GRAIN < loopLen &&
           time - curStepStart < curStep->fadeTime + curStep->waitTime;
}

// Stand-alone export.

bool CScene::HasSaTrigger() const { return IsSaTimeTriggered(saMemory, !steps.isEmpty(), saTrigger); }

bool CScene::HasLiveTrigger() const
{
    for (const COBTrigger* t : {&pauseTrigger, &beamOnTrigger, &blackoutTrigger, &speedTrigger, &dimmerTrigger,
                                &phasingTrigger})
        if (t->HasTrigger())
            return true;
    return false;
}

void CScene::InitStandAlone()
{
    saCursor = 0;
    saCount = 0;
    saHasRuns = false;
    saRunTime = -1;
    saRunFirst = -1;
    for (int i = 0; i < steps.size();) {
        const CEffect* run = RunEffect(steps.at(i));
        const int last = run ? RunLastIndex(i) : i;
        // Frames of 0 ms would never reach the length: they are exported once each.
        if (!run || Duration(i, last) <= 0) {
            saCount += last - i + 1;
            i = last + 1;
            continue;
        }
        saHasRuns = true;
        qint64 t = i == 0 ? -steps.at(0)->fadeTime : 0;
        for (int k = i; t < run->length; k = k < last ? k + 1 : i) {
            ++saCount;
            t += StepDuration(steps.at(k));
        }
        i = last + 1;
    }
}

CStep* CScene::GetSaStep(int index)
{
    if (!saHasRuns)
        return steps.value(index, nullptr);
    if (steps.isEmpty())
        return nullptr;
    saCursor = std::clamp(saCursor, 0, static_cast<int>(steps.size()) - 1);
    CStep* step = steps.at(saCursor);
    const CEffect* run = RunEffect(step);
    const int last = run ? RunLastIndex(saCursor) : saCursor;
    if (!run || Duration(RunFirstIndex(saCursor), last) <= 0) {
        ++saCursor;
        return step;
    }
    if (saRunFirst < 0) {
        saRunFirst = saCursor;
        saRunTime = index == 0 ? -step->fadeTime : 0;
    }
    saRunTime += StepDuration(step);
    if (saRunTime >= run->length) {
        // Past the whole run, also when the length ended before its last frame was reached.
        saRunTime = -1;
        saRunFirst = -1;
        saCursor = last + 1;
    } else {
        saCursor = saCursor < last ? saCursor + 1 : saRunFirst;
    }
    return step;
}
