/*
 * Holds one bound effect and turns it into byte tables with one entry per playback step. SetEffect
 * picks the table kind from the effect type and creates empty records for the fixtures or beams;
 * ComputeEffect then hands the effect to the routine for its type. AllocateEffectMemory gives the
 * tables their step count, and UpdateEffectIntensity derives the output colours from the raw ones.
 * The table kind and the step count are shared state: releasing, resizing and filling go by them,
 * so they have to match the records that exist. Two static helpers resample finished tables to
 * another number of steps.
 */
#include "effects/EffectGenerator.h"
#include "effects/FrameBytes.h"

#include <QtGlobal>

#include <cstring>
#include <utility>

#include "effects/CurveEffect.h"
#include "effects/Effect.h"
#include "frame/IniFile.h"
#include "frame/OBOem.h"
#include "fixtures/Matrix.h"

using namespace FrameBytes;

namespace {

// Steps a table gains read as 0 rather than as whatever the allocator left there.
void Resize(QByteArray& table, int count)
{
    const int old = table.size();
    table.resize(count);
    if (count > old)
        std::memset(table.data() + old, 0, static_cast<size_t>(count - old));
}

// The resampling shared by the 8-bit and 16-bit forms, in single precision: shrinking
// picks the source step at each position, growing blends the two neighbouring steps.
template <class Get, class Put, class Blend>
void Resample(int length, int count, Get get, Put put, Blend blend)
{
    if (count < length) {
        // Source steps per target step. With 5 steps shrunk to 2 the ratio is 2.5, so the
        // positions 0 and 2.5 pick source steps 0 and 2; nothing is averaged.
        const float ratio = static_cast<float>(length) / static_cast<float>(count);
        float p = 0.0f;
        for (int i = 0; i < count; i++) {
            // The accumulated position must not round up onto the end of the source.
            put(i, get(qMin(static_cast<int>(p), length - 1)));
            p += ratio;
        }
        return;
    }
    // Here the ratio is at most 1, so neighbouring targets can share a source pair. Growing {0,
    // 100} to 4 steps gives a ratio of 0.5 and the values 0, 50, 100, 100: from position 1 on both
    // indexes stand on the last step.
    const float ratio = static_cast<float>(length) / static_cast<float>(count);
    int i0 = 0;
    // A table of one step has no right neighbour, so both indexes start at 0 and the single value
    // fills the target.
    int i1 = qMin(length - 1, 1);
    float p = 0.0f;
    for (int i = 0; i < count; i++) {
        // Weight of the left step: 1 exactly on it, falling towards 0 as the position nears the
        // right one.
        const float w = 1.0f - (p - static_cast<float>(i0));
        put(i, blend(get(i0), get(i1), w));
        p += ratio;
        i0 = qMin(static_cast<int>(p), length - 1);
        i1 = qMin(i0 + 1, length - 1);
    }
}

} // namespace

CEffectGenerator::~CEffectGenerator()
{
    Release(true);
}

// Binds a new effect or, for null or the effect already bound, rebuilds its records. Tables start
// empty either way, so the effect has to be computed again afterwards.
void CEffectGenerator::SetEffect(CEffect* newEffect)
{
    if (!newEffect) {
        if (!effect)
            return;
        newEffect = effect;
    }
    white = true;
    if (newEffect != effect) {
        // Must run before tableKind changes: Release uses the old kind to find the records it
        // deletes.
        Release(true);
        effect = newEffect;
        if (effect->type == EFFECT_PANTILT) {
            tableKind = 2;
            panTiltGenerator.SetEffect(dynamic_cast<CPanTiltEffect*>(effect));
        } else if (effect->type == EFFECT_CURVE || effect->type == EFFECT_PRESET)
            tableKind = 0;
        else
            tableKind = 1;
    } else {
        // The same effect stays bound, so only its records go; deleting it here would leave the
        // code below on a dead pointer.
        Release(false);
    }
    // The new records hold empty tables. With the former count left in place, AllocateEffectMemory
    // would see no change for an equal count and return without sizing them.
    stepCount = 0;

    if (tableKind == 0) {
        cellCount = effect->fixtures.size();
        for (CFixture* fixture : effect->fixtures)
            channelFixtures.append(new CEffectFixture(fixture));
    } else {
        cellCount = effect->beamFixtures.size();
        for (int i = 0; i < cellCount; i++) {
            CFixture* fixture = effect->beamFixtures.at(i);
            // An entry without a stored beam index counts as beam 0, so the index list may be
            // shorter than the fixture list.
            const int beam = effect->beamIndexes.value(i, 0);
            if (tableKind == 1)
                colorFixtures.append(new CColorEffectFixture(fixture, beam));
            else
                panTiltFixtures.append(new CPanTiltEffectFixture(fixture, beam));
        }
    }

    if (effect->type == EFFECT_GRADIENT || effect->type == EFFECT_TRICHRO) {
        if (effect->matrix) {
            rows = effect->matrix->beamHeight;
            cols = effect->matrix->beamWidth;
        }
    } else if (effect->type == EFFECT_CURVE) {
        if (auto* curve = dynamic_cast<CCurveEffect*>(effect)) {
            curve->matrixMode = effect->matrix != nullptr;
            if (effect->matrix) {
                rows = effect->matrix->height;
                cols = effect->matrix->width;
            }
            AddCurveEffectFixtures(curve);
            // The per-entry records were just rebuilt, so computing the selected entries alone
            // would leave the other active ones without values.
            curve->recomputeAll = true;
        }
    } else if (effect->IsMatrixEffect()) {
        if (auto* matrixEffect = dynamic_cast<CMatrixColorEffect*>(effect)) {
            rows = matrixEffect->rows;
            cols = matrixEffect->cols;
        }
    }
}

