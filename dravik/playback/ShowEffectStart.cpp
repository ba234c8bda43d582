// Starting an effect scene: the playing copy takes the selection of the moment at once; its
// frames are built then and there when the effect is small, and by a worker from a snapshot
// when it is large, the copy then playing from the first tick after they are ready (every
// other scene plays on meanwhile). Either way the copy waits on the effects page's stop
// list and the tick starts it.
#include <algorithm>
#include <memory>

#include <QSet>

#include "playback/EffectFrames.h"
#include "playback/EffectScene.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/Show.h"

namespace {

// Up to this many cells the frames are built in place: a few hundred steps of a few dozen
// records take well under a tick.
const int kInlineCells = 32;

void QueueCopy(CShow& show, CEffectScene* copy)
{
    copy->startPending = true;
    show.effectsPage->AddStopScene(copy, false, false);
    show.playing = true;
}

}  // namespace

bool CShow::StartPlaying(CEffectScene* fx, int step, int time)
{
    if (!fx || !fx->CanPlay() || !effectsPage)
        return false;
    auto* copy = new CEffectScene(*fx, false, true, true);
    copy->sourceScene = fx;
    if (!copy->PrepareSelection()) {
        delete copy;
        return false;
    }
    copy->UpdateDeletedFixtures(curGroup);
    std::unique_ptr<CEffectFrames> frames = CEffectFrames::Prepare(*this, copy, copy->GetEffect());
    if (frames && frames->Cells() > kInlineCells) {
        effectStarts.Add(copy, std::move(frames), step, time);
        playing = true;
        return true;
    }
    bool started = false;
    if (frames) {
        frames->Build();
        frames->Bind();
        started = copy->StartPlayingScene(step, time, false, false);
    } else {
        started = copy->StartPlaying(step, time, false, false);
    }
    if (!started) {
        delete copy;
        return false;
    }
    QueueCopy(*this, copy);
    return true;
}

void CShow::BindEffectBuilds()
{
    // One a tick: the page starts the copies queued in one tick from the last one queued
    // on, and a later start must take the fixtures it shares from an earlier one.
    bool ready = false;
    CEffectStarts::SPending start = effectStarts.TakeReady(ready);
    if (!ready)
        return;
    start.frames->Bind();
    if (!effectsPage || !start.copy->StartPlayingScene(start.step, start.time, false, false)) {
        // Lit since the press: the grid takes its mark back.
        if (IPageWnd* wnd = links.NormalPageWnd())
            wnd->StopPlayingScene(effectsPage, start.copy);
        delete start.copy;
        return;
    }
    QueueCopy(*this, start.copy);
}

bool CShow::CancelEffectBuilds(const CEffectScene* fx, bool all)
{
    if (effectStarts.IsEmpty())
        return false;
    // A set: a thousand selected pixels against a thousand playing ones at every press.
    QSet<const CFixture*> selected;
    if (curGroup)
        for (const CFixture* f : qAsConst(curGroup->selectedFixtures))
            selected.insert(f);
    return effectStarts.Cancel([&](const CEffectScene* copy) {
        if (fx && copy->sourceScene != fx)
            return false;
        if (all || !fx)
            return true;
        return std::any_of(copy->playingFixtures.cbegin(), copy->playingFixtures.cend(),
                           [&selected](const CFixture* f) { return selected.contains(f); });
    }) > 0;
}
