#include "engine/FixtureLevels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/Scene.h"
#include "engine/Show.h"
#include "engine/StepPlaces.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "frame/DimmerCurves.h"
#include "frame/IniFile.h"
#include "frame/LevelWords.h"
#include "frame/OBColorConv.h"

namespace orbena {

namespace {

// Zeroes `n` bytes: a record's span is a few channels, where a call to memset costs more
// than the stores.
OB_WORDS_INLINE
inline void ClearSpan(unsigned char* p, int n)
{
    if (n < 4 || n > 64) {
        if (n > 0)
            std::memset(p, 0, size_t(n));
        return;
    }
    const std::uint64_t zero = 0;
    LevelWords::ForEachWord(n, [&](int i, auto width) OB_WORDS_INLINE { std::memcpy(p + i, &zero, size_t(width)); });
}

} // namespace

bool CFixtureLevels::plainRule = false;

namespace {

CFixtureProfile* ProfileOf(const CFixture* f)
{
    return f ? static_cast<CFixtureProfile*>(f->profile) : nullptr;
}

} // namespace

CFixtureLevels::CFixtureLevels(CFixture* f, CScene* s, bool read, bool fromInput)
    : nbChannels(ProfileOf(f) ? ProfileOf(f)->GetNbChannels() : 1), fixture(f), profile(ProfileOf(f)), scene(s)
{
    levels.assign(size_t(std::max(nbChannels, 0)), 0);
    CountRecordChange();
    if (read)
        ReadDmxLevels(fromInput);
}

CFixtureLevels::CFixtureLevels(const CFixtureLevels& src, CScene* s)
    : nbChannels(src.nbChannels), fixture(src.fixture), profile(src.profile), scene(s), levels(src.levels)
{
    CountRecordChange();
}

CFixtureLevels::~CFixtureLevels()
{
    CountRecordChange();
}

bool CFixtureLevels::ChannelSpan(int& universe, int& lo, int& hi) const
{
    if (!fixture || !scene)
        return false;
    universe = fixture->universe;
    int universes = scene->activChannels.Count();
    if (pShow)
        universes = std::min(universes, pShow->nbUniverses);
    if (universe < 0 || universe >= universes)
        return false;
    const int a = fixture->address;
    lo = std::max(a, 0);
    hi = std::min(a + nbChannels, 512);
    return lo < hi;
}

void CFixtureLevels::SetLevel(int index, unsigned char level)
{
    if (index < 0)
        return;
    if (index >= int(levels.size()))
        levels.resize(size_t(index) + 1, 0);
    levels[size_t(index)] = level;
    if (scene && scene->program && !scene->IsActiv(fixture->universe, fixture->address + index))
        UpdateActivChannels(index);
}

void CFixtureLevels::UpdateActivChannels(int index)
{
    if (!scene || !fixture)
        return;
    const int u = fixture->universe;
    const int a = fixture->address;
    if (scene->HasChannel(u, a + index))
        scene->activChannels[u][a + index] = 1;
    if (profile && index >= 0 && index < profile->GetNbChannels()) {
        const COBChannel* c = profile->GetChannel(index);
        if (c->msb && c->partnerIndex >= 0 && scene->HasChannel(u, a + c->partnerIndex))
            scene->activChannels[u][a + c->partnerIndex] = 1;
    }
}

void CFixtureLevels::SetColorLevels(int group, unsigned char c1, unsigned char c1Fine, unsigned char c2,
                                    unsigned char c2Fine, unsigned char c3, unsigned char c3Fine, unsigned char w,
                                    unsigned char wFine, bool convert, bool master)
{
    if (!profile)
        return;
    const QList<obColorGroup>& groups = master ? profile->masterColors : profile->colorBeams;
    if (group < 0 || group >= groups.size())
        return;
    if (convert) {
        if (profile->colorType == COLOR_CMY)
            RGBtoCMY(c1, c2, c3);
        else if (profile->colorType == COLOR_HSV)
            RGBtoHSV(c1, c2, c3);
    }
    const obColorGroup& g = groups.at(group);
    const unsigned char coarse[4] = {c1, c2, c3, w};
    const unsigned char fine[4] = {c1Fine, c2Fine, c3Fine, wFine};
    for (int k = 0; k < 4; ++k) {
        if (k == 3 && !profile->hasWhite)
            break;
        if (g.channels[k])
            SetLevel(g.channels[k]->index, coarse[k]);
        if (profile->color16Bit && g.fines[k])
            SetLevel(g.fines[k]->index, fine[k]);
    }
}

void CFixtureLevels::SetPanTilt(int group, int index, unsigned char coarse, unsigned char fine, bool master, bool tilt)
{
    if (!profile)
        return;
    const QList<obPanTiltGroup>& groups = master ? profile->masterPanTilts : profile->panTiltBeams;
    if (group < 0 || group >= groups.size())
        return;
    const obPanTiltGroup& g = groups.at(group);
    const COBChannel* channel = (tilt ? g.tilts : g.pans).value(index);
    if (!channel)
        return;
    SetLevel(channel->index, coarse);
    if (profile->panTilt16Bit)
        if (const COBChannel* fineChannel = (tilt ? g.fineTilts : g.finePans).value(index))
            SetLevel(fineChannel->index, fine);
}

void CFixtureLevels::SetPanLevel(int group, int index, unsigned char coarse, unsigned char fine, bool master)
{
    SetPanTilt(group, index, coarse, fine, master, false);
}

void CFixtureLevels::SetTiltLevel(int group, int index, unsigned char coarse, unsigned char fine, bool master)
{
    SetPanTilt(group, index, coarse, fine, master, true);
}

void CFixtureLevels::SetPanTiltLevels(int beam, unsigned char pan, unsigned char tilt, unsigned char panFine,
                                      unsigned char tiltFine, bool master)
{
    SetPanTilt(beam, 0, pan, panFine, master, false);
    SetPanTilt(beam, 0, tilt, tiltFine, master, true);
}

bool CFixtureLevels::ReadDmxLevels(bool fromInput)
{
    int u = 0, lo = 0, hi = 0;
    if (!pShow || !pShow->arraysReady || !ChannelSpan(u, lo, hi))
        return false;
    return ReadLevels(fromInput ? pShow->inDmxLevels[u] : pShow->sceneDmxLevels[u], fromInput);
}

bool CFixtureLevels::ReadInputLevels(const unsigned char* input)
{
    return input && pShow && pShow->arraysReady && ReadLevels(input, true);
}

bool CFixtureLevels::ReadLevels(const unsigned char* source, bool fromInput)
{
    int u = 0, lo = 0, hi = 0;
    if (!ChannelSpan(u, lo, hi))
        return false;
    const int a = fixture->address;
    if (int(levels.size()) < nbChannels)
        levels.resize(size_t(nbChannels), 0);
    if (fromInput) {
        int last = 511;
        if (pIniFile && u < CIniFile::NB_RECORD_UNIVERSES)
            last = std::clamp(pIniFile->m_iRecordLast[u], -1, 511);
        hi = std::min(hi, last + 1);
        for (int c = lo; c < hi; ++c)
            levels[size_t(c - a)] = source[c];
    } else {
        std::memcpy(levels.data() + (lo - a), source + lo, size_t(hi - lo));
    }
    if (!scene->program)
        return false;
    bool marked = false;
    for (int c = lo; c < std::min(a + nbChannels, 512); ++c) {
        const int i = c - a;
        if (scene->activChannels[u][c] || levels[size_t(i)] == 0)
            continue;
        if (!profile) {
            scene->activChannels[u][c] = 1;
            marked = true;
        } else if (i < profile->GetNbChannels() && fixture->IsSelectedChannel(profile->GetChannel(i))) {
            UpdateActivChannels(i);
            marked = true;
        } else {
            levels[size_t(i)] = 0;
        }
    }
    return marked;
}

namespace {

// What a run of records of the step's scene reads besides the records' copies. The run's
// loop takes it by value, out of line: its level writes are byte stores, which the
// compiler must take for writes to anything in memory, and only a copy of its own stays
// in registers.
struct SSceneRun
{
    CFixtureLevels* const* records;
    const SRecordPlace* places;     // the records' copies, in the same order
    const unsigned char* bytes;     // the block their levels lie in
    unsigned char* const* out;
    const unsigned char* const* activ;
    unsigned char* const* marks;
    int universes;
    bool marked;    // the scene may have live colour channels to clear
};

// The records from `i` on (of `end`) whose copies are current and need not their own
// writer, inside the scene's universes, by the scene's rule: an ordinary scene's levels
// the higher, a program's on its activ channels (the higher with `kHtp`). `kClear` clears
// each record's span first. Returns the first record it did not write. Reads the copies
// alone, never a record or its fixture.
template <bool kProgram, bool kHtp, bool kClear>
#if defined(__GNUC__)
__attribute__((noinline))
#endif
int WriteSceneRun(const SSceneRun run, int i, const int end)
{
    for (; i < end; ++i) {
        const SRecordPlace& place = run.places[i];
        if (run.records[i] != place.record || (place.flags & (CStepPlaces::NO_FIXTURE | CStepPlaces::WRITER)))
            break;
        const int u = place.universe;
        if (unsigned(u) >= unsigned(run.universes))
            break;
        const int a = place.address;
        const int n = place.count;
        const unsigned char* levels = run.bytes + place.offset;
        if (run.marked)
            ClearSpan(run.marks[u] + a, n);
        unsigned char* row = run.out[u] + a;
        if (!kProgram || (place.flags & CStepPlaces::ALL_ACTIV)) {
            // Over a cleared span the higher level is the record's own; so is a program's
            // level on its activ channels but with `kHtp`.
            LevelWords::WriteAllLevels(row, levels, n, kProgram ? kHtp && !kClear : !kClear);
            continue;
        }
        if (kClear)
            ClearSpan(row, n);
        LevelWords::WriteLevels(row, levels, n, LevelWords::FlagBits(run.activ[u] + a, n), kHtp);
    }
    return i;
}

template <bool kClear>
int WriteSceneRun(const SSceneRun run, bool program, bool htp, int i, const int end)
{
    if (!program)
        return WriteSceneRun<false, false, kClear>(run, i, end);
    return htp ? WriteSceneRun<true, true, kClear>(run, i, end) : WriteSceneRun<true, false, kClear>(run, i, end);
}

} // namespace

void CFixtureLevels::WriteRecords(const QList<CFixtureLevels*>& records, CStepPlaces& places, unsigned char** out,
                                  const liveOptions& opt, bool clear)
{
    if (!out)
        return;
    // Without a live dimmer or colour a record is its levels by its scene's rule alone: the
    // records of the step's scene are written in runs from their copies, the scene's rows
    // read once per run.
    const bool plain = !plainRule && !(opt.live && (opt.dimmer != 50 || opt.liveColor));
    const int end = records.size();
    if (end == 0)
        return;
    // A list of pointers holds them one after another.
    CFixtureLevels* const* list = &records.constFirst();
    for (int i = 0; i < end;) {
        CFixtureLevels* record = list[i];
        if (!places.IsCurrent(i, record)) {
            // The list changed since the copies: copied again, the render goes on from here.
            places.Rebuild(records);
            continue;
        }
        CScene* scene = places.Scene();
        if (plain && scene && !(places.Places()[i].flags & (CStepPlaces::NO_FIXTURE | CStepPlaces::WRITER))) {
            int universes = scene->activChannels.Count();
            if (pShow)
                universes = std::min(universes, pShow->nbUniverses);
            const SSceneRun run{list, places.Places(), places.Bytes(), out, scene->activChannels.Rows(),
                                scene->liveColorChannels.Data(), universes, scene->liveColorMarked};
            const int next = clear ? WriteSceneRun<true>(run, scene->program, scene->htp, i, end)
                                   : WriteSceneRun<false>(run, scene->program, scene->htp, i, end);
            if (next != i) {
                i = next;
                continue;
            }
        }
        if (record)
            record->WriteDmxLevels(out, opt, clear);
        ++i;
    }
}

void CFixtureLevels::WriteDmxLevels(unsigned char** out, const liveOptions& opt, bool clear)
{
    int u = 0, lo = 0, hi = 0;
    if (!out || !ChannelSpan(u, lo, hi))
        return;
    const int a = fixture->address;
    unsigned char* row = out[u];
    unsigned char* marks = scene->liveColorChannels[u];
    if (plainRule || scene->liveColorMarked)
        ClearSpan(marks + lo, hi - lo);
    if (clear)
        ClearSpan(row + lo, hi - lo);
    const CRecordBytes& own = levels;   // read only: a write would have the steps copy again
    const int stored = std::min(int(own.size()), hi - a);
    const unsigned char* bytes = own.data() - a;   // bytes[c] is the level of channel c
    const int storedEnd = a + stored;
    const unsigned char* activ = scene->program ? std::as_const(scene->activChannels)[u] : nullptr;
    if (!plainRule && hi - lo <= 64 && (activ ? hi : lo + 4) <= storedEnd) {
        // In words: the rule below, every level stored (a program's inactiv channels are
        // left alone, so its levels must cover the span; an ordinary scene writes the
        // stored ones only).
        if (!activ)
            LevelWords::WriteLevels(row + lo, bytes + lo, storedEnd - lo, ~std::uint64_t(0), true);
        else
            LevelWords::WriteLevels(row + lo, bytes + lo, hi - lo, LevelWords::FlagBits(activ + lo, hi - lo),
                                    scene->htp);
    } else if (!activ) {
        for (int c = lo; c < storedEnd; ++c)
            row[c] = std::max(row[c], bytes[c]);
    } else if (!scene->htp) {
        for (int c = lo; c < hi; ++c)
            if (activ[c])
                row[c] = c < storedEnd ? bytes[c] : 0;
    } else {
        for (int c = lo; c < storedEnd; ++c)
            if (activ[c])
                row[c] = std::max(row[c], bytes[c]);
    }
    if (!profile)
        return;
    const int d = opt.live ? opt.dimmer : 50;
    if (d != 50)
        WriteLiveDimmer(row, activ, lo, hi, d);
    if (opt.live && opt.liveColor)
        WriteLiveColor(row, activ, marks, lo, hi, opt);
}

namespace {

// The channel's place in the row, -1 when it lies outside [lo, hi).
int Slot(const COBChannel* channel, int address, int lo, int hi)
{
    if (!channel)
        return -1;
    const int c = address + channel->index;
    return c >= lo && c < hi ? c : -1;
}

} // namespace

void CFixtureLevels::WriteLiveDimmer(unsigned char* row, const unsigned char* activ, int lo, int hi, int d) const
{
    const int a = fixture->address;
    const bool htp = scene->htp;
    // Whether the dimmed value of channel c (whose own level is L) goes out: an ordinary
    // scene dims only what it won; a program its activ channels.
    const auto mayTake = [&](int c) {
        if (c < 0)
            return false;
        const unsigned char level = GetLevel(c - a);
        if (!activ)
            return row[c] == level;
        return activ[c] && (!htp || row[c] == level);
    };
    const auto dimOne = [&](const COBChannel* channel) {
        const int c = Slot(channel, a, lo, hi);
        if (!mayTake(c))
            return;
        unsigned char v = GetLevel(c - a);
        DimmerCurves::Level(v, d);
        row[c] = v;
    };
    if (profile->HasDimmers() || profile->HasMasterDimmers()) {
        for (const COBChannel* channel : profile->dimmers)
            dimOne(channel);
        for (const COBChannel* channel : profile->masterDimmers)
            dimOne(channel);
        return;
    }
    const auto dimGroups = [&](const QList<obColorGroup>& groups) {
        for (const obColorGroup& g : groups) {
            int places[3];
            unsigned char v[3];
            bool anyActiv = !activ;
            for (int k = 0; k < 3; ++k) {
                places[k] = Slot(g.channels[k], a, lo, hi);
                v[k] = places[k] >= 0 ? GetLevel(places[k] - a) : 0;
                if (activ && places[k] >= 0 && activ[places[k]])
                    anyActiv = true;
            }
            if (anyActiv) {
                DimmerCurves::Color(v[0], v[1], v[2], d);
                for (int k = 0; k < 3; ++k)
                    if (mayTake(places[k]))
                        row[places[k]] = v[k];
            }
            if (profile->hasWhite)
                dimOne(g.channels[3]);
        }
    };
    dimGroups(profile->colorBeams);
    dimGroups(profile->masterColors);
}

void CFixtureLevels::WriteLiveColor(unsigned char* row, const unsigned char* activ, unsigned char* marks, int lo,
                                    int hi, const liveOptions& opt) const
{
    if (profile->colorType != COLOR_RGB && profile->colorType != COLOR_CMY && profile->colorType != COLOR_HSV)
        return;
    unsigned char v[3] = {opt.color.r, opt.color.g, opt.color.b};
    if (profile->colorType == COLOR_CMY)
        RGBtoCMY(v[0], v[1], v[2]);
    else if (profile->colorType == COLOR_HSV)
        RGBtoHSV(v[0], v[1], v[2]);
    const int a = fixture->address;
    const auto put = [&](const COBChannel* channel, unsigned char value) {
        const int c = Slot(channel, a, lo, hi);
        if (c < 0 || (activ && !activ[c]))
            return;
        row[c] = value;
        marks[c] = 1;
        scene->liveColorMarked = true;
    };
    const auto colorGroups = [&](const QList<obColorGroup>& groups) {
        for (const obColorGroup& g : groups) {
            for (int k = 0; k < 3; ++k)
                put(g.channels[k], v[k]);
            if (profile->colorType == COLOR_RGB && profile->hasWhite)
                put(g.channels[3], opt.color.w);
        }
    };
    colorGroups(profile->colorBeams);
    colorGroups(profile->masterColors);
}

} // namespace orbena
