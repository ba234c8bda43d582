// Turning playing effects into scene buttons: the effect button's "Generate into scene
// button in tab". The playing copies are converted, not the effect scenes, so that the new
// scenes keep the live options the effects play with.

#include <QApplication>
#include <QCheckBox>

#include "effects/Effect.h"
#include "effects/PresetEffect.h"
#include "frame/MainWndHost.h"
#include "pages/ConvertEffectDlg.h"
#include "pages/PageWnd.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Page.h"
#include "show/Show.h"

namespace {

// Only the first effect's type decides, and the empty test must come before first(). A true answer
// is also what allows the cast of that effect to CPresetEffect further down.
bool IsPresetEffect(const CEffectScene* scene)
{
    return !scene->effects.isEmpty() && scene->effects.first()->type == EFFECT_PRESET;
}

} // namespace

// Copies the playing effect, strips its preset effects and appends the copy to the page. The
// returned pointer is the one the page's list now holds, and null means nothing was added. The
// caller sets the modified flag.
CScene* CPageWnd::ConvertEffectToScene(CEffectScene* effect, int iPage, bool bLiveLevels)
{
    if (!effect || iPage < 0 || iPage >= m_show.pages.size())
        return nullptr;
    auto* scene = new CScene(*effect, true, true);
    scene->RemovePresetEffects();
    if (bLiveLevels) {
        // Each step goes through the edit layer and comes back with the live levels over it.
        m_show.ResetEditChannels();
        // The flags are set once for all the steps: only channels the new scene uses, in universes
        // the show uses.
        for (int u = 0; u < m_show.editFlags.Count(); ++u) {
            if (!m_show.universeUsed[static_cast<size_t>(u)])
                continue;
            for (int a = 0; a < CUniverseTable<unsigned char>::CHANNELS; ++a)
                if (scene->IsActivChannel(u, a))
                    m_show.editFlags[u][a] = 1;
        }
        for (CStep* step : qAsConst(scene->steps)) {
            // The order matters: the step's own levels go in first, the live levels then land over
            // them, and the result is read back into the same step.
            step->WriteDmxLevels(m_show.editLevels.Data(), false);
            m_show.CopyLiveLevels();
            step->ReadDmxLevels(scene, false);
        }
    }
    m_show.pages.at(iPage)->scenes.append(scene);
    return scene;
}

void CPageWnd::OnConvEffectToScene()
{
    if (!bEffectMode || !MainWndHost().EnableAction(EA_BUTTONS_ADD_REMOVE))
        return;
    // SenderData() gives -1 when the action carries no page number, which the range test below
    // turns away.
    const int target = SenderData();
    if (target < 0 || target >= m_show.pages.size())
        return;
    CEffectScene* chosen = m_show.GetSelectionPlayingEffect(static_cast<CEffectScene*>(GetCurScene()));
    if (!chosen)
        return;
    // A copy of the list, so the size test, the dialog's choice and the preset loop all see the
    // same effects in the same order.
    const QList<CEffectScene*> playing = m_show.playingEffects;

    // With a single effect playing there is nothing to choose between, so no dialog opens and the
    // live levels option comes from the main window.
    if (playing.size() < 2) {
        const bool live = MainWndHost().AddLiveLevels();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ConvertEffectToScene(chosen, target, live);
        QApplication::restoreOverrideCursor();
        m_show.mainWndFlags.modified = true;
        return;
    }

    const bool presetPlays = std::any_of(playing.cbegin(), playing.cend(), IsPresetEffect);
    CConvertEffectDlg dlg(m_show.HasLiveChannels(), presetPlays, this);
    if (!RunDialog(dlg))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool live = dlg.pCheckLiveLevels->isChecked();
    const bool staticLevels = dlg.pCheckStaticLevels->isChecked();
    QList<CEffectScene*> effects;
    if (dlg.pCheckAllPlaying->isChecked()) {
        effects = playing;
    } else if (dlg.pCheckAllSelected->isChecked()) {
        // Buttons without a playing copy drop out here.
        for (int j : qAsConst(listPlaying))
            if (CEffectScene* copy = m_show.GetSelectionPlayingEffect(m_show.effectScenes.value(j)))
                effects.append(copy);
    } else {
        effects.append(chosen);
    }

    QList<CScene*> made;
    for (CEffectScene* effect : qAsConst(effects)) {
        // A preset effect gets no scene of its own here, as its values go into the other scenes'
        // steps.
        if (staticLevels && IsPresetEffect(effect))
            continue;
        CScene* scene = ConvertEffectToScene(effect, target, live);
        if (staticLevels && scene)
            made.append(scene);
    }
    // The preset effects' values as static levels in every step of the new scenes.
    if (staticLevels && !made.isEmpty()) {
        QList<CPresetEffect*> presets;
        // Walks from the back, over all playing presets and not just the chosen effects. With P1,
        // A, P2 playing, the list becomes P2, P1, so P1 is applied last to each step.
        for (int i = playing.size() - 1; i >= 0; --i)
            if (IsPresetEffect(playing.at(i)))
                presets.append(static_cast<CPresetEffect*>(playing.at(i)->effects.first()));
        for (CScene* scene : qAsConst(made))
            for (CPresetEffect* preset : qAsConst(presets))
                for (CStep* step : qAsConst(scene->steps))
                    m_show.ApplyPresetEffectLevels(preset, scene, step);
    }
    QApplication::restoreOverrideCursor();
    m_show.mainWndFlags.modified = true;
}
