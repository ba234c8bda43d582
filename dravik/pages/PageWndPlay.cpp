// The playing side of the page grid: its buttons start and stop scenes through the page
// or the show, the engine's callbacks keep the playing marks in step, trigger buttons fire
// by their mode, and preset effects take their slider values.

#include "pages/PageWnd.h"

#include <QLineEdit>
#include <QTimer>

#include <algorithm>

#include "effects/PresetEffect.h"
#include "frame/OBClock.h"
#include "frame/OBTranslate.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "show/TriggerButton.h"
#include "widgets/OBMessageBox.h"

namespace {

enum { WORD_LOCK = 108 };

// The preset effect of an effect scene, null when its first effect is another kind.
CPresetEffect* PresetOf(CEffectScene* scene)
{
    // The emptiness test must come before first(), and the type test before the cast, because a
    // static_cast does not check what kind of effect it is given.
    if (!scene || scene->effects.isEmpty() || scene->effects.first()->type != EFFECT_PRESET)
        return nullptr;
    return static_cast<CPresetEffect*>(scene->effects.first());
}

// Whether the button drives the time line (a time to go to or a marker).
bool DrivesTimeLine(const CTriggerButton* button)
{
    // A markerIndex of 0 is a real marker, so only a negative one means none. UpdateOnOffTriggers
    // uses this to pick the buttons to look at when it is called without a scene.
    return button->go || button->marker || button->markerIndex >= 0;
}

} // namespace

// Asks the show or the page to start the scene at this index. Marking it as playing is the work of
// the overload that takes a page and a scene, which is called here only when the start is reported
// as done.
void CPageWnd::StartPlayingScene(int iScene)
{
    if (bEffectMode) {
        if (iScene < 0 || iScene >= m_show.effectScenes.size())
            return;
        CEffectScene* effect = m_show.effectScenes.at(iScene);
        if (!effect->trigger.bAutoRelease)
            m_show.StartPlayingEffect(iScene);
        else if (m_show.ShortCut(effect, true, false))
            StartPlayingScene(pPage, effect);
        // A large effect plays once its frames are built: its button is lit from the press,
        // so that a second press cancels it.
        UpdateSelection(true);
        m_show.mainWndFlags.modified = true;
        return;
    }
    if (!pPage || iScene < 0 || iScene >= pPage->scenes.size())
        return;
    CScene* scene = pPage->scenes.at(iScene);
    // A wrong password returns before the page is asked to start anything, so neither the playing
    // marks nor the modified flag change. A scene with an empty password starts without a prompt.
    if (!scene->password.isEmpty()) {
        // Typed hidden: the prompt may be seen by the audience or a camera.
        const QString answer = OBGetText(this, GetOBWord(WORD_LOCK), QStringLiteral("Password :"),
                                         QStringLiteral("password"), QLineEdit::Password);
        if (answer != scene->password)
            return;
    }
    bool started;
    if (scene->trigger.bAutoRelease)
        started = pPage->ShortCut(scene, true, false, false);
    else
        started = pPage->StartPlaying(scene, -1, -1, false, false, true);
    if (started)
        StartPlayingScene(pPage, scene);
    m_show.mainWndFlags.modified = true;
}

// For a page's scene this only asks the page to stop and leaves listPlaying alone. The overload
// that takes a page and a scene removes the index and redraws the button.
void CPageWnd::StopPlayingScene(int iScene)
{
    if (bEffectMode) {
        m_show.StopPlayingEffect(iScene);
        UpdateSelection(true);
        return;
    }
    if (pPage && iScene >= 0 && iScene < pPage->scenes.size())
        pPage->StopPlaying(pPage->scenes.at(iScene), false, false, false, true, true);
}

