// Building effects into scenes: the generator's frames become ordinary steps, one per frame,
// bound to a copy of the effect, so that the playback needs nothing special for effects.
#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "effects/CurveEffect.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "effects/PresetEffect.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "fixtures/OBChannel.h"
#include "playback/EffectScene.h"
#include "playback/FixtureLevels.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Group.h"
#include "show/Show.h"

namespace {

CEffectScene* AsEffectScene(CScene* scene)
{
    return scene && scene->IsEffect() ? static_cast<CEffectScene*>(scene) : nullptr;
}

// Places a new frame step at `at` (clamped into the scene's steps).
CStep* InsertStep(CScene* scene, int& at, CStep* step)
{
    at = std::max(0, std::min(at, int(scene->steps.size())));
    scene->steps.insert(at, step);
    ++at;
    return step;
}

// A new frame step of `effect` at `at`.
CStep* InsertStep(CScene* scene, int& at, int fade, int wait, CEffect* effect)
{
    return InsertStep(scene, at, new CStep(scene, fade, wait, effect));
}

// The frames of one effect all start with the same records, read once: every frame is a
// copy of a blank frame, which spares looking each fixture up again per frame (thousands
// of frames on thousands of fixtures).
class CFrameMaker
{
public:
    CFrameMaker(CScene* scene, CEffect* effect) : m_scene(scene), m_effect(effect) {}

    CStep* Insert(int& at, int fade, int wait)
    {
        // Made with the first frame: reading the records may mark channels active.
        if (!m_blank)
            m_blank = std::make_unique<CStep>(m_scene, 0, 0, m_effect);
        auto* step = new CStep(m_scene, m_blank.get(), m_effect);
        step->fadeTime = fade;
        step->waitTime = wait;
        return InsertStep(m_scene, at, step);
    }

private:
    std::unique_ptr<CStep> m_blank;
    CScene* m_scene;
    CEffect* m_effect;
};

// The record position of every cell's fixture in the first step, -1 for none.
template <typename Cell>
QVector<int> CellRecords(const CStep* first, const QList<Cell*>& cells)
{
    QHash<const CFixture*, int> positions;
    positions.reserve(first->RecordCount());
    for (int i = 0; i < first->RecordCount(); ++i)
        positions.insert(first->Slot(i).fixture, i);
    QVector<int> records(cells.size(), -1);
    for (int c = 0; c < cells.size(); ++c)
        records[c] = positions.value(cells.at(c)->fixture, -1);
    return records;
}

unsigned char Byte(const QByteArray& table, int step)
{
    return step >= 0 && step < table.size() ? static_cast<unsigned char>(table.at(step)) : 0;
}

// One table's bytes as Byte reads them: 0 past the end.
class CFrameBytes
{
public:
    explicit CFrameBytes(const QByteArray& table)
        : m_bytes(reinterpret_cast<const unsigned char*>(table.constData())), m_size(table.size())
    {
    }
    unsigned char At(int step) const { return step >= 0 && step < m_size ? m_bytes[step] : 0; }

private:
    const unsigned char* m_bytes;
    int m_size;
};

}  // namespace

void CShow::BuildEffectAndAddToScene(CEffect* effect, CScene* scene, int insertAt)
{
    if (!effect)
        return;
    effectGenerator.SetEffect(effect);
    effectGenerator.ComputeEffect();
    AddEffectToScene(scene, insertAt);
}

