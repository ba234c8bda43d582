/*
 * Finds out where a colour cell's levels go by running the fixture's setter once on a recording
 * probe. The probe's overrides note each call and still pass it to the base class, so the first
 * frame is written as usual. Route then accepts the result only if a single colour group was
 * written, and Place turns positions in the record into positions in a block.
 */
#include "playback/ColorProbe.h"

#include "effects/EffectGenerator.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "playback/Step.h"

CColorCell CColorProbe::Cell(const CColorEffectFixture& cell, int record, CStep* step, int kind,
                             IPlayChannels* play, const std::array<unsigned char, 8>& given)
{
    // The cell starts unrouted with no positions, which is what a missing record returns. Its byte
    // readers point into the tables of `cell`, so those must stay alive and unchanged while the
    // result is used.
    CColorCell made{cell.fixture, cell.beam, record, CFrameBytes(cell.outRed), CFrameBytes(cell.outGreen),
                    CFrameBytes(cell.outBlue), CFrameBytes(cell.outWhite), false, false, COLOR_RGB, {},
                    {-1, -1, -1, -1, -1, -1, -1, -1}};
    if (record < 0 || record >= step->RecordCount())
        return made;
    CColorProbe probe(step, record);
    // Only the coarse bytes are handed on and the fine ones are 0, while Route compares eight
    // bytes, so `given` needs zeros in its odd places to be routed.
    made.fixture->SetStepColorLevel(kind, play, &probe, made.beam, given[0], 0, given[2], 0, given[4], 0, given[6],
                                    0, true);
    made.routed = probe.Route(given, step->Slot(record).size, made.route, made.convert);
    const CFixtureProfile* profile = step->Slot(record).profile;
    made.colorType = profile ? profile->colorType : COLOR_RGB;
    made.convert = made.convert && profile && (made.colorType == COLOR_CMY || made.colorType == COLOR_HSV);
    return made;
}

void CColorProbe::Place(CColorCell& cell, int offset)
{
    for (int i = 0; i < 4; ++i) {
        cell.placed[i] = cell.route.coarse[i] >= 0 ? offset + cell.route.coarse[i] : -1;
        cell.placed[4 + i] = cell.route.fine[i] >= 0 ? offset + cell.route.fine[i] : -1;
    }
}

void CColorProbe::SetLevel(int channel, unsigned char level)
{
    // A level set while the base class handles a colour group belongs to that group; one set at
    // another time rules out a route.
    m_other = m_other || !m_inGroup;
    CFixtureLevels::SetLevel(channel, level);
}

void CColorProbe::SetColorLevels(int group, unsigned char c1, unsigned char c1Fine, unsigned char c2,
                                 unsigned char c2Fine, unsigned char c3, unsigned char c3Fine, unsigned char w,
                                 unsigned char wFine, bool convert, bool master)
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

void CColorProbe::SetPanLevel(int group, int index, unsigned char coarse, unsigned char fine, bool master)
{
    m_other = true;
    CFixtureLevels::SetPanLevel(group, index, coarse, fine, master);
}

void CColorProbe::SetTiltLevel(int group, int index, unsigned char coarse, unsigned char fine, bool master)
{
    m_other = true;
    CFixtureLevels::SetTiltLevel(group, index, coarse, fine, master);
}

bool CColorProbe::Route(const std::array<unsigned char, 8>& given, int size, SColorRoute& route,
                        bool& convert) const
{
    if (m_calls != 1 || m_other || m_given != given || !ColorRoute(m_group, m_master, route))
        return false;
    // With a size of 10, position 9 passes and 10 does not; -1, an absent channel, passes too.
    for (int c = 0; c < 4; ++c)
        if (route.coarse[c] >= size || route.fine[c] >= size)
            return false;
    convert = m_convert;
    return true;
}
