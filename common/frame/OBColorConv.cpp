#include "frame/OBColorConv.h"

#include <QtGlobal>

#include <cmath>

namespace {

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
    RGBtoCMY(c, m, y);
}

void RGBtoHSV(unsigned char& r, unsigned char& g, unsigned char& b)
{
    const int max = qMax(r, qMax(g, b));
    const int min = qMin(r, qMin(g, b));
    const int d = max - min;
    int hue = 0;
    int sat = 0;
    if (d != 0) {
        sat = d * 255 / max;
        double h;
        if (r == max)
            h = 60.0 * ((g - b) / static_cast<double>(d));
        else if (g == max)
            h = 60.0 * ((b - r) / static_cast<double>(d) + 2.0);
        else
            h = 60.0 * ((r - g) / static_cast<double>(d) + 4.0);
        if (h < 0.0)
            h += 360.0;
        hue = h == 360.0 ? 0 : static_cast<int>(h * 255.0 / 360.0);
    }
    r = static_cast<unsigned char>(hue);
    g = static_cast<unsigned char>(sat);
    b = static_cast<unsigned char>(max);
}

void HSVtoRGB(unsigned char& h, unsigned char& s, unsigned char& v)
{
    const int hue = h * 360 / 255;
    const double c = s * v / 255.0;
    const double m = v - c;
    double red, green, blue;
    if (hue <= 60) {
        red = v; green = (hue / 60.0) * c + m; blue = m;
    } else if (hue < 120) {
        red = m - (hue / 60.0 - 2.0) * c; green = v; blue = m;
    } else if (hue < 180) {
        red = m; green = v; blue = (hue / 60.0 - 2.0) * c + m;
    } else if (hue < 240) {
        red = m; green = m - (hue / 60.0 - 4.0) * c; blue = v;
    } else if (hue <= 300) {
        red = (hue / 60.0 - 4.0) * c + m; green = m; blue = v;
    } else {
        red = v; green = m; blue = m - ((hue - 360) / 60.0) * c;
    }
    h = ToByte(red);
    s = ToByte(green);
    v = ToByte(blue);
}

unsigned char GetWhiteValue(unsigned char r, unsigned char g, unsigned char b, eWChanMode mode)
{
    const int max = qMax(r, qMax(g, b));
    const int min = qMin(r, qMin(g, b));
    // Saturation in integers equals trunc(255.0 x (delta / max)) for every byte pair.
    const int sat = max == 0 ? 0 : (max - min) * 255 / max;
    // Single precision: the white levels the colour controls show are computed this way.
    const float f = static_cast<float>((255 - sat) * max) / 65025.0f;
    int w;
    if (mode == WCHAN_UPPER_HALF)
        w = f < 0.5f ? 0 : static_cast<int>(((f - 0.5f) * 255.0f) * 2.0f);
    else if (mode == WCHAN_EXPONENTIAL)
        w = static_cast<int>(std::exp(static_cast<double>(f) * 6.0 - 6.0) * 255.0);
    else
        w = static_cast<int>(f * 255.0f);
    return static_cast<unsigned char>(qBound(0, w, 255));
}