void CShow::AddEffectToScene(CScene* scene, int insertAt)
{
    CEffect* current = effectGenerator.effect;
    if (!scene || !current || !current->fixtureSel.contains(true))
        return;
    CEffect* copy = CopyEffect(current);
    if (!copy)
        return;
    CEffectScene* fxScene = AsEffectScene(scene);
    if (fxScene)
        fxScene->playChannels.clear();
    switch (copy->type) {
    case EFFECT_GRADIENT:
        AddGradientEffect(static_cast<CGradientEffect*>(copy), scene, insertAt);
        break;
    case EFFECT_TRICHRO:
        AddTrichroEffect(static_cast<CTrichroEffect*>(copy), scene, insertAt);
        break;
    case EFFECT_CURVE:
        AddCurveEffect(static_cast<CCurveEffect*>(copy), scene, insertAt);
        break;
    case EFFECT_PANTILT:
        AddPanTiltEffect(static_cast<CPanTiltEffect*>(copy), scene, insertAt);
        break;
    case EFFECT_PRESET:
        AddPresetEffect(static_cast<CPresetEffect*>(copy), scene, insertAt);
        break;
    case EFFECT_MATRIX_ANIM:
    case EFFECT_MATRIX_GIF:
    case EFFECT_MATRIX_MEDIA:
    case EFFECT_MATRIX_TEXT:
        AddMatrixColorEffect(static_cast<CMatrixColorEffect*>(copy), scene, insertAt);
        break;
    case EFFECT_MATRIX_VIDEO:
        scene->ClearSteps();
        AddMatrixColorEffect(static_cast<CMatrixColorEffect*>(copy), scene, 0);
        if (!scene->steps.isEmpty())
            scene->steps.first()->waitTime = static_cast<CMatrixVideoEffect*>(copy)->videoLength;
        break;
    default:
        delete copy;
        return;
    }
    scene->effects.append(copy);
    if (fxScene)
        AddStaticEffectLevels(fxScene, copy);
}

namespace {

// The first frame's record of a colour cell, noting what the fixture's step setter asked
// of it. For the colour-mixing kind the setter hands the colour, as given, to one colour
// group, and which group (and whether any) depends on the fixture, its selection and the
// beam, never on the colour: later frames then write that group's channels straight away,
// which is what the setter would do for them (their channels are already active and their
// play channels registered by the first frame). Any other call goes through the setter on
// every frame.
class CColorProbe : public CFixtureLevels
{
public:
    CColorProbe(CStep* step, int index) : CFixtureLevels(step, index) {}

    void SetLevel(int channel, unsigned char level) override
    {
        m_other = m_other || !m_inGroup;
        CFixtureLevels::SetLevel(channel, level);
    }
    void SetColorLevels(int group, unsigned char c1, unsigned char c1Fine, unsigned char c2, unsigned char c2Fine,
                        unsigned char c3, unsigned char c3Fine, unsigned char w, unsigned char wFine, bool convert,
                        bool master) override
    {
        if (m_calls++ == 0) {
            m_group = group;
            m_master = master;
            m_convert = convert;
            m_given = {c1, c1Fine, c2, c2Fine, c3, c3Fine, w, wFine};
        }
        m_inGroup = true;
        CFixtureLevels::SetColorLevels(group, c1, c1Fine, c2, c2Fine, c3, c3Fine, w, wFine, convert, master);
        m_inGroup = false;
    }
    void SetPanLevel(int group, int index, unsigned char coarse, unsigned char fine, bool master) override
    {
        m_other = true;
        CFixtureLevels::SetPanLevel(group, index, coarse, fine, master);
    }
    void SetTiltLevel(int group, int index, unsigned char coarse, unsigned char fine, bool master) override
    {
        m_other = true;
        CFixtureLevels::SetTiltLevel(group, index, coarse, fine, master);
    }

