// The output composition: each tick the scene layer the playing scenes wrote, the live
// layer and the inversions become the output universes the DMX thread sends. Runs on the
// GUI thread over the arrays InitDmxArrays allocated, without allocating.

#include "engine/Show.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "devices/DmxUniverseBuffer.h"
#include "effects/Effect.h"
#include "engine/FixtureLevels.h"
#include "engine/PlayScene.h"
#include "engine/Scene.h"
#include "engine/Step.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureOutput.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "frame/LevelWords.h"
#include "frame/PlanCache.h"

namespace orbena {

namespace {

const int kChannels = 512;

// The merge rule of a scene for one channel already faded to v.
inline void Merge(unsigned char& out, unsigned char v, bool program, bool htp, bool activ)
{
    if (!program)
        out = std::max(out, v);
    else if (activ)
        out = htp ? std::max(out, v) : v;
}

// A level (8 or 16 bits) faded from m toward t; one equal to its start is taken as it is.
inline int FadeLevel(int t, int m, float f)
{
    return t == m ? t : static_cast<int>(float(t) * f + (1.0f - f) * float(m));
}

inline unsigned char FadeByte(int t, int m, float f)
{
    return static_cast<unsigned char>(FadeLevel(t, m, f));
}

// The rows of one universe a fade reads and writes, and the scene's rule.
struct SFadeRows
{
    unsigned char* out;
    const unsigned char* next;
    const unsigned char* from;
    const unsigned char* marks;
    const unsigned char* activ;
    float f;
    bool program;
    bool htp;
    bool marked;    // the scene may have live colour channels

    // A 16-bit pair (coarse c, fine fineAt, -1 for none) fades as one value. A half outside
    // the universe counts as 0 and is not written; a live colour channel jumps.
    void Pair(int c, int fineAt) const
    {
        const auto inside = [](int k) { return k >= 0 && k < kChannels; };
        const bool coarseIn = inside(c), fineIn = inside(fineAt);
        if (coarseIn && marks[c]) {
            out[c] = next[c];
            if (fineIn)
                out[fineAt] = next[fineAt];
            return;
        }
        if (coarseIn && fineIn) {
            PairInside(c, fineAt);
            return;
        }
        const int v = FadeLevel(256 * (coarseIn ? next[c] : 0) + (fineIn ? next[fineAt] : 0),
                                256 * (coarseIn ? from[c] : 0) + (fineIn ? from[fineAt] : 0), f);
        if (coarseIn)
            Merge(out[c], static_cast<unsigned char>((v >> 8) & 0xFF), program, htp, activ[c] != 0);
        if (fineIn)
            Merge(out[fineAt], static_cast<unsigned char>(v & 0xFF), program, htp, activ[fineAt] != 0);
    }
    // The same with both halves inside the universe and no live colour on the coarse one.
    void PairInside(int c, int fineAt) const
    {
        const int v = FadeLevel(256 * next[c] + next[fineAt], 256 * from[c] + from[fineAt], f);
        Merge(out[c], static_cast<unsigned char>((v >> 8) & 0xFF), program, htp, activ[c] != 0);
        Merge(out[fineAt], static_cast<unsigned char>(v & 0xFF), program, htp, activ[fineAt] != 0);
    }
};

// How a fade walks the channels of a profile, read once per fade instead of once per
// record: the channels that fade alone as bits, and the 16-bit pairs. Only for profiles
// of 4 to 64 channels whose every pair has a fine byte of its own among them (nothing is
// then written twice, so the order of the writes does not matter).
struct SFadePlan
{
    static constexpr int kMaxChannels = 64;

    int count = 0;
    std::uint64_t plain = 0;
    int pairs = 0;
    unsigned char coarse[kMaxChannels / 2];
    unsigned char fine[kMaxChannels / 2];

