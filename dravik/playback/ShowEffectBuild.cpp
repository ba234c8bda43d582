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
#include "playback/CellRecords.h"
#include "playback/ColorCell.h"
#include "playback/ColorFrameTimes.h"
#include "playback/ColorProbe.h"
#include "playback/EffectScene.h"
#include "playback/FixtureLevels.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Group.h"
#include "show/Show.h"

namespace {

// Gives null for a missing or ordinary scene, so callers can pass the result on as "no play
// channels to register". The static_cast relies on IsEffect having been asked first.
CEffectScene* AsEffectScene(CScene* scene)
{
    return scene && scene->IsEffect() ? static_cast<CEffectScene*>(scene) : nullptr;
}

// Places a new frame step at `at` (clamped into the scene's steps).
CStep* InsertStep(CScene* scene, int& at, CStep* step)
{
    // In a scene of 5 steps, 12 becomes 5 and -1 becomes 0. The caller's `at` then moves past the
    // new step, so repeated calls lay the frames down in order.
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
        // The blank stays out of the scene and is freed with the maker; what goes into the scene
        // is a copy bound to the same effect.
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

// A frame outside the table reads as 0, which also covers an empty table. The cast keeps bytes
// above 127 from turning negative where char is signed.
unsigned char Byte(const QByteArray& table, int step)
{
    return step >= 0 && step < table.size() ? static_cast<unsigned char>(table.at(step)) : 0;
}

}  // namespace

void CShow::BuildEffectAndAddToScene(CEffect* effect, CScene* scene, int insertAt)
{
    if (!effect)
        return;
    // The order matters: ComputeEffect fills the generator's frames, and AddEffectToScene takes
    // both the effect and the frames from the generator.
    effectGenerator.SetEffect(effect);
    effectGenerator.ComputeEffect();
    AddEffectToScene(scene, insertAt);
}

// Turns the generator's current effect into steps of the scene, choosing the builder by type.
// Without a scene, an effect or at least one selected fixture, the scene stays untouched.
void CShow::AddEffectToScene(CScene* scene, int insertAt)
{
    CEffect* current = effectGenerator.effect;
    if (!scene || !current || !current->fixtureSel.contains(true))
        return;
    // The new steps and the scene's effect list refer to this copy, so they don't depend on the
    // generator's own effect. The frames themselves are still read from the generator.
    CEffect* copy = CopyEffect(current);
    if (!copy)
        return;
    CEffectScene* fxScene = AsEffectScene(scene);
    // The list is emptied before the builders run, because writing the first frame registers the
    // play channels anew.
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
        // A video takes the whole scene: the old steps go, insertAt gives way to 0, and the first
        // step's wait is set to the video's length.
        scene->ClearSteps();
        AddMatrixColorEffect(static_cast<CMatrixColorEffect*>(copy), scene, 0);
        if (!scene->steps.isEmpty())
            scene->steps.first()->waitTime = static_cast<CMatrixVideoEffect*>(copy)->videoLength;
        break;
    default:
        // No list holds the copy yet, so it has to be freed here; past the switch it belongs to
        // the scene.
        delete copy;
        return;
    }
    scene->effects.append(copy);
    if (fxScene)
        AddStaticEffectLevels(fxScene, copy);
}

