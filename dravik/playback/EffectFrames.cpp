/*
 * Turns one effect into ready steps in three stages that have to run in order: Prepare, Build,
 * Bind. Prepare sends test levels through the fixtures' setters to learn which bytes of a template
 * step a cell writes, turns those record positions into positions in the step's block, and drops
 * the ones that static levels hold. Build copies the template once per frame and fills the
 * remaining positions from the generator's tables. Bind then moves the steps and the effect into
 * the playing copy. While Build runs, the two threads talk through the atomics m_cancelled and
 * m_done; the release store in Build pairs with the acquire load in Done(), so whoever reads true
 * also sees the finished frames.
 */
#include "playback/EffectFrames.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "effects/Effect.h"
#include "fixtures/Fixture.h"
#include "frame/IniFile.h"
#include "frame/OBColorConv.h"
#include "playback/CellRecords.h"
#include "playback/ChannelProbe.h"
#include "playback/ColorFrameTimes.h"
#include "playback/ColorProbe.h"
#include "playback/EffectScene.h"
#include "playback/Step.h"
#include "show/Show.h"

namespace {

// A video effect is one black step whatever its size (the video plays through the
// playback's video hooks): it is built in place.
bool IsColorFrames(const CEffect* effect)
{
    return IsColorEffectType(effect->type) && effect->type != EFFECT_MATRIX_VIDEO;
}

bool BuiltByWorker(const CEffect* effect)
{
    // An effect type that is not listed here makes Prepare return null before it has touched the
    // copy.
    return IsColorFrames(effect) || effect->type == EFFECT_PANTILT || effect->type == EFFECT_CURVE;
}

}  // namespace

// Defined here because the header only declares CStep, and deleting the unique_ptr<CStep> members
// needs the whole type. Members go in reverse order of declaration, so the frames and the template
// are destroyed before m_generator, which owns the effect they were made with.
CEffectFrames::~CEffectFrames() = default;

// A null returned before ClearForBuild leaves the copy's steps alone. A null after it, when a
// probe gives up, returns a copy that has lost its steps, so the caller has to build them anew.
std::unique_ptr<CEffectFrames> CEffectFrames::Prepare(CShow& show, CEffectScene* copy, CEffect* effect)
{
    if (!copy || !effect || !BuiltByWorker(effect) || !effect->fixtureSel.contains(true))
        return nullptr;
    // A curve without entries builds nothing.
    if (effect->type == EFFECT_CURVE && static_cast<const CCurveEffect*>(effect)->params.isEmpty())
        return nullptr;
    std::unique_ptr<CEffectFrames> frames(new CEffectFrames);
    frames->m_copy = copy;
    frames->m_prepared = effect;
    // The worker computes on this copy, while the effect passed in stays in the scene's list,
    // unread by the worker, until Bind swaps the two.
    CEffect* own = CopyEffect(effect);
    // The worker paints the text with a font of its own: a copy shares the font's private
    // data, whose engine cache the painters of both threads would update.
    // A setter detaches it; the font's choices stay as they were.
    if (auto* text = dynamic_cast<CMatrixTextEffect*>(own)) {
        // resolve() is the mask of font attributes that were set explicitly. Setting the style
        // strategy adds its bit to the mask, so the mask is saved first and put back afterwards.
        const uint chosen = text->font.resolve();
        text->font.setStyleStrategy(text->font.styleStrategy());
        text->font.resolve(chosen);
    }
    CEffectGenerator& generator = frames->m_generator;
    generator.SetEffect(own);
    generator.whiteModeFromSettings = false;
    // Read here so that the worker does not need pIniFile; without settings the mode is 0.
    generator.wMode = static_cast<eWChanMode>(pIniFile ? pIniFile->m_ucWChanAuto : 0);
    if (generator.cellCount == 0)
        return nullptr;

    // Has to come before the probes: it empties the play channels and active channels of the copy,
    // and the probes fill them again through the setters.
    copy->ClearForBuild(effect);
    frames->m_template = std::make_unique<CStep>(copy, 0, 0, own);
    const bool probed = IsColorFrames(effect)           ? frames->ProbeColorCells()
                        : effect->type == EFFECT_PANTILT ? frames->ProbePanTiltCells()
                                                         : frames->ProbeCurveCells();
    if (!probed)
        return nullptr;
    CStep* blank = frames->m_template.get();

    // The static levels go into the template, and win over the effect where both write a
    // channel: found by applying them to the template and to a copy of it filled with 255,
    // the bytes they wrote read the same in both.
    std::vector<unsigned char> held;
    // Example: a static level of 40 leaves 40 in both blocks, so the byte is held; a byte nobody
    // wrote reads 0 in the template and 255 in the marked copy, so it is not. The test relies on
    // unwritten template bytes differing from 255. Without static levels `held` stays empty, which
    // PlaceCells takes as nothing held.
    if (!copy->rawLevels.isEmpty() || !copy->profileLevels.isEmpty()) {
        auto marked = std::make_unique<CStep>(copy, blank, own);
        std::fill_n(marked->Block(), marked->BlockSize(), 255);
        // The list borrows both steps so that one call writes to the two of them. Their
        // unique_ptrs still own them, so the list is emptied with clear(), which drops the
        // pointers without deleting, before `marked` goes out of scope.
        copy->steps = {blank, marked.get()};
        show.AddStaticEffectLevels(copy, own);
        copy->steps.clear();
        held.assign(size_t(blank->BlockSize()), 0);
        for (int i = 0; i < blank->BlockSize() && i < marked->BlockSize(); ++i)
            held[size_t(i)] = blank->Block()[i] == marked->Block()[i];
    }
    frames->PlaceCells(held);
    return frames;
}