    // The group the setter wrote the colour `given` (r, rFine, g, gFine, b, bFine, w, wFine)
    // to, with every position inside the first `size` bytes; false when it did anything else.
    bool Route(const std::array<unsigned char, 8>& given, int size, SColorRoute& route, bool& convert) const
    {
        if (m_calls != 1 || m_other || m_given != given || !ColorRoute(m_group, m_master, route))
            return false;
        for (int c = 0; c < 4; ++c)
            if (route.coarse[c] >= size || route.fine[c] >= size)
                return false;
        convert = m_convert;
        return true;
    }

private:
    int m_calls = 0;
    bool m_other = false;
    bool m_inGroup = false;
    int m_group = -1;
    bool m_master = false;
    bool m_convert = false;
    std::array<unsigned char, 8> m_given{};
};

// One cell of a colour effect on its way into the frames: its fixture, beam, record
// position, tables (taken once rather than through each table's header on every frame) and,
// when the first frame allowed it, the channels its colour goes to.
struct CColorCell {
    CFixture* fixture;
    int beam;
    int record;
    CFrameBytes red, green, blue, white;
    bool routed;
    bool convert;       // the colour goes through the record profile's colour kind (CMY, HSV)
    const CFixtureProfile* profile;
    CFixtureLevels::SColorRoute route;
    // The route's positions in the block of frames that share the later frames' layout
    // (coarse r, g, b, w, then their fine channels; -1 for none).
    int placed[8];
};

// Frame k of a cell's colour, through `profile`'s colour kind when the route asks for it.
inline void CellColor(const CColorCell& cell, const CFixtureProfile* profile, int k, unsigned char coarse[4])
{
    coarse[0] = cell.red.At(k);
    coarse[1] = cell.green.At(k);
    coarse[2] = cell.blue.At(k);
    coarse[3] = cell.white.At(k);
    if (cell.convert)
        CFixtureLevels::ConvertColor(profile, coarse[0], coarse[1], coarse[2]);
}

// Frame k of a cell into `step` (any frame but the first).
void WriteColorCell(const CColorCell& cell, int kind, CStep* step, int recordCount, int k)
{
    const int r = cell.record;
    if (r < 0 || r >= recordCount)
        return;
    if (!cell.routed) {
        CFixtureLevels record(step, r);
        cell.fixture->SetStepColorLevel(kind, nullptr, &record, cell.beam, cell.red.At(k), 0, cell.green.At(k), 0,
                                        cell.blue.At(k), 0, cell.white.At(k), 0, true);
        return;
    }
    unsigned char coarse[4];
    CellColor(cell, step->Slot(r).profile, k, coarse);
    unsigned char* bytes = step->Bytes(r);
    for (int i = 0; i < 4; ++i) {
        if (cell.route.coarse[i] >= 0)
            bytes[cell.route.coarse[i]] = coarse[i];
        if (cell.route.fine[i] >= 0)
            bytes[cell.route.fine[i]] = 0;
    }
}

// The same into the block of a frame sharing the layout the cell's positions were placed in.
inline void WritePlacedColorCell(const CColorCell& cell, unsigned char* block, int k)
{
    unsigned char coarse[4];
    CellColor(cell, cell.profile, k, coarse);
    for (int i = 0; i < 4; ++i) {
        if (cell.placed[i] >= 0)
            block[cell.placed[i]] = coarse[i];
        if (cell.placed[4 + i] >= 0)
            block[cell.placed[4 + i]] = 0;
    }
}

// Colour frames 0..count-1 of the generator as steps with the times `timing` gives.
template <typename Timing>
void AddColorFrames(CEffectGenerator& generator, CColorEffect* effect, CScene* scene, int insertAt, int count,
                    Timing timing)
{
    CEffectScene* fxScene = AsEffectScene(scene);
    const int kind = effect->channel;
    const QList<CColorEffectFixture*>& cells = generator.colorFixtures;
    std::vector<CColorCell> cellFrames;
    std::vector<CStep*> made;
    made.reserve(size_t(std::max(count, 0)));
    int at = insertAt;
    CFrameMaker frames(scene, effect);
    for (int k = 0; k < count; ++k) {
        int fade = 0;
        int wait = 0;
        timing(k, fade, wait);
        made.push_back(frames.Insert(at, fade, wait));
        if (k > 0)
            continue;
        // The first step goes through the setters, which register the effect scene's play
        // channels and mark the channels active.
        CStep* step = made.front();
        const int recordCount = step->RecordCount();
        const QVector<int> records = CellRecords(step, cells);
        cellFrames.reserve(size_t(cells.size()));
        for (int c = 0; c < cells.size(); ++c) {
            const CColorEffectFixture* cell = cells.at(c);
            CColorCell frame{cell->fixture, cell->beam, records.at(c), CFrameBytes(cell->outRed),
                             CFrameBytes(cell->outGreen), CFrameBytes(cell->outBlue), CFrameBytes(cell->outWhite),
                             false, false, nullptr, {}, {-1, -1, -1, -1, -1, -1, -1, -1}};
            const int r = frame.record;
            if (r >= 0 && r < recordCount) {
                const int size = step->Slot(r).size;
                const std::array<unsigned char, 8> given{frame.red.At(0), 0, frame.green.At(0), 0,
                                                         frame.blue.At(0), 0, frame.white.At(0), 0};
                CColorProbe probe(step, r);
                frame.fixture->SetStepColorLevel(kind, fxScene, &probe, frame.beam, given[0], 0, given[2], 0,
                                                 given[4], 0, given[6], 0, true);
                frame.routed = probe.Route(given, size, frame.route, frame.convert);
                frame.profile = step->Slot(r).profile;
                frame.convert = frame.convert && frame.profile &&
                                (frame.profile->colorType == COLOR_CMY || frame.profile->colorType == COLOR_HSV);
            }
            cellFrames.push_back(frame);
        }
    }
    // Every later frame is a copy of the same blank frame: one layout, so one set of
    // positions per cell.
    const CStep* pattern = count > 1 ? made[1] : nullptr;
    if (pattern) {
        for (CColorCell& cell : cellFrames) {
            if (!cell.routed || cell.record >= pattern->RecordCount())
                continue;
            const int offset = pattern->Slot(cell.record).offset;
            for (int i = 0; i < 4; ++i) {
                cell.placed[i] = cell.route.coarse[i] >= 0 ? offset + cell.route.coarse[i] : -1;
                cell.placed[4 + i] = cell.route.fine[i] >= 0 ? offset + cell.route.fine[i] : -1;
            }
        }
    }

    // The other frames, in tiles of frames by cells: the cells' tables are read along the
    // frames and the frames' bytes along the cells, so both stay in the cache.
    const size_t band = 64;
    const int span = 256;
    for (int from = 1; from < count; from += span) {
        const int to = std::min(from + span, count);
        for (size_t first = 0; first < cellFrames.size(); first += band) {
            const size_t last = std::min(first + band, cellFrames.size());
            for (int k = from; k < to; ++k) {
                CStep* step = made[size_t(k)];
                const int recordCount = step->RecordCount();
                unsigned char* block = step->SharesLayout(*pattern) ? step->Block() : nullptr;
                for (size_t c = first; c < last; ++c) {
                    const CColorCell& cell = cellFrames[c];
                    if (block && cell.routed && cell.record < recordCount)
                        WritePlacedColorCell(cell, block, k);
                    else
                        WriteColorCell(cell, kind, step, recordCount, k);
                }
            }
        }
    }
}

// Every step takes `time`: as its fade when the effect fades between steps, else as its wait.
void AddSteadyColorFrames(CEffectGenerator& generator, CColorEffect* effect, CScene* scene, int insertAt, int time)
{
    const bool fades = effect->fadeTime;
    AddColorFrames(generator, effect, scene, insertAt, generator.stepCount, [time, fades](int, int& fade, int& wait) {
        fade = fades ? time : 0;
        wait = fades ? 0 : time;
    });
}

}  // namespace

