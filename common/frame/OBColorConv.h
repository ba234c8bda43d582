#ifndef OBCOLORCONV_H
#define OBCOLORCONV_H

// In-place conversions of three colour bytes between the mixing models of fixtures.
// Class-free and Qt-only so that every program, the remote included, can build it.

// Each component becomes 255 minus itself (the two are the same operation).
void RGBtoCMY(unsigned char& r, unsigned char& g, unsigned char& b);
void CMYtoRGB(unsigned char& c, unsigned char& m, unsigned char& y);

// Red, green, blue become hue (0..360 degrees scaled to 0..255, truncated), saturation
// ((max - min) x 255 / max, truncated) and value (max); grey has hue and saturation 0.
void RGBtoHSV(unsigned char& r, unsigned char& g, unsigned char& b);
// Hue, saturation and value bytes become red, green and blue; the hue byte is taken as
// trunc(byte x 360 / 255) whole degrees.
void HSVtoRGB(unsigned char& h, unsigned char& s, unsigned char& v);

// How a white channel is derived from red, green and blue: 0 not at all (callers keep the
// white they have; the function computes it as linear), 1 linear, 2 only the whiter half
// at twice the slope, 3 exponential. Values other than 2 and 3 compute as linear.
enum eWChanMode { WCHAN_MANUAL = 0, WCHAN_LINEAR = 1, WCHAN_UPPER_HALF = 2, WCHAN_EXPONENTIAL = 3 };

// White level 0..255 of a colour: with f = (255 - saturation) x value / 65025, the
// "whiteness" of the colour from 0 (saturated or black) to 1 (white), shaped by the mode.
unsigned char GetWhiteValue(unsigned char r, unsigned char g, unsigned char b, eWChanMode mode);

#endif