// Keeps m_cells parallel to the generator's colorFixtures: a cell without a record still gets an
// entry, since BuildColorFrames finds a cell's tables by the same index. One cell that has a
// record but cannot be routed fails the whole effect.
bool CEffectFrames::ProbeColorCells()
{
    // Which channels each cell's colour goes to does not depend on the colour: a dark one
    // finds them, registers the copy's play channels and marks its channels active.
    const std::array<unsigned char, 8> dark{};
    // -1 sends the colour itself to the colour channels; another value sends the cell's average to
    // channels of that kind.
    const int kind = static_cast<const CColorEffect*>(m_generator.effect)->channel;
    const QList<CColorEffectFixture*>& cells = m_generator.colorFixtures;
    const QVector<int> records = RecordsOfCells(m_template.get(), cells);
    m_cells.reserve(size_t(cells.size()));
    for (int c = 0; c < cells.size(); ++c) {
        if (kind != -1) {
            // The dimmers or other channels: their levels come from the colour's average.
            const CColorEffectFixture& cell = *cells.at(c);
            // This entry serves for its record and its colour tables; the positions to write are
            // kept in m_averages. The tables named here are replaced in BuildColorFrames, after
            // the effect has been computed.
            m_cells.push_back({cell.fixture, cell.beam, records.at(c), CFrameBytes(cell.outRed),
                               CFrameBytes(cell.outGreen), CFrameBytes(cell.outBlue), CFrameBytes(cell.outWhite),
                               false, false, COLOR_RGB, {}, {-1, -1, -1, -1, -1, -1, -1, -1}});
            if (!ProbeAverageCell(cell, records.at(c), kind))
                return false;
            continue;
        }
        CColorCell cell = CColorProbe::Cell(*cells.at(c), records.at(c), m_template.get(), -1, m_copy, dark);
        if (cell.record >= 0 && !cell.routed)
            return false;
        m_cells.push_back(cell);
    }
    return true;
}

