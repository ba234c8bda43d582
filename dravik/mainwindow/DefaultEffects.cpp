/*
 * Holds the fixed tables of default effects, in which the position of an entry is its identity.
 * The preset names run parallel to PRESET_EFFECT_DEFS, and the channel effect names to
 * CHANNEL_EFFECT_TYPES. The add-effects dialog uses the same positions for its check lists, so
 * inserting or moving a name means changing whatever is indexed with it.
 */
#include "mainwindow/DefaultEffects.h"

const QString PRESET_EFFECTS[NB_PRESET_EFFECTS] = {
    QStringLiteral("Dimmer"),
    QStringLiteral("Shutter open"),
    QStringLiteral("Shutter closed"),
    QStringLiteral("Strobe"),
    QStringLiteral("Focus"),
    QStringLiteral("Iris"),
    QStringLiteral("Prism"),
    QStringLiteral("CW Prism rotation"),
    QStringLiteral("CCW Prism rotation"),
    QStringLiteral("Prism index"),
    QStringLiteral("Zoom"),
    QStringLiteral("CW Gobo rotation"),
    QStringLiteral("CCW Gobo rotation"),
    QStringLiteral("Gobo index"),
};

const QString CHANNEL_EFFECTS[NB_CHANNEL_EFFECTS] = {
    QStringLiteral("Dimmer"),     QStringLiteral("Shutter"),        QStringLiteral("Focus"),
    QStringLiteral("Iris"),       QStringLiteral("Prism"),          QStringLiteral("Prism rotation"),
    QStringLiteral("Prism index"), QStringLiteral("Zoom"),          QStringLiteral("Gobo rotation"),
    QStringLiteral("Gobo index"),
};

// The array size comes from the constant: a name too many does not compile, while a missing one
// leaves an empty string at the end.
const QString TRICHRO_EFFECTS[NB_TRICHRO_EFFECTS] = {
    QStringLiteral("RGB"),          QStringLiteral("RGBW"),         QStringLiteral("Rainbow Short"),
    QStringLiteral("Rainbow Long"), QStringLiteral("Random Color"), QStringLiteral("Random White"),
    QStringLiteral("Wave"),
};

const QString MATRIX_EFFECTS[NB_MATRIX_EFFECTS] = {
    QStringLiteral("Circles"), QStringLiteral("Wave"), QStringLiteral("Fountain"),
    QStringLiteral("Text"),    QStringLiteral("GIF"),
};

const QString PANTILT_EFFECTS[NB_PANTILT_EFFECTS] = {
    QStringLiteral("Square"), QStringLiteral("Circle"), QStringLiteral("Star"),
    QStringLiteral("Cross"),  QStringLiteral("Flower"), QStringLiteral("Vortex"),
    QStringLiteral("Random"), QStringLiteral("Square phasing"), QStringLiteral("Circle phasing"),
    QStringLiteral("Center"),
};

// One row per entry of PRESET_EFFECTS, in the same order. The last number is the matching index in
// CHANNEL_EFFECTS, or -1 where another row already stands for that channel. "Shutter open" has 1,
// the index of "Shutter", while "Shutter closed" and "Strobe" have -1. The clockwise and
// counterclockwise rotations share channel and preset type and are told apart by the third field,
// 0 or 1.
const SPresetEffectDef PRESET_EFFECT_DEFS[NB_PRESET_EFFECTS] = {
    {CHANNEL_DIMMER, PRESET_DIMMER, 0, true, 0},
    {CHANNEL_SHUTTER, PRESET_SHUTTER_OPEN, 0, false, 1},
    {CHANNEL_SHUTTER, PRESET_SHUTTER_CLOSED, 0, false, -1},
    {CHANNEL_SHUTTER, PRESET_STROBE, 0, true, -1},
    {CHANNEL_FOCUS, PRESET_FOCUS, 0, true, 2},
    {CHANNEL_IRIS, PRESET_IRIS, 0, true, 3},
    {CHANNEL_PRISM, PRESET_PRISM, 2, false, 4},
    {CHANNEL_PRISM_ROT, PRESET_PRISM_ROT, 0, true, 5},
    {CHANNEL_PRISM_ROT, PRESET_PRISM_ROT, 1, true, -1},
    {CHANNEL_PRISM_INDEX, PRESET_PRISM_INDEX, 0, true, 6},
    {CHANNEL_ZOOM, PRESET_ZOOM, 0, true, 7},
    {CHANNEL_GOBO_ROT, PRESET_GOBO_ROT, 0, true, 8},
    {CHANNEL_GOBO_ROT, PRESET_GOBO_ROT, 1, true, -1},
    {CHANNEL_GOBO_INDEX, PRESET_GOBO_INDEX, 0, true, 9},
};

// Entry i is the channel type of CHANNEL_EFFECTS[i]; index 5, for example, is "Prism rotation" and
// CHANNEL_PRISM_ROT.
const obChannelType CHANNEL_EFFECT_TYPES[NB_CHANNEL_EFFECTS] = {
    CHANNEL_DIMMER,    CHANNEL_SHUTTER,     CHANNEL_FOCUS, CHANNEL_IRIS,     CHANNEL_PRISM,
    CHANNEL_PRISM_ROT, CHANNEL_PRISM_INDEX, CHANNEL_ZOOM,  CHANNEL_GOBO_ROT, CHANNEL_GOBO_INDEX,
};

const char DEFAULT_GIF_EFFECT_FILE[] = "System/Effects/Spirals/Spiral (3).gif";
