// The page grid's mouse press: the operator starts and stops scenes, effect scenes and
// trigger buttons, sets a preset effect's slider, opens the live options from the corner
// square, and with modifiers opens editors (Ctrl), binds inputs (Alt, through the main
// window) or drags a button to another cell (Shift).

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

#include <cmath>

#include "effects/Effect.h"
#include "frame/MainWndHost.h"
#include "pages/LiveOptions.h"
#include "pages/PageWnd.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "show/TriggerButton.h"

namespace {

// The stop corner of a start/stop button: the 33 x 33 square at its top right.
enum { STOP_CORNER = 32 };

bool HasPresetSlider(CScene* scene)
{
    return scene && !scene->effects.isEmpty() && scene->effects.first()->type == EFFECT_PRESET;
}

// The main window's binding learn: with Alt held it opens the binding dialog, and while
// that dialog is open it takes every click.
bool TakenByBindingLearn(COBTrigger& trigger)
{
    // Without a main window this gives false and the click goes on as an ordinary press.
    return pMainWndHost && pMainWndHost->SetTrigger(trigger);
}

}

void CPageWnd::mousePressEvent(QMouseEvent* event)
{
    const QPoint p(int(std::lround(event->localPos().x())), int(std::lround(event->localPos().y())));
    // Both are cleared first because the mouse release acts on them. A press on empty ground must
    // not leave the release working on the button pressed before.
    iCurScene = -1;
    iCurTrigger = -1;
    if (pLiveOptWnd && pLiveOptWnd->IsVisible() && !pLiveOptWnd->StaysOnTop())
        pLiveOptWnd->Close();

    for (int i = 0; i < listSceneRects.size(); ++i) {
        if (listSceneRects.at(i).contains(p)) {
            PressScene(event, i, p);
            return;
        }
    }
    for (int k = 0; k < listTriggerRects.size(); ++k) {
        if (listTriggerRects.at(k).contains(p)) {
            PressTrigger(event, k, p);
            return;
        }
    }
    if (bEffectMode && event->button() == Qt::RightButton && effectsMenu)
        effectsMenu(event->globalPos());
}

// The order of the tests decides what a click means: binding comes first, then the right button,
// Ctrl, Shift, the slider or the live options corner, and last starting or stopping. Each case
// returns, so a Ctrl click on the slider opens the editor and does not move the knob.
void CPageWnd::PressScene(QMouseEvent* event, int i, const QPoint& p)
{
    CScene* scene = SceneAt(i);
    if (!scene)
        return;
    iCurScene = i;
    if (TakenByBindingLearn(scene->trigger)) {
        UpdateBackground();
        update();
        return;
    }
    if (pLiveOptWnd && pLiveOptWnd->IsVisible())
        pLiveOptWnd->SetScene(scene);

    const bool bSlider = bEffectMode && HasPresetSlider(scene);
    if (event->button() == Qt::RightButton) {
        if (bSlider && GetPresetEffectSliderRect(i, true).contains(p)) {
            bSliderDrag = true;
            // The value is set before the effect is started, so that it starts at the position
            // clicked. A left press on the slider only changes the value and does not start the
            // effect.
            UpdatePresetSliderValue(i, p.x());
            if (!listPlaying.contains(i))
                StartPlayingScene(i);
        } else if (sceneMenu) {
            sceneMenu(i, event->globalPos());
        }
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        if (bEffectMode)
            emit editEffect(i);
        else
            emit editScene(i);
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        StartDrag(bEffectMode ? QStringLiteral("ob-effectbut") : QStringLiteral("ob-scenebut"),
                  listSceneRects.at(i), scene->buttonSize, p);
        return;
    }
    if (bSlider) {
        if (GetPresetEffectSliderRect(i, true).contains(p)) {
            bSliderDrag = true;
            UpdatePresetSliderValue(i, p.x());
            return;
        }
    } else if (i < listLiveOptRects.size() && listLiveOptRects.at(i).contains(p)) {
        // The corner is tested only on buttons without a preset slider, and only where
        // listLiveOptRects has an entry for this index.
        OpenLiveOptions(scene, p);
        return;
    }
    if (listPlaying.contains(i))
        StopPlayingScene(i);
    else
        StartPlayingScene(i);
}

void CPageWnd::PressTrigger(QMouseEvent* event, int k, const QPoint& p)
{
    if (!pPage || k >= pPage->triggerButtons.size())
        return;
    CTriggerButton* button = pPage->triggerButtons.at(k);
    iCurTrigger = k;
    if (TakenByBindingLearn(button->trigger)) {
        UpdateBackground();
        update();
        return;
    }
    if (event->button() == Qt::RightButton) {
        if (triggerMenu)
            triggerMenu(k, event->globalPos());
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        emit editTrigger(k);
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        StartDrag(QStringLiteral("ob-triggerbut"), listTriggerRects.at(k), button->buttonSize, p);
        return;
    }
    // Only mode 0 has a stop corner. In the other modes TriggerButton toggles the button by its
    // lit state, wherever it was pressed.
    if (button->mode != 0) {
        TriggerButton(k, true);
        return;
    }
    const QRect r = listTriggerRects.at(k);
    // A QRect built from two points includes both, which is why an offset of 32 gives 33 pixels:
    // with a right edge at 99 the square covers x from 67 to 99.
    const QRect stopCorner(QPoint(r.right() - STOP_CORNER, r.top()), QPoint(r.right(), r.top() + STOP_CORNER));
    TriggerButton(k, !stopCorner.contains(p));
}

// The window is made by the factory at the first use and then kept, so SetScene is needed at each
// opening to point it at the scene just clicked. Without a factory, or if it returns null, nothing
// opens.
void CPageWnd::OpenLiveOptions(CScene* scene, const QPoint& p)
{
    if (!pLiveOptWnd) {
        if (!liveOptFactory)
            return;
        pLiveOptWnd = liveOptFactory(scene, this);
        if (!pLiveOptWnd)
            return;
    }
    pLiveOptWnd->SetScene(scene);
    pLiveOptWnd->ShowAt(mapToGlobal(p));
}

void CPageWnd::StartDrag(const QString& format, const QRect& rect, int size, const QPoint& p)
{
    auto* data = new QMimeData;
    data->setData(format, QByteArray());
    bDragging = true;
    eDragSize = size;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // The picture hangs from the point that was pressed: a press at (130, 50) on a button at (100,
    // 40) gives a hot spot of (30, 10).
    drag->setHotSpot(p - rect.topLeft());
    // The button as it looks now is what the hand carries.
    drag->setPixmap(grab(rect));
    // With bDragging set this draws the empty cells into the backdrop. It comes after the grab, so
    // the picture being carried is taken from the grid as it was before.
    UpdateBackground();
    update();
    bOwnDrag = true;
    if (dragStarter)
        dragStarter(drag);
    else
        drag->exec(Qt::MoveAction);
    bOwnDrag = false;
    // The flag is cleared before the next UpdateBackground, which would otherwise draw the empty
    // cells again and leave them on the grid after the drag.
    bDragging = false;
    UpdateBackground();
    update();
    drag->deleteLater();
}
