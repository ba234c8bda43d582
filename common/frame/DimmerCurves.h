#ifndef DIMMERCURVES_H
#define DIMMERCURVES_H

#include <algorithm>

// The dimmer curves of GetDimmerLevel and GetColorDimmerLevels, inline for the writers that
// run them for every dimmed channel of every tick.
namespace DimmerCurves {

inline unsigned char Truncated(float value)
{
    return static_cast<unsigned char>(static_cast<int>(value));
}

inline void Level(unsigned char& level, int dimmer)
{
    if (level == 0)
        return;
    if (dimmer > 50)
        level = static_cast<unsigned char>(level + static_cast<int>((255 - level) * (float(dimmer - 50) / 50.0f)));
    else
        level = Truncated(level * (float(dimmer) / 50.0f));
}

// Level's curve for every 8-bit level at `dimmer`: a writer that dims many channels by one
// dimmer looks each up instead of working it out.
inline void Table(unsigned char (&table)[256], int dimmer)
{
    for (int v = 0; v < 256; ++v) {
        unsigned char level = static_cast<unsigned char>(v);
        Level(level, dimmer);
        table[v] = level;
    }
}

inline void Color(unsigned char& c1, unsigned char& c2, unsigned char& c3, int dimmer)
{
    unsigned char* components[3] = {&c1, &c2, &c3};
    if (dimmer <= 50) {
        const float ratio = float(dimmer) / 50.0f;
        for (unsigned char* c : components)
            *c = Truncated(*c * ratio);
        return;
    }
    const int largest = std::max({c1, c2, c3});
    if (largest == 0 || largest >= 255)
        return;
    const float boost = float(dimmer - 50) / 50.0f;
    for (unsigned char* c : components) {
        const int v = *c;
        *c = Truncated(float(v) + float(255 - v) * boost * (float(v) / float(largest)));
    }
}

}

#endif
