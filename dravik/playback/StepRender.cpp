#include "playback/Step.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

#include <QtGlobal>

#include "fixtures/Fixture.h"
#include "fixtures/PatchValue.h"
#include "playback/FixtureLevels.h"
#include "frame/LevelWords.h"
#include "playback/LivePlans.h"
#include "playback/LiveRecordRules.h"
#include "playback/Scene.h"
#include "show/Mask.h"

namespace {
using LevelWords::WriteLevels;

const int kChannels = CUniverseTable<unsigned char>::CHANNELS;

// What every record of one step shares, read from its scene once per step and not once
// per record: a tick renders thousands of records of a few channels each.
struct SSceneRender
{
    SSceneRender(CScene* owner, bool live)
        : scene(owner)
        , active(&owner->activChannels)
        , snap(&owner->snapChannels)
        , universes(std::min(owner->activChannels.Count(), owner->snapChannels.Count()))
        , htp(owner->priority == 0)
        // Without a dimmer or a live option a record is its levels by priority alone; the
        // live plans take a dimmer and live colour, the record writer everything else.
        , plain(!live || (owner->dimmer == 50 && !owner->blackout && !owner->beamOn && !owner->liveColor))
        , live(live)
        , usesPlans(CLivePlans::Apply(*owner, live))
    {
    }

    // The live plans, made when a record first asks for them: a step whose records' levels
    // were baked with the scene's options as they are (CStep::BakeLiveRecords) needs none.
    CLivePlans& Plans() const
    {
        if (!livePlans)
            livePlans.emplace(*scene);
        return *livePlans;
    }

    CScene* scene;
    const CFlagTable* active;
    const CFlagTable* snap;
    int universes;   // the rows both flag tables have
    bool htp;
    bool plain;
    bool live;
    // When the scene's live options are its dimmer and live colour only: the live plans
    // render its records (filled as the records ask for their profiles).
    bool usesPlans;
    mutable std::optional<CLivePlans> livePlans;
};

// The levels of a record marked wholly active into `row`, its universe's row: the plain
// render's common case.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline void WriteWholeRecord(unsigned char* row, const SRenderSlot& record, const unsigned char* block, bool htp)
{
    const int lo = record.first;
    LevelWords::WriteAllLevels(row + lo, block + record.offset + (lo - record.address), record.count, htp);
}

// What a loop over a step's records into the universes reads. The loops below take it by
// value, out of line: their level writes are byte stores, which the compiler must take for
// writes to anything in memory, and only a copy of their own stays in registers.
struct SRecordRun
{
    const SRenderSlot* records;
    int count;
    unsigned char* const* universes;
    unsigned universeCount;
    const unsigned char* block;
};

// A plain scene's run, with its snap flags by universe.
struct SWholeRecords : SRecordRun
{
    const int* snapCounts;
    bool everyRow;      // every universe has its row and no snap flag
};

// The wholly active records from `i` on, up to the first that needs more (returned; the
// count when none does), by priority.
template <bool kHtp>
#if defined(__GNUC__)
__attribute__((noinline))
#endif
int WriteWholeRecords(const SWholeRecords run, int i)
{
    for (; i < run.count; ++i) {
        const SRenderSlot& record = run.records[i];
        const unsigned u = unsigned(record.universe);
        if ((record.flags & (CStepPlan::FULL_WRITER | CStepPlan::EMPTY | CStepPlan::ALL_ACTIVE)) !=
                CStepPlan::ALL_ACTIVE ||
            u >= run.universeCount || !(run.everyRow || (run.universes[u] != nullptr && run.snapCounts[u] == 0)))
            break;
        WriteWholeRecord(run.universes[u], record, run.block, kHtp);
    }
    return i;
}

// One record into the universes in the plain case; false when the record needs the full
// writer (which gives the same result for the plain case too). It calls nothing, so the
// loop over the records keeps everything in registers.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline bool RenderPlainRecord(const SSceneRender& render, const SRenderSlot& record, const unsigned char* block,
                              unsigned char** universes)
{
    if (!render.plain || (record.flags & CStepPlan::FULL_WRITER))
        return false;
    const int u = record.universe;
    if ((record.flags & CStepPlan::EMPTY) || unsigned(u) >= unsigned(render.universes) || !universes[u])
        return true;
    // Snap flags to clear: the full writer does that.
    if (render.snap->Any(u))
        return false;
    if (record.flags & CStepPlan::ALL_ACTIVE) {
        WriteWholeRecord(universes[u], record, block, render.htp);
        return true;
    }
    const int lo = record.first;
    const int n = record.count;
    // A record wider than 64 channels is marked for the record writer (CStepPlan::Build).
    Q_ASSERT(n <= 64);
    const std::uint64_t active = render.active->Bits(u, lo, n);
    if (active)
        WriteLevels(universes[u] + lo, block + record.offset + (lo - record.address), n, active, render.htp);
    return true;
}