// Probes the cell once with level 0 to find its channels, then plays the 256 possible averages
// through the same setter to record what each channel gets. The worker can then replace the setter
// with a table look-up.
bool CEffectFrames::ProbeAverageCell(const CColorEffectFixture& cell, int record, int kind)
{
    // Added before any return so that m_averages keeps the same indexes as m_cells. A list that is
    // not empty is also what tells BuildColorFrames to write averages instead of colours.
    m_averages.emplace_back();
    if (record < 0)
        return true;
    CStep* step = m_template.get();
    CChannelProbe probe(step, record);
    cell.fixture->SetStepColorLevel(kind, m_copy, &probe, cell.beam, 0, 0, 0, 0, 0, 0, 0, 0, true);
    if (probe.other)
        return false;
    // The frames are later written without a bounds check, so a position outside the record has to
    // be refused here.
    const int size = step->Slot(record).size;
    for (int at : probe.written)
        if (at < 0 || at >= size)
            return false;
    // The level each channel takes from each average, asked of the setter once per
    // profile, beam and set of channels (the fixtures of a stage share a few).
    const SAverageKey key{cell.fixture->profile, cell.beam, probe.written};
    auto known = m_averageMapsOf.find(key);
    if (known == m_averageMapsOf.end()) {
        // The maps of one key lie next to each other, in the order of its channels. With 6 maps
        // present and 2 channels written, `first` is 6 and the channels use maps 6 and 7. Indexes
        // are stored rather than pointers because a later resize may move the maps.
        const int first = int(m_averageMaps.size());
        m_averageMaps.resize(m_averageMaps.size() + probe.written.size());
        for (int v = 0; v < 256; ++v) {
            CChannelProbe tap(step, record, false);
            const auto level = static_cast<unsigned char>(v);
            // Red, green and blue get the same level, so the setter sees v as the average. The
            // scene argument is null here: the first probe has already registered the play
            // channels, and 256 more calls must not do it again.
            cell.fixture->SetStepColorLevel(kind, nullptr, &tap, cell.beam, level, 0, level, 0, level, 0, 0, 0, true);
            // Map i belongs to written[i], so the channels and their order have to be the same at
            // every level.
            if (tap.other || tap.written != probe.written)
                return false;
            for (size_t i = 0; i < tap.written.size(); ++i)
                m_averageMaps[size_t(first) + i][size_t(v)] = tap.writtenLevels[i];
        }
        known = m_averageMapsOf.emplace(key, first).first;
    }
    for (size_t i = 0; i < probe.written.size(); ++i)
        m_averages.back().push_back({probe.written[i], known->second + int(i)});
    return true;
}

bool CEffectFrames::ProbePanTiltCells()
{
    const QList<CPanTiltEffectFixture*>& cells = m_generator.panTiltFixtures;
    const QVector<int> records = RecordsOfCells(m_template.get(), cells);
    m_panTilts.reserve(size_t(cells.size()));
    for (int c = 0; c < cells.size(); ++c) {
        SPanTiltCell cell = CPanTiltProbe::Cell(*cells.at(c), records.at(c), m_template.get(), m_copy, m_ranges);
        if (cell.record >= 0 && !cell.routed)
            return false;
        m_panTilts.push_back(std::move(cell));
    }
    return true;
}

// Unlike the other two probes, this one skips fixtures that are not selected or have no record, so
// an index into m_curves is not a fixture index; the cell stores `f` for that.
bool CEffectFrames::ProbeCurveCells()
{
    // Which channels an entry drives on a fixture depends on the profile and the selection,
    // never on the level: a 0 finds them, registers the copy's play channels and marks its
    // channels active.
    const auto& curve = *static_cast<const CCurveEffect*>(m_generator.effect);
    const QVector<int> records = RecordsOfFixtures(m_template.get(), curve.fixtures);
    for (int f = 0; f < curve.fixtures.size(); ++f) {
        const int r = records.at(f);
        if (!curve.fixtureSel.value(f) || r < 0)
            continue;
        CFixture* fixture = curve.fixtures.at(f);
        SCurveCell cell{r, f, {}};
        CChannelProbe probe(m_template.get(), r);
        ForCurveChannels(curve, *fixture, [&](int e, const COBChannel* channel, const COBChannel* fineChannel) {
            for (const COBChannel* written : {channel, fineChannel}) {
                if (!written)
                    continue;
                // The setter may decline to write a channel, and then back() would be the previous
                // channel's position. A write is noted only when the list has grown. Writes keep
                // their order, so where two entries drive one byte the later one wins in every
                // frame.
                const size_t before = probe.written.size();
                fixture->SetStepChannelLevel(m_copy, &probe, written, 0);
                if (probe.written.size() > before)
                    cell.writes.push_back({probe.written.back(), e, written == fineChannel});
            }
        });
        for (const SCurveWrite& write : cell.writes)
            if (write.at >= m_template->Slot(r).size)
                return false;
        m_curves.push_back(std::move(cell));
    }
    return true;
}