namespace {

// Frame k of a cell into `step` (any frame but the first).
void WriteColorCell(const CColorCell& cell, int kind, CStep* step, int recordCount, int k)
{
    // The record index is checked against this step, and a cell with no record in it is passed
    // over.
    const int r = cell.record;
    if (r < 0 || r >= recordCount)
        return;
    // A cell without a route goes through the fixture's setter. The null play channels keep later
    // frames from registering again what the first one did.
    if (!cell.routed) {
        CFixtureLevels record(step, r);
        cell.fixture->SetStepColorLevel(kind, nullptr, &record, cell.beam, cell.red.At(k), 0, cell.green.At(k), 0,
                                        cell.blue.At(k), 0, cell.white.At(k), 0, true);
        return;
    }
    unsigned char coarse[4];
    const CFixtureProfile* profile = step->Slot(r).profile;
    CellColor(cell, profile ? profile->colorType : COLOR_RGB, k, coarse);
    unsigned char* bytes = step->Bytes(r);
    // A negative position means there is no such byte to write. Fine bytes are set to 0, the same
    // value the setter path passes for them.
    for (int i = 0; i < 4; ++i) {
        if (cell.route.coarse[i] >= 0)
            bytes[cell.route.coarse[i]] = coarse[i];
        if (cell.route.fine[i] >= 0)
            bytes[cell.route.fine[i]] = 0;
    }
}

// The generator's colour frames as steps with the times `timing` gives.
void AddColorFrames(CEffectGenerator& generator, CColorEffect* effect, CScene* scene, int insertAt,
                    const CColorFrameTimes& timing)
{
    // Works in two passes. The first inserts every step and sends frame 0 through the probe, which
    // yields one CColorCell per cell; the second fills frames 1 and up from those cells. `made`
    // keeps the steps in frame order, so the second pass needs no positions in the scene.
    const int count = timing.Count();
    CEffectScene* fxScene = AsEffectScene(scene);
    const int kind = effect->channel;
    const QList<CColorEffectFixture*>& cells = generator.colorFixtures;
    std::vector<CColorCell> cellFrames;
    std::vector<CStep*> made;
    // The max keeps a negative count from becoming a huge size_t.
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
        const QVector<int> records = RecordsOfCells(step, cells);
        cellFrames.reserve(size_t(cells.size()));
        for (int c = 0; c < cells.size(); ++c) {
            const CColorEffectFixture* cell = cells.at(c);
            const CFrameBytes red(cell->outRed), green(cell->outGreen), blue(cell->outBlue), white(cell->outWhite);
            // Frame 0's red, green, blue and white, each followed by a fine byte of 0.
            const std::array<unsigned char, 8> given{red.At(0), 0, green.At(0), 0, blue.At(0), 0, white.At(0), 0};
            cellFrames.push_back(CColorProbe::Cell(*cell, records.at(c), step, kind, fxScene, given));
        }
    }
    // Every later frame is a copy of the same blank frame: one layout, so one set of
    // positions per cell.
    const CStep* pattern = count > 1 ? made[1] : nullptr;
    // With a single frame there is no pattern, but then the loop below, starting at frame 1,
    // doesn't run either and the null pointer isn't dereferenced.
    if (pattern) {
        for (CColorCell& cell : cellFrames) {
            // A cell whose record lies past the pattern's records stays unplaced; the write loop
            // tests the same bound and sends it to WriteColorCell, which skips it.
            if (cell.routed && cell.record < pattern->RecordCount())
                CColorProbe::Place(cell, pattern->Slot(cell.record).offset);
        }
    }