// The type number selects the routine and the cast confirms the class. If the two disagree, the
// effect is passed over and the tables stay as they are.
void CEffectGenerator::ComputeEffect()
{
    if (!effect || computing || cellCount == 0)
        return;
    computing = true;
    switch (effect->type) {
    case EFFECT_GRADIENT:
        if (auto* gradient = dynamic_cast<CGradientEffect*>(effect))
            ComputeGradientEffect(gradient);
        break;
    case EFFECT_TRICHRO:
        if (auto* chase = dynamic_cast<CTrichroEffect*>(effect))
            ComputeTrichroEffect(chase);
        break;
    case EFFECT_MATRIX_ANIM:
        if (auto* anim = dynamic_cast<CMatrixAnimEffect*>(effect))
            ComputeMatrixAnimEffect(anim);
        break;
    case EFFECT_CURVE:
        ComputeCurveEffect();
        break;
    case EFFECT_PANTILT:
        ComputePanTiltEffect();
        break;
    case EFFECT_MATRIX_GIF:
        if (auto* gif = dynamic_cast<CMatrixGifEffect*>(effect))
            ComputeGifEffect(gif);
        break;
    case EFFECT_MATRIX_MEDIA:
        if (auto* media = dynamic_cast<CMatrixMediaEffect*>(effect))
            ComputeMediaEffect(media);
        break;
    case EFFECT_MATRIX_TEXT:
        if (auto* text = dynamic_cast<CMatrixTextEffect*>(effect))
            ComputeTextEffect(text);
        break;
    case EFFECT_MATRIX_VIDEO:
        // Orbena has no video effect.
        if (!IsOrbena())
            ComputeVideoEffect();
        break;
    default:
        // The other numbers name no effect.
        break;
    }
    computing = false;
}

// Works by the current tableKind and does nothing to the records when no effect is bound, so it
// has to be called while the effect pointer is still set. The pending flag is cleared in both
// cases.
void CEffectGenerator::Release(bool deleteEffect)
{
    computePending = false;
    if (!effect)
        return;
    if (deleteEffect) {
        // The figure generator must not keep the deleted effect.
        if (panTiltGenerator.effect == effect)
            panTiltGenerator.effect = nullptr;
        delete effect;
        effect = nullptr;
    }
    switch (tableKind) {
    case 1:
        qDeleteAll(colorFixtures);
        colorFixtures.clear();
        break;
    case 2:
        pan.clear();
        panFine.clear();
        tilt.clear();
        tiltFine.clear();
        qDeleteAll(panTiltFixtures);
        panTiltFixtures.clear();
        break;
    default:
        coarse.clear();
        fine.clear();
        qDeleteAll(channelFixtures);
        channelFixtures.clear();
        break;
    }
}

CEffect* CEffectGenerator::TakeEffect()
{
    CEffect* taken = effect;
    if (taken && panTiltGenerator.effect == taken)
        panTiltGenerator.effect = nullptr;
    // Has to come before the pointer is cleared, because Release returns early without an effect
    // and the records would stay behind.
    Release(false);
    effect = nullptr;
    return taken;
}

