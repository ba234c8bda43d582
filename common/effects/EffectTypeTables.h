#ifndef EFFECTTYPETABLES_H
#define EFFECTTYPETABLES_H

#include <QString>
#include <QStringList>

// What the colour chase and matrix animation editors show for each type besides Number,
// Speed, Intensity and Time, and the words of their type combos, in type order. Both
// programs' editors read these tables.

// Colour chases (CTrichroEffect::trichroType).
struct STrichroTypeCtrls {
    bool size, fade, fadeSlider, step, direction, loop;
    int colors;  // fixed number of colours, -1 for the Number tile
};
constexpr int kTrichroTypeCount = 12;
extern const int kTrichroTypeWords[kTrichroTypeCount];
extern const STrichroTypeCtrls kTrichroTypeCtrls[kTrichroTypeCount];
QStringList TrichroTypeItems();

// Matrix animations (CMatrixColorEffect::matrixType).
enum eMatrixTypeFade { MATRIX_FADE_NONE, MATRIX_FADE_BOX, MATRIX_FADE_SLIDER };
struct SMatrixTypeCtrls {
    bool size, space;
    eMatrixTypeFade fade;
    bool step;
    int direction;  // 0 none, 2 left and right, 4 all four
    bool loop;
    int colors;     // fixed number of colours, 0 for the Number tile
    bool vertical;  // Orbena's vertical flag: where all four directions are, and Tubes
};
constexpr int kMatrixTypeCount = 17;
extern const int kMatrixTypeWords[kMatrixTypeCount];
extern const SMatrixTypeCtrls kMatrixTypeCtrls[kMatrixTypeCount];
// The type's combo text: its word, the two stacks with " 1" and " 2".
QString MatrixTypeLabel(int type);
QStringList MatrixTypeItems();

#endif