// A record of a live-plans scene that holds its profile from the first channel on, with a
// plan that allows it (SLivePlan::whole): its `record.count` levels as the rules leave them,
// worked out in one pass into `v`. Written by priority in words (the caller sets its snap
// flags), with highest takes precedence each channel is then written once, its level against
// what was there, as the rules write it; live colour compares otherwise there and is not
// rendered this way.
void WholeLiveLevels(CLivePlans& plans, const SLivePlan& plan, const SRenderSlot& record, const unsigned char* block,
                     unsigned char* v)
{
    const int n = record.count;
    // Only records of at most 64 channels have no NOT_PLAIN mark (CStepPlan::Build), and a
    // whole plan keeps every list among its first `span` channels, none in two lists
    // (CLivePlans::PlanWhole); the caller takes no record shorter than the span.
    Q_ASSERT(n <= 64 && plan.whole && plan.span <= n);
    LevelWords::WriteAllLevels(v, block + record.offset, n, false);
    for (std::uint64_t curve = plan.curve; curve; curve &= curve - 1) {
        const int k = __builtin_ctzll(curve);
        v[k] = plans.Level(v[k]);
    }
    if (plan.mixGroups) {
        for (int g = 0; g < plan.groups; ++g)
            DimmerCurves::Color(v[plan.group[g][0]], v[plan.group[g][1]], v[plan.group[g][2]], plans.Dimmer());
    }
    if (plans.LiveColor()) {
        for (int g = 0; g < plan.groups; ++g) {
            for (int c = 0; c < plan.components; ++c) {
                const int k = plan.group[g][c];
                if (k >= 0)
                    v[k] = plan.color[c];
            }
        }
    }
}

// A live-plans scene's run over its step's baked levels (CStep::SLiveBake), with its snap
// flags.
struct SBakedLiveRecords : SRecordRun
{
    const unsigned char* whole;     // per record: its levels are baked
    const std::uint64_t* snapped;   // per record: the channels the live colour takes
    CFlagTable* snaps;
    bool liveColor;
};

// The records from `i` on whose levels are baked, wholly active from the fixture's first
// channel, up to the first that is not (returned; the count when none is).
template <bool kHtp>
#if defined(__GNUC__)
__attribute__((noinline))
#endif
int WriteBakedLiveRecords(const SBakedLiveRecords run, int i)
{
    if (kHtp && run.liveColor)
        return i;
    for (; i < run.count; ++i) {
        const SRenderSlot& record = run.records[i];
        const unsigned u = unsigned(record.universe);
        if (!run.whole[i] || !(record.flags & CStepPlan::ALL_ACTIVE) || u >= run.universeCount || !run.universes[u])
            break;
        // The live colour's channels snapped, the record's others not.
        run.snaps->AssignRange(int(u), record.first, record.count, run.snapped[i]);
        LevelWords::WriteAllLevels(run.universes[u] + record.first, run.block + record.offset, record.count, kHtp);
    }
    return i;
}