void CEffectGenerator::AllocateEffectMemory(int count)
{
    if (count == stepCount || count < 1)
        return;
    // Set first, as UpdateDataSize reads the new count from here.
    stepCount = count;
    UpdateDataSize();
}

// Steps present both before and after keep their bytes: going from 3 to 5 steps keeps three and
// adds two zeros, going back cuts the last two.
void CEffectGenerator::UpdateDataSize()
{
    const int n = stepCount;
    switch (tableKind) {
    case 1:
        for (CColorEffectFixture* f : colorFixtures) {
            for (QByteArray* table : {&f->rawRed, &f->rawGreen, &f->rawBlue, &f->rawWhite,
                                      &f->outRed, &f->outGreen, &f->outBlue, &f->outWhite})
                Resize(*table, n);
        }
        break;
    case 2:
        for (QByteArray* table : {&pan, &panFine, &tilt, &tiltFine})
            Resize(*table, n);
        for (CPanTiltEffectFixture* f : panTiltFixtures) {
            for (QByteArray* table : {&f->pan, &f->panFine, &f->tilt, &f->tiltFine})
                Resize(*table, n);
        }
        break;
    default:
        Resize(coarse, n);
        Resize(fine, n);
        for (CEffectFixture* f : channelFixtures) {
            Resize(f->coarse, n);
            Resize(f->fine, n);
        }
        break;
    }
}

// Reads the raw tables and writes only the output tables, which is why it can run again after each
// change of intensity or saturation. Both sets must already hold stepCount bytes.
void CEffectGenerator::UpdateEffectIntensity()
{
    if (!effect || !effect->IsColorEffect())
        return;
    const auto* color = dynamic_cast<const CColorEffect*>(effect);
    if (!color)
        return;
    if (whiteModeFromSettings)
        wMode = static_cast<eWChanMode>(pIniFile ? pIniFile->m_ucWChanAuto : 0);
    const bool identity = color->saturation == 0 && color->intensity == 100;
    const float k = static_cast<float>(color->intensity) / 100.0f;
    // Saturation scales the colours on top of the intensity, while white follows the intensity
    // alone. At saturation 50 and intensity 100 the factor is 1.5, so a raw 200 becomes 300 and
    // needs Limit; at saturation -100 the colours go to 0.
    const float k2 = (static_cast<float>(color->saturation) + 100.0f) / 100.0f * k;
    // Every output byte depends on its raw byte alone: look the 256 answers up.
    unsigned char colorOf[256];
    unsigned char whiteOf[256];
    for (int v = 0; v < 256; v++) {
        colorOf[v] = identity ? static_cast<unsigned char>(v) : Limit(static_cast<int>(static_cast<float>(v) * k2));
        // Limited like the colours: an intensity above 100 from a file must not wrap.
        whiteOf[v] = identity ? static_cast<unsigned char>(v) : Limit(static_cast<int>(static_cast<float>(v) * k));
    }
    const int n = stepCount;

    for (CColorEffectFixture* f : colorFixtures) {
        const std::pair<const QByteArray*, QByteArray*> colors[] = {
            {&f->rawRed, &f->outRed}, {&f->rawGreen, &f->outGreen}, {&f->rawBlue, &f->outBlue}};
        for (const auto& table : colors) {
            const unsigned char* raw = Bytes(*table.first);
            unsigned char* out = Bytes(*table.second);
            for (int s = 0; s < n; s++)
                out[s] = colorOf[raw[s]];
        }
        // Targets without a white channel (Orbena's effects window says so) get no white.
        if (!white)
            continue;
        unsigned char* outW = Bytes(f->outWhite);
        // In the automatic modes white comes from the output colours, so the colour loop above
        // must have finished for this record. Those colours already carry the intensity, so it is
        // not applied a second time.
        if (wMode != WCHAN_MANUAL) {
            const unsigned char* outR = Bytes(f->outRed);
            const unsigned char* outG = Bytes(f->outGreen);
            const unsigned char* outB = Bytes(f->outBlue);
            for (int s = 0; s < n; s++)
                outW[s] = GetWhiteValue(outR[s], outG[s], outB[s], wMode);
        } else {
            const unsigned char* rawW = Bytes(f->rawWhite);
            for (int s = 0; s < n; s++)
                outW[s] = whiteOf[rawW[s]];
        }
    }
}

