#include "effectwindows/EffectEditorTable.h"

#include "effectwindows/standins/StandInEffectWnd.h"

namespace orbena {

namespace {

struct SEditorLine {
    eEffect kind;
    EffectEditorFactory create;
};

// One line per kind the effects window offers.
const SEditorLine kEditors[] = {
    {EFFECT_GRADIENT, &CStandInEffectWnd::Create},
    {EFFECT_TRICHRO, &CStandInEffectWnd::Create},
    {EFFECT_CURVE, &CStandInEffectWnd::Create},
    {EFFECT_PANTILT, &CStandInEffectWnd::Create},
    {EFFECT_MATRIX_ANIM, &CStandInEffectWnd::Create},
    {EFFECT_MATRIX_GIF, &CStandInEffectWnd::Create},
    {EFFECT_MATRIX_MEDIA, &CStandInEffectWnd::Create},
    {EFFECT_MATRIX_TEXT, &CStandInEffectWnd::Create},
};

} // namespace

EffectEditorFactory EffectEditorFor(eEffect kind)
{
    for (const SEditorLine& line : kEditors)
        if (line.kind == kind)
            return line.create;
    return nullptr;
}

} // namespace orbena
