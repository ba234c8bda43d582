#ifndef OBCOLORCONV_H
#define OBCOLORCONV_H

// The one colour arithmetic of every wheel, preset, effect and fixture: in-place byte
// conversions between the mixing models of fixtures, RGB and HSV in whole degrees as the
// colour wheels show them, the wheel geometry and the derived white level. Every rounding
// is fixed here so that a colour shown, stored and sent is the same colour. Plain records
// and pure functions on Qt types only, so that every program, the remote included, builds it.

#include <QPoint>

class QColor;

struct HSVColor;

// Red, green and blue, 0 to 255 in normal use.
struct RGBColor
{
    int r = 0;
    int g = 0;
    int b = 0;

    HSVColor toHSV() const;
};

// Hue in whole degrees (0 to 359 as made here, 360 accepted), saturation and value 0 to 255.
struct HSVColor
{
    int h = 0;
    int s = 0;
    int v = 0;

    RGBColor toRGB() const;
};

// The hue of a colour in degrees [0, 360) before any rounding, 0 for grey; the whole-degree
// and the byte hues are both truncated from it.
double HueDegrees(int r, int g, int b);

// The distance of two points, truncated.
int Distance(const QPoint& a, const QPoint& b);
// The angle of `p` around `centre` in radians (-pi to pi): 0 to the right, pi/2 straight
// above (the screen's y axis points down); 0 for the centre itself.
double AngleFromPoint(const QPoint& p, const QPoint& centre);
// The point at `angle` degrees and at `val` / 255 of the way from `centre` to
// `radius` - `inset`, components truncated: where a wheel marker of that hue and
// saturation lies inside the wheel's rim.
QPoint PtFromAngle(double angle, double val, int radius, int inset, const QPoint& centre);

// Each component becomes 255 minus itself (the two are the same operation).
void RGBtoCMY(unsigned char& r, unsigned char& g, unsigned char& b);
void CMYtoRGB(unsigned char& c, unsigned char& m, unsigned char& y);

// Red, green, blue become hue (0..360 degrees scaled to 0..255, truncated), saturation
// ((max - min) x 255 / max, truncated) and value (max); grey has hue and saturation 0.
void RGBtoHSV(unsigned char& r, unsigned char& g, unsigned char& b);
// Hue, saturation and value bytes become red, green and blue; the hue byte is taken as
// trunc(byte x 360 / 255) whole degrees.
void HSVtoRGB(unsigned char& h, unsigned char& s, unsigned char& v);

// How a colour with a white level looks on a screen, which has no white emitter: each
// component lifted towards the white level and the whole scaled back into bytes.
RGBColor WhiteBlended(const RGBColor& color, int white);

// How a white channel is derived from red, green and blue: 0 not at all (callers keep the
// white they have; the function computes it as linear), 1 linear, 2 only the whiter half
// at twice the slope, 3 exponential. Values other than 2 and 3 compute as linear.
enum eWChanMode { WCHAN_MANUAL = 0, WCHAN_LINEAR = 1, WCHAN_UPPER_HALF = 2, WCHAN_EXPONENTIAL = 3 };

// White level 0..255 of a colour: with f = (255 - saturation) x value / 65025, the
// "whiteness" of the colour from 0 (saturated or black) to 1 (white), shaped by the mode.
unsigned char GetWhiteValue(unsigned char r, unsigned char g, unsigned char b, eWChanMode mode);
// The same for a colour's red, green and blue (alpha ignored).
unsigned char GetWhiteValue(const QColor& color, eWChanMode mode);

#endif
