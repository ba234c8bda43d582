#ifndef TIMEFILTER_H
#define TIMEFILTER_H

// The audio filter of a media block as its filter dialog shows it. A block stores it in two
// fields (CTimeBlockData::filterFc and filterFz): a half-width and a centre in Hz, the centre
// 0 for a low-pass and 20000 for a high-pass, anything between for a band.
struct STimeFilter
{
    enum eKind { LOW_PASS = 0, HIGH_PASS = 1, BAND_PASS = 2 };
    eKind kind = LOW_PASS;
    int min = 4000;             // Hz: the cut-off of a low- or high-pass, the band's lower edge
    int max = 4000;             // Hz: the band's upper edge

    static STimeFilter FromFields(int halfWidth, int centre);
    void ToFields(int& halfWidth, int& centre) const;
};

#endif
