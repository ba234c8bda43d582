#include "playback/EffectFrames.h"

#include <algorithm>
#include <array>

#include "effects/Effect.h"
#include "frame/IniFile.h"
#include "playback/CellRecords.h"
#include "playback/ColorFrameTimes.h"
#include "playback/ColorProbe.h"
#include "playback/EffectScene.h"
#include "playback/Step.h"
#include "show/Show.h"

namespace {

bool BuiltByWorker(const CEffect* effect)
{
    return effect->type == EFFECT_GRADIENT || effect->type == EFFECT_TRICHRO || effect->type == EFFECT_MATRIX_ANIM;
}

}  // namespace

CEffectFrames::~CEffectFrames() = default;

std::unique_ptr<CEffectFrames> CEffectFrames::Prepare(CShow& show, CEffectScene* copy, CEffect* effect)
{
    if (!copy || !effect || !BuiltByWorker(effect) || !effect->fixtureSel.contains(true))
        return nullptr;
    // The colour-mixing kind only: the others write what the fixture's setter makes of each
    // frame's colour.
    if (static_cast<const CColorEffect*>(effect)->channel != -1)
        return nullptr;
    std::unique_ptr<CEffectFrames> frames(new CEffectFrames);
    frames->m_copy = copy;
    frames->m_prepared = effect;
    CEffect* own = CopyEffect(effect);
    CEffectGenerator& generator = frames->m_generator;
    generator.SetEffect(own);
    generator.whiteModeFromSettings = false;
    generator.wMode = static_cast<eWChanMode>(pIniFile ? pIniFile->m_ucWChanAuto : 0);
    if (generator.cellCount == 0)
        return nullptr;

    copy->ClearForBuild(effect);
    frames->m_template = std::make_unique<CStep>(copy, 0, 0, own);
    CStep* blank = frames->m_template.get();
    // Which channels each cell's colour goes to does not depend on the colour: a dark one
    // finds them, registers the copy's play channels and marks its channels active.
    const std::array<unsigned char, 8> dark{};
    const QList<CColorEffectFixture*>& cells = generator.colorFixtures;
    const QVector<int> records = RecordsOfCells(blank, cells);
    frames->m_cells.reserve(size_t(cells.size()));
    for (int c = 0; c < cells.size(); ++c) {
        CColorCell cell = CColorProbe::Cell(*cells.at(c), records.at(c), blank, -1, copy, dark);
        if (cell.record >= 0 && !cell.routed)
            return nullptr;
        frames->m_cells.push_back(cell);
    }

    // The static levels go into the template, and win over the effect where both write a
    // channel: found by applying them to the template and to a copy of it filled with 255,
    // the bytes they wrote read the same in both.
    std::vector<unsigned char> held;
    if (!copy->rawLevels.isEmpty() || !copy->profileLevels.isEmpty()) {
        auto marked = std::make_unique<CStep>(copy, blank, own);
        std::fill_n(marked->Block(), marked->BlockSize(), 255);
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

void CEffectFrames::PlaceCells(const std::vector<unsigned char>& held)
{
    for (CColorCell& cell : m_cells) {
        if (cell.record < 0)
            continue;
        CColorProbe::Place(cell, m_template->Slot(cell.record).offset);
        for (int& at : cell.placed)
            if (at >= 0 && size_t(at) < held.size() && held[size_t(at)])
                at = -1;
    }
}

int CEffectFrames::Cells() const
{
    return int(m_cells.size());
}

void CEffectFrames::Build()
{
    if (!m_cancelled.load(std::memory_order_relaxed))
        m_generator.ComputeEffect();
    const auto* effect = static_cast<const CColorEffect*>(m_generator.effect);
    const CColorFrameTimes timing(m_generator, effect);
    const int count = m_cancelled.load(std::memory_order_relaxed) ? 0 : timing.Count();
    // The tables exist now: the cells read them from here on.
    const QList<CColorEffectFixture*>& tables = m_generator.colorFixtures;
    for (size_t c = 0; c < m_cells.size() && int(c) < tables.size(); ++c) {
        const CColorEffectFixture* table = tables.at(int(c));
        m_cells[c].red = CFrameBytes(table->outRed);
        m_cells[c].green = CFrameBytes(table->outGreen);
        m_cells[c].blue = CFrameBytes(table->outBlue);
        m_cells[c].white = CFrameBytes(table->outWhite);
    }
    m_frames.reserve(size_t(std::max(count, 0)));
    // In tiles of frames by cells: the cells' tables are read along the frames and the
    // frames' bytes along the cells, so both stay in the cache.
    const size_t band = 64;
    const int span = 256;
    for (int from = 0; from < count && !m_cancelled.load(std::memory_order_relaxed); from += span) {
        const int to = std::min(from + span, count);
        for (int k = from; k < to; ++k) {
            auto frame = std::make_unique<CStep>(m_copy, m_template.get(), m_generator.effect);
            timing(k, frame->fadeTime, frame->waitTime);
            m_frames.push_back(std::move(frame));
        }
        for (size_t first = 0; first < m_cells.size(); first += band) {
            const size_t last = std::min(first + band, m_cells.size());
            for (int k = from; k < to; ++k) {
                unsigned char* block = m_frames[size_t(k)]->Block();
                for (size_t c = first; c < last; ++c)
                    if (m_cells[c].record >= 0)
                        WritePlacedColorCell(m_cells[c], block, k);
            }
        }
    }
    m_done.store(true, std::memory_order_release);
}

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
