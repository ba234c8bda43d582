#ifndef LIVEPLANS_H
#define LIVEPLANS_H

#include <cstdint>

#include "frame/OBColor.h"
#include "frame/PlanCache.h"

class CFixtureProfile;
class CScene;

// A profile's dimmer channels and colour groups as the record writer walks them for a
// scene's dimmer and live colour: in the profile's order, by channel index (-1 where a
// channel is missing), and the scene's live colour as this profile takes it.
struct SLivePlan {
    static constexpr int kMaxDimmers = 32;
    static constexpr int kMaxGroups = 16;

    // The lists as LiveRecordRules reads them.
    int Dimmers() const { return dimmers; }
    int Dimmer(int d) const { return dimmer[d]; }
    int Groups() const { return groups; }
    int Group(int g, int c) const { return group[g][c]; }

    int dimmers;
    std::int16_t dimmer[kMaxDimmers];
    int groups;
    std::int16_t group[kMaxGroups][4];      // components 0 to 2, then white
    unsigned char color[4];                 // the live colour in the profile's colour kind
    int components;                         // how many of `color` a group takes (3 or 4)

    // A record that holds the profile from its first channel on, every channel active, is
    // rendered in one pass over its levels when `whole`: every list's channels lie among
    // the first `span` (at most 64) and no channel is in two lists, so the order the rules
    // write in cannot matter. `curve`: the channels through the dimmer table (the dimmers,
    // the whites, and below 50 the colour components, whose curve is the same there);
    // `mixGroups`: the groups go through the colour curve (a dimmer above 50); `live`: the
    // channels the live colour takes.
    bool whole;
    int span;
    std::uint64_t curve;
    bool mixGroups;
    std::uint64_t live;
};

// The live options of one scene for one step render, when they are its dimmer and live
// colour only: the dimmer curve as a table and the plans of the profiles the records meet,
// so that a record costs look-ups instead of the curve's arithmetic and a walk of its
// profile's lists. Kept for one render: a profile edited between two ticks is read as it
// is now.
class CLivePlans
{
public:
    explicit CLivePlans(const CScene& scene);

    // Whether the scene's live options are only these (and some apply): records render
    // through the plans then.
    static bool Apply(const CScene& scene, bool live);

    int Dimmer() const { return m_dimmer; }
    bool Dimmed() const { return m_dimmer != 50; }
    bool LiveColor() const { return m_liveColor; }
    // The dimmer curve (GetDimmerLevel) of a level; only when Dimmed().
    unsigned char Level(unsigned char level) const { return m_levels[level]; }
    // The plan of `profile`; null when its lists are longer than a plan holds.
    const SLivePlan* Of(const CFixtureProfile* profile);

private:
    bool Build(SLivePlan& plan, const CFixtureProfile* profile) const;
    void PlanWhole(SLivePlan& plan) const;

    int m_dimmer;
    bool m_liveColor;
    COBColor m_color;
    unsigned char m_levels[256];
    CPlanCache<CFixtureProfile, SLivePlan> m_plans;
    const CFixtureProfile* m_lastProfile = nullptr;     // the profile asked for last, and its plan
    const SLivePlan* m_lastPlan = nullptr;
};

#endif
