/*
 * Turns an effect type number into its combo text and its set of editor controls. The type number
 * is the index everywhere: the word table, the control table and the item list of a family run in
 * the same order, so a type is added or moved in all of them together. The words are stored as
 * numbers and looked up through GetOBWord whenever a list is built.
 */
#include "effects/EffectTypeTables.h"

#include <QCoreApplication>

#include "effects/Effect.h"
#include "frame/OBTranslate.h"

const int kTrichroTypeWords[kTrichroTypeCount] = {217, 218, 219, 122, 220, 576, 582, 583, 408, 579, 586, 587};

// Rows follow the field order of STrichroTypeCtrls. Checkerboard, for example, shows size, step
// and direction, has no fade or loop, and is fixed at 4 colours.
const STrichroTypeCtrls kTrichroTypeCtrls[kTrichroTypeCount] = {
    {true, true, false, true, true, true, -1},       // Rainbow
    {true, true, true, true, true, true, -1},        // Wave
    {true, false, false, true, false, false, -1},    // Half wave
    {true, false, false, false, false, false, -1},   // Random
    {true, false, false, false, false, false, -1},   // Wagons
    {true, false, false, true, true, false, 4},      // Checkerboard
    {true, false, false, false, true, true, -1},     // Multi
    {false, false, false, false, false, true, -1},   // Divisions
    {true, true, true, false, false, true, -1},      // Fade
    {true, false, false, false, true, true, -1},     // Stack
    {true, false, false, false, true, true, -1},     // In - Out
    {true, false, false, false, true, true, -1},     // Left - Right
};

QStringList TrichroTypeItems()
{
    QStringList items;
    for (int word : kTrichroTypeWords)
        items << GetOBWord(word);
    return items;
}

// Word 579 stands twice, for the two stacks; MatrixTypeLabel tells them apart.
const int kMatrixTypeWords[kMatrixTypeCount] = {224, 225, 226, 227, 228, 217, 218, 123, 515,
                                                516, 575, 576, 578, 579, 579, 580, 583};

// Here 0 colours selects the Number tile, where the chase table uses -1. Fountain, for example,
// has four directions and 2 fixed colours. A row left out at the end would compile and read as all
// false and 0.
const SMatrixTypeCtrls kMatrixTypeCtrls[kMatrixTypeCount] = {
    {true, false, MATRIX_FADE_BOX, true, 2, true, 0, false},        // Circles
    {true, false, MATRIX_FADE_BOX, true, 2, true, 0, false},        // Rhombus
    {true, false, MATRIX_FADE_NONE, true, 4, false, 2, true},       // Fountain
    {true, false, MATRIX_FADE_BOX, false, 2, true, 0, false},       // Headlight
    {true, false, MATRIX_FADE_NONE, false, 2, true, 3, false},      // Border Lines
    {true, false, MATRIX_FADE_BOX, true, 4, true, 0, true},         // Rainbow
    {true, false, MATRIX_FADE_SLIDER, true, 4, true, 0, true},      // Wave
    {true, true, MATRIX_FADE_SLIDER, true, 4, true, 0, true},       // Lines
    {false, false, MATRIX_FADE_BOX, false, 2, true, 0, false},      // Ellipse
    {true, false, MATRIX_FADE_BOX, true, 4, false, 0, true},        // Bubbles
    {true, true, MATRIX_FADE_NONE, true, 2, true, 2, false},        // Grid
    {true, false, MATRIX_FADE_NONE, true, 4, false, 4, true},       // Checkerboard
    {true, false, MATRIX_FADE_NONE, false, 0, false, 0, true},      // Tubes
    {true, false, MATRIX_FADE_NONE, false, 4, true, 0, true},       // Stack 1
    {true, true, MATRIX_FADE_NONE, false, 4, true, 0, true},        // Stack 2
    {true, true, MATRIX_FADE_NONE, true, 4, true, 0, true},         // Curtain
    {false, false, MATRIX_FADE_NONE, false, 0, true, 0, false},     // Divisions
};

// The index is not checked: `type` must lie in 0 to kMatrixTypeCount - 1.
QString MatrixTypeLabel(int type)
{
    QString label = GetOBWord(kMatrixTypeWords[type]);
    if (type == MATRIX_STACK1)
        label += QCoreApplication::translate("CMatrixEffectWnd", " 1");
    else if (type == MATRIX_STACK2)
        label += QCoreApplication::translate("CMatrixEffectWnd", " 2");
    return label;
}

QStringList MatrixTypeItems()
{
    QStringList items;
    // Built from MatrixTypeLabel, so a combo item and a single label always agree.
    for (int i = 0; i < kMatrixTypeCount; ++i)
        items << MatrixTypeLabel(i);
    return items;
}
