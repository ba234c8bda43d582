// The effects window's tool-bar actions: live levels, DMX On/Off, and the actions of the
// pan/tilt, matrix, media and video editors.

#include "editors/EffectsWnd.h"

#include <QAction>
#include <QToolBar>

#include "effecteditors/EffectWnd.h"
#include "effecteditors/EffectWndFaces.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/IniFile.h"
#include "pages/PagesHost.h"
#include "show/Group.h"
#include "show/Show.h"
#include "show/ShowHost.h"
#include "widgets/SkinManager.h"
#include "widgets/TimeWidget.h"

namespace {

// Any sheet value other than 24 picks the 32 list. Without a skin manager the icon is empty, so
// the actions still work but show no picture.
QIcon Picture(int sheet, int n)
{
    if (!pSkinManager)
        return QIcon();
    return QIcon(sheet == 24 ? pSkinManager->m_listIcons24.value(n) : pSkinManager->m_listIcons32.value(n));
}

} // namespace

void CEffectsWnd::SetPlayPicture(int picture)
{
    // The index is kept beside the icon because a QIcon cannot tell which picture it was built
    // from.
    playPicture = picture;
    actPlay->setIcon(Picture(24, picture));
}

void CEffectsWnd::SetEnableDmxPicture(int picture)
{
    enableDmxPicture = picture;
    actEnableDmx->setIcon(Picture(32, picture));
}

void CEffectsWnd::ShowMatrixActions(bool show)
{
    actChannelCombo->setVisible(show);
    // Apply-to-selection needs an effect to act on, so it stays hidden while the generator has
    // none, even when the other matrix actions are shown.
    actApplySel->setVisible(show && generator->effect);
    if (show)
        if (auto* matrix = dynamic_cast<CMatrixColorEffect*>(generator->effect))
            actApplySel->setChecked(matrix->applySel);
}

void CEffectsWnd::ShowPanTiltActions(bool show)
{
    // Play is shared with the media and video editors, so its picture has to be set again below
    // each time the pan/tilt actions appear.
    for (QAction* action : {actPlay, actSwitchDirection, actDefault, actStart, actMove, actAdd, actRemove})
        action->setVisible(show);
    if (!show)
        return;
    // Only the check marks go back to Default here; the editor itself is not told to change its
    // mode.
    CheckPointMode(actDefault);
    auto* panTilt = dynamic_cast<IPanTiltEffectWnd*>(effectWnd);
    // Pan/tilt playback uses picture 41 while running; the media players use 42 for the same
    // state. Both fall back to 40.
    SetPlayPicture(panTilt && panTilt->IsPlaying() ? 41 : 40);
    auto* effect = dynamic_cast<CPanTiltEffect*>(generator->effect);
    // Picture 19 stands for a non-zero sens, 140 for zero and also for no pan/tilt effect at all.
    // SwitchDirection repeats the same choice, so change both together.
    switchDirectionPicture = effect && effect->sens ? 19 : 140;
    actSwitchDirection->setIcon(Picture(32, switchDirectionPicture));
}

// Takes the same path for showing and hiding: Release calls it with false and the type being
// edited. An action added to a case is therefore hidden again without further code, and types
// without a case leave the tool bar alone.
void CEffectsWnd::ShowActions(eEffect type, bool show)
{
    switch (type) {
    case EFFECT_GRADIENT:
    case EFFECT_TRICHRO:
        actChannelCombo->setVisible(show);
        break;
    case EFFECT_PANTILT:
        ShowPanTiltActions(show);
        break;
    case EFFECT_MATRIX_ANIM:
    case EFFECT_MATRIX_GIF:
    case EFFECT_MATRIX_TEXT:
        ShowMatrixActions(show);
        break;
    case EFFECT_MATRIX_MEDIA:
        ShowMatrixActions(show);
        actOpen->setVisible(show);
        actSelect->setVisible(show);
        break;
    case EFFECT_MATRIX_VIDEO:
        ShowMatrixActions(show);
        // Play and Stop belong to this list for video, while for media they are shown by
        // UpdateMediaActions.
        for (QAction* action : {actOpen, actLoop, actSelect, actPlay, actStop})
            action->setVisible(show);
        break;
    default:
        break;
    }
}