// Adds the record's offset to its positions, so it must run exactly once. Example: position 3 in a
// record at offset 100 becomes 103 and is dropped if held[103] is set.
void CEffectFrames::PlaceCells(const std::vector<unsigned char>& held)
{
    auto free = [&held](int at) { return at < 0 || size_t(at) >= held.size() || !held[size_t(at)]; };
    for (CColorCell& cell : m_cells) {
        if (cell.record < 0)
            continue;
        CColorProbe::Place(cell, m_template->Slot(cell.record).offset);
        // A colour cell has fixed places for its channels, so a held one is marked -1 instead of
        // being erased as in the lists below.
        for (int& at : cell.placed)
            if (!free(at))
                at = -1;
    }
    for (SPanTiltCell& cell : m_panTilts) {
        if (cell.record < 0)
            continue;
        CPanTiltProbe::Place(cell, m_template->Slot(cell.record).offset);
        cell.writes.erase(std::remove_if(cell.writes.begin(), cell.writes.end(),
                                         [&free](const SPanTiltWrite& w) { return !free(w.at); }),
                          cell.writes.end());
    }
    for (size_t c = 0; c < m_averages.size() && c < m_cells.size(); ++c) {
        if (m_cells[c].record < 0)
            continue;
        const int offset = m_template->Slot(m_cells[c].record).offset;
        std::vector<SAverageWrite>& writes = m_averages[c];
        for (SAverageWrite& write : writes)
            write.at += offset;
        writes.erase(std::remove_if(writes.begin(), writes.end(), [&free](const SAverageWrite& w) { return !free(w.at); }),
                     writes.end());
    }
    for (SCurveCell& cell : m_curves) {
        const int offset = m_template->Slot(cell.record).offset;
        for (SCurveWrite& write : cell.writes)
            write.at += offset;
        cell.writes.erase(std::remove_if(cell.writes.begin(), cell.writes.end(),
                                         [&free](const SCurveWrite& w) { return !free(w.at); }),
                          cell.writes.end());
    }
}

// Prepare runs one probe per effect, so at most one of the three lists has entries. Colour and
// pan/tilt cells without a record are counted too.
int CEffectFrames::Cells() const
{
    return int(m_cells.size() + m_panTilts.size() + m_curves.size());
}

void CEffectFrames::Build()
{
    if (!m_cancelled.load(std::memory_order_relaxed)) {
        m_generator.ComputeEffect();
        if (m_generator.effect->type == EFFECT_PANTILT)
            BuildPanTiltFrames();
        else if (m_generator.effect->type == EFFECT_CURVE)
            BuildCurveFrames();
        else
            BuildColorFrames();
    }
    // Set after a cancelled build as well, so Done() says that the worker has finished, not that
    // the frames are complete. It has to stay the last statement, because the GUI thread may take
    // the frames as soon as it reads true.
    m_done.store(true, std::memory_order_release);
}

// Appends, so the ranges have to follow each other from 0 without a gap; the callers rely on
// m_frames[k] being frame k.
template <typename Timing>
void CEffectFrames::MakeFrames(int from, int to, const Timing& timing)
{
    for (int k = from; k < to; ++k) {
        auto frame = std::make_unique<CStep>(m_copy, m_template.get(), m_generator.effect);
        timing(k, frame->fadeTime, frame->waitTime);
        m_frames.push_back(std::move(frame));
    }
}

void CEffectFrames::BuildColorFrames()
{
    const auto* effect = static_cast<const CColorEffect*>(m_generator.effect);
    const CColorFrameTimes timing(m_generator, effect);
    const int count = timing.Count();
    // The tables exist now: the cells read them from here on.
    const QList<CColorEffectFixture*>& tables = m_generator.colorFixtures;
    for (size_t c = 0; c < m_cells.size() && int(c) < tables.size(); ++c) {
        const CColorEffectFixture* table = tables.at(int(c));
        m_cells[c].red = CFrameBytes(table->outRed);
        m_cells[c].green = CFrameBytes(table->outGreen);
        m_cells[c].blue = CFrameBytes(table->outBlue);
        m_cells[c].white = CFrameBytes(table->outWhite);
    }
    // A negative count would become a huge size_t, hence the max.
    m_frames.reserve(size_t(std::max(count, 0)));
    // In tiles of frames by cells: the cells' tables are read along the frames and the
    // frames' bytes along the cells, so both stay in the cache.
    const size_t band = 64;
    // With 600 frames and 100 cells the frame ranges are 0-255, 256-511 and 512-599, each walked
    // for cells 0-63 and then 64-99. Cancelling is noticed between two frame ranges.
    const int span = 256;
    for (int from = 0; from < count && !m_cancelled.load(std::memory_order_relaxed); from += span) {
        const int to = std::min(from + span, count);
        MakeFrames(from, to, timing);
        for (size_t first = 0; first < m_cells.size(); first += band) {
            const size_t last = std::min(first + band, m_cells.size());
            for (int k = from; k < to; ++k) {
                unsigned char* block = m_frames[size_t(k)]->Block();
                for (size_t c = first; c < last; ++c) {
                    const CColorCell& cell = m_cells[c];
                    if (cell.record < 0)
                        continue;
                    if (m_averages.empty()) {
                        WritePlacedColorCell(cell, block, k);
                        continue;
                    }
                    // The average indexes a map of 256 entries, so it has to lie in 0 to 255.
                    // White takes no part in it.
                    const int average = CFixture::ColorAverage(cell.red.At(k), cell.green.At(k), cell.blue.At(k));
                    for (const SAverageWrite& write : m_averages[c])
                        block[write.at] = m_averageMaps[size_t(write.map)][size_t(average)];
                }
            }
        }
    }
}

