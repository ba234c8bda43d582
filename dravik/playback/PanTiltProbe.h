#ifndef PANTILTPROBE_H
#define PANTILTPROBE_H

#include <array>
#include <vector>

#include "playback/FixtureLevels.h"

class CPanTiltEffectFixture;
class CStep;
class IPlayChannels;

// One byte a pan/tilt cell writes in every frame: frame k of the table `source` (pan, pan
// fine, tilt, tilt fine), through the range map `map` (an index into the build's maps, -1
// for none). `at` is the record position until placed, then the block position.
struct SPanTiltWrite {
    int at;
    int source;
    int map;
};

struct SPanTiltCell {
    int record;
    bool routed;
    std::vector<SPanTiltWrite> writes;
};

// The first frame's record of a pan/tilt cell, noting what the fixture's step setter asked
// of it. The setter hands the position, as given, to some of the beam's pan and tilt
// channels, and which ones depends on the fixture, its selection and the profile, never on
// the position: later frames then write those channels straight away, which is what the
// setter would do for them. Anything else it does leaves the cell to the setter.
class CPanTiltProbe : public CFixtureLevels
{
public:
    CPanTiltProbe(CStep* step, int index) : CFixtureLevels(step, index) {}

    void SetLevel(int channel, unsigned char level) override;
    void SetColorLevels(int group, unsigned char c1, unsigned char c1Fine, unsigned char c2, unsigned char c2Fine,
                        unsigned char c3, unsigned char c3Fine, unsigned char w, unsigned char wFine, bool convert,
                        bool master) override;
    void SetPanLevel(int group, int index, unsigned char coarse, unsigned char fine, bool master) override;
    void SetTiltLevel(int group, int index, unsigned char coarse, unsigned char fine, bool master) override;

    // Cell `cell` whose record is `record` of `step` (-1 for none) through the fixture's
    // setter (registering the play channels with `play`, marking the channels active). The
    // ranges its channels map through join `maps` (each the 256 answers of one range).
    static SPanTiltCell Cell(const CPanTiltEffectFixture& cell, int record, CStep* step, IPlayChannels* play,
                             std::vector<std::array<unsigned char, 256>>& maps);
    // The writes' positions in a block where the cell's record starts at `offset`.
    static void Place(SPanTiltCell& cell, int offset);

private:
    struct SCall {
        SPanTiltRoute route;
        bool tilt;
        unsigned char coarse;
        unsigned char fine;
    };
    void Note(int group, int index, unsigned char coarse, unsigned char fine, bool master, bool tilt);

    std::vector<SCall> m_calls;
    bool m_other = false;
    bool m_inCall = false;
};

#endif
