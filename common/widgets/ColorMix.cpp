/*
 * Blends the white into red, green and blue separately, then brings the three back into range
 * together.
 */
#include "widgets/ColorMix.h"

#include <algorithm>

#include "frame/OBColor.h"

namespace {

int Mix(int c, int w)
{
    return int(0.75 * (std::max(c, w) + (c + w) / 2));
}

} // namespace

QColor WhiteMixedColor(const COBColor& clr)
{
    int r = Mix(clr.r, clr.w), g = Mix(clr.g, clr.w), b = Mix(clr.b, clr.w);
    const int largest = std::max({r, g, b});
    // Red 255 with white 255 gives 382, 286, 286, scaled to 255, 190, 190; one common factor keeps
    // the proportions, where cutting each at 255 would show plain white.
    if (largest > 255) {
        r = r * 255 / largest;
        g = g * 255 / largest;
        b = b * 255 / largest;
    }
    return QColor(r, g, b);
}
