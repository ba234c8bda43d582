#ifndef DIMPLANS_H
#define DIMPLANS_H

#include <cstdint>

class CFixtureProfile;

// A profile's dimmer channels and colour groups as the record writer walks them for a
// scene dimmer: in the profile's order, by channel index (-1 where a channel is missing).
struct SDimPlan {
    static constexpr int kMaxDimmers = 32;
    static constexpr int kMaxGroups = 16;

    const CFixtureProfile* profile;
    int dimmers;
    std::int16_t dimmer[kMaxDimmers];
    int groups;
    std::int16_t group[kMaxGroups][4];      // components 0 to 2, then white
};

// The dimmer of one scene for one step render: the curve as a table and the plans of the
// profiles the records meet, so that a dimmed record costs look-ups instead of the curve's
// arithmetic and a walk of its profile's lists. Kept for one render: a profile edited
// between two ticks is read as it is now.
class CDimPlans
{
public:
    explicit CDimPlans(int dimmer);

    int Dimmer() const { return m_dimmer; }
    // The dimmer curve (GetDimmerLevel) of a level.
    unsigned char Level(unsigned char level) const { return m_levels[level]; }
    // The plan of `profile`; null when its lists are longer than a plan holds.
    const SDimPlan* Of(const CFixtureProfile* profile);

private:
    static constexpr int kSlots = 4;

    int m_dimmer;
    unsigned char m_levels[256];
    SDimPlan m_plans[kSlots];
    int m_used = 0;
    int m_next = 0;
    const CFixtureProfile* m_lastProfile = nullptr;     // the profile asked for last, and its plan
    const SDimPlan* m_lastPlan = nullptr;
};

#endif
