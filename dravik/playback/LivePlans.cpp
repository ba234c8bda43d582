#include "playback/LivePlans.h"

#include "fixtures/FixtureProfile.h"
#include "frame/OBColorConv.h"
#include "playback/DimmerCurves.h"
#include "playback/Scene.h"

namespace {
// A channel's index as a plan keeps it: -1 for a missing channel; false for an index no
// fixture address could bring inside a universe.
bool PlanIndex(const COBChannel* channel, std::int16_t& index)
{
    if (!channel) {
        index = -1;
        return true;
    }
    if (channel->index < 0 || channel->index >= 4096)
        return false;
    index = static_cast<std::int16_t>(channel->index);
    return true;
}
}

CLivePlans::CLivePlans(const CScene& scene)
    : m_dimmer(scene.dimmer)
    , m_liveColor(scene.liveColor)
    , m_liveRgbw{scene.color.r, scene.color.g, scene.color.b, scene.color.w}
{
    for (int v = 0; v < 256; ++v) {
        unsigned char level = static_cast<unsigned char>(v);
        DimmerCurves::Level(level, m_dimmer);
        m_levels[v] = level;
    }
}

bool CLivePlans::Apply(const CScene& scene, bool live)
{
    return live && !scene.blackout && !scene.beamOn && (scene.dimmer != 50 || scene.liveColor);
}

bool CLivePlans::Build(SLivePlan& plan, const CFixtureProfile* profile) const
{
    plan.profile = profile;
    plan.dimmers = profile->dimmers.size();
    plan.groups = profile->colorBeams.size();
    if (plan.dimmers > SLivePlan::kMaxDimmers || plan.groups > SLivePlan::kMaxGroups)
        return false;
    for (int k = 0; k < plan.dimmers; ++k)
        if (!PlanIndex(profile->dimmers.at(k), plan.dimmer[k]))
            return false;
    for (int g = 0; g < plan.groups; ++g)
        for (int c = 0; c < 4; ++c)
            if (!PlanIndex(profile->colorBeams.at(g).channels[c], plan.group[g][c]))
                return false;
    // The live colour as the record writer converts it for the profile's colour kind.
    for (int c = 0; c < 4; ++c)
        plan.color[c] = m_liveRgbw[c];
    plan.components = 3;
    if (profile->colorType == COLOR_CMY) {
        for (int c = 0; c < 3; ++c)
            plan.color[c] = static_cast<unsigned char>(255 - plan.color[c]);
    } else if (profile->colorType == COLOR_HSV) {
        RGBtoHSV(plan.color[0], plan.color[1], plan.color[2]);
    } else if (profile->hasWhite) {
        plan.components = 4;
    }
    return true;
}

const SLivePlan* CLivePlans::Of(const CFixtureProfile* profile)
{
    if (profile == m_lastProfile)
        return m_lastPlan;
    m_lastProfile = profile;
    for (int k = 0; k < m_used; ++k) {
        if (m_plans[k].profile == profile)
            return m_lastPlan = &m_plans[k];
    }
    SLivePlan& plan = m_plans[m_next];
    m_next = (m_next + 1) % kSlots;
    if (m_used < kSlots)
        ++m_used;
    if (!Build(plan, profile)) {
        plan.profile = nullptr;     // not found again: asked again, it fails again
        return m_lastPlan = nullptr;
    }
    return m_lastPlan = &plan;
}
