// The fading writers of the page playback: the blend of a scene's target levels (in the
// page buffer) with the levels it fades from, written by the scene's priority. Run for
// every fading scene on every tick, on the page's and the show's arrays, without
// allocating.

#include "show/Page.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/LevelWords.h"
#include "frame/PlanCache.h"
#include "playback/FixtureLevels.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Mask.h"
#include "show/Show.h"

namespace {
const int kChannels = CUniverseTable<unsigned char>::CHANNELS;

// The universes every array of the blend covers.
int BlendUniverses(const CScene* scene, const CUniverseTable<unsigned char>& page)
{
    return std::min({scene->activChannels.Count(), scene->snapChannels.Count(), page.Count()});
}

// One channel's fade at `ratio`: single precision, truncated toward zero; a target equal
// to its start is taken as it is.
inline int Mix(int target, int from, float ratio)
{
    if (target == from)
        return target;
    return static_cast<int>(float(target) * ratio + (1.0f - ratio) * float(from));
}

// Priority 0 (kHighest): the higher level wins, else the latest writer.
template <bool kHighest>
inline void Put(unsigned char& to, int v)
{
    to = kHighest ? std::max<unsigned char>(to, static_cast<unsigned char>(v)) : static_cast<unsigned char>(v);
}

// What a fading writer reads besides the records, looked up once per call instead of once
// per record or channel.
struct SFade
{
    SFade(CScene* scene, CUniverseTable<unsigned char>& pageLevels, float r, unsigned char** f,
          unsigned char** t)
        : ratio(r)
        , universes(BlendUniverses(scene, pageLevels))
        , highest(scene->priority == 0)
        , page(pageLevels.Data())
        , active(&scene->activChannels)
        , snap(&scene->snapChannels)
        , from(f)
        , to(t)
    {
        if (!from || !to)
            universes = 0;
    }

    // Whether every array holds universe u.
    bool Covers(int u) const { return unsigned(u) < unsigned(universes) && from[u] && to[u]; }

    // The two products of Mix for every 8-bit level, so that blending a channel costs two
    // loads in place of two conversions and two products (the same single-precision
    // values: each product is rounded on its own either way).
    void MakeProducts()
    {
        for (int v = 0; v < 256; ++v) {
            products[0][v] = float(v) * ratio;
            products[1][v] = (1.0f - ratio) * float(v);
        }
    }

    // The rows of universe u, read once per record. The snap row only where a live option
    // left a flag in the universe: the tick passes over it everywhere else.
    struct SRows
    {
        const unsigned char* page;
        const unsigned char* start;
        const unsigned char* active;
        const unsigned char* snap;      // null: no snap flag in the universe
        unsigned char* out;
        float ratio;
        const float (*products)[256];

        bool Snapped(int a) const { return snap && snap[a]; }

        // One 8-bit channel: a snap channel jumps, an active one fades.
        template <bool kHighest>
        void Channel(int a) const
        {
            Channel<kHighest>(a, active[a] != 0);
        }
        template <bool kHighest>
        void Channel(int a, bool on) const
        {
            if (Snapped(a))
                out[a] = page[a];
            else if (on)
                Put<kHighest>(out[a], Mix8(page[a], start[a]));
        }

        // Mix of two 8-bit levels through the products.
        int Mix8(int target, int from) const
        {
            if (target == from)
                return target;
            return static_cast<int>(products[0][target] + products[1][from]);
        }

        // A 16-bit pair (coarse a, fine f) fades as one value, never byte by byte; the
        // coarse channel's flags decide for both.
        template <bool kHighest>
        void Pair(int a, int f) const
        {
            Pair<kHighest>(a, f, active[a] != 0);
        }
        template <bool kHighest>
        void Pair(int a, int f, bool on) const
        {
            if (Snapped(a)) {
                out[a] = page[a];
                out[f] = page[f];
                return;
            }
            if (!on)
                return;
            const int target = page[a] * 256 + page[f];
            const int v = page[a] == start[a] && page[f] == start[f] ? target
                                                                      : Mix(target, start[a] * 256 + start[f], ratio);
            Put<kHighest>(out[a], v / 256);
            Put<kHighest>(out[f], v % 256);
        }
    };
    SRows Rows(int u) const
    {
        return {page[u], from[u], (*active)[u], snap->Any(u) ? (*snap)[u] : nullptr, to[u], ratio, products};
    }

