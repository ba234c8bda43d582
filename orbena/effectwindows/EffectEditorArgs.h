#ifndef ORBENA_EFFECTEDITORARGS_H
#define ORBENA_EFFECTEDITORARGS_H

#include "effects/EffectType.h"

class CEffectGenerator;
class CMatrix;
class IEffectColorPicker;
class QWidget;

namespace orbena {

class CEffectWnd;

// What the effects window hands the editor of the kind the user chose. Every editor kind
// offers one factory of this shape, so the window opens each through one table.
struct CEffectEditorArgs {
    CEffectGenerator* generator = nullptr; // the window's, filled with the targets; never owned
    CMatrix* matrix = nullptr;             // the selected matrix for the matrix kinds, else null
    IEffectColorPicker* picker = nullptr;  // the presets panel's colour control face, may be null
    QWidget* parent = nullptr;
    eEffect kind = EFFECT_NONE;
};

using EffectEditorFactory = CEffectWnd* (*)(const CEffectEditorArgs& args);

} // namespace orbena

#endif
