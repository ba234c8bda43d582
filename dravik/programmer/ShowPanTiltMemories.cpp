/*
 * Keeps the show's pan/tilt memories, reads a fixture's present position and recalls stored ones
 * onto the selection. A position holds pan in x and tilt in y, each with the coarse level in the
 * high byte and the fine level in the low one. Reading starts from the composed output and takes
 * off the inversion and the range mapping, so that the stored levels are those to write again. A
 * recall first collects the levels of the selected fixtures, then hands the show's level route one
 * writer for each possible destination.
 */
#include "playback/EffectScene.h"
#include "show/Show.h"

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "playback/Step.h"
#include "programmer/LevelRoute.h"
#include "programmer/PanTiltPos.h"
#include "show/Group.h"

#include <cstdlib>

namespace {
const int kPanTiltUndoKind = 5;

// The coarse level whose mapping through `range` gives `output`, or comes closest to it;
// of several, the one nearest the straight inverse, so a recall writes `output` again.
unsigned char UnmapFromRange(unsigned char output, const COBPreset* range)
{
    // Without a range, or with one of zero width, there is nothing to invert and the output itself
    // serves as the level.
    if (!range || range->dmxStart == range->dmxEnd)
        return output;
    const int span = range->dmxEnd - range->dmxStart;
    // The straight inverse is (output - start) * 255 / span; comparing v * span with this product
    // avoids the rounding of a division. For a range of 100 to 150 and output 120, span is 50 and
    // the product 5100, so level 102 has distance 0. Distances are absolute, so a range that runs
    // downwards is ranked the same way.
    const int scaled = (output - range->dmxStart) * 255;
    int best = 0;
    // Larger than the difference of two byte levels can be, so level 0 is accepted as the first
    // candidate.
    int bestMiss = 256;
    int bestDistance = 0;
    for (int v = 0; v <= 255; ++v) {
        const int miss = std::abs(CFixture::MapToRange(static_cast<unsigned char>(v), range) - output);
        const int distance = std::abs(v * span - scaled);
        // A smaller miss wins whatever the distance; distance only settles equal misses. A narrow
        // range sends several levels to one output, so such ties are common. On a full tie the
        // lower level stays.
        if (miss < bestMiss || (miss == bestMiss && distance < bestDistance)) {
            best = v;
            bestMiss = miss;
            bestDistance = distance;
        }
    }
    return static_cast<unsigned char>(best);
}
}

CPanTiltPos* CShow::GetPanTiltPos(int index)
{
    if (index < 0)
        return nullptr;
    // The list grows without gaps: with two memories, asking for index 5 appends four empty ones.
    // Recalling an unused index therefore creates its memory too.
    while (panTiltPos.size() <= index)
        panTiltPos.append(new CPanTiltPos);
    return panTiltPos.at(index);
}

void CShow::InitPanTiltPos()
{
    for (CPanTiltPos* memory : qAsConst(panTiltPos)) {
        // From the end, so the entries still to visit keep their places.
        for (int i = memory->fixtureIds.size() - 1; i >= 0; --i) {
            // Fixtures are looked up by id in the global group, which must already hold them:
            // without that group, or for an id it does not know, the entry is dropped for good.
            CFixture* fixture = globalGroup ? globalGroup->GetFixtureFromID(memory->fixtureIds.at(i)) : nullptr;
            if (fixture && i < memory->fixtures.size()) {
                memory->fixtures[i] = fixture;
                continue;
            }
            // Ids, fixtures and positions belong together by place, so an entry must leave all
            // three lists or the later ones would pair with the wrong fixture. The size checks
            // allow for lists shorter than the ids.
            memory->fixtureIds.removeAt(i);
            if (i < memory->fixtures.size())
                memory->fixtures.removeAt(i);
            if (i < memory->positions.size())
                memory->positions.removeAt(i);
        }
    }
}

bool CShow::GetStoredPanTilt(const CFixture* fixture, QPoint& position) const
{
    const CFixtureProfile* profile = fixture ? fixture->profile : nullptr;
    if (!profile || profile->panTiltBeams.isEmpty())
        return false;
    // The first beam group stands for the whole fixture, and within it the first channel of each
    // axis.
    const obPanTiltGroup& group = profile->panTiltBeams.first();
    // The composition inverts the coarse and fine levels of these fixtures' beam groups.
    const bool inverted = inverting && invertingFixtures.contains(const_cast<CFixture*>(fixture));
    auto read = [&](const QList<COBChannel*>& coarse, const QList<COBChannel*>& fines,
                    const QList<COBPreset*>& ranges, bool invert) {
        // An axis without a channel reads as 0, and the position still counts as stored.
        const COBChannel* channel = coarse.value(0, nullptr);
        if (!channel)
            return 0;
        auto level = [&](const COBChannel* c) {
            const int address = fixture->address + c->index;
            if (!IsShowChannel(fixture->universe, address))
                return 0;
            const int out = outputLevels[fixture->universe][address];
            return invert ? 255 - out : out;
        };
        // The inversion is taken off before the range is undone, since the composition inverts
        // levels that are already mapped. The fine level has no range to undo.
        const unsigned char value = UnmapFromRange(static_cast<unsigned char>(level(channel)), ranges.value(0));
        const COBChannel* fine = profile->panTilt16Bit ? fines.value(0, nullptr) : nullptr;
        // Coarse 128 and fine 64 give 32832. On 8-bit profiles the low byte is 0.
        return value * 256 + (fine ? level(fine) : 0);
    };
    position.setX(read(group.pans, group.finePans, group.panPresets, inverted && fixture->invertPan));
    position.setY(read(group.tilts, group.fineTilts, group.tiltPresets, inverted && fixture->invertTilt));
    return true;
}