void CEffectsWnd::CheckPointMode(QAction* checked)
{
    // Makes the five modes exclusive by hand: each action is compared with the chosen one, so
    // checking one unchecks the other four.
    for (QAction* action : {actDefault, actStart, actMove, actAdd, actRemove})
        action->setChecked(action == checked);
}

// ---- Levels and output ----

void CEffectsWnd::CopyLive()
{
    // Copying needs both an effect scene to write into and a current group to take the fixtures
    // from; without either it does nothing.
    CEffectScene* fx = EffectScene();
    if (!fx || !pShow || !pShow->curGroup)
        return;
    CShow& show = *pShow;
    for (CFixture* fixture : qAsConst(show.curGroup->fixtures)) {
        const CFixtureProfile* profile = fixture ? fixture->profile : nullptr;
        if (!profile)
            continue;
        for (int i = 0; i < profile->GetNbChannels(); ++i) {
            // Addresses count from 0 to 511. A fixture at 510 with 4 channels gives 510, 511, 512
            // and 513: the first two are copied and the last two are skipped.
            const int address = fixture->address + i;
            if (fixture->universe < 0 || fixture->universe >= show.liveFlags.Count() || address >= 512)
                continue;
            // Only channels flagged as live are copied, so a live level of 0 is still taken when
            // its flag is set. The level is handed over by profile and channel index, not by DMX
            // address.
            if (show.liveFlags[fixture->universe][address])
                fx->AddStaticLevel(profile, i, show.liveLevels[fixture->universe][address]);
        }
    }
    // The effect levels are refreshed before the main window is asked to show them.
    show.UpdateStaticEffectLevels();
    if (IShowHost* host = show.links.mainWnd) {
        host->UpdateDmxLevels();
        host->UpdateActivChannels();
    }
}

void CEffectsWnd::ApplySelected()
{
    auto* matrix = dynamic_cast<CMatrixColorEffect*>(generator->effect);
    if (!matrix) {
        // Without a matrix effect there is nothing to switch, so the button is put back to
        // unchecked in case the click checked it.
        actApplySel->setChecked(false);
        return;
    }
    matrix->applySel = !matrix->applySel;
    // The mark is taken from the effect after the flip, not from the button, so the two cannot
    // drift apart.
    actApplySel->setChecked(matrix->applySel);
    UpdateSelection(nullptr);
}

void CEffectsWnd::EnableDmx()
{
    if (IPagesHost* host = PagesHost())
        host->EnableEditDmx();
    // Runs after the host call because it reads the setting back: if the host leaves the setting
    // as it was, the picture stays too.
    UpdateEnableDmx();
}

void CEffectsWnd::UpdateEnableDmx()
{
    // With no settings object the output counts as enabled.
    const bool enabled = !pIniFile || pIniFile->m_bEnableDmx;
    SetEnableDmxPicture(enabled ? 50 : 51);
    if (enabled)
        timeWidget->m_pen.setColor(pSkinManager ? pSkinManager->m_listColors.value(9) : QColor(Qt::black));
    else
        timeWidget->m_pen.setColor(QColor(255, 0, 0));
    timeWidget->update();
    if (pSkinManager)
        toolBar->setStyleSheet(pSkinManager->m_listStyles.value(enabled ? 3 : 4));
}

// ---- Media and video ----

void CEffectsWnd::Open()
{
    // The open editor is asked whether it offers the interface this action needs. A null or
    // unsuitable editor gives a null cast and the action does nothing; Options, Loop and Select
    // work the same way.
    if (auto* player = dynamic_cast<IMediaPlayerWnd*>(effectWnd))
        player->Open();
}

void CEffectsWnd::Options()
{
    if (auto* media = dynamic_cast<IMediaEffectWnd*>(effectWnd))
        media->Options();
}

void CEffectsWnd::Loop()
{
    if (auto* video = dynamic_cast<IVideoEffectWnd*>(effectWnd))
        video->Loop();
}

void CEffectsWnd::Select()
{
    if (auto* media = dynamic_cast<IMediaEffectWnd*>(effectWnd))
        media->Select();
}