// Records that a scene has started. The button is marked only if the scene belongs to the page now
// showing, but the main window is told of a scene on any page. The scene being edited gets no mark
// on the grid.
void CPageWnd::StartPlayingScene(CPage* page, CScene* scene)
{
    if (!scene)
        return;
    if (page == pPage) {
        int index = -1;
        if (bEffectMode) {
            if (scene->IsEffect())
                index = m_show.effectScenes.indexOf(static_cast<CEffectScene*>(scene));
        } else if (scene != m_show.editScene) {
            index = pPage->scenes.indexOf(scene);
        }
        // The index is added once, even if the start is reported twice. The stop side removes a
        // single entry, so a duplicate would leave the button lit after the scene had ended.
        if (index >= 0 && !listPlaying.contains(index)) {
            listPlaying.append(index);
            RedrawScene(index);
        }
    }
    if (!scene->IsEffect() && m_show.links.mainWnd)
        m_show.links.mainWnd->UpdatePlayingScene(scene, true);
    m_show.mainWndFlags.levelsChanged = true;
}

void CPageWnd::StopPlayingScene(CPage* page, CScene* scene)
{
    if (!scene)
        return;
    if (page == pPage) {
        if (bEffectMode) {
            if (scene->IsEffect()) {
                // The effect that stops is matched to the grid through its sourceScene, not by its
                // own pointer. Without a source among the show's effect scenes the selection is
                // left as it is.
                const CEffectScene* source = static_cast<CEffectScene*>(scene)->sourceScene;
                if (source && m_show.effectScenes.contains(const_cast<CEffectScene*>(source)))
                    UpdateSelection(true);
            }
        } else if (scene != m_show.editScene) {
            const int index = pPage->scenes.indexOf(scene);
            if (index >= 0) {
                listPlaying.removeOne(index);
                RedrawScene(index);
            }
        }
    }
    if (!scene->IsEffect()) {
        if (m_show.links.mainWnd)
            m_show.links.mainWnd->UpdatePlayingScene(scene, false);
        UpdateOnOffTriggers(scene);
    }
}

// In the on/off and auto release modes bOn is not read: a call switches the button on if it is
// unlit and off if it is lit. Two presses therefore turn an on/off button on and off again, and
// for auto release the second call comes from the mouse release. Only start/stop passes bOn on to
// the page.
void CPageWnd::TriggerButton(int iTrigger, bool bOn)
{
    if (bEffectMode || !pPage || iTrigger < 0 || iTrigger >= pPage->triggerButtons.size())
        return;
    CTriggerButton* button = pPage->triggerButtons.at(iTrigger);
    CPage* page = pPage;
    switch (button->mode) {
    case CTriggerButton::MODE_ON_OFF:
    case CTriggerButton::MODE_AUTO_RELEASE: {
        QList<int>& active =
            button->mode == CTriggerButton::MODE_ON_OFF ? page->litOnOffButtons : page->litAutoReleaseButtons;
        if (active.contains(iTrigger)) {
            // The list is changed before the redraw because RedrawTrigger reads it to decide
            // whether the button is drawn lit.
            active.removeAll(iTrigger);
            RedrawTrigger(iTrigger);
            page->TriggerButton(iTrigger, false);
        } else {
            // ReleaseAll clears the shown page's three lit lists, so it has to run before this
            // button is added. The other way round the button would lose its own light.
            ReleaseAll(button);
            active.append(iTrigger);
            RedrawButtons(button, iTrigger);
            page->TriggerButton(iTrigger, true);
        }
        break;
    }
    case CTriggerButton::MODE_START_STOP:
        // A start/stop button ignores further presses while it is still lit from the last one, so
        // it has one pending firing at most.
        if (page->litStartStopButtons.contains(iTrigger))
            return;
        ReleaseAll(button);
        page->litStartStopButtons.append(iTrigger);
        RedrawButtons(button, iTrigger);
        // Each firing gets the same delay and is added at the end, so the first one in the list is
        // the next to fall due. ArmStartStopTimer and StopTriggerButton both look only at the
        // first and depend on this order.
        m_firings.append({page, button, OBClock().NowMs() + START_STOP_MS});
        page->TriggerButton(iTrigger, bOn);
        ArmStartStopTimer();
        break;
    default:
        break;
    }
}

void CPageWnd::ArmStartStopTimer()
{
    if (m_firings.isEmpty()) {
        m_pStartStopTimer->stop();
        return;
    }
    const qint64 wait = m_firings.first().dueMs - OBClock().NowMs();
    // A firing already overdue gives a negative wait, which becomes 0 and fires as soon as the
    // event loop runs: 40 ms late gives -40, then 0.
    m_pStartStopTimer->start(int(std::clamp<qint64>(wait, 0, START_STOP_MS)));
}