    // The other frames, in tiles of frames by cells: the cells' tables are read along the
    // frames and the frames' bytes along the cells, so both stay in the cache.
    const size_t band = 64;
    const int span = 256;
    // With 600 frames and 100 cells the frame spans are 1 to 256, 257 to 512 and 513 to 599, and
    // each span is done for cells 0 to 63, then 64 to 99.
    for (int from = 1; from < count; from += span) {
        const int to = std::min(from + span, count);
        for (size_t first = 0; first < cellFrames.size(); first += band) {
            const size_t last = std::min(first + band, cellFrames.size());
            for (int k = from; k < to; ++k) {
                CStep* step = made[size_t(k)];
                const int recordCount = step->RecordCount();
                // The placed positions count from the start of the pattern's block, so they fit
                // only a step with the same layout. Any other step gets a null block and is
                // written record by record.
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

}  // namespace

// Here and in the two builders below, cells and frames come from effectGenerator, which must have
// computed this effect beforehand. The effect passed in supplies the channel kind and the timing,
// and is what the steps are bound to.
void CShow::AddGradientEffect(CGradientEffect* effect, CScene* scene, int insertAt)
{
    if (effect && scene)
        AddColorFrames(effectGenerator, effect, scene, insertAt, CColorFrameTimes(effectGenerator, effect));
}

void CShow::AddTrichroEffect(CTrichroEffect* effect, CScene* scene, int insertAt)
{
    if (effect && scene)
        AddColorFrames(effectGenerator, effect, scene, insertAt, CColorFrameTimes(effectGenerator, effect));
}

void CShow::AddMatrixColorEffect(CMatrixColorEffect* effect, CScene* scene, int insertAt)
{
    if (effect && scene)
        AddColorFrames(effectGenerator, effect, scene, insertAt, CColorFrameTimes(effectGenerator, effect));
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
        // Each frame is all fade and no wait, so the heads move on from one position to the next
        // without resting.
        CStep* step = frames.Insert(at, effect->fade, 0);
        // Looked up once: the later frames are copies of the same blank, so a cell's record index
        // holds for them too.
        if (k == 0)
            records = RecordsOfCells(step, cells);
        // Play channels are registered with frame 0 alone; the later frames use the same ones.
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

// Samples the curve at nbSteps even positions and makes steps whose fades are multiples of
// STEP_TIME. The time lost by rounding down is carried to the next step, so the total doesn't
// drift.
void CShow::AddCurveEffect(CCurveEffect* effect, CScene* scene, int insertAt)
{
    if (!effect || !scene || effect->params.isEmpty())
        return;
    // Has to come before nbSteps is read; the check for n below 1 then also protects the division
    // for the stride.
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
        // `accumulated` is the exact time so far and `emitted` what the steps already cover. Were
        // STEP_TIME 40, a stepTime of 50 would give fades of 40, 40, 40 and then 80, when the
        // saved remainders fill another grain.
        int t = int(accumulated - float(emitted));
        t -= t % CEffectGenerator::STEP_TIME;
        // A position whose time doesn't fill a grain makes no step, yet `position` still moves on.
        // Were STEP_TIME 40, a stepTime of 15 would make its first step at the third position.
        if (t >= 1) {
            // Summing a rounded float stride can overshoot a little, so the index is held to the
            // last sample.
            const int sample = std::min(int(position), int(CCurveEffect::SAMPLE_COUNT) - 1);
            CStep* step = InsertStep(scene, at, t, 0, effect);
            // The record of each fixture is looked up with the first step made and reused for the
            // rest. The hash saves a search through the records per fixture; -1 marks a fixture
            // without one.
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
                // value(f) gives false past the end of the selection, so a fixture it doesn't
                // cover counts as unselected.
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

// Writes one sample of every active curve entry into one fixture's record. Entry e is the same
// index in params, activeChannels, channelTypes, channelNumbers and the tables; an entry whose
// channel the profile lacks is skipped.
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
        // An index past the end yields an empty list here, which leads to the entry's own samples
        // below.
        const QList<CEffectFixture*> tables = curve->effectFixtures.value(e);
        if (fixtureIndex >= 0 && fixtureIndex < tables.size() && tables.at(fixtureIndex)) {
            coarse = Byte(tables.at(fixtureIndex)->coarse, sample);
            fine = Byte(tables.at(fixtureIndex)->fine, sample);
        } else {
            // One sample carries both bytes: 4660 (0x1234) splits into coarse 18 (0x12) and fine
            // 52 (0x34).
            const unsigned int value = curve->samples.value(e).value(sample);
            coarse = static_cast<unsigned char>((value >> 8) & 0xFF);
            fine = static_cast<unsigned char>(value & 0xFF);
        }
        fixture->SetStepChannelLevel(fxScene, record, channel, coarse);
        const COBChannel* fineChannel = channel->GetFineChannel();
        // Unless the entry asks for fine output, the fine channel keeps what the record already
        // holds.
        if (fineChannel && curve->params.at(e).fine)
            fixture->SetStepChannelLevel(fxScene, record, fineChannel, fine);
    }
}

// A preset stands still, so it becomes a single step with no fade and a wait of 10000 ms. Its
// levels come from ApplyPresetEffectLevels, not from generator frames.
void CShow::AddPresetEffect(CPresetEffect* effect, CScene* scene, int insertAt)
{
    if (!effect || !scene)
        return;
    int at = insertAt;
    CStep* step = InsertStep(scene, at, 0, 10000, effect);
    ApplyPresetEffectLevels(effect, scene, step);
}

// Stores a copy of the effect and builds no steps.
void CShow::AddEffectToEffectScene(CEffectScene* fx)
{
    if (!fx)
        return;
    if (CEffect* copy = CopyEffect(effectGenerator.effect))
        fx->effects.append(copy);
}

// Puts the generator's effect into a scene. An effect scene swaps its effects for a copy and gets
// no steps here; any other scene gets frames at a place chosen from its current step. Each way out
// releases the generator, and only after its effect and frames have been used.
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
        // Clears the active flags left by the previous effect before the new one goes in.
        fxScene->activChannels.Fill(0);
        AddEffectToEffectScene(fxScene);
        effectGenerator.Release(true);
        // A negative restartMode leaves the playing effects alone; 0 passes true and a positive
        // one false.
        if (restartMode >= 0)
            UpdatePlayingEffects(fxScene, restartMode == 0, step, time);
        return;
    }
    // Frames already computed and still current are reused.
    if (effectGenerator.computePending || effectGenerator.stepCount == 0)
        effectGenerator.ComputeEffect();
    // A preset effect has no frames: it builds from its own values.
    if (effectGenerator.stepCount == 0 && effectGenerator.effect->type != EFFECT_PRESET) {
        // Leaves before any step is removed, so an effect without frames leaves the scene's steps
        // as they were.
        effectGenerator.Release(true);
        return;
    }
    const bool hadSteps = !scene->steps.isEmpty();
    // The end of the scene is the default place, used when there is no current step.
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
            // Adding goes behind the whole run, so its frames stay together: with a run on steps 2
            // to 5 and step 3 current, the new frames start at 6.
            int last = s;
            while (last + 1 < scene->steps.size() && scene->steps.at(last + 1)->effect == runEffect)
                ++last;
            insertAt = last + 1;
        } else if (!replace) {
            insertAt = s + 1;
        }
    }
    // Counted after any removal, so a larger size later means that frames were really added.
    const int before = scene->steps.size();
    AddEffectToScene(scene, insertAt);
    if (hadSteps && scene->steps.size() > before && insertAt < scene->steps.size() && !scene->steps.isEmpty())
        scene->CheckActivFixtures(scene->steps.first(), scene->steps.at(insertAt));
    // Comes last because AddEffectToScene still reads the generator's frames.
    effectGenerator.Release(true);
}
