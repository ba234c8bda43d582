#ifndef COLORMIX_H
#define COLORMIX_H

#include <QColor>

class COBColor;

// How a fixture colour with a white component looks on screen: each of red, green and
// blue (c) with the white w becomes 0.75 x (max(c, w) + (c + w) / 2) in integers, and
// when the largest result passes 255 all three are scaled down together, so white alone
// shows white and a pure colour keeps its look. The colour chooser and the gradient
// editor paint with it.
QColor WhiteMixedColor(const COBColor& clr);

#endif