    float ratio;
    int universes;      // every array covers them
    bool highest;
    unsigned char* const* page;
    const CFlagTable* active;
    const CFlagTable* snap;
    unsigned char** from;
    unsigned char** to;
    float products[2][256];     // once MakeProducts ran
};

// How the blend walks the channels of a mode, read once from the mode's channel objects
// instead of once per record: which channel is the fine byte of a 16-bit pair (written
// with its coarse channel), and where each coarse channel's fine byte lies. Kept only for
// one writer call, so a profile edited or switched to another mode between ticks is always
// read as it is now.
struct SModePlan
{
    enum : unsigned char { PLAIN, FINE, COARSE };
    static constexpr int kMaxChannels = 64;

    int count;
    bool pairs;                         // some channel is not PLAIN
    // The mode's channels as bits: the plain ones, and the coarse ones of 16-bit pairs.
    // `words`: the plain channels can fade as one block of bytes, because no pair
    // touches them.
    std::uint64_t plain;
    std::uint64_t coarse;
    bool words;
    unsigned char kind[kMaxChannels];
    int fine[kMaxChannels];             // COARSE: the fine byte's offset from the address

    void Build(const COBMode* m)
    {
        count = m->channels.size();
        pairs = false;
        plain = coarse = 0;
        std::uint64_t pairBytes = 0;
        for (int i = 0; i < count; ++i) {
            const COBChannel* channel = m->channels.at(i);
            const COBChannel* fineChannel = channel->GetFineChannel();
            const std::uint64_t bit = std::uint64_t(1) << i;
            if (channel->lsb && channel->partner)
                kind[i] = FINE;
            else if (fineChannel) {
                kind[i] = COARSE;
                fine[i] = fineChannel->index;
                coarse |= bit;
                pairBytes |= bit;
                if (fine[i] >= 0 && fine[i] < kMaxChannels)
                    pairBytes |= std::uint64_t(1) << fine[i];
            } else {
                kind[i] = PLAIN;
                plain |= bit;
            }
            pairs = pairs || kind[i] != PLAIN;
        }
        words = (pairBytes & plain) == 0;
    }
};

// The plans of the modes one writer call meets; a step's records mostly follow one
// another by fixture type, so a few suffice.
class CModePlans
{
public:
    // The current mode of `profile` (null when it has none) and in `plan` the mode's plan
    // (null for a mode too large to plan). Asked once per record: the records of one
    // profile mostly follow one another.
    const COBMode* ModeOf(const CFixtureProfile* profile, const SModePlan*& plan)
    {
        if (profile != m_profile)
            LookUp(profile);
        plan = m_plan;
        return m_mode;
    }

private:
    // Out of the record loops, which only compare the profile.
#if defined(__GNUC__)
    __attribute__((noinline))
#endif
    void LookUp(const CFixtureProfile* profile)
    {
        m_profile = profile;
        m_mode = profile->GetCurrentMode();
        m_plan = m_mode ? m_plans.Find(m_mode, [](SModePlan& made, const COBMode* mode) {
            if (mode->channels.size() > SModePlan::kMaxChannels)
                return false;
            made.Build(mode);
            return true;
        })
                        : nullptr;
    }

