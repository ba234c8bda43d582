#ifndef EFFECTTYPE_H
#define EFFECTTYPE_H

// Effect type numbers, stored as "OBEType". 0, 6 to 9 and anything above 14 name no
// effect.
enum eEffect {
    EFFECT_NONE = 0,
    EFFECT_GRADIENT = 1,
    EFFECT_TRICHRO = 2,
    EFFECT_CURVE = 3,
    EFFECT_PANTILT = 4,
    EFFECT_PRESET = 5,
    EFFECT_MATRIX_ANIM = 10,
    EFFECT_MATRIX_GIF = 11,
    EFFECT_MATRIX_MEDIA = 12,
    EFFECT_MATRIX_TEXT = 13,
    EFFECT_MATRIX_VIDEO = 14
};

// Effects that write colours per beam: the gradient, the colour chase and the matrix
// effects.
inline bool IsColorEffectType(eEffect type)
{
    return type == EFFECT_GRADIENT || type == EFFECT_TRICHRO
        || (type >= EFFECT_MATRIX_ANIM && type <= EFFECT_MATRIX_VIDEO);
}

#endif
