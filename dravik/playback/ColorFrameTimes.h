#ifndef COLORFRAMETIMES_H
#define COLORFRAMETIMES_H

#include <QList>

class CColorEffect;
class CEffectGenerator;

// How many frames a computed colour effect has, and each one's fade and wait: a static
// gradient is one frame of its length, a moving one steps by the times its computation
// left on the effect, the chases and matrix effects by their step time (as a fade when the
// effect fades between steps, else as a wait).
class CColorFrameTimes
{
public:
    // `effect`: the effect the frames are bound to; the generator's (the computed one) gives
    // a moving gradient's step times.
    CColorFrameTimes(const CEffectGenerator& generator, const CColorEffect* effect);

    int Count() const { return m_count; }
    void operator()(int k, int& fade, int& wait) const;

private:
    int m_count = 0;
    bool m_listed = false;
    QList<int> m_times;
    int m_fade = 0;
    int m_wait = 0;
};

#endif
