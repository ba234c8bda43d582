/*
 * Creates an effect of the requested kind, sizes it, hands it to the generator and computes it
 * once, without building controls of its own. MakeRecord chooses between the default effect and a
 * new one; the constructor then binds it by the colour or the general route. A kind without a
 * record leaves the generator untouched.
 */
#include "effectwindows/standins/StandInEffectWnd.h"

#include "effects/CurveEffect.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "engine/Show.h"
#include "fixtures/Matrix.h"

namespace orbena {

CEffectWnd* CStandInEffectWnd::Create(const CEffectEditorArgs& args)
{
    return new CStandInEffectWnd(args);
}

CStandInEffectWnd::CStandInEffectWnd(const CEffectEditorArgs& args)
    : CEffectFrameWnd(args.generator, args.matrix, args.picker, args.parent), kind(args.kind)
{
    setObjectName(QStringLiteral("StandInEffectWnd"));
    CEffect* made = MakeRecord();
    if (!made)
        return;
    const bool white = pShow && pShow->selW;
    bool bound;
    if (made->IsColorEffect()) {
        bound = Bind(static_cast<CColorEffect*>(made));
        // Matrix effects are left out here; a colour effect made for plain targets gets the grid's
        // size set on the generator when it runs on a matrix.
        if (bound && matrix && !dynamic_cast<CMatrixColorEffect*>(made)) {
            generator->rows = matrix->beamHeight;
            generator->cols = matrix->beamWidth;
        }
    } else {
        bound = generator->SetEffect(made, kind == EFFECT_PANTILT ? 2 : 0, white);
        // Ownership passes to the generator only on success, so a declined record is deleted here.
        // On the colour route above, Bind has already freed it.
        if (!bound)
            delete made;
    }
    if (bound)
        generator->ComputeEffect();
}

// Returns a record the caller owns, or null for a kind that has no default and no case below.
CEffect* CStandInEffectWnd::MakeRecord() const
{
    const int count = generator->targetCount;
    const int rows = matrix ? matrix->beamHeight : 0;
    const int cols = matrix ? matrix->beamWidth : 0;
    CEffect* made = CopyDefaultEffect(kind);
    if (!made) {
        switch (kind) {
        case EFFECT_GRADIENT: made = new CGradientEffect(count, 1000); break;
        case EFFECT_TRICHRO: made = new CTrichroEffect(count, 120); break;
        case EFFECT_PANTILT: made = new CPanTiltEffect(count, pShow && pShow->selPanTilt16); break;
        case EFFECT_MATRIX_ANIM: made = new CMatrixAnimEffect(rows, cols, 120); break;
        case EFFECT_MATRIX_GIF: made = new CMatrixGifEffect(rows, cols, 120); break;
        case EFFECT_MATRIX_MEDIA: made = new CMatrixMediaEffect(rows, cols, 120); break;
        case EFFECT_MATRIX_TEXT: made = new CMatrixTextEffect(120); break;
        case EFFECT_CURVE: {
            auto* curve = new CCurveEffect(count, false, 1000);
            // The first channel of the driven profile, so that the curve has frames.
            curve->Update(matrix ? matrix->profile : pShow ? pShow->selProfile : nullptr);
            // Without a profile the channel list may be empty, and indexing it would then be
            // invalid.
            if (!curve->activeChannels.isEmpty())
                curve->activeChannels[0] = true;
            made = curve;
            break;
        }
        default: return nullptr;
        }
    }
    // Runs for copied defaults too, whose size need not match the current targets or matrix.
    if (auto* onMatrix = dynamic_cast<CMatrixColorEffect*>(made))
        SizeForMatrix(onMatrix);
    else
        SizeForTargets(made);
    return made;
}

} // namespace orbena
