#ifndef PANTILTFAN_H
#define PANTILTFAN_H

#include <QVector>

// The fan of a coarse pan or tilt level over a selection of `count` fixtures: centred on
// `level` with `step` between neighbours, the first value going to the fixture at position
// `reference` and the others following it round the selection. Every fixture of the
// selection takes its place, whether it has pan/tilt or not. Returns the level of each
// selection position, held inside 0..255.
inline QVector<unsigned char> PanTiltFan(int count, int level, int step, int reference)
{
    QVector<unsigned char> levels(count > 0 ? count : 0, static_cast<unsigned char>(level));
    if (count <= 0 || step == 0)
        return levels;
    int start = level - (count / 2) * step;
    if (count % 2 == 0)
        start += step / 2;
    // Callers send a reference of 0 or more; any other still lands inside the selection.
    const int first = ((reference % count) + count) % count;
    for (int i = 0; i < count; ++i) {
        const int value = start + i * step;
        levels[(first + i) % count] = static_cast<unsigned char>(value <= 0 ? 0 : (value > 255 ? 255 : value));
    }
    return levels;
}

#endif
