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
};

#endif
