/*
 * Answers what a pan/tilt editor asks about a figure: its title, how many points to propose, and
 * how a chosen number or step time is corrected. The functions keep no state, and the title is
 * looked up by shape number in a small table.
 */
#include "effects/PanTiltShapes.h"

#include "effects/Effect.h"
#include "frame/OBTranslate.h"

namespace {

struct SShapeName {
    int shape;
    int word;  // 0: the name is not translated
    const char* name;
};

const SShapeName shapeNames[] = {
    {PT_SHAPE_LINES, 123, "Lines"},  {PT_SHAPE_CIRCLE, 389, "Circle"}, {PT_SHAPE_STAR, 387, "Star"},
    {PT_SHAPE_CROSS, 388, "Cross"},  {PT_SHAPE_FLOWER, 390, "Flower"}, {PT_SHAPE_VORTEX, 391, "Vortex"},
    {PT_SHAPE_VERT_EIGHT, 0, "V8"}, {PT_SHAPE_HORZ_EIGHT, 0, "H8"},
};

const int WORD_RANDOM = 122;

} // namespace

QString ShapeTitle(int shapeType)
{
    for (const SShapeName& s : shapeNames)
        if (s.shape == shapeType)
            return s.word ? GetOBWord(s.word) : QString::fromLatin1(s.name);
    return GetOBWord(WORD_RANDOM);
}

int ProposedPoints(int shapeType)
{
    switch (shapeType) {
    case PT_SHAPE_LINES:
    case PT_SHAPE_CIRCLE:
    case PT_SHAPE_CROSS:
    case PT_SHAPE_FLOWER:
    case PT_SHAPE_VORTEX: return 4;
    case PT_SHAPE_VERT_EIGHT:
    case PT_SHAPE_HORZ_EIGHT: return 16;
    default: return 5;
    }
}

int AcceptedPoints(int shapeType, int chosen)
{
    int points = chosen;
    const bool eight = shapeType == PT_SHAPE_VERT_EIGHT || shapeType == PT_SHAPE_HORZ_EIGHT;
    // Rounding down to even comes before the minimum: 17 becomes 16, while 3 becomes 2 and is then
    // raised to 4. Lines, cross and star pass through unchanged, whatever the number.
    if (eight)
        points -= points % 2;
    if ((eight || shapeType == PT_SHAPE_CIRCLE || shapeType == PT_SHAPE_FLOWER || shapeType == PT_SHAPE_VORTEX) &&
        points <= 3)
        points = 4;
    return points;
}

int AcceptedStepTime(int ms)
{
    return ms < 1 ? 40 : ms;
}
