/*
 * Finds the maker registered for an effect type and lets it build the editor window.
 * CreateEffectWnd and CScopedEffectWndMaker share one map for the whole program, so a replaced
 * maker serves every later call until the scoped object is destroyed.
 */
#include "effecteditors/EffectWndFactory.h"

#include <QMap>

#include "effecteditors/CurveEffectWnd.h"
#include "effecteditors/EffectWnd.h"
#include "effecteditors/GifEffectWnd.h"
#include "effecteditors/GradientEffectWnd.h"
#include "effecteditors/MatrixEffectWnd.h"
#include "effecteditors/MediaEffectWnd.h"
#include "effecteditors/PanTiltEffectWnd.h"
#include "effecteditors/PresetEffectWnd.h"
#include "effecteditors/TextEffectWnd.h"
#include "effecteditors/TrichroEffectWnd.h"
#include "effecteditors/VideoEffectWnd.h"
#include "effects/CurveEffect.h"
#include "effects/Effect.h"

namespace {

// The maker of an editor window whose constructor takes its effect class.
template <typename Wnd, typename Effect>
EffectWndMaker MakerOf()
{
    return [](CEffect* effect, CEffectGenerator* generator, QWidget* parent) -> CEffectWnd* {
        // The cast gives null for a null effect and for one of another class, so the window's
        // constructor must accept null.
        return new Wnd(dynamic_cast<Effect*>(effect), generator, parent);
    };
}

// Each editor adds its type here as it comes.
QMap<int, EffectWndMaker> BuiltInMakers()
{
    return {
        {EFFECT_GRADIENT, MakerOf<CGradientEffectWnd, CGradientEffect>()},
        {EFFECT_TRICHRO, MakerOf<CTrichroEffectWnd, CTrichroEffect>()},
        {EFFECT_CURVE, MakerOf<CCurveEffectWnd, CCurveEffect>()},
        {EFFECT_PANTILT, MakerOf<CPanTiltEffectWnd, CPanTiltEffect>()},
        {EFFECT_PRESET, MakerOf<CPresetEffectWnd, CPresetEffect>()},
        {EFFECT_MATRIX_ANIM, MakerOf<CMatrixEffectWnd, CMatrixAnimEffect>()},
        {EFFECT_MATRIX_GIF, MakerOf<CGifEffectWnd, CMatrixGifEffect>()},
        {EFFECT_MATRIX_MEDIA, MakerOf<CMediaEffectWnd, CMatrixMediaEffect>()},
        {EFFECT_MATRIX_TEXT, MakerOf<CTextEffectWnd, CMatrixTextEffect>()},
        {EFFECT_MATRIX_VIDEO, MakerOf<CVideoEffectWnd, CMatrixVideoEffect>()},
    };
}

QMap<int, EffectWndMaker>& Makers()
{
    // Built on first use, and returned by reference so that replacements stay in the map.
    static QMap<int, EffectWndMaker> makers = BuiltInMakers();
    return makers;
}

} // namespace

CEffectWnd* CreateEffectWnd(eEffect type, CEffect* effect, CEffectGenerator* generator, QWidget* parent)
{
    // value() gives an empty function for a type without an entry, and leaves the map as it was.
    const EffectWndMaker maker = Makers().value(int(type));
    return maker ? maker(effect, generator, parent) : nullptr;
}

CScopedEffectWndMaker::CScopedEffectWndMaker(eEffect type, EffectWndMaker maker)
    : m_type(type), m_previous(Makers().value(int(type)))
{
    // The previous maker is already saved by the initializer list. Nested replacements of one type
    // must end in reverse order, or an earlier maker comes back too late.
    Makers()[int(type)] = std::move(maker);
}

CScopedEffectWndMaker::~CScopedEffectWndMaker()
{
    // Where the type had no maker, an empty one is put back, and CreateEffectWnd answers null as
    // before.
    Makers()[int(m_type)] = m_previous;
}