void CEffectsWnd::Record()
{
    if (auto* media = dynamic_cast<IMediaEffectWnd*>(effectWnd)) {
        media->Record();
        // Asks the editor after the call, so a recording that did not start leaves the button
        // unchecked.
        actRecord->setChecked(media->IsRecording());
    }
}

void CEffectsWnd::UpdatePlayerActions()
{
    auto* player = dynamic_cast<IMediaPlayerWnd*>(effectWnd);
    const bool playing = player && player->IsPlaying();
    // A paused player that still reports playing shows picture 40, yet Open stays disabled and
    // Stop enabled. With no player the result is the stopped state: 40, Open enabled, Stop
    // disabled.
    SetPlayPicture(playing && !player->IsPaused() ? 42 : 40);
    actOpen->setEnabled(!playing);
    actStop->setEnabled(playing);
}

void CEffectsWnd::Play()
{
    // A media player is tried first and pan/tilt only after it. The pan/tilt branch changes the
    // picture alone, since Open and Stop are not among its actions.
    if (auto* player = dynamic_cast<IMediaPlayerWnd*>(effectWnd)) {
        player->Play();
        UpdatePlayerActions();
    } else if (auto* panTilt = dynamic_cast<IPanTiltEffectWnd*>(effectWnd)) {
        panTilt->Play();
        SetPlayPicture(panTilt->IsPlaying() ? 41 : 40);
    }
}

void CEffectsWnd::Stop()
{
    auto* player = dynamic_cast<IMediaPlayerWnd*>(effectWnd);
    if (!player)
        return;
    player->Stop();
    // The time display and the buttons are put into the stopped state directly, without asking the
    // player again.
    timeWidget->UpdateTime(0);
    SetPlayPicture(40);
    actOpen->setEnabled(true);
    if (dynamic_cast<IMediaEffectWnd*>(effectWnd))
        actRecord->setChecked(false);
    actStop->setEnabled(false);
}

void CEffectsWnd::UpdateMediaActions(bool bEnable, bool bSelect)
{
    for (QAction* action : {actOptions, actPlay, actRecord, actStop})
        action->setVisible(bEnable);
    // Stop starts disabled and is enabled by UpdatePlayerActions once playback runs.
    if (bEnable)
        actStop->setEnabled(false);
    actSelect->setChecked(bSelect);
}

void CEffectsWnd::UpdateVideoActions(bool bLoop, bool bSelect)
{
    actStop->setEnabled(false);
    actLoop->setChecked(bLoop);
    actSelect->setChecked(bSelect);
}

// ---- Pan/tilt ----

void CEffectsWnd::SwitchDirection()
{
    auto* panTilt = dynamic_cast<IPanTiltEffectWnd*>(effectWnd);
    if (!panTilt)
        return;
    panTilt->SwitchDirection();
    // Read after the editor has switched, so the icon shows the new direction.
    auto* effect = dynamic_cast<CPanTiltEffect*>(generator->effect);
    switchDirectionPicture = effect && effect->sens ? 19 : 140;
    actSwitchDirection->setIcon(Picture(32, switchDirectionPicture));
}

void CEffectsWnd::PointMode(void (IPanTiltEffectWnd::*mode)(), QAction* action)
{
    // The mode is a pointer to an interface method, called on whichever pan/tilt editor is open.
    // The check mark moves even when there is none.
    if (auto* panTilt = dynamic_cast<IPanTiltEffectWnd*>(effectWnd))
        (panTilt->*mode)();
    CheckPointMode(action);
}

void CEffectsWnd::DefaultMode() { PointMode(&IPanTiltEffectWnd::DefaultMode, actDefault); }
void CEffectsWnd::StartMode() { PointMode(&IPanTiltEffectWnd::StartMode, actStart); }
void CEffectsWnd::MoveMode() { PointMode(&IPanTiltEffectWnd::MoveMode, actMove); }
void CEffectsWnd::AddMode() { PointMode(&IPanTiltEffectWnd::AddMode, actAdd); }
void CEffectsWnd::RemoveMode() { PointMode(&IPanTiltEffectWnd::RemoveMode, actRemove); }