    bool Build(const CFixtureProfile* profile)
    {
        count = profile->GetNbChannels();
        if (count < 4 || count > kMaxChannels)
            return false;
        plain = 0;
        pairs = 0;
        std::uint64_t fines = 0;
        for (int i = 0; i < count; ++i) {
            const COBChannel* channel = profile->GetChannel(i);
            if (channel->lsb && channel->partnerIndex >= 0) {
                fines |= std::uint64_t(1) << i;
                continue;
            }
            if (!channel->msb || channel->partnerIndex < 0) {
                plain |= std::uint64_t(1) << i;
                continue;
            }
            const int at = channel->partnerIndex;
            if (at >= count || pairs == kMaxChannels / 2)
                return false;
            coarse[pairs] = static_cast<unsigned char>(i);
            fine[pairs] = static_cast<unsigned char>(at);
            ++pairs;
        }
        // Each fine byte once, and none a channel of its own.
        std::uint64_t taken = 0;
        for (int k = 0; k < pairs; ++k) {
            const std::uint64_t bit = std::uint64_t(1) << fine[k];
            if (!(fines & bit) || (taken & bit))
                return false;
            taken |= bit;
        }
        return true;
    }
};

// A fixture wholly inside its universe, with a plan and no live colour channel: its plain
// channels mixed and merged in words, then its pairs; `allActiv`: every channel of the
// plan is activ (the flags are then not read). False where the fixture needs the
// channel-by-channel writer (which gives the same result).
bool FadeFixtureInWords(const SFadeRows& rows, const SFadePlan& plan, int a, bool allActiv)
{
    // The activ flags of a fixture whose channels all are.
    static const unsigned char kAllActiv[SFadePlan::kMaxChannels] = {
        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const int n = plan.count;
    if (a < 0 || a + n > kChannels || (rows.marked && LevelWords::FlagBits(rows.marks + a, n)))
        return false;
    unsigned char mixed[SFadePlan::kMaxChannels];
    LevelWords::MixLevels(rows.next + a, rows.from + a, n, rows.f, mixed);
    const unsigned char* activ = allActiv ? kAllActiv : rows.activ + a;
    const std::uint64_t merged =
        rows.program && !allActiv ? plan.plain & LevelWords::FlagBits(activ, n) : plan.plain;
    LevelWords::WriteLevels(rows.out + a, mixed, n, merged, !rows.program || rows.htp);
    // Both halves of every pair lie inside the universe, none a live colour channel.
    const SFadeRows at{rows.out + a, rows.next + a, rows.from + a, rows.marks + a, activ, rows.f,
                       rows.program, rows.htp, rows.marked};
    const int pairs = plan.pairs;
    for (int k = 0; k < pairs; ++k)
        at.PairInside(plan.coarse[k], plan.fine[k]);
    return true;
}

} // namespace

int CShow::ScaleTime(int ms, int speed)
{
    if (speed == 50)
        return ms;
    if (speed > 50)
        return ms + (speed - 50) * 360 / 50;
    return ms * (speed * 95 / 50 + 5) / 100;
}

void CShow::WriteDmxLevels()
{
    if (!arraysReady)
        return;
    const int universes = std::min(nbUniverses, outDmxLevels.Count());
    for (int u = 0; u < universes; ++u) {
        if (universeUsed[size_t(u)])
            std::memcpy(outDmxLevels[u], sceneDmxLevels[u], kChannels);
        else if (hasLiveChannels)
            // No scene rewrites this universe: without the clear a live level switched off
            // ("Live Channels", a disabled channel) would stay in the output.
            std::memset(outDmxLevels[u], 0, kChannels);
    }

    if (mainWndFlags.liveBoard && hasLiveChannels && liveChannelsOn) {
        for (int u = 0; u < universes; ++u) {
            unsigned char* out = outDmxLevels[u];
            const unsigned char* live = liveDmxLevels[u];
            if (universeLive[size_t(u)]) {
                std::memcpy(out, live, kChannels);
                continue;
            }
            const unsigned char* flags = liveFlags[u];
            const unsigned char* enabled = liveEnabled[u];
            for (int c = 0; c < kChannels; ++c)
                if (flags[c] && enabled[c])
                    out[c] = live[c];
        }
    }
    if (hasInvPanTilt)
        WriteInvPanTilt(outDmxLevels.Data());

    if (dmxOutput) {
        for (int u = 0; u < universes; ++u) {
            dmxOutput->WriteUniverse(u, outDmxLevels[u]);
            dmxOutput->SetUniverseUsed(u, universeUsed[size_t(u)] || universeLive[size_t(u)]);
        }
        dmxOutput->CommitFrame();
    }
}

void CShow::UpdateDmxLevels(bool rebuild)
{
    if (locked)
        return;
    locked = true;
    if (rebuild && !effectEditing) {
        ResetDmxLevels(false);
        if (curScene && curScene->curStep)
            curScene->curStep->WriteDmxLevels(sceneDmxLevels.Data(), liveOpts, false);
    }
    if (links.mainWnd)
        links.mainWnd->UpdateDmxLevels();
    locked = false;
}

void CShow::UpdateFixtViewLevels()
{
    if (links.RefreshTimerView())
        return;
    WriteDmxLevels();
    if (links.fixturesWnd)
        links.fixturesWnd->UpdateDmxLevels();
}

void CShow::WriteFadingDmxLevels(CScene* scene, CStep* step, float f, unsigned char** mem)
{
    if (!scene || !step || !mem)
        return;
    const bool program = scene->program;
    if (step->fixtLevels.isEmpty()) {
        WriteEmptyStepFadingDmxLevels(scene, f, program, mem);
        return;
    }
    step->WriteDmxLevels(nextDmxLevels.Data(), liveOpts, true);
    // The plans of the few profiles one step meets, made anew on every fade: a profile
    // edited between two ticks is read as it is now.
    CPlanCache<CFixtureProfile, SFadePlan> plans;
    const CFixtureProfile* lastProfile = nullptr;
    const SFadePlan* plan = nullptr;
    const int universes = std::min(nbUniverses, scene->activChannels.Count());
    // The copies the render just read, not the records and fixtures; the activ marks are of
    // the records' scene.
    const CStepPlaces& copies = step->RenderedPlaces();
    const SRecordPlace* places = copies.Places();
    const bool marks = program && copies.Scene() == scene;
    const CActivTable& activ = scene->activChannels;
    const int count = step->fixtLevels.size();
    for (int i = 0; i < count; ++i) {
        const CFixtureLevels* record = step->fixtLevels.at(i);
        if (!record)
            continue;
        if (!copies.IsCurrent(i, record) || (places[i].flags & (CStepPlaces::NO_FIXTURE | CStepPlaces::UNPLACED))) {
            if (CFixture* fixture = record->fixture) {
                if (fixture->profile)
                    WriteFixtureFadingDmxLevels(fixture, scene, f, program, mem);
                else
                    WriteVirtualFixtFadingDmxLevels(fixture, scene, f, program, mem);
            }
            continue;
        }
        const SRecordPlace& place = places[i];
        if (place.profile == CStepPlaces::NO_PROFILE) {
            WriteVirtualFixtFadingDmxLevels(record->fixture, scene, f, program, mem);
            continue;
        }
        const int u = place.universe;
        if (!CFixtureLevels::plainRule && u >= 0 && u < universes) {
            const CFixtureProfile* profile = copies.Profile(place.profile);
            if (profile != lastProfile) {
                lastProfile = profile;
                plan = plans.Find(lastProfile,
                                  [](SFadePlan& p, const CFixtureProfile* prof) { return p.Build(prof); });
            }
            const SFadeRows rows{sceneDmxLevels[u], nextDmxLevels[u], mem[u], scene->liveColorChannels[u],
                                 activ[u], f, program, scene->htp, scene->liveColorMarked};
            const bool allActiv = marks && (place.flags & CStepPlaces::ALL_ACTIV) && plan && plan->count == place.count;
            if (plan && FadeFixtureInWords(rows, *plan, place.address, allActiv))
                continue;
        }
        WriteFixtureFadingDmxLevels(record->fixture, scene, f, program, mem);
    }
}

void CShow::WriteEmptyStepFadingDmxLevels(CScene* scene, float f, bool program, unsigned char** mem)
{
    const int universes = std::min(nbUniverses, scene->activChannels.Count());
    for (int u = 0; u < universes; ++u) {
        unsigned char* out = sceneDmxLevels[u];
        const unsigned char* next = nextDmxLevels[u];
        const unsigned char* from = mem[u];
        const unsigned char* marks = scene->liveColorChannels[u];
        const unsigned char* activ = std::as_const(scene->activChannels)[u];
        for (int c = 0; c < kChannels; ++c) {
            if (marks[c]) {
                out[c] = next[c];
                continue;
            }
            const auto v = static_cast<unsigned char>(static_cast<int>((1.0f - f) * float(from[c])));
            Merge(out[c], v, program, scene->htp, activ[c] != 0);
        }
    }
}

void CShow::WriteFixtureFadingDmxLevels(CFixture* fixture, CScene* scene, float f, bool program, unsigned char** mem)
{
    const CFixtureProfile* profile = fixture->profile;
    const int u = fixture->universe;
    if (!profile || u < 0 || u >= std::min(nbUniverses, scene->activChannels.Count()))
        return;
    const int a = fixture->address;
    const SFadeRows rows{sceneDmxLevels[u], nextDmxLevels[u], mem[u], scene->liveColorChannels[u],
                         std::as_const(scene->activChannels)[u], f, program, scene->htp, true};
    const int n = profile->GetNbChannels();
    for (int i = 0; i < n; ++i) {
        const COBChannel* channel = profile->GetChannel(i);
        const int c = a + i;
        if (channel->lsb && channel->partnerIndex >= 0)
            continue;   // the coarse channel fades the pair
        if (channel->msb && channel->partnerIndex >= 0 && a + channel->partnerIndex >= 0) {
            rows.Pair(c, a + channel->partnerIndex);
            continue;
        }
        if (c < 0 || c >= kChannels)
            continue;
        if (rows.marks[c])
            rows.out[c] = rows.next[c];
        else if (!program || rows.activ[c])
            Merge(rows.out[c], FadeByte(rows.next[c], rows.from[c], f), program, scene->htp, rows.activ[c] != 0);
    }
}

void CShow::WriteVirtualFixtFadingDmxLevels(CFixture* fixture, CScene* scene, float f, bool program,
                                            unsigned char** mem)
{
    const int u = fixture->universe;
    const int c = fixture->address;
    if (u < 0 || u >= std::min(nbUniverses, scene->activChannels.Count()) || c < 0 || c >= kChannels)
        return;
    unsigned char& out = sceneDmxLevels[u][c];
    if (scene->liveColorChannels[u][c]) {
        out = nextDmxLevels[u][c];
        return;
    }
    const bool activ = std::as_const(scene->activChannels)[u][c] != 0;
    if (!program || activ)
        Merge(out, FadeByte(nextDmxLevels[u][c], mem[u][c], f), program, scene->htp, activ);
}

namespace {

enum eOverride { KEEP = -1, DEFAULT_LEVEL = -2 };

// What blackout and beam-on set a channel of this type to.
int BlackOutLevel(obChannelType type)
{
    switch (type) {
    case CHANNEL_DIMMER: case CHANNEL_IRIS: case CHANNEL_ZOOM: case CHANNEL_SHUTTER: case CHANNEL_LAMP:
    case CHANNEL_RED: case CHANNEL_GREEN: case CHANNEL_BLUE: case CHANNEL_WHITE: case CHANNEL_COLOR_DIMMER:
    case CHANNEL_HUE: case CHANNEL_SATURATION: case CHANNEL_VALUE:
        return 0;
    case CHANNEL_CYAN: case CHANNEL_MAGENTA: case CHANNEL_YELLOW:
        return 255;
    default:
        return KEEP;
    }
}

int BeamOnLevel(obChannelType type)
{
    switch (type) {
    case CHANNEL_DIMMER: case CHANNEL_IRIS: case CHANNEL_ZOOM: case CHANNEL_SHUTTER: case CHANNEL_LAMP:
        return DEFAULT_LEVEL;
    case CHANNEL_RED: case CHANNEL_GREEN: case CHANNEL_BLUE: case CHANNEL_WHITE: case CHANNEL_COLOR_DIMMER:
    case CHANNEL_HUE: case CHANNEL_SATURATION: case CHANNEL_VALUE:
        return 255;
    case CHANNEL_CYAN: case CHANNEL_MAGENTA: case CHANNEL_YELLOW:
        return 0;
    default:
        return KEEP;
    }
}

} // namespace

namespace {

// Sets every channel of the patched fixtures whose type `levelOf` names a level for.
template <typename LevelOf>
void WriteOverride(const QList<CFixture*>& fixtures, CUniverseTable<unsigned char>& layer, int universes,
                   LevelOf levelOf)
{
    for (const CFixture* f : fixtures) {
        const CFixtureProfile* profile = f->profile;
        if (!profile || f->universe < 0 || f->universe >= universes)
            continue;
        unsigned char* row = layer[f->universe];
        for (int i = 0; i < profile->GetNbChannels(); ++i) {
            const int c = f->address + i;
            const int level = c >= 0 && c < kChannels ? levelOf(profile->GetChannel(i)) : KEEP;
            if (level != KEEP)
                row[c] = static_cast<unsigned char>(level);
        }
    }
}

} // namespace

void CShow::WriteBlackOut()
{
    WriteOverride(fixtArray, sceneDmxLevels, std::min(nbUniverses, sceneDmxLevels.Count()),
                  [](const COBChannel* channel) { return BlackOutLevel(channel->type); });
}

void CShow::WriteBeamOn()
{
    WriteOverride(fixtArray, sceneDmxLevels, std::min(nbUniverses, sceneDmxLevels.Count()),
                  [](const COBChannel* channel) {
                      const int level = BeamOnLevel(channel->type);
                      if (level != DEFAULT_LEVEL)
                          return level;
                      const COBPreset* preset = channel->GetDefaultPreset();
                      return preset ? int(preset->dmxDefault) : 255;
                  });
}

void CShow::WriteInvPanTilt(unsigned char** levels)
{
    if (!levels)
        return;
    for (const CFixture* f : invPanTiltFixtures)
        if (f && f->universe >= 0 && f->universe < nbUniverses)
            InvertFixturePanTilt(f, levels[f->universe]);
}

void CShow::WriteBeamColor(CColorEffect* effect, CFixture* fixture, int beam, unsigned char r, unsigned char g,
                           unsigned char b, unsigned char w)
{
    if (!effect || !fixture)
        return;
    VisitBeamColorLevels(fixture, effect->channel, beam, r, g, b, w,
                         [&](const COBChannel* channel, unsigned char level) {
                             const int c = fixture->address + channel->index;
                             if (HasSlot(fixture->universe, c))
                                 sceneDmxLevels[fixture->universe][c] = level;
                         });
}

void CShow::UpdateDimmer()
{
    for (CPlayScene* ps : playingScenes) {
        CScene* scene = ps->scene;
        CStep* step = scene->curStep;
        if (!step || scene->stepTime >= step->fade || step->fade <= 40)
            continue;
        const int i = scene->steps.indexOf(step);
        const CStep* previous = scene->steps.value(i > 0 ? i - 1 : scene->steps.size() - 1);
        if (previous)
            previous->WriteDmxLevels(sceneDmxLevels.Data(), liveOpts, false);
        ps->MemDmxLevels();
    }
}

void CShow::SetSaColorMode(bool on)
{
    if (on) {
        m_saLive = liveOpts.live;
        m_saLiveColor = liveOpts.liveColor;
        m_saColor = liveOpts.color;
        liveOpts.live = true;
        liveOpts.liveColor = true;
    } else {
        liveOpts.live = m_saLive;
        liveOpts.liveColor = m_saLiveColor;
        liveOpts.color = m_saColor;
    }
}

void CShow::SetSaColor(const COBColor& color)
{
    liveOpts.color = color;
    UpdateDmxLevels(true);
}

} // namespace orbena
