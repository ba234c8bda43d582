/*
 * Works out a colour effect's frame count and times once, in the constructor, so that operator()
 * only picks frame k's fade and wait from the kept list or the constant pair; the generator must
 * have computed the effect beforehand.
 */
#include "playback/ColorFrameTimes.h"

#include "effects/Effect.h"
#include "effects/EffectGenerator.h"

CColorFrameTimes::CColorFrameTimes(const CEffectGenerator& generator, const CColorEffect* effect)
{
    if (!effect)
        return;
    int time = 0;
    switch (effect->type) {
    case EFFECT_GRADIENT: {
        const auto* gradient = static_cast<const CGradientEffect*>(effect);
        if (gradient->gradType == 0) {
            m_count = 1;
            m_wait = gradient->length;
            return;
        }
        // The step times are the generator's working list, kept on the effect it computed.
        const auto* computed = dynamic_cast<const CGradientEffect*>(generator.effect);
        m_times = computed ? computed->segmentTimes : gradient->segmentTimes;
        m_listed = true;
        m_count = generator.stepCount;
        return;
    }
    case EFFECT_TRICHRO:
        time = static_cast<const CTrichroEffect*>(effect)->fade;
        break;
    default:
        // Every other type is taken for a CMatrixColorEffect unchecked, so a type without that
        // base needs its own case.
        time = static_cast<const CMatrixColorEffect*>(effect)->fade;
        break;
    }
    m_count = generator.stepCount;
    // A step time of 40 becomes fade 40 and wait 0 when fadeTime is set, else fade 0 and wait 40.
    m_fade = effect->fadeTime ? time : 0;
    m_wait = effect->fadeTime ? 0 : time;
}

void CColorFrameTimes::operator()(int k, int& fade, int& wait) const
{
    fade = m_listed ? m_times.value(k, 0) : m_fade;
    wait = m_listed ? 0 : m_wait;
}
