#ifndef PATTERNKIT_H
#define PATTERNKIT_H

// Helpers for the pattern generator tests: a palette whose colours tell apart, and the
// steps of a table as comparable lists.

#include <QList>

#include "effects/PatternGenerator.h"
#include "frame/OBColor.h"

// Colour i is (i, 10 i, 255 - i, 7): distinct, never black, and each byte names i.
inline QList<COBColor> Palette(int count = 20)
{
    QList<COBColor> colors;
    for (int i = 0; i < count; i++)
        colors.append(COBColor(static_cast<unsigned char>(i), static_cast<unsigned char>(10 * i),
                               static_cast<unsigned char>(255 - i), 7));
    return colors;
}

// The palette index of a colour of Palette(), -1 for any other colour.
inline int IndexOf(const COBColor& color)
{
    const int i = color.r;
    return color == COBColor(static_cast<unsigned char>(i), static_cast<unsigned char>(10 * i),
                             static_cast<unsigned char>(255 - i), 7) ? i : -1;
}

inline QList<COBColor> StepColors(const CPatternGenerator& gen, int s)
{
    QList<COBColor> colors;
    const COBColor* step = gen.Step(s);
    for (int i = 0; step && i < gen.cells; i++)
        colors.append(step[i]);
    return colors;
}

// Palette indexes of a step (-1 for blends).
inline QList<int> StepIndexes(const CPatternGenerator& gen, int s)
{
    QList<int> indexes;
    for (const COBColor& c : StepColors(gen, s))
        indexes.append(IndexOf(c));
    return indexes;
}

inline bool AllZero(const CPatternGenerator& gen, int s)
{
    for (const COBColor& c : StepColors(gen, s)) {
        if (c != COBColor())
            return false;
    }
    return true;
}

#endif
