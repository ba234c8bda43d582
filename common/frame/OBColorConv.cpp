/*
 * Converts colours between RGB, CMY and HSV, works white into a colour or out of it, and maps
 * plane points to angles and back. HSV holds hue in whole degrees and saturation and value as 0 to
 * 255; the byte versions squeeze the hue into 0 to 255 as well. Those work in place, so each
 * reference carries one component in and another out. Fractions are cut off, not rounded, so a
 * round trip may lose a step.
 */
#include "frame/OBColorConv.h"

#include <QColor>
#include <QtGlobal>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

unsigned char Invert(unsigned char x)
{
    return static_cast<unsigned char>(255 - x);
}

unsigned char ToByte(double x)
{
    const int i = static_cast<int>(x);    // truncation toward zero
    return static_cast<unsigned char>(qBound(0, i, 255));
}

} // namespace

void RGBtoCMY(unsigned char& r, unsigned char& g, unsigned char& b)
{
    r = Invert(r);
    g = Invert(g);
    b = Invert(b);
}

void CMYtoRGB(unsigned char& c, unsigned char& m, unsigned char& y)
{
    // Inverting is its own inverse, so the same call serves both ways.
    RGBtoCMY(c, m, y);
}

double HueDegrees(int r, int g, int b)
{
    const int max = qMax(r, qMax(g, b));
    const int min = qMin(r, qMin(g, b));
    const double delta = max - min;
    if (delta == 0.0)
        return 0.0;
    // Ties go to red, then green: the tests run in this order.
    double x;
    // Each sector is centred on its largest channel, at 0, 120 or 240 degrees, and the other two
    // shift it by up to 60.
    if (r == max)
        x = (g - b) / delta;
    else if (g == max)
        x = (b - r) / delta + 2.0;
    else
        x = (r - g) / delta + 4.0;
    double h = x * 60.0;
    // Only the red sector goes negative: 255, 0, 128 gives about -30, which becomes 330.
    if (h < 0.0)
        h += 360.0;
    return h == 360.0 ? 0.0 : h;
}

HSVColor RGBColor::toHSV() const
{
    const int max = qMax(r, qMax(g, b));
    const int min = qMin(r, qMin(g, b));
    const double delta = max - min;
    HSVColor hsv;
    hsv.v = max;
    // Greys keep hue and saturation 0; black leaves here too, before the division by max.
    if (delta == 0.0)
        return hsv;
    hsv.s = static_cast<int>(255.0 * (delta / max));
    hsv.h = static_cast<int>(HueDegrees(r, g, b));
    return hsv;
}

RGBColor HSVColor::toRGB() const
{
    // c is the spread between the largest and smallest channel, m the smallest. With h 30, s 128,
    // v 200, c is about 100.4 and m 99.6, giving 200, 149, 99.
    const double c = s * v / 255.0;
    const double m = v - c;
    RGBColor rgb;
    if (h <= 60) {
        rgb.r = v;
        rgb.g = static_cast<int>((h / 60.0) * c + m);
        rgb.b = static_cast<int>(m);
    } else if (h < 120) {
        rgb.r = static_cast<int>(m - (h / 60.0 - 2.0) * c);
        rgb.g = v;
        rgb.b = static_cast<int>(m);
    } else if (h < 180) {
        rgb.r = static_cast<int>(m);
        rgb.g = v;
        rgb.b = static_cast<int>((h / 60.0 - 2.0) * c + m);
    } else if (h < 240) {
        rgb.r = static_cast<int>(m);
        rgb.g = static_cast<int>(m - (h / 60.0 - 4.0) * c);
        rgb.b = v;
    } else if (h <= 300) {
        rgb.r = static_cast<int>((h / 60.0 - 4.0) * c + m);
        rgb.g = static_cast<int>(m);
        rgb.b = v;
    } else {
        // h - 360 is negative here, so blue rises above m: at 330 it is m plus half of c.
        rgb.r = v;
        rgb.g = static_cast<int>(m);
        rgb.b = static_cast<int>(m - ((h - 360) / 60.0) * c);
    }
    return rgb;
}

