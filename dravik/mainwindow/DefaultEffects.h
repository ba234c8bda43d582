#ifndef DEFAULTEFFECTS_H
#define DEFAULTEFFECTS_H

#include <QString>

#include "fixtures/OBTypes.h"

// The ready-made effect scenes the main window offers when fixtures join the patch. Each
// one's effect carries a fixed default-effect number (CEffect::defaultId), so the show
// recognises it later and it is never offered twice:
//   preset effects   0 ..  13 (index in PRESET_EFFECTS)
//   channel effects 50 ..  59 (50 + index in CHANNEL_EFFECTS)
//   colour effects 100 .. 106, matrix effects 200 .. 204, pan/tilt effects 300 .. 309.
enum {
    NB_PRESET_EFFECTS = 14,
    NB_CHANNEL_EFFECTS = 10,
    NB_TRICHRO_EFFECTS = 7,
    NB_MATRIX_EFFECTS = 5,
    NB_PANTILT_EFFECTS = 10
};
enum { CHANNEL_EFFECT_ID = 50, TRICHRO_EFFECT_ID = 100, MATRIX_EFFECT_ID = 200, PANTILT_EFFECT_ID = 300 };

// The effect scenes' names, which are also the rows of the add-effects dialog.
extern const QString PRESET_EFFECTS[NB_PRESET_EFFECTS];
extern const QString CHANNEL_EFFECTS[NB_CHANNEL_EFFECTS];
extern const QString TRICHRO_EFFECTS[NB_TRICHRO_EFFECTS];
extern const QString MATRIX_EFFECTS[NB_MATRIX_EFFECTS];
extern const QString PANTILT_EFFECTS[NB_PANTILT_EFFECTS];

// One preset effect: the channel type and preset it drives, the preset's variant (the
// rotation direction of the rotations, the facets of the prism), whether it shows a slider,
// and the channel effect (index in CHANNEL_EFFECTS, -1 none) that comes with it when the
// channel also has a free range.
struct SPresetEffectDef {
    obChannelType channel;
    obPresetType preset;
    int type2;
    bool cursor;
    int channelEffect;
};
extern const SPresetEffectDef PRESET_EFFECT_DEFS[NB_PRESET_EFFECTS];
// The channel type of each channel effect.
extern const obChannelType CHANNEL_EFFECT_TYPES[NB_CHANNEL_EFFECTS];

// The animation the matrix effect 204 plays, relative to the program folder.
extern const char DEFAULT_GIF_EFFECT_FILE[];

#endif
