#ifndef FADESIDE_H
#define FADESIDE_H

#include "playback/Scene.h"

// One side of the crossfade, fade-out or fade-in: which of a scene's twin crossfade fields
// belong to it. The lists, the window and its buttons share it so that no code picks the
// wrong twin.
struct SFadeSide {
    bool in;

    bool& Listed(CScene* s) const { return in ? s->fadeInList : s->fadeOutList; }
    bool& Checked(CScene* s) const { return in ? s->checkInList : s->checkOutList; }
    int& Row(CScene* s) const { return in ? s->fadeInId : s->fadeOutId; }
    int& Delay(CScene* s) const { return in ? s->delayInTime : s->delayOutTime; }
    int& Fade(CScene* s) const { return in ? s->customFadeInTime : s->customFadeOutTime; }
    bool& Dynamic(CScene* s) const { return in ? s->dynamicFadeIn : s->dynamicFadeOut; }
    // The run-time counts of the playback.
    int& DelayElapsed(CScene* s) const { return in ? s->delayInElapsed : s->delayOutElapsed; }
    int& FadeElapsed(CScene* s) const { return in ? s->fadeInElapsed : s->fadeOutElapsed; }
    // Delay plus fade time: how long the scene takes on this side.
    int Total(const CScene* s) const
    {
        return in ? s->delayInTime + s->customFadeInTime : s->delayOutTime + s->customFadeOutTime;
    }
};

#endif