void CShow::AddGradientEffect(CGradientEffect* effect, CScene* scene, int insertAt)
{
    if (!effect || !scene)
        return;
    if (effect->gradType == 0) {
        const int length = effect->length;
        AddColorFrames(effectGenerator, effect, scene, insertAt, 1, [length](int, int& fade, int& wait) {
            fade = 0;
            wait = length;
        });
        return;
    }
    // The step times are the generator's working list, kept on the effect it computed.
    auto* computed = dynamic_cast<CGradientEffect*>(effectGenerator.effect);
    const QList<int> times = computed ? computed->segmentTimes : effect->segmentTimes;
    AddColorFrames(effectGenerator, effect, scene, insertAt, effectGenerator.stepCount,
                   [&times](int k, int& fade, int& wait) {
                       fade = times.value(k, 0);
                       wait = 0;
                   });
}

void CShow::AddTrichroEffect(CTrichroEffect* effect, CScene* scene, int insertAt)
{
    if (!effect || !scene)
        return;
    AddSteadyColorFrames(effectGenerator, effect, scene, insertAt, effect->fade);
}

void CShow::AddMatrixColorEffect(CMatrixColorEffect* effect, CScene* scene, int insertAt)
{
    if (!effect || !scene)
        return;
    AddSteadyColorFrames(effectGenerator, effect, scene, insertAt, effect->fade);
}