void CPageWnd::StopTriggerButton()
{
    const qint64 now = OBClock().NowMs();
    while (!m_firings.isEmpty() && m_firings.first().dueMs <= now) {
        const SFiring firing = m_firings.takeFirst();
        // Each firing ends on the page it was fired on, whatever page shows now; a page
        // or button removed meanwhile has nothing left to switch off.
        CPage* page = firing.page.data();
        if (!page)
            continue;
        // The button is looked up again by its pointer, since its index may have changed after the
        // firing was recorded. It is handed on only once it has been found on the page.
        const int k = page->triggerButtons.indexOf(firing.button);
        // A release-all may have switched it off already: then no second off feedback.
        if (k < 0 || !page->litStartStopButtons.removeOne(k))
            continue;
        if (page == pPage && !bEffectMode)
            RedrawTrigger(k);
        if (m_show.links.mainWnd)
            m_show.links.mainWnd->TriggerOutButton(page, firing.button, false);
    }
    ArmStartStopTimer();
}

void CPageWnd::RedrawButtons(const CTriggerButton* button, int k)
{
    // A release-all switched the page's other buttons off too.
    if (button->releaseAll)
        UpdateBackground();
    else
        RedrawTrigger(k);
}

// Does nothing for a button without releaseAll. Pending entries in m_firings are not removed here;
// StopTriggerButton drops them later when it finds their buttons no longer lit.
void CPageWnd::ReleaseAll(CTriggerButton* button)
{
    if (!button || !button->releaseAll)
        return;
    m_show.ReleasePlayingScenes(button);
    if (pPage) {
        pPage->litStartStopButtons.clear();
        pPage->litOnOffButtons.clear();
        pPage->litAutoReleaseButtons.clear();
    }
}

void CPageWnd::UpdateOnOffTriggers(CScene* scene)
{
    for (CPage* page : qAsConst(m_show.pages)) {
        QList<int>& active = page->litOnOffButtons;
        // The loop runs backwards so that removeAt shifts only entries already visited. With
        // buttons at 0, 1 and 2, removing 1 moves 2 down, but that one has been dealt with.
        for (int j = active.size() - 1; j >= 0; --j) {
            const int k = active.at(j);
            if (k < 0 || k >= page->triggerButtons.size())
                continue;
            const CTriggerButton* button = page->triggerButtons.at(k);
            if (!scene && !DrivesTimeLine(button))
                continue;
            if (!button->StopButton(scene))
                continue;
            active.removeAt(j);
            if (page == pPage && !bEffectMode)
                RedrawTrigger(k);
        }
    }
}

void CPageWnd::SetPresetEffectSliderValue(CEffectScene* effectScene, int iValue)
{
    CPresetEffect* preset = PresetOf(effectScene);
    if (!preset || !preset->cursor)
        return;
    preset->value = std::clamp(iValue, 0, 100);
    const int index = m_show.effectScenes.indexOf(effectScene);
    // An effect scene that is not in the show's list has index -1 and is passed on as not playing.
    m_show.UpdatePlayingPresetEffects(effectScene, index >= 0 && listPlaying.contains(index));
    update();
}

void CPageWnd::UpdatePresetSliderValue(int iEffect, int x)
{
    if (iEffect < 0 || iEffect >= m_show.effectScenes.size())
        return;
    CEffectScene* effectScene = m_show.effectScenes.at(iEffect);
    CPresetEffect* preset = PresetOf(effectScene);
    if (!preset)
        return;
    const QRect span = GetPresetEffectSliderRect(iEffect, false);
    const int left = span.left();
    const int right = span.right();
    int value;
    // Inside the track the division rounds down and never reaches 100: with left 10 and right 109,
    // x = 109 gives 99 * 100 / 100 = 99. The full value needs a position past the right edge. An
    // empty track cannot divide by zero, because its right is left - 1 and one of the first two
    // tests takes any x.
    if (x < left)
        value = 0;
    else if (x > right)
        value = 100;
    else
        value = (x - left) * 100 / (right - left + 1);
    preset->value = value;
    m_show.UpdatePlayingPresetEffects(effectScene, listPlaying.contains(iEffect));
    update();
}