    CPlanCache<COBMode, SModePlan> m_plans;
    const CFixtureProfile* m_profile = nullptr;     // the profile asked for last
    const COBMode* m_mode = nullptr;                // its mode and plan
    const SModePlan* m_plan = nullptr;
};

// The channels of a mode at `address`, read from the channel objects themselves: for a
// mode too large to plan, or a fixture before its universe's start.
template <bool kHighest>
void WriteModeChannels(const SFade::SRows& rows, const COBMode* mode, int address)
{
    const QList<COBChannel*>& channels = mode->channels;
    const int count = channels.size();
    for (int i = 0; i < count; ++i) {
        const COBChannel* channel = channels.at(i);
        const int a = address + i;
        if (a < 0 || a >= kChannels || (channel->lsb && channel->partner))
            continue;   // a fine byte is written with its coarse channel
        const COBChannel* fineChannel = channel->GetFineChannel();
        const int f = fineChannel ? address + fineChannel->index : -1;
        if (f < 0 || f >= kChannels)
            rows.Channel<kHighest>(a);
        else
            rows.Pair<kHighest>(a, f);
    }
}

// `n` (4 to 64) channels of a mode whose plain channels fade as one block of bytes
// (SModePlan::words), at an address from 0, none snapped: the plain channels mixed and
// written in words, then the 16-bit pairs one by one, each by the flag of its coarse
// channel in `active` (bit i for the channel at address + i). `rows` gives the universe's
// rows for the pairs, asked for only when the mode has some.
template <bool kHighest, typename Rows>
OB_WORDS_INLINE inline void BlendWords(const unsigned char* page, const unsigned char* start, unsigned char* out,
                                       int n, const SModePlan& plan, float ratio, int address, std::uint64_t active,
                                       Rows rows)
{
    // A mode of more than kMaxChannels has no plan (CModePlans::LookUp), and the callers
    // leave records of fewer than 4 channels to the channel-by-channel walk.
    Q_ASSERT(n >= 4 && n <= SModePlan::kMaxChannels);
    unsigned char mixed[SModePlan::kMaxChannels];
    LevelWords::MixLevels(page, start, n, ratio, mixed);
    const std::uint64_t inside = n >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << n) - 1;
    const std::uint64_t plain = active & plan.plain & inside;
    if (plain == inside) {
        LevelWords::WriteAllLevels(out, mixed, n, kHighest);
        return;     // no pair either
    }
    LevelWords::WriteLevels(out, mixed, n, plain, kHighest);
    const std::uint64_t coarse = plan.coarse & inside;
    if (!coarse)
        return;
    const SFade::SRows& row = rows();
    for (std::uint64_t pairs = coarse; pairs; pairs &= pairs - 1) {
        const int i = __builtin_ctzll(pairs);
        const int a = address + i;
        const int f = address + plan.fine[i];
        const bool on = (active >> i) & 1;
        if (f < 0 || f >= kChannels)
            row.Channel<kHighest>(a, on);
        else
            row.Pair<kHighest>(a, f, on);
    }
}

// The same through the mode's plan, for an address from 0: the channels past the end of
// the universe are cut once for the whole record, and the record's active flags read as
// one word (`active`, bit i for the channel at address + i).
template <bool kHighest>
inline void WritePlannedChannels(const SFade::SRows& rows, const SModePlan& plan, int address,
                                 std::uint64_t active)
{
    const int end = std::min(address + plan.count, kChannels);
    const int n = end - address;
    if (plan.words && !rows.snap && n >= 4) {
        BlendWords<kHighest>(rows.page + address, rows.start + address, rows.out + address, n, plan, rows.ratio,
                             address, active, [&rows]() -> const SFade::SRows& { return rows; });
        return;
    }
    if (!plan.pairs) {
        for (int a = address, i = 0; a < end; ++a, ++i)
            rows.Channel<kHighest>(a, (active >> i) & 1);
        return;
    }
    for (int a = address, i = 0; a < end; ++a, ++i) {
        const bool on = (active >> i) & 1;
        if (plan.kind[i] == SModePlan::PLAIN) {
            rows.Channel<kHighest>(a, on);
        } else if (plan.kind[i] == SModePlan::COARSE) {
            const int f = address + plan.fine[i];
            if (f < 0 || f >= kChannels)
                rows.Channel<kHighest>(a, on);
            else
                rows.Pair<kHighest>(a, f, on);
        }
    }
}

// A fixture with a profile at (u, address): each channel of its profile's current mode,
// cut at the end of its universe. `record` its slot in the step's plan, marked by the
// scene's active flags.
template <bool kHighest>
inline void WriteFixtureFadingDmxLevels(const SFade& fade, CModePlans& plans, const CFixtureProfile* profile,
                                        int u, int address, const SRenderSlot& record)
{
    if (!fade.Covers(u))
        return;
    const SModePlan* plan = nullptr;
    const COBMode* mode = plans.ModeOf(profile, plan);
    if (!mode)
        return;
    const int count = plan ? std::min(plan->count, kChannels - address) : 0;
    if (plan && address >= 0 && count > 0)
        WritePlannedChannels<kHighest>(fade.Rows(u), *plan, address,
                                       CStepPlan::ActiveBits(*fade.active, record, u, address, count));
    else if (plan && address >= 0)
        return;     // nothing of the mode lies in the universe
    else
        WriteModeChannels<kHighest>(fade.Rows(u), mode, address);
}

// A fixture without profile drives the one channel at its address.
template <bool kHighest>
void WriteVirtualFixtFadingDmxLevels(const SFade& fade, int u, int a)
{
    if (a >= 0 && a < kChannels && fade.Covers(u))
        fade.Rows(u).Channel<kHighest>(a);
}

