/*
 * Fills an effect with the fixtures and beams it will drive, and can turn that back into a
 * selection. The effect holds two sets of parallel lists, one for fixture cells and one for beam
 * cells. In matrix mode the lists are laid out as full grids and filled by cell number; in
 * selection mode cells are appended in selection order. UpdateSelectedEffectFixtures() is the way
 * in: it releases the old fixtures, picks the filler by effect type and then takes the beam count.
 * SelectEffectFixtures() goes the other way.
 */
#include "show/Show.h"

#include "effects/Effect.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "fixtures/OBChannel.h"
#include "programmer/EffectTargets.h"
#include "show/Group.h"

#include <functional>

namespace {
using EntriesOf = std::function<QList<COBChannel*>(const CFixtureProfile*)>;

void AppendFixtureCell(CEffect* effect, CFixture* fixture, bool active)
{
    // Both lists grow together, so one cell number reads the fixture and its selected state.
    effect->fixtures.append(fixture);
    effect->fixtureSel.append(active);
}

void AppendBeamCell(CEffect* effect, int index, CFixture* fixture, bool active)
{
    // Three parallel lists, one entry each per beam cell; an append to only one of them would
    // shift the cells after it.
    effect->beamIndexes.append(index);
    effect->beamFixtures.append(fixture);
    effect->beamSel.append(active);
}
}

void CShow::UpdateSelectedEffectFixtures(CEffect* effect)
{
    if (!effect)
        return;
    // This must come first: the fillers append, and matrix cells are addressed from 0, so they
    // count on empty lists.
    effect->ReleaseFixtures();
    switch (effect->type) {
    case EFFECT_CURVE:
    case EFFECT_PRESET:
        UpdateSelectedOtherEffectFixtures(effect);
        break;
    case EFFECT_PANTILT:
        // A failed cast gives null, which the filler answers by returning at once.
        UpdateSelectedPanTiltEffectFixtures(dynamic_cast<CPanTiltEffect*>(effect));
        break;
    default:
        if (IsColorEffectType(effect->type))
            UpdateSelectedColorEffectFixtures(dynamic_cast<CColorEffect*>(effect));
        break;
    }
    // Empty matrix cells count too: a beam grid of 4 by 2 gives 8 even if fixtures cover only 5 of
    // them.
    effectBeamCount = effect->beamIndexes.size();
}

namespace {
// Matrix mode: one fixture cell per cell of the fixture grid and one beam cell per cell of
// the beam grid, empty, then every fixture of the matrix at its own cells.
void FillMatrixCells(CShow& show, CEffect* effect, CMatrix* matrix, const QList<COBChannel*>& entries)
{
    // The grids are laid out first because fixtures are then placed by cell number. A 4 by 2
    // fixture grid with a beam grid of 8 by 2 gives 8 fixture cells and 16 beam cells, the latter
    // with index -1 and no fixture.
    for (int c = 0; c < matrix->width * matrix->height; ++c)
        AppendFixtureCell(effect, nullptr, false);
    for (int c = 0; c < matrix->beamWidth * matrix->beamHeight; ++c)
        AppendBeamCell(effect, -1, nullptr, false);
    for (int i = 0; i < matrix->fixtures.size(); ++i) {
        CFixture* fixture = matrix->fixtures.at(i);
        const bool active = fixture->selectedBeam.IsSelected();
        const int cell = matrix->GetFixtIndex(i);
        if (cell >= 0 && cell < effect->fixtures.size()) {
            // A fixture that is not selected still takes its cell, marked inactive, so the layout
            // of the matrix is kept.
            effect->fixtures[cell] = fixture;
            effect->fixtureSel[cell] = active;
        }
        for (int b = 0; b < entries.size(); ++b)
            show.UpdateSelectedEffectChannel(effect, matrix, fixture, entries.at(b), i, b, active);
    }
}

// Selection mode: the selected fixtures that take the effect, in selection order.
void FillSelectionCells(CShow& show, CEffect* effect, const EntriesOf& entriesOf)
{
    if (!show.curGroup)
        return;
    for (CFixture* fixture : show.curGroup->selectedFixtures) {
        if (!show.CanApplyEffect(effect, fixture))
            continue;
        AppendFixtureCell(effect, fixture, true);
        // The profile is read without a null test, which relies on CanApplyEffect(). A fixture
        // with one beam or none gets a single cell with index 0, and its channels are not asked
        // about selection.
        if (fixture->profile->GetNbBeams() <= 1) {
            AppendBeamCell(effect, 0, fixture, true);
            continue;
        }
        const QList<COBChannel*> entries = entriesOf(fixture->profile);
        // The stored index is the place in `entries`, not in the effect: with the middle one of
        // three entries unselected, the beam indexes are 0 and 2.
        for (int b = 0; b < entries.size(); ++b)
            show.AddSelectedEffectChannel(effect, fixture, entries.at(b), b);
    }
}
}

