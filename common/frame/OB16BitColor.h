#ifndef OB16BITCOLOR_H
#define OB16BITCOLOR_H

// A colour of 16-bit channels as coarse and fine bytes: the plan's paint colour and the
// colour controls' value, which hand it to each other.
struct COB16BitColor
{
    unsigned char r = 0;
    unsigned char rFine = 0;
    unsigned char g = 0;
    unsigned char gFine = 0;
    unsigned char b = 0;
    unsigned char bFine = 0;
    unsigned char w = 0;
    unsigned char wFine = 0;

    // Whether this colour's red, green and blue each lie within 5 of `other`'s (the window
    // clipped to 0..255) and the fine bytes and white are the same: the paint tools' "that
    // cell already has this colour".
    bool AlmostSame(const COB16BitColor& other) const
    {
        auto within = [](unsigned char v, unsigned char ref) {
            const int low = ref > 5 ? ref - 5 : 0;
            const int high = ref > 249 ? 255 : ref + 5;
            return v >= low && v <= high;
        };
        return within(r, other.r) && within(g, other.g) && within(b, other.b) && rFine == other.rFine
               && gFine == other.gFine && bFine == other.bFine && w == other.w && wFine == other.wFine;
    }
};

#endif