// Writes the output tables directly, since no intensity pass follows. The allocation comes first
// so that byte 0 exists in every table.
void CEffectGenerator::ComputeVideoEffect()
{
    AllocateEffectMemory(1);
    for (CColorEffectFixture* f : colorFixtures) {
        for (QByteArray* table : {&f->outRed, &f->outGreen, &f->outBlue, &f->outWhite})
            Bytes(*table)[0] = 0;
    }
    effect->length = STEP_TIME;
}

// Position i in each list belongs to record i. The pointers lead straight into the tables and go
// stale when a table is resized, so fetch them after AllocateEffectMemory.
CEffectGenerator::RawColorTables CEffectGenerator::GetRawColorTables()
{
    RawColorTables tables;
    for (CColorEffectFixture* f : colorFixtures) {
        tables.red.append(Bytes(f->rawRed));
        tables.green.append(Bytes(f->rawGreen));
        tables.blue.append(Bytes(f->rawBlue));
        tables.white.append(Bytes(f->rawWhite));
    }
    return tables;
}

// Only the cell is checked; the caller keeps the step from 0 to below stepCount.
void CEffectGenerator::SetRawColor(const RawColorTables& tables, int cell, int step,
                                   const COBColor& color)
{
    // A grid larger than the effect's beam list (a matrix changed since binding) leaves
    // the missing cells out.
    if (cell < 0 || cell >= tables.red.size())
        return;
    tables.red[cell][step] = color.r;
    tables.green[cell][step] = color.g;
    tables.blue[cell][step] = color.b;
    tables.white[cell][step] = color.w;
}

// Source and target must be different objects, because the target is emptied before the source is
// read. A count below 1 leaves the target empty, and an empty source gives count zeros.
void CEffectGenerator::Stretch(const QByteArray& source, QByteArray& target, int count)
{
    target.clear();
    if (count < 1)
        return;
    target.resize(count);
    const int length = source.size();
    unsigned char* t = Bytes(target);
    if (length == 0) {
        std::memset(t, 0, static_cast<size_t>(count));
        return;
    }
    const unsigned char* s = Bytes(source);
    if (count == length) {
        std::memcpy(t, s, static_cast<size_t>(count));
        return;
    }
    Resample(
        length, count, [s](int i) { return static_cast<int>(s[i]); },
        [t](int i, int v) { t[i] = static_cast<unsigned char>(v); },
        [](int a, int b, float w) {
            // Equal neighbours are returned as they are, so float rounding followed by truncation
            // cannot pull a held level down by one. Otherwise the fraction is dropped: halfway
            // between 0 and 255 gives 127.
            return a == b ? a : static_cast<int>(static_cast<float>(a) * w + static_cast<float>(b) * (1.0f - w));
        });
}

void CEffectGenerator::Stretch16Bit(const QByteArray& sourceCoarse, const QByteArray& sourceFine,
                                    QByteArray& targetCoarse, QByteArray& targetFine, int count)
{
    targetCoarse.clear();
    targetFine.clear();
    if (count < 1)
        return;
    const int length = sourceCoarse.size();
    // An equal count copies both tables unchanged, so a short fine table stays short here, whereas
    // resampling always produces count fine bytes.
    if (count == length) {
        targetCoarse = sourceCoarse;
        targetFine = sourceFine;
        return;
    }
    targetCoarse.resize(count);
    targetFine.resize(count);
    unsigned char* tc = Bytes(targetCoarse);
    unsigned char* tf = Bytes(targetFine);
    if (length == 0) {
        std::memset(tc, 0, static_cast<size_t>(count));
        std::memset(tf, 0, static_cast<size_t>(count));
        return;
    }
    const unsigned char* sc = Bytes(sourceCoarse);
    const unsigned char* sf = Bytes(sourceFine);
    // A channel without its fine half holds a shorter (often empty) fine table.
    const int fineLength = sourceFine.size();
    // Both bytes are joined before blending so that the fraction carries into the fine byte.
    // Halfway between 256 (coarse 1, fine 0) and 512 (coarse 2, fine 0) lies 384, stored as coarse
    // 1 and fine 128; blending the bytes separately would lose that half step.
    Resample(
        length, count, [=](int i) { return sc[i] * 256 + (i < fineLength ? sf[i] : 0); },
        [=](int i, int v) {
            tc[i] = static_cast<unsigned char>(v >> 8);
            tf[i] = static_cast<unsigned char>(v & 255);
        },
        [](int a, int b, float w) {
            return static_cast<int>(static_cast<float>(a) * w) + static_cast<int>(static_cast<float>(b) * (1.0f - w));
        });
}
