// Colour-chase and matrix-animation frames of the effect generator: the pattern
// generators' step tables copied into the colour records.

#include "effects/EffectGenerator.h"

#include <QtGlobal>

#include <type_traits>

#include "effects/Effect.h"
#include "frame/OBOem.h"

void CEffectGenerator::ComputeTrichroEffect(CTrichroEffect* chase)
{
    const int n = trichroGenerator.ComputeEffect(
        static_cast<eTrichroEffect>(chase->trichroType), cellCount, chase->number, chase->size,
        chase->fadeSize, chase->step, chase->sens, chase->hasFade, chase->comeBack,
        chase->continuous, chase->colors);
    FillFromSteps(trichroGenerator, n, chase->fade);
}

void CEffectGenerator::ComputeMatrixAnimEffect(CMatrixAnimEffect* anim)
{
    const int n = matrixGenerator.ComputeEffect(
        static_cast<eMatrixEffect>(anim->matrixType), rows, cols, anim->number, anim->size,
        anim->space, anim->fadeSize, anim->step, anim->sens, anim->hasFade, anim->comeBack,
        anim->vertical, anim->colors);
    FillFromSteps(matrixGenerator, n, anim->fade);
}

void CEffectGenerator::FillFromSteps(const CPatternGenerator& generator, int n, int fade)
{
    // Orbena's effects keep the length their editor gave them.
    const bool keepLength = IsOrbena();
    if (n < 1) {
        if (!keepLength)
            effect->length = 0;
        return;
    }
    if (!keepLength)
        effect->length = fade * n;
    AllocateEffectMemory(n);
    const RawColorTables tables = GetRawColorTables();
    // Record i takes cell i: the chase's cells are the beam entries, the grid's cell
    // cols * r + c is record cols * r + c. A grid with more cells than beam entries (the
    // matrix changed since binding) leaves the missing records out, and records beyond the
    // grid keep what they held.
    const int count = qMin(generator.cells, static_cast<int>(tables.red.size()));
    // The step table runs cell after cell, the records step after step: tiles of a few
    // records by a few dozen steps keep both the reads and the writes on few cache lines.
    const int band = 16;
    const int span = 64;
    // One loop per case, so that the copy of every step stays the plain loop it was.
    const auto fill = [&](auto withWhite) {
        for (int first = 0; first < count; first += band) {
            const int last = qMin(first + band, count);
            for (int s0 = 0; s0 < n; s0 += span) {
                const int s1 = qMin(s0 + span, n);
                for (int i = first; i < last; i++) {
                    unsigned char* red = tables.red[i];
                    unsigned char* green = tables.green[i];
                    unsigned char* blue = tables.blue[i];
                    unsigned char* whites = tables.white[i];
                    for (int s = s0; s < s1; s++) {
                        const COBColor& color = generator.Step(s)[i];
                        red[s] = color.r;
                        green[s] = color.g;
                        blue[s] = color.b;
                        if (withWhite)
                            whites[s] = color.w;
                    }
                }
            }
        }
    };
    // Orbena's targets without a white channel get no white.
    if (white)
        fill(std::true_type());
    else
        fill(std::false_type());
    UpdateEffectIntensity();
}