void CEffectFrames::BuildPanTiltFrames()
{
    const int count = m_generator.stepCount;
    const int fade = static_cast<const CPanTiltEffect*>(m_generator.effect)->fade;
    const auto timing = [fade](int, int& frameFade, int& frameWait) {
        frameFade = fade;
        frameWait = 0;
    };
    const QList<CPanTiltEffectFixture*>& tables = m_generator.panTiltFixtures;
    m_frames.reserve(size_t(std::max(count, 0)));
    const int span = 256;
    for (int from = 0; from < count && !m_cancelled.load(std::memory_order_relaxed); from += span) {
        const int to = std::min(from + span, count);
        MakeFrames(from, to, timing);
        // m_panTilts and panTiltFixtures share their indexes, as the probe added an entry for each
        // cell, with or without a record.
        for (size_t c = 0; c < m_panTilts.size() && int(c) < tables.size(); ++c) {
            const SPanTiltCell& cell = m_panTilts[c];
            if (cell.record < 0)
                continue;
            const CPanTiltEffectFixture* table = tables.at(int(c));
            const CFrameBytes sources[4] = {CFrameBytes(table->pan), CFrameBytes(table->panFine),
                                            CFrameBytes(table->tilt), CFrameBytes(table->tiltFine)};
            for (int k = from; k < to; ++k) {
                unsigned char* block = m_frames[size_t(k)]->Block();
                for (const SPanTiltWrite& write : cell.writes) {
                    const unsigned char level = sources[write.source].At(k);
                    // A negative map passes the table's level on unchanged; otherwise the level
                    // picks its replacement, so level 128 through map 2 gives m_ranges[2][128].
                    block[write.at] = write.map < 0 ? level : m_ranges[size_t(write.map)][level];
                }
            }
        }
    }
}

void CEffectFrames::BuildCurveFrames()
{
    auto& curve = *static_cast<CCurveEffect*>(m_generator.effect);
    curve.UpdateNbSteps();
    std::vector<std::pair<int, int>> made;   // time, sample
    // Collected first because the number of frames is known only after the walk. For a pair (40,
    // 5) the frame fades in 40 and takes its levels from sample 5.
    ForCurveFrames(curve, [&made](int time, int sample) { made.emplace_back(time, sample); });
    const int count = int(made.size());
    m_frames.reserve(made.size());
    MakeFrames(0, count, [&made](int k, int& fade, int& wait) {
        fade = made[size_t(k)].first;
        wait = 0;
    });
    for (const SCurveCell& cell : m_curves) {
        if (m_cancelled.load(std::memory_order_relaxed))
            return;
        for (int k = 0; k < count; ++k) {
            unsigned char* block = m_frames[size_t(k)]->Block();
            for (const SCurveWrite& write : cell.writes) {
                unsigned char coarse = 0;
                unsigned char fine = 0;
                CurveLevels(curve, write.entry, cell.fixture, made[size_t(k)].second, coarse, fine);
                block[write.at] = write.fine ? fine : coarse;
            }
        }
    }
}

// Needs a finished build that was not cancelled. The prepared effect leaves the list before it is
// deleted, release() hands the steps over to the copy, and TakeEffect gives the copy the effect
// those steps were made with. The length is updated last, when the steps are in place.
void CEffectFrames::Bind()
{
    m_copy->effects.removeOne(m_prepared);
    delete m_prepared;
    m_prepared = nullptr;
    for (std::unique_ptr<CStep>& frame : m_frames)
        m_copy->steps.append(frame.release());
    m_frames.clear();
    m_copy->effects.append(m_generator.TakeEffect());
    m_copy->UpdateLen();
}
