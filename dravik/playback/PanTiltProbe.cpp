/*
 * Runs a fixture's pan/tilt setter once against a probe and turns the calls it makes into byte
 * writes that later frames can repeat. The probe forwards each call to CFixtureLevels while noting
 * the routes of pan and tilt. Cell checks those notes and builds the writes at record positions;
 * Place then shifts them to block positions.
 */
#include "playback/PanTiltProbe.h"

#include <algorithm>

#include "effects/EffectGenerator.h"
#include "fixtures/Fixture.h"
#include "playback/Step.h"

namespace {

// What the probe hands the setter: four distinct values, so each write's source shows.
const unsigned char kPan = 0x11, kPanFine = 0x22, kTilt = 0x33, kTiltFine = 0x44;

}  // namespace

// When a check fails after an earlier call was accepted, `writes` already holds entries, so
// `routed` alone tells whether they count.
SPanTiltCell CPanTiltProbe::Cell(const CPanTiltEffectFixture& cell, int record, CStep* step, IPlayChannels* play,
                                 std::vector<std::array<unsigned char, 256>>& maps)
{
    SPanTiltCell made{record, false, {}};
    if (record < 0 || record >= step->RecordCount())
        return made;
    CPanTiltProbe probe(step, record);
    cell.fixture->SetStepPanTiltLevel(play, &probe, cell.beam, kPan, kTilt, kPanFine, kTiltFine);
    if (probe.m_other)
        return made;
    const int size = step->Slot(record).size;
    std::vector<const COBPreset*> ranges;
    for (const SCall& call : probe.m_calls) {
        // A value other than the one handed in was altered by the setter, so copying from a source
        // table could not reproduce it.
        if (call.coarse != (call.tilt ? kTilt : kPan) || call.fine != (call.tilt ? kTiltFine : kPanFine))
            return made;
        if (call.route.coarse >= size || call.route.fine >= size)
            return made;
        int map = -1;
        if (const COBPreset* range = call.route.range) {
            std::array<unsigned char, 256> answers;
            for (int v = 0; v < 256; ++v)
                answers[size_t(v)] = CFixture::MapToRange(static_cast<unsigned char>(v), range);
            auto same = std::find(maps.begin(), maps.end(), answers);
            // The index is taken before push_back invalidates the iterator; a new range gets the
            // old size of `maps`, 0 for the first.
            map = int(same - maps.begin());
            if (same == maps.end())
                maps.push_back(answers);
        }
        const int source = call.tilt ? 2 : 0;
        made.writes.push_back({call.route.coarse, source, map});
        if (call.route.fine >= 0)
            made.writes.push_back({call.route.fine, source + 1, -1});
    }
    made.routed = true;
    return made;
}

// Shifts in place, so once per cell: 3 with offset 40 becomes 43, and a second call would make it
// 83.
void CPanTiltProbe::Place(SPanTiltCell& cell, int offset)
{
    for (SPanTiltWrite& write : cell.writes)
        write.at += offset;
}

void CPanTiltProbe::Note(int group, int index, unsigned char coarse, unsigned char fine, bool master, bool tilt)
{
    SCall call{{-1, -1, nullptr}, tilt, coarse, fine};
    if (PanTiltRoute(group, index, master, tilt, call.route))
        m_calls.push_back(call);
    // While this is set, a SetLevel reached from the base call does not count as other work of the
    // setter.
    m_inCall = true;
    if (tilt)
        CFixtureLevels::SetTiltLevel(group, index, coarse, fine, master);
    else
        CFixtureLevels::SetPanLevel(group, index, coarse, fine, master);
    m_inCall = false;
}

void CPanTiltProbe::SetLevel(int channel, unsigned char level)
{
    m_other = m_other || !m_inCall;
    CFixtureLevels::SetLevel(channel, level);
}

void CPanTiltProbe::SetColorLevels(int group, unsigned char c1, unsigned char c1Fine, unsigned char c2,
                                   unsigned char c2Fine, unsigned char c3, unsigned char c3Fine, unsigned char w,
                                   unsigned char wFine, bool convert, bool master)
{
    m_other = true;
    CFixtureLevels::SetColorLevels(group, c1, c1Fine, c2, c2Fine, c3, c3Fine, w, wFine, convert, master);
}

void CPanTiltProbe::SetPanLevel(int group, int index, unsigned char coarse, unsigned char fine, bool master)
{
    Note(group, index, coarse, fine, master, false);
}

void CPanTiltProbe::SetTiltLevel(int group, int index, unsigned char coarse, unsigned char fine, bool master)
{
    Note(group, index, coarse, fine, master, true);
}