void CShow::UpdateSelectedColorEffectFixtures(CColorEffect* effect)
{
    if (!effect)
        return;
    const int selector = effect->channel;
    CMatrix* matrix = effect->matrix;
    const bool matrixMode =
        matrix && (effect->IsMatrixEffect() || (curGroup && curGroup->OnlyMatrixIsSelected()));
    if (!matrixMode) {
        // Selection mode lets go of the matrix, and the local pointer is not used after this.
        effect->ReleaseMatrix();
        FillSelectionCells(*this, effect, [selector](const CFixtureProfile* profile) {
            return EffectTargets::ColorEntries(profile, selector);
        });
        return;
    }
    if (!CanApplyEffect(effect, matrix))
        return;
    auto* matrixEffect = dynamic_cast<CMatrixColorEffect*>(effect);
    // Only a matrix colour effect can be cut down to the selected part. When GetSelectedMatrix()
    // returns the matrix itself there is nothing to swap, and releasing it would drop the one
    // still in use.
    if (matrixEffect && matrixEffect->applySel) {
        CMatrix* part = matrix->GetSelectedMatrix();
        if (part != matrix) {
            // The part shares the fixtures and copies the cells: the matrix it was cut from
            // may go (when it was an earlier part the effect owns).
            matrixEffect->ReleaseMatrix();
            matrixEffect->SetMatrix(part);
            matrix = part;
        }
    }
    FillMatrixCells(*this, effect, matrix, EffectTargets::ColorEntries(matrix->profile, selector));
}

void CShow::UpdateSelectedOtherEffectFixtures(CEffect* effect)
{
    if (!effect)
        return;
    CMatrix* matrix = effect->matrix;
    if (matrix && curGroup && curGroup->OnlyMatrixIsSelected()) {
        // If the matrix cannot take the effect, no cells are added, and the selected fixtures are
        // not tried instead.
        if (CanApplyEffect(effect, matrix))
            FillMatrixCells(*this, effect, matrix, EffectTargets::ModeEntries(matrix->profile));
        return;
    }
    effect->ReleaseMatrix();
    FillSelectionCells(*this, effect, EffectTargets::ModeEntries);
}

void CShow::UpdateSelectedPanTiltEffectFixtures(CPanTiltEffect* effect)
{
    if (!effect)
        return;
    effect->ReleaseMatrix();
    if (!curGroup)
        return;
    for (CFixture* fixture : curGroup->selectedFixtures) {
        if (!CanApplyEffect(effect, fixture))
            continue;
        AppendFixtureCell(effect, fixture, true);
        const CFixtureProfile* profile = fixture->profile;
        if (profile->GetNbBeams() <= 1) {
            AppendBeamCell(effect, 0, fixture, true);
            continue;
        }
        for (int g = 0; g < profile->panTiltBeams.size(); ++g) {
            const QList<COBChannel*>& pans = profile->panTiltBeams.at(g).pans;
            // The first pan channel stands for its beam and decides whether it is selected. A beam
            // without pans adds no cell, but the others keep their numbers: pans in beams 0 and 2
            // give indexes 0 and 2.
            if (!pans.isEmpty())
                AddSelectedEffectChannel(effect, fixture, pans.first(), g);
        }
    }
}

void CShow::UpdateSelectedEffectChannel(CEffect* effect, CMatrix* matrix, CFixture* fixture,
                                        const COBChannel* channel, int index, int entry, bool active)
{
    if (!effect || !matrix || !fixture || !channel)
        return;
    // Several channels may fall on one cell: the last one sets its index and fixture, while the
    // selected mark is only ever raised, so one selected channel is enough.
    const int cell = matrix->GetBeamIndex(index, channel);
    if (cell < 0 || cell >= effect->beamIndexes.size())
        return;
    effect->beamIndexes[cell] = entry;
    effect->beamFixtures[cell] = fixture;
    if (active && fixture->IsSelectedChannel(channel))
        effect->beamSel[cell] = true;
}

void CShow::AddSelectedEffectChannel(CEffect* effect, CFixture* fixture, const COBChannel* channel, int entry)
{
    if (effect && fixture && channel && fixture->IsSelectedChannel(channel))
        AppendBeamCell(effect, entry, fixture, true);
}

void CShow::SelectEffectFixtures(CEffect* effect)
{
    if (!effect || !globalGroup)
        return;
    CGroup* group = globalGroup;
    group->selectedFixtures.clear();
    group->selectedMatrices.clear();
    // Old beam selections are cleared first, because the loop below only adds beams.
    for (CFixture* fixture : qAsConst(group->fixtures))
        fixture->selectedBeam.ResetSelection();
    for (int k = 0; k < effect->beamSel.size(); ++k) {
        if (!effect->beamSel.at(k))
            continue;
        CFixture* fixture = effect->beamFixtures.value(k, nullptr);
        const int beam = effect->beamIndexes.value(k, -1);
        // Empty matrix cells, with index -1 and no fixture, stop here, as does a beam number the
        // fixture does not have.
        if (!fixture || beam < 0 || beam >= fixture->selectedBeam.Count())
            continue;
        fixture->selectedBeam.SetBeam(beam, true);
        // A fixture with three selected beams is listed once, at the place of its first. Its
        // matrix is likewise added once, and a negative matrixId means it has none.
        if (!group->selectedFixtures.contains(fixture))
            group->selectedFixtures.append(fixture);
        if (fixture->matrixId >= 0) {
            CMatrix* matrix = group->GetMatrixFromID(fixture->matrixId);
            if (matrix && !group->selectedMatrices.contains(matrix))
                group->selectedMatrices.append(matrix);
        }
    }
}