// A record of a scene whose live options are its dimmer and live colour only, as the
// record writer renders it: its snap flags cleared, the levels by priority, with a dimmer
// the profile's dimmer channels through the curve, each colour group's components together
// and its white through the curve, then the live colour over the active colour channels
// (in the profile's order; with highest takes precedence each against what the universe
// held before the record). False when the record needs the record writer itself.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline bool RenderLiveRecord(const SSceneRender& render, const CStep& step, const CStepPlan& stepPlan, int i,
                             const SRenderSlot& record, const unsigned char* block, unsigned char** universes)
{
    if (!render.usesPlans || (record.flags & CStepPlan::FULL_WRITER))
        return false;
    const int u = record.universe;
    if ((record.flags & CStepPlan::EMPTY) || unsigned(u) >= unsigned(render.universes) || !universes[u])
        return true;
    CLivePlans& plans = render.Plans();
    // The writer goes by the profile the record was made with: mostly the fixture's own,
    // which the plan holds without a read of the record's slot.
    const CFixtureProfile* profile = (record.flags & CStepPlan::OTHER_PROFILE) ? step.Slot(i).profile
                                     : record.profile == CStepPlan::NO_PROFILE ? nullptr
                                                                              : stepPlan.Profile(record.profile);
    const SLivePlan* plan = profile ? plans.Of(profile) : nullptr;
    if (profile && !plan)
        return false;
    const int lo = record.first;
    const int n = record.count;
    // `before` and the active word hold 64 channels: a wider record is marked for the record
    // writer (CStepPlan::Build).
    Q_ASSERT(n <= 64);
    CFlagTable& snaps = render.scene->snapChannels;
    snaps.ClearRange(u, lo, n);
    const std::uint64_t active = CStepPlan::ActiveBits(*render.active, record, u, lo, n);
    if (!active)
        return true;
    const unsigned char* level = block + record.offset + (lo - record.address);
    unsigned char* out = universes[u] + lo;
    const bool htp = render.htp;
    if (!plan) {
        WriteLevels(out, level, n, active, htp);    // a raw channel: no live option applies
        return true;
    }
    unsigned char before[64];
    if (htp)
        std::memcpy(before, out, size_t(n));
    // Channel k of the record is at lo + k; a profile index outside [lo, lo + n) is -1.
    const int shift = record.address - lo;
    auto place = [shift, n](int index) {
        const int k = index < 0 ? -1 : index + shift;
        return k >= 0 && k < n ? k : -1;
    };
    auto on = [active](int k) { return ((active >> k) & 1) != 0; };

    if (!plans.Dimmed()) {
        WriteLevels(out, level, n, active, htp);
    } else {
        if (!htp)
            WriteLevels(out, level, n, active, false);
        std::uint64_t handled = 0;
        auto put = [&](int k, unsigned char v) {
            if (!htp || v >= before[k])
                out[k] = v;
            handled |= std::uint64_t(1) << k;
        };
        LiveRecordRules::Dim(
            *plan, plans.Dimmer(), place, on, [level](int k) { return level[k]; },
            [&plans](unsigned char v) { return plans.Level(v); }, put);
        if (htp)
            WriteLevels(out, level, n, active & ~handled, true);
    }

    if (plans.LiveColor()) {
        LiveRecordRules::Color(*plan, plan->color, plan->components, place, on, [&](int k, unsigned char v) {
            if (htp && v < before[k])
                return;
            out[k] = v;
            snaps.Set(u, lo + k);
        });
    }
    return true;
}

// Record i of `step` (`plan` its plan marked by the scene's active flags, `records` the
// plan's records) by its scene's settings in `render`.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline void RenderRecord(const SSceneRender& render, const CStep& step, const CStepPlan& plan,
                         const SRenderSlot* records, int i, const unsigned char* block, unsigned char** universes)
{
    const SRenderSlot& record = records[i];
    if (RenderPlainRecord(render, record, block, universes) ||
        RenderLiveRecord(render, step, plan, i, record, block, universes))
        return;
    if (record.flags & (CStepPlan::NO_FIXTURE | CStepPlan::EMPTY))
        return;     // nothing of it lies in a universe
    const unsigned char* bytes = block + record.offset;
    if (record.flags & CStepPlan::UNPLANNED)
        CFixtureLevels::WriteDmxLevels(step.Slot(i), bytes, render.scene, universes, render.live);
    else
        CFixtureLevels::WriteDmxLevels(step.Slot(i), record.universe, record.address, bytes, render.scene,
                                       universes, render.live);
}
}

void CStep::ReserveLiveBake()
{
    if (!m_liveBake)
        m_liveBake = std::make_unique<SLiveBake>();
    m_liveBake->bytes.reserve(m_bytes.size());
    m_liveBake->whole.reserve(size_t(RecordCount()));
    m_liveBake->snapped.reserve(size_t(RecordCount()));
}

template <typename Plans>
const CStep::SLiveBake& CStep::BakeLiveRecords(const CStepPlan& plan, Plans plans)
{
    if (!m_liveBake)
        m_liveBake = std::make_unique<SLiveBake>();
    SLiveBake& bake = *m_liveBake;
    const COBColor& color = scene->color;
    SLiveBake::SKey key;
    key.dimmer = scene->dimmer;
    key.liveColor = scene->liveColor;
    key.color = std::uint32_t(color.r) | std::uint32_t(color.g) << 8 | std::uint32_t(color.b) << 16 |
                std::uint32_t(color.w) << 24;
    key.patch = PatchGeneration();
    key.levels = StepLevelsGeneration();
    key.plan = &plan;
    if (bake.key == key)
        return bake;
    bake.key = key;
    const int records = plan.RecordCount();
    bake.bytes.resize(m_bytes.size());
    bake.whole.assign(size_t(records), 0);
    bake.snapped.assign(size_t(records), 0);
    CLivePlans& livePlans = plans();
    const SRenderSlot* packed = plan.Records();
    for (int i = 0; i < records; ++i) {
        const SRenderSlot& record = packed[i];
        if ((record.flags & (CStepPlan::FULL_WRITER | CStepPlan::EMPTY | CStepPlan::OTHER_PROFILE)) ||
            record.profile == CStepPlan::NO_PROFILE || record.first != record.address)
            continue;
        const SLivePlan* livePlan = livePlans.Of(plan.Profile(record.profile));
        if (!livePlan || !livePlan->whole || livePlan->span > record.count)
            continue;
        WholeLiveLevels(livePlans, *livePlan, record, m_bytes.data(), bake.bytes.data() + record.offset);
        bake.whole[size_t(i)] = 1;
        bake.snapped[size_t(i)] = livePlan->live;
    }
    return bake;
}

