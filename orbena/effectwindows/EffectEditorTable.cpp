/*
 * Maps an effect kind to the factory that builds its editor, so the effects window can open one
 * without naming the editor classes. A new kind needs its own line in the table.
 */
#include "effectwindows/EffectEditorTable.h"

#include "effectwindows/CurveEffectWnd.h"
#include "effectwindows/GifEffectWnd.h"
#include "effectwindows/GradientEffectWnd.h"
#include "effectwindows/MatrixEffectWnd.h"
#include "effectwindows/MediaEffectWnd.h"
#include "effectwindows/PanTiltEffectWnd.h"
#include "effectwindows/TextEffectWnd.h"
#include "effectwindows/TrichroEffectWnd.h"

namespace orbena {

namespace {

struct SEditorLine {
    eEffect kind;
    EffectEditorFactory create;
};

// One line per kind the effects window offers.
const SEditorLine kEditors[] = {
    {EFFECT_GRADIENT, &CGradientEffectWnd::Create},
    {EFFECT_TRICHRO, &CTrichroEffectWnd::Create},
    {EFFECT_CURVE, &CCurveEffectWnd::Create},
    {EFFECT_PANTILT, &CPanTiltEffectWnd::Create},
    {EFFECT_MATRIX_ANIM, &CMatrixEffectWnd::Create},
    {EFFECT_MATRIX_GIF, &CGifEffectWnd::Create},
    {EFFECT_MATRIX_MEDIA, &CMediaEffectWnd::Create},
    {EFFECT_MATRIX_TEXT, &CTextEffectWnd::Create},
};

} // namespace

EffectEditorFactory EffectEditorFor(eEffect kind)
{
    // A linear search, so the order of the lines is free; with a kind listed twice the first line
    // would win.
    for (const SEditorLine& line : kEditors)
        if (line.kind == kind)
            return line.create;
    return nullptr;
}

} // namespace orbena
