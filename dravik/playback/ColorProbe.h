#ifndef COLORPROBE_H
#define COLORPROBE_H

#include <array>

#include "playback/ColorCell.h"
#include "playback/FixtureLevels.h"

class CColorEffectFixture;
class CStep;
class IPlayChannels;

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

    void SetLevel(int channel, unsigned char level) override;
    void SetColorLevels(int group, unsigned char c1, unsigned char c1Fine, unsigned char c2, unsigned char c2Fine,
                        unsigned char c3, unsigned char c3Fine, unsigned char w, unsigned char wFine, bool convert,
                        bool master) override;
    void SetPanLevel(int group, int index, unsigned char coarse, unsigned char fine, bool master) override;
    void SetTiltLevel(int group, int index, unsigned char coarse, unsigned char fine, bool master) override;

    // Cell `cell` of a colour effect whose record is `record` of `step` (-1 for none): the
    // record goes through the fixture's setter for channel kind `kind` with the colour
    // `given` (registering the play channels with `play`, marking the channels active), and
    // the cell says what later frames may write straight away.
    static CColorCell Cell(const CColorEffectFixture& cell, int record, CStep* step, int kind, IPlayChannels* play,
                           const std::array<unsigned char, 8>& given);
    // The route's positions in a block where the cell's record starts at `offset`.
    static void Place(CColorCell& cell, int offset);

    // The group the setter wrote the colour `given` (r, rFine, g, gFine, b, bFine, w, wFine)
    // to, with every position inside the first `size` bytes; false when it did anything else.
    bool Route(const std::array<unsigned char, 8>& given, int size, SColorRoute& route, bool& convert) const;

private:
    int m_calls = 0;
    bool m_other = false;
    bool m_inGroup = false;
    int m_group = -1;
    bool m_master = false;
    bool m_convert = false;
    std::array<unsigned char, 8> m_given{};
};

#endif
