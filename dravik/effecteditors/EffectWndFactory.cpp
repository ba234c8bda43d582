#include "effecteditors/EffectWndFactory.h"

#include <QMap>

#include "effecteditors/CurveEffectWnd.h"
#include "effecteditors/EffectWnd.h"
#include "effecteditors/GradientEffectWnd.h"
#include "effecteditors/MediaEffectWnd.h"
#include "effecteditors/PanTiltEffectWnd.h"
#include "effecteditors/PresetEffectWnd.h"
#include "effecteditors/TextEffectWnd.h"
#include "effecteditors/TrichroEffectWnd.h"
#include "effecteditors/VideoEffectWnd.h"
#include "effects/CurveEffect.h"
#include "effects/Effect.h"

namespace {

// Each editor adds its type here as it comes.
QMap<int, EffectWndMaker> BuiltInMakers()
{
    QMap<int, EffectWndMaker> makers;
    makers.insert(EFFECT_GRADIENT, [](CEffect* effect, CEffectGenerator* generator, QWidget* parent) -> CEffectWnd* {
        return new CGradientEffectWnd(dynamic_cast<CGradientEffect*>(effect), generator, parent);
    });
    makers.insert(EFFECT_TRICHRO, [](CEffect* effect, CEffectGenerator* generator, QWidget* parent) -> CEffectWnd* {
        return new CTrichroEffectWnd(dynamic_cast<CTrichroEffect*>(effect), generator, parent);
    });
    makers.insert(EFFECT_MATRIX_TEXT, [](CEffect* effect, CEffectGenerator* generator, QWidget* parent) -> CEffectWnd* {
        return new CTextEffectWnd(dynamic_cast<CMatrixTextEffect*>(effect), generator, parent);
    });
    makers.insert(EFFECT_PRESET, [](CEffect* effect, CEffectGenerator* generator, QWidget* parent) -> CEffectWnd* {
        return new CPresetEffectWnd(dynamic_cast<CPresetEffect*>(effect), generator, parent);
    });
    makers.insert(EFFECT_PANTILT, [](CEffect* effect, CEffectGenerator* generator, QWidget* parent) -> CEffectWnd* {
        return new CPanTiltEffectWnd(dynamic_cast<CPanTiltEffect*>(effect), generator, parent);
    });
    makers.insert(EFFECT_CURVE, [](CEffect* effect, CEffectGenerator* generator, QWidget* parent) -> CEffectWnd* {
        return new CCurveEffectWnd(dynamic_cast<CCurveEffect*>(effect), generator, parent);
    });
    makers.insert(EFFECT_MATRIX_MEDIA, [](CEffect* effect, CEffectGenerator* generator, QWidget* parent) -> CEffectWnd* {
        return new CMediaEffectWnd(dynamic_cast<CMatrixMediaEffect*>(effect), generator, parent);
    });
    makers.insert(EFFECT_MATRIX_VIDEO, [](CEffect* effect, CEffectGenerator* generator, QWidget* parent) -> CEffectWnd* {
        return new CVideoEffectWnd(dynamic_cast<CMatrixVideoEffect*>(effect), generator, parent);
    });
    return makers;
}

QMap<int, EffectWndMaker>& Makers()
{
    static QMap<int, EffectWndMaker> makers = BuiltInMakers();
    return makers;
}

} // namespace

CEffectWnd* CreateEffectWnd(eEffect type, CEffect* effect, CEffectGenerator* generator, QWidget* parent)
{
    const EffectWndMaker maker = Makers().value(int(type));
    return maker ? maker(effect, generator, parent) : nullptr;
}

CScopedEffectWndMaker::CScopedEffectWndMaker(eEffect type, EffectWndMaker maker)
    : m_type(type), m_previous(Makers().value(int(type)))
{
    Makers()[int(type)] = std::move(maker);
}

CScopedEffectWndMaker::~CScopedEffectWndMaker()
{
    Makers()[int(m_type)] = m_previous;
}
