// The page grid's mouse moves and releases (the press is in PageWndPress.cpp).

#include <QMouseEvent>

#include <cmath>

#include "pages/PageWnd.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"

void CPageWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (bSliderDrag)
        UpdatePresetSliderValue(iCurScene, int(std::lround(event->localPos().x())));
}

void CPageWnd::mouseReleaseEvent(QMouseEvent*)
{
    bSliderDrag = false;
    // A scene with auto release plays while the button is held on it.
    CScene* scene = SceneAt(iCurScene);
    if (scene && listPlaying.contains(iCurScene) && scene->trigger.bAutoRelease) {
        if (bEffectMode)
            m_show.ShortCut(static_cast<CEffectScene*>(scene), false, true);
        else if (pPage)
            pPage->ShortCut(scene, false, true, false);
    }
    if (pPage && !bEffectMode && iCurTrigger >= 0 && pPage->litAutoReleaseButtons.contains(iCurTrigger))
        TriggerButton(iCurTrigger, false);
}