void CShow::AddPanTiltEffect(CPanTiltEffect* effect, CScene* scene, int insertAt)
{
    if (!effect || !scene)
        return;
    CEffectScene* fxScene = AsEffectScene(scene);
    const QList<CPanTiltEffectFixture*>& cells = effectGenerator.panTiltFixtures;
    QVector<int> records;
    int at = insertAt;
    CFrameMaker frames(scene, effect);
    for (int k = 0; k < effectGenerator.stepCount; ++k) {
        CStep* step = frames.Insert(at, effect->fade, 0);
        if (k == 0)
            records = CellRecords(step, cells);
        IPlayChannels* play = k == 0 ? fxScene : nullptr;
        for (int c = 0; c < cells.size(); ++c) {
            const int r = records.at(c);
            if (r < 0 || r >= step->fixtLevels.size())
                continue;
            const CPanTiltEffectFixture* cell = cells.at(c);
            CFixtureLevels record(step, r);
            cell->fixture->SetStepPanTiltLevel(play, &record, cell->beam, Byte(cell->pan, k),
                                               Byte(cell->tilt, k), Byte(cell->panFine, k),
                                               Byte(cell->tiltFine, k));
        }
    }
}

void CShow::AddCurveEffect(CCurveEffect* effect, CScene* scene, int insertAt)
{
    if (!effect || !scene || effect->params.isEmpty())
        return;
    effect->UpdateNbSteps();
    const int n = effect->nbSteps;
    if (n < 1)
        return;
    CEffectScene* fxScene = AsEffectScene(scene);
    const float d = effect->stepTime;
    const float stride = float(CCurveEffect::SAMPLE_COUNT) / float(n);
    float accumulated = 0.0f;
    float position = 0.0f;
    int emitted = 0;
    int at = insertAt;
    bool first = true;
    QVector<int> records;   // per fixture of the effect
    for (int i = 0; i < n; ++i) {
        accumulated += d;
        int t = int(accumulated - float(emitted));
        t -= t % CEffectGenerator::STEP_TIME;
        if (t >= 1) {
            const int sample = std::min(int(position), int(CCurveEffect::SAMPLE_COUNT) - 1);
            CStep* step = InsertStep(scene, at, t, 0, effect);
            if (first) {
                QHash<const CFixture*, int> positions;
                for (int r = 0; r < step->RecordCount(); ++r)
                    positions.insert(step->Slot(r).fixture, r);
                records.fill(-1, effect->fixtures.size());
                for (int f = 0; f < effect->fixtures.size(); ++f)
                    records[f] = positions.value(effect->fixtures.at(f), -1);
            }
            for (int f = 0; f < effect->fixtures.size(); ++f) {
                const int r = records.at(f);
                if (!effect->fixtureSel.value(f) || r < 0 || r >= step->fixtLevels.size())
                    continue;
                CFixtureLevels record(step, r);
                SetCurveEffect(first ? fxScene : nullptr, effect, effect->fixtures.at(f), &record, f,
                               sample);
            }
            first = false;
        }
        emitted += t;
        position += stride;
    }
}