void CStep::WriteDmxLevels(unsigned char** universes, bool live)
{
    if (!universes)
        return;
    const int records = RecordCount();
    const int stepCount = scene ? scene->steps.size() : 0;
    if (live && stepCount > 0 && scene->phasing > 0) {
        // Record i is taken from the step i x shift places back, so the fixtures of a
        // chase run behind one another.
        const SSceneRender render(scene, true);
        const int current = std::max(scene->steps.indexOf(this), 0);
        const int shift = scene->phasing * stepCount / 100;
        for (int i = 0; i < records; ++i) {
            int index = (current - i * shift) % stepCount;
            if (index < 0)
                index += stepCount;
            const CStep* source = scene->steps.at(index);
            if (i >= source->RecordCount())
                continue;
            if (source->scene == scene) {
                const CStepPlan& plan = source->Plan(*render.active);
                RenderRecord(render, *source, plan, plan.Records(), i, source->m_bytes.data(), universes);
            } else {
                CFixtureLevels::WriteDmxLevels(source->Slot(i), source->Bytes(i), source->scene, universes, true);
            }
        }
    } else if (records > 0 && scene) {
        // Without a scene there are no flags to render by.
        const SSceneRender render(scene, live);
        const CStepPlan& plan = Plan(*render.active);
        const SRenderSlot* packed = plan.Records();
        const unsigned char* block = m_bytes.data();
        // The common records in runs of their own, each other record through the general
        // writer.
        if (render.plain) {
            const unsigned universeCount = unsigned(render.universes);
            const int* snapCounts = render.snap->SetCounts();
            // Mostly every universe has its row and the scene no snap flag: then a record's
            // universe needs only its range checked.
            bool everyRow = true;
            for (unsigned u = 0; u < universeCount && everyRow; ++u)
                everyRow = universes[u] != nullptr && snapCounts[u] == 0;
            const SWholeRecords whole{{packed, records, universes, universeCount, block}, snapCounts, everyRow};
            for (int i = 0; i < records; ++i) {
                i = render.htp ? WriteWholeRecords<true>(whole, i) : WriteWholeRecords<false>(whole, i);
                if (i < records)
                    RenderRecord(render, *this, plan, packed, i, block, universes);
            }
        } else if (render.usesPlans) {
            const SLiveBake& bake = BakeLiveRecords(plan, [&render]() -> CLivePlans& { return render.Plans(); });
            const SBakedLiveRecords whole{{packed, records, universes, unsigned(render.universes), bake.bytes.data()},
                                          bake.whole.data(),
                                          bake.snapped.data(),
                                          &scene->snapChannels,
                                          scene->liveColor};
            for (int i = 0; i < records; ++i) {
                i = render.htp ? WriteBakedLiveRecords<true>(whole, i) : WriteBakedLiveRecords<false>(whole, i);
                if (i < records)
                    RenderRecord(render, *this, plan, packed, i, block, universes);
            }
        } else {
            for (int i = 0; i < records; ++i)
                RenderRecord(render, *this, plan, packed, i, block, universes);
        }
    }

    if (!scene)
        return;
    const int universeCount = scene->activChannels.Count();
    for (const CMask* mask : qAsConst(scene->masks)) {
        for (const channelLevel& channel : mask->levels) {
            if (channel.universe >= 0 && channel.universe < universeCount && channel.address >= 0 &&
                channel.address < CUniverseTable<unsigned char>::CHANNELS && universes[channel.universe])
                universes[channel.universe][channel.address] = channel.level;
        }
    }
}

void CStep::WriteSaDmxLevels(unsigned char** universes)
{
    WriteDmxLevels(universes, false);
}

void CStep::WriteVideoLevels(unsigned char**, CMatrixVideoEffect*, bool)
{
}