void RGBtoHSV(unsigned char& r, unsigned char& g, unsigned char& b)
{
    const HSVColor hsv = RGBColor{r, g, b}.toHSV();
    // The byte hue is scaled from the unrounded degrees: scaling the whole degrees would
    // lose up to one step more.
    r = static_cast<unsigned char>(static_cast<int>(HueDegrees(r, g, b) * 255.0 / 360.0));
    // Green and blue are replaced only now, because the hue above still reads them.
    g = static_cast<unsigned char>(hsv.s);
    b = static_cast<unsigned char>(hsv.v);
}

void HSVtoRGB(unsigned char& h, unsigned char& s, unsigned char& v)
{
    // A byte hue of 255 becomes 360, which the last sector turns into the same red as 0.
    const RGBColor rgb = HSVColor{h * 360 / 255, s, v}.toRGB();
    h = ToByte(rgb.r);
    s = ToByte(rgb.g);
    v = ToByte(rgb.b);
}

RGBColor WhiteBlended(const RGBColor& color, int white)
{
    int c[3] = {color.r, color.g, color.b};
    int largest = 0;
    for (int& x : c) {
        // Even a white of 0 brightens: 200 gives (200 + 100) * 0.75 = 225.
        x = static_cast<int>((qMax(x, white) + (x + white) / 2) * 0.75);
        largest = qMax(largest, x);
    }
    // Scaling all three by the largest keeps their proportions, where clipping each would shift
    // the hue.
    if (largest > 255)
        for (int& x : c)
            x = x * 255 / largest;
    return {c[0], c[1], c[2]};
}

int Distance(const QPoint& a, const QPoint& b)
{
    const int dx = a.x() - b.x();
    const int dy = a.y() - b.y();
    return static_cast<int>(std::sqrt(static_cast<double>(dx * dx) + static_cast<double>(dy * dy)));
}

double AngleFromPoint(const QPoint& p, const QPoint& centre)
{
    if (p == centre)
        return 0.0;
    // Screen y grows downwards, so it is subtracted the other way round and angles run
    // counter-clockwise. The result is in radians, while PtFromAngle takes degrees.
    return std::atan2(static_cast<double>(centre.y() - p.y()), static_cast<double>(p.x() - centre.x()));
}

QPoint PtFromAngle(double angle, double val, int radius, int inset, const QPoint& centre)
{
    // A val of 255 lands `inset` short of the radius: radius 100, inset 10 and val 128 give a
    // distance of about 45.
    const double d = (radius - inset) * val / 255.0;
    const double rad = angle * kPi / 180.0;
    return QPoint(centre.x() + static_cast<int>(d * std::cos(rad)), centre.y() - static_cast<int>(d * std::sin(rad)));
}

unsigned char GetWhiteValue(unsigned char r, unsigned char g, unsigned char b, eWChanMode mode)
{
    // White follows brightness without saturation: f below is 1 for full white and 0 for black or
    // a fully saturated colour.
    const HSVColor hsv = RGBColor{r, g, b}.toHSV();
    // Single precision: the white levels the colour controls show are computed this way.
    const float f = static_cast<float>((255 - hsv.s) * hsv.v) / 65025.0f;
    // An f of 0.75 gives 127 in the upper-half mode, 56 in the exponential one and 191 otherwise.
    int w;
    if (mode == WCHAN_UPPER_HALF)
        w = f < 0.5f ? 0 : static_cast<int>(((f - 0.5f) * 255.0f) * 2.0f);
    else if (mode == WCHAN_EXPONENTIAL)
        w = static_cast<int>(std::exp(static_cast<double>(f) * 6.0 - 6.0) * 255.0);
    else
        w = static_cast<int>(f * 255.0f);
    return static_cast<unsigned char>(qBound(0, w, 255));
}

unsigned char GetWhiteValue(const QColor& color, eWChanMode mode)
{
    return GetWhiteValue(static_cast<unsigned char>(color.red()), static_cast<unsigned char>(color.green()),
                         static_cast<unsigned char>(color.blue()), mode);
}
