#ifndef PANTILTSHAPES_H
#define PANTILTSHAPES_H

#include <QString>

// The figure rules of the pan/tilt editors, by shape number (eShapeType, effects/Effect.h):
// the title the number-of-points dialog shows, the number it proposes and what a shape
// accepts of the number chosen.

// The shape's name; "Random" (word 122) for Random and any unknown number.
QString ShapeTitle(int shapeType);
// 16 for the eights, 4 for lines, circle, cross, flower and vortex, 5 otherwise.
int ProposedPoints(int shapeType);
// The eights take an even number; eights, circle, flower and vortex at least 4.
int AcceptedPoints(int shapeType, int chosen);
// The step time an editor takes from its step box: 0 (or less) is the shortest step, 40 ms.
int AcceptedStepTime(int ms);

#endif