// The levels a record fades from lie in another universe's row than the record before
// (a scene's fixtures are spread over the universes), cold after the pause between ticks:
// they are asked for this many records ahead, so that their loads overlap.
const int kPrefetchAhead = 8;

// Asks for the levels the record `kPrefetchAhead` places after r fades from.
inline void PrefetchStart(const SRenderSlot* records, int r, int count, unsigned universes,
                          unsigned char* const* fromRows, bool everyRow)
{
    if (r + kPrefetchAhead >= count)
        return;
    const SRenderSlot& ahead = records[r + kPrefetchAhead];
    const unsigned u = unsigned(ahead.universe);
    if (!(ahead.flags & (CStepPlan::NO_FIXTURE | CStepPlan::UNPLANNED)) && ahead.address >= 0 && u < universes &&
        (everyRow || fromRows[u]))
        __builtin_prefetch(fromRows[u] + ahead.address);
}

// What the blend's loop over its common records reads, taken by value: its level writes
// are byte stores, which the compiler must take for writes to anything in memory, and only
// a copy of its own stays in registers.
struct SCommonRecords
{
    const SFade* fade;
    const CStepPlan* plan;
    const SRenderSlot* records;
    int count;
    unsigned universes;
    unsigned char* const* pageRows;
    unsigned char* const* fromRows;
    unsigned char* const* toRows;
    // `fromRows` packed by the records' offsets in the step's block, or null: a record has its
    // start there unless it is shorter than its fixture (CPlayScene::PackedStart).
    const unsigned char* packedFrom;
    const int* snapCounts;
    bool everyRow;      // every universe has its rows and no snap flag
    float ratio;
};

// The common records from r on (planned, wholly active, of a mode whose plain channels fade
// as one block, none snapped, every row there), up to the first that is not (returned; the
// count when none is). Out of line, so that the loop keeps its copy in registers.
template <bool kHighest>
#if defined(__GNUC__)
__attribute__((noinline))
#endif
int BlendCommonRecords(const SCommonRecords run, CModePlans& plans, int r)
{
    for (; r < run.count; ++r) {
        if (!run.packedFrom)
            PrefetchStart(run.records, r, run.count, run.universes, run.fromRows, run.everyRow);
        const SRenderSlot& record = run.records[r];
        const unsigned u = unsigned(record.universe);
        if ((record.flags & (CStepPlan::NO_FIXTURE | CStepPlan::UNPLANNED | CStepPlan::ALL_ACTIVE)) !=
                CStepPlan::ALL_ACTIVE ||
            record.profile == CStepPlan::NO_PROFILE || record.address < 0 || u >= run.universes ||
            !(run.everyRow || (run.snapCounts[u] == 0 && run.fromRows[u] && run.toRows[u])))
            break;
        const SModePlan* mode = nullptr;
        if (!plans.ModeOf(run.plan->Profile(record.profile), mode) || !mode || !mode->words)
            break;
        const int address = record.address;
        const int n = std::min(mode->count, kChannels - address);
        if (n < 4 || n > record.count)
            break;
        const SFade& fade = *run.fade;
        const unsigned char* start = run.packedFrom && !(record.flags & CStepPlan::NOT_PLAIN)
                                         ? run.packedFrom + record.offset
                                         : run.fromRows[u] + address;
        BlendWords<kHighest>(run.pageRows[u] + address, start, run.toRows[u] + address, n,
                             *mode, run.ratio, address, ~std::uint64_t(0), [&fade, u] { return fade.Rows(int(u)); });
    }
    return r;
}