namespace {
// Recalls memory `memory` onto the selected fixtures it holds: group `group`, or every
// group of the family with `merged`.
void RecallPosition(CShow& show, CPanTiltPos* memory, int group, bool master, bool merged)
{
    struct SRecall {
        CFixture* fixture;
        unsigned char pan, tilt, finePan, fineTilt;
    };
    // The writers below capture this list by reference, so the route has to run them before this
    // function returns.
    QList<SRecall> recalls;
    if (show.curGroup) {
        for (CFixture* fixture : qAsConst(show.curGroup->selectedFixtures)) {
            const int found = memory->IndexOf(fixture);
            // A selected fixture that the memory does not hold, or holds without a position, is
            // left out and is not written.
            if (found < 0 || found >= memory->positions.size())
                continue;
            const QPoint p = memory->positions.at(found);
            // Splits the stored value again: 32832 gives coarse 128 and fine 64.
            recalls.append({fixture, static_cast<unsigned char>((p.x() >> 8) & 0xFF),
                            static_cast<unsigned char>((p.y() >> 8) & 0xFF), static_cast<unsigned char>(p.x() & 0xFF),
                            static_cast<unsigned char>(p.y() & 0xFF)});
        }
    }

    SLevelRoute route;
    route.toMask = [&] {
        for (const SRecall& r : recalls) {
            if (merged)
                show.AddPanTiltMaskLevels(r.fixture, r.pan, r.tilt, r.finePan, r.fineTilt, master);
            else
                show.AddPanTiltMaskLevel(r.fixture, group, r.pan, r.tilt, r.finePan, r.fineTilt, master);
        }
    };
    route.toLayer = [&](bool live) {
        for (const SRecall& r : recalls) {
            if (merged)
                r.fixture->SetShowPanTiltLevels(r.pan, r.tilt, r.finePan, r.fineTilt, master, live);
            else
                r.fixture->SetShowPanTiltLevel(group, r.pan, r.tilt, r.finePan, r.fineTilt, master, live);
        }
    };
    route.toStatic = [&](CEffectScene* fx) {
        for (const SRecall& r : recalls) {
            if (merged)
                fx->AddStaticPanTiltLevels(r.fixture, r.pan, r.tilt, r.finePan, r.fineTilt, master);
            else
                fx->AddStaticPanTiltLevel(r.fixture, group, r.pan, r.tilt, r.finePan, r.fineTilt, master);
        }
    };
    route.toStep = [&](CScene* scene, CStep* step) {
        for (const SRecall& r : recalls) {
            if (merged)
                step->SetPanTiltDmxLevel(scene, r.fixture, r.pan, r.tilt, r.finePan, r.fineTilt, master);
            else
                step->SetPanTiltDmxLevel(scene, r.fixture, group, r.pan, r.tilt, r.finePan, r.fineTilt, master);
        }
    };
    // A memory holding none of the selection writes no step: no undo point either.
    route.undoPoint = !recalls.isEmpty();
    route.undoKind = kPanTiltUndoKind;
    route.undoText = QStringLiteral("Pan Tilt");
    route.editor = SLevelRoute::EDITOR_PRESETS;
    // The output follows on the main window's next tick.
    route.recompose = false;
    show.RouteLevelEdit(route);
}
}

void CShow::WritePanTiltPos(int group, int index, bool master)
{
    // While a pan/tilt effect is edited a recall would move its beams: master groups too
    // are left alone, as the recall writes whole positions.
    if (busy || panTiltEffectEdit)
        return;
    if (CPanTiltPos* memory = GetPanTiltPos(index))
        RecallPosition(*this, memory, group, master, false);
}

void CShow::WriteMergedPanTiltPos(int index, bool master)
{
    if (busy || panTiltEffectEdit)
        return;
    // The group number 0 is not read here, because a merged recall writes every group of the
    // family.
    if (CPanTiltPos* memory = GetPanTiltPos(index))
        RecallPosition(*this, memory, 0, master, true);
}