void CShow::SetCurveEffect(CEffectScene* fxScene, CCurveEffect* curve, CFixture* fixture, CFixtureLevels* record,
                           int fixtureIndex, int sample)
{
    if (!curve || !fixture || !fixture->profile || !record)
        return;
    for (int e = 0; e < curve->params.size(); ++e) {
        if (!curve->activeChannels.value(e))
            continue;
        const COBChannel* channel = fixture->profile->HasChannel(
            static_cast<obChannelType>(curve->channelTypes.value(e)), curve->channelNumbers.value(e));
        if (!channel)
            continue;
        // The per-fixture tables when the generator made them, else the entry's own samples.
        unsigned char coarse = 0;
        unsigned char fine = 0;
        const QList<CEffectFixture*> tables = curve->effectFixtures.value(e);
        if (fixtureIndex >= 0 && fixtureIndex < tables.size() && tables.at(fixtureIndex)) {
            coarse = Byte(tables.at(fixtureIndex)->coarse, sample);
            fine = Byte(tables.at(fixtureIndex)->fine, sample);
        } else {
            const unsigned int value = curve->samples.value(e).value(sample);
            coarse = static_cast<unsigned char>((value >> 8) & 0xFF);
            fine = static_cast<unsigned char>(value & 0xFF);
        }
        fixture->SetStepChannelLevel(fxScene, record, channel, coarse);
        const COBChannel* fineChannel = channel->GetFineChannel();
        if (fineChannel && curve->params.at(e).fine)
            fixture->SetStepChannelLevel(fxScene, record, fineChannel, fine);
    }
}

void CShow::AddPresetEffect(CPresetEffect* effect, CScene* scene, int insertAt)
{
    if (!effect || !scene)
        return;
    int at = insertAt;
    CStep* step = InsertStep(scene, at, 0, 10000, effect);
    ApplyPresetEffectLevels(effect, scene, step);
}

void CShow::AddEffectToEffectScene(CEffectScene* fx)
{
    if (!fx)
        return;
    if (CEffect* copy = CopyEffect(effectGenerator.effect))
        fx->effects.append(copy);
}

void CShow::ApplyEffect(CScene* scene, bool replace, int restartMode, int step, int time)
{
    if (!scene || !effectGenerator.effect) {
        effectGenerator.Release(true);
        return;
    }
    if (CEffectScene* fxScene = AsEffectScene(scene)) {
        if (!fxScene->effects.isEmpty())
            delete fxScene->effects.takeFirst();
        qDeleteAll(fxScene->effects);
        fxScene->effects.clear();
        fxScene->activChannels.Fill(0);
        AddEffectToEffectScene(fxScene);
        effectGenerator.Release(true);
        if (restartMode >= 0)
            UpdatePlayingEffects(fxScene, restartMode == 0, step, time);
        return;
    }
    if (effectGenerator.computePending || effectGenerator.stepCount == 0)
        effectGenerator.ComputeEffect();
    // A preset effect has no frames: it builds from its own values.
    if (effectGenerator.stepCount == 0 && effectGenerator.effect->type != EFFECT_PRESET) {
        effectGenerator.Release(true);
        return;
    }
    const bool hadSteps = !scene->steps.isEmpty();
    int insertAt = scene->steps.size();
    CStep* current = scene->curStep;
    const int s = current ? scene->steps.indexOf(current) : -1;
    if (s >= 0) {
        CEffect* runEffect = current->effect;
        if (replace && runEffect) {
            int last = s;
            while (last + 1 < scene->steps.size() && scene->steps.at(last + 1)->effect == runEffect)
                ++last;
            scene->selectedSteps.clear();
            scene->curStep = nullptr;
            for (int i = last; i >= s; --i)
                delete scene->steps.takeAt(i);
            scene->effects.removeOne(runEffect);
            delete runEffect;
            insertAt = s;
        } else if (!replace && runEffect) {
            int last = s;
            while (last + 1 < scene->steps.size() && scene->steps.at(last + 1)->effect == runEffect)
                ++last;
            insertAt = last + 1;
        } else if (!replace) {
            insertAt = s + 1;
        }
    }
    const int before = scene->steps.size();
    AddEffectToScene(scene, insertAt);
    if (hadSteps && scene->steps.size() > before && insertAt < scene->steps.size() && !scene->steps.isEmpty())
        scene->CheckActivFixtures(scene->steps.first(), scene->steps.at(insertAt));
    effectGenerator.Release(true);
}