// The records by their fixture's current profile and place, read from the step's plan
// (the fixture itself only for a record the plan could not hold).
template <bool kHighest>
void WriteRecords(const SFade& fade, const CStep* step, const unsigned char* packedFrom)
{
    CModePlans plans;
    const CStepPlan& plan = step->Plan(*fade.active);
    const int records = plan.RecordCount();
    const SRenderSlot* packed = plan.Records();
    SCommonRecords common{&fade,      &plan,   packed, records, unsigned(fade.universes), fade.page, fade.from, fade.to,
                          packedFrom, fade.snap->SetCounts(), true, fade.ratio};
    // Mostly every universe has its rows and the scene no snap flag: then a record's
    // universe needs only its range checked.
    for (unsigned u = 0; u < common.universes && common.everyRow; ++u)
        common.everyRow = common.fromRows[u] && common.toRows[u] && common.snapCounts[u] == 0;
    for (int r = 0; r < records; ++r) {
        r = BlendCommonRecords<kHighest>(common, plans, r);
        if (r >= records)
            break;
        PrefetchStart(packed, r, records, common.universes, common.fromRows, common.everyRow);
        const SRenderSlot& record = packed[r];
        if (record.flags & CStepPlan::NO_FIXTURE)
            continue;
        const CFixtureProfile* profile = nullptr;
        int u = record.universe;
        int address = record.address;
        if (record.flags & CStepPlan::UNPLANNED) {
            const CFixture* fixture = step->Slot(r).fixture;
            profile = fixture->profile;
            u = fixture->universe;
            address = fixture->address;
        } else if (record.profile != CStepPlan::NO_PROFILE) {
            profile = plan.Profile(record.profile);
        }
        if (profile)
            WriteFixtureFadingDmxLevels<kHighest>(fade, plans, profile, u, address, record);
        else
            WriteVirtualFixtFadingDmxLevels<kHighest>(fade, u, address);
    }
}
}

void CPage::WriteStepFadingDmxLevels(CScene* scene, CStep* step, float ratio, unsigned char** from,
                                     unsigned char** to, const unsigned char* packedFrom)
{
    if (step) {
        pageLevelsWritten = true;
        step->WriteDmxLevels(pageLevels.Data(), true);
    }
    WriteFadingDmxLevels(scene, step, ratio, from, to, packedFrom);
}

void CPage::WriteFadingDmxLevels(CScene* scene, CStep* step, float ratio, unsigned char** from, unsigned char** to,
                                 const unsigned char* packedFrom)
{
    if (!scene)
        return;
    if (!step || step->fixtLevels.isEmpty()) {
        WriteEmptyStepFadingDmxLevels(scene, ratio, from, to);
    } else {
        SFade fade(scene, pageLevels, ratio, from, to);
        fade.MakeProducts();
        if (fade.highest)
            WriteRecords<true>(fade, step, packedFrom);
        else
            WriteRecords<false>(fade, step, packedFrom);
    }
    WriteFadingMaskDmxLevels(scene, ratio, from, to);
}

void CPage::WriteEmptyStepFadingDmxLevels(CScene* scene, float ratio, unsigned char** from, unsigned char** to)
{
    const SFade fade(scene, pageLevels, ratio, from, to);
    for (int u = 0; u < fade.universes; ++u) {
        if (!fade.Covers(u))
            continue;
        const unsigned char* page = fade.page[u];
        const unsigned char* start = from[u];
        const unsigned char* active = (*fade.active)[u];
        const unsigned char* snap = (*fade.snap)[u];
        unsigned char* out = to[u];
        for (int a = 0; a < kChannels; ++a) {
            if (snap[a])
                out[a] = page[a];
            else if (active[a] && start[a] != 0) {
                const int v = static_cast<int>((1.0f - ratio) * float(start[a]));
                if (fade.highest)
                    Put<true>(out[a], v);
                else
                    Put<false>(out[a], v);
            }
        }
    }
}

void CPage::WriteFadingMaskDmxLevels(CScene* scene, float ratio, unsigned char** from, unsigned char** to)
{
    if (scene->masks.isEmpty())
        return;
    const SFade fade(scene, pageLevels, ratio, from, to);
    for (const CMask* mask : qAsConst(scene->masks)) {
        if (!mask)
            continue;
        for (const channelLevel& channel : mask->levels) {
            const int u = channel.universe;
            const int a = channel.address;
            if (a < 0 || a >= kChannels || !fade.Covers(u))
                continue;
            if ((*fade.snap)[u][a])
                to[u][a] = fade.page[u][a];
            else if (fade.highest)
                Put<true>(to[u][a], Mix(channel.level, from[u][a], ratio));
            else
                Put<false>(to[u][a], Mix(channel.level, from[u][a], ratio));
        }
    }
}

void CPage::WriteFadingOutDmxLevels(CPlayScene* play, CStep* step, float ratio, unsigned char** to)
{
    CScene* scene = play->scene;
    const int universes = std::min(BlendUniverses(scene, pageLevels), pShow->sceneLevels.Count());
    pageLevelsWritten = true;
    for (int u = 0; u < universes; ++u)
        std::copy_n(pShow->sceneLevels[u], kChannels, pageLevels[u]);
    WriteFadingDmxLevels(scene, step, ratio, play->FadeStart(), to, step ? play->PackedStart(*step) : nullptr);
}
