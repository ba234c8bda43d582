#ifndef PLANCACHE_H
#define PLANCACHE_H

#include <algorithm>

// The plans a writer makes of the few keys (profiles, modes) one call meets: each built on
// first use and kept for the call only, so that what a plan is made of is always read as
// it is now. The records of a step mostly follow one another by fixture type, so a few
// slots suffice; the oldest makes room for a new key.
template <typename Key, typename Plan, int kSlots = 4>
class CPlanCache
{
public:
    // The plan of `key`, made by `build(plan, key)` on first use; null where `build`
    // returned false (no plan for that key).
    template <typename Build>
    const Plan* Find(const Key* key, Build build)
    {
        for (int k = 0; k < m_used; ++k) {
            if (m_keys[k] == key)
                return m_made[k] ? &m_plans[k] : nullptr;
        }
        const int slot = m_next;
        m_next = (m_next + 1) % kSlots;
        m_used = std::min(m_used + 1, kSlots);
        m_keys[slot] = key;
        m_made[slot] = build(m_plans[slot], key);
        return m_made[slot] ? &m_plans[slot] : nullptr;
    }

private:
    Plan m_plans[kSlots];
    const Key* m_keys[kSlots] = {};
    bool m_made[kSlots] = {};
    int m_used = 0;
    int m_next = 0;
};

#endif
