#include "playback/LivePlans.h"

#include <algorithm>

#include <QtGlobal>

#include "fixtures/FixtureProfile.h"
#include "frame/DimmerCurves.h"
#include "playback/LiveRecordRules.h"
#include "playback/Scene.h"

namespace {
// Below 50 the colour curve takes each component through the dimmer curve alone: what
// a whole plan relies on when it puts the colour components in `curve`.
[[maybe_unused]] bool ColorCurveIsLevelCurve(int dimmer)
{
    for (int v = 0; v < 256; v += 5) {
        unsigned char c1 = static_cast<unsigned char>(v);
        unsigned char c2 = static_cast<unsigned char>(255 - v);
        unsigned char c3 = static_cast<unsigned char>(v / 2);
        unsigned char l1 = c1, l2 = c2, l3 = c3;
        DimmerCurves::Color(c1, c2, c3, dimmer);
        DimmerCurves::Level(l1, dimmer);
        DimmerCurves::Level(l2, dimmer);
        DimmerCurves::Level(l3, dimmer);
        if (c1 != l1 || c2 != l2 || c3 != l3)
            return false;
    }
    return true;
}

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
    , m_color(scene.color)
{
    // A live colour without a dimmer reads no level through the curve.
    if (Dimmed())
        DimmerCurves::Table(m_levels, m_dimmer);
}

bool CLivePlans::Apply(const CScene& scene, bool live)
{
    return live && !scene.blackout && !scene.beamOn && (scene.dimmer != 50 || scene.liveColor);
}

bool CLivePlans::Build(SLivePlan& plan, const CFixtureProfile* profile) const
{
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
    plan.components = LiveRecordRules::ColorFor(profile, m_color, plan.color);
    PlanWhole(plan);
    return true;
}

void CLivePlans::PlanWhole(SLivePlan& plan) const
{
    plan.whole = false;
    plan.span = 0;
    plan.curve = 0;
    plan.mixGroups = false;
    plan.live = 0;
    std::uint64_t listed = 0;
    // False when the channel lies beyond 64 or was listed already.
    auto list = [&](int index) {
        if (index < 0 || index >= 64 || (listed >> index) & 1)
            return false;
        listed |= std::uint64_t(1) << index;
        plan.span = std::max(plan.span, index + 1);
        return true;
    };
    std::uint64_t curve = 0;
    for (int d = 0; d < plan.dimmers; ++d) {
        if (!list(plan.dimmer[d]))
            return;
        curve |= std::uint64_t(1) << plan.dimmer[d];
    }
    for (int g = 0; g < plan.groups; ++g) {
        // A group's colour is mixed from all three components: each must be there.
        for (int c = 0; c < 3; ++c) {
            if (!list(plan.group[g][c]))
                return;
            if (m_dimmer < 50) {
                Q_ASSERT(ColorCurveIsLevelCurve(m_dimmer));
                curve |= std::uint64_t(1) << plan.group[g][c];
            }
        }
        const int white = plan.group[g][3];
        if (white >= 0) {
            if (!list(white))
                return;
            curve |= std::uint64_t(1) << white;
        }
    }
    if (m_liveColor) {
        for (int g = 0; g < plan.groups; ++g)
            for (int c = 0; c < plan.components; ++c)
                if (plan.group[g][c] >= 0)
                    plan.live |= std::uint64_t(1) << plan.group[g][c];
    }
    plan.curve = Dimmed() ? curve : 0;
    plan.mixGroups = m_dimmer > 50 && plan.groups > 0;
    plan.whole = true;
}

const SLivePlan* CLivePlans::Of(const CFixtureProfile* profile)
{
    if (profile != m_lastProfile) {
        m_lastProfile = profile;
        m_lastPlan = m_plans.Find(profile, [this](SLivePlan& plan, const CFixtureProfile* key) {
            return Build(plan, key);
        });
    }
    return m_lastPlan;
}
