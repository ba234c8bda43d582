// The effects window: applying the edited effect, closing, and the default effects.

#include "editors/EffectsWnd.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>

#include <algorithm>
#include <QScrollArea>

#include "effecteditors/EffectWnd.h"
#include "effecteditors/EffectWndFaces.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "options/DravikIniFile.h"
#include "show/Show.h"
#include "widgets/OBMessageBox.h"
#include "widgets/TimeWidget.h"

namespace {

// The types whose last applied effect a new effect of the type starts from.
bool KeepsDefault(eEffect type)
{
    return type == EFFECT_GRADIENT || type == EFFECT_TRICHRO || type == EFFECT_PANTILT || type == EFFECT_MATRIX_ANIM
           || type == EFFECT_MATRIX_TEXT;
}

// The wait cursor over a call that builds steps.
class CWaitCursor
{
public:
    CWaitCursor()
    {
        // The events are processed at once so that the cursor can appear before the long call
        // blocks the event loop. The destructor removes the override on every way out of the
        // scope.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QApplication::processEvents();
    }
    ~CWaitCursor() { QApplication::restoreOverrideCursor(); }
};

bool SameChannelLevels(const QList<channelLevel>& a, const QList<channelLevel>& b)
{
    // Order and length both count: the same levels listed in another order compare as different,
    // and so do lists where one is only the start of the other.
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](const channelLevel& x, const channelLevel& y) {
        return x.universe == y.universe && x.address == y.address && x.level == y.level;
    });
}

bool HasSelectedChannel(const CFixture* fixture)
{
    // The fixture must not be null; callers check that first. A fixture without a profile has no
    // channels and so counts as not selected.
    const CFixtureProfile* profile = fixture->profile;
    if (!profile)
        return false;
    for (int i = 0; i < profile->GetNbChannels(); ++i)
        if (fixture->IsSelectedChannel(profile->GetChannel(i)))
            return true;
    return false;
}

} // namespace

void CEffectsWnd::CopyEffect(CEffect* effect)
{
    if (!effect || !pIniFile)
        return;
    // In Dravik the settings object is always Dravik's own.
    auto* ini = static_cast<CDravikIniFile*>(pIniFile);
    // The settings get a separate copy, so later edits to this effect do not reach the default.
    // For the other types null is stored instead. The leading :: is needed because this method
    // hides the free function of the same name.
    ini->SetDefaultEffect(effect->type, KeepsDefault(effect->type) ? ::CopyEffect(effect) : nullptr);
}

void CEffectsWnd::SetComputePending()
{
    // Only a pan/tilt editor with an effect can leave a computation pending; in every other case
    // the flag is cleared. It asks the editor, so it must run before Release deletes it.
    auto* panTilt = effectType == EFFECT_PANTILT ? dynamic_cast<IPanTiltEffectWnd*>(effectWnd) : nullptr;
    generator->computePending = panTilt && generator->effect && panTilt->NeedsRecompute();
}

// Shared by the three closing buttons, which differ only in mode: -1 for OK, 0 for the selected
// steps button, 1 for all. The mode goes to the show unchanged.
void CEffectsWnd::ApplyEffect(int mode)
{
    CEffect* effect = generator->effect;
    if (!effect || !pShow)
        return;
    CShow& show = *pShow;
    CWaitCursor wait;
    CopyEffect(effect);
    // Replaces only an empty name or one that starts with "Effect", with that exact case: "Effect
    // 3" is renamed, "Blue wash" is kept.
    if (scene && (scene->name.isEmpty() || scene->name.startsWith(QLatin1String("Effect"))))
        scene->name = effect->GetDefaultName();
    if (m_bEdit && scene && !sceneIsEffect && !effect->matrix) {
        // Runs from the end so that removing an entry does not shift those still to be visited.
        for (int i = effect->fixtures.size() - 1; i >= 0; --i) {
            CFixture* fixture = effect->fixtures.at(i);
            if (!fixture || HasSelectedChannel(fixture))
                continue;
            effect->RemoveFixture(fixture);
            const int count = fixture->profile ? fixture->profile->GetNbChannels() : 0;
            // Dropping a fixture also switches its channels off in the scene: address 10 with 3
            // channels clears 10, 11 and 12.
            for (int a = fixture->address; a < fixture->address + count; ++a)
                scene->SetActivChannel(fixture->universe, a, false);
        }
    }
    SetComputePending();
    // The editor's position is read while it still exists; -1 for both means there was no editor.
    const int step = effectWnd ? effectWnd->GetCurStep() : -1;
    const int time = effectWnd ? effectWnd->GetCurStepTime() : -1;
    show.ApplyEffect(scene, m_bEdit, mode, step, time);
    if (pMainWndHost)
        pMainWndHost->SetModified();
    show.mainWndFlags.modified = true;
}

void CEffectsWnd::OnOk()
{
    // The order matters: applying reads the step and time from the editor, which Release then
    // deletes, and the signal goes out last.
    ApplyEffect(-1);
    Release();
    emit closeWnd(true, false);
}

void CEffectsWnd::OnApplySelected()
{
    ApplyEffect(0);
    Release();
    emit closeWnd(true, false);
}

void CEffectsWnd::OnApplyAll()
{
    ApplyEffect(1);
    Release();
    emit closeWnd(true, false);
}

void CEffectsWnd::RestoreStaticLevels()
{
    CEffectScene* fx = EffectScene();
    if (!fx)
        return;
    // A channel choice empties the levels and clears the flag: the backup is compared as
    // well, so that Cancel never loses levels the user had before opening.
    if (fx->staticLevelsChanged || !SameChannelLevels(fx->rawLevels, rawLevelsBackup) || !SameLevels(fx->profileLevels)) {
        // Both lists are put back together, so the scene returns as a whole to the state saved in
        // the backups.
        fx->profileLevels = staticLevelsBackup;
        fx->rawLevels = rawLevelsBackup;
        fx->staticLevelsChanged = false;
    }
}

bool CEffectsWnd::SameLevels(const QList<CEffectLevels>& levels) const
{
    if (levels.size() != staticLevelsBackup.size())
        return false;
    // Compares entry by entry in list order. Profiles are compared as pointers, so an equal
    // profile at another address counts as a change.
    for (int i = 0; i < levels.size(); ++i) {
        const CEffectLevels& a = levels.at(i);
        const CEffectLevels& b = staticLevelsBackup.at(i);
        if (a.profile != b.profile || a.mode != b.mode || !SameChannelLevels(a.levels, b.levels))
            return false;
    }
    return true;
}

void CEffectsWnd::OnCancel()
{
    CEffectScene* fx = EffectScene();
    CEffect* effect = generator->effect;
    if ((effect && effect->modified) || (fx && fx->staticLevelsChanged)) {
        // Yes turns Cancel into OK and applies the effect. Any other answer goes on and drops the
        // changes.
        if (OBQuestion(this, _OEM_APP_NAME_, GetOBWord(81)) == QMessageBox::Yes) {
            OnOk();
            return;
        }
    }
    if (effect)
        CopyEffect(effect);
    RestoreStaticLevels();
    generator->Release(true);
    Release();
    emit closeWnd(true, true);
}

void CEffectsWnd::OnParams()
{
    // Unlike Cancel, this path neither restores the static levels nor releases the generator, so
    // the effect stays there while the parameters are shown.
    if (effectWnd)
        SetComputePending();
    else
        generator->computePending = false;
    Release();
    emit closeWnd(false, true);
}

void CEffectsWnd::Release()
{
    IPresetsWnd* presets = pShow ? pShow->links.presetsWnd : nullptr;
    if (presets) {
        // The effect's own color picker comes first; the first one of the selection panel is used
        // only when there is none.
        IEffectColorPicker* picker = presets->GetEffectColorPicker();
        if (!picker)
            if (ISelPresetsWnd* panel = presets->GetSelPresetsWnd())
                picker = panel->GetFirstColorPicker();
        if (picker)
            picker->SetWholeColor(false);
    }
    if (effectWnd) {
        // A scroll area owns its widget, so the editor is taken out before it is deleted here.
        if (scrollArea->widget() == effectWnd)
            scrollArea->takeWidget();
        delete effectWnd;
        // Set to null because the tool-bar actions and a second Release test this pointer.
        effectWnd = nullptr;
    }
    curMatrix = nullptr;
    if (presets)
        presets->ReleaseEffectColorPicker();
    ShowActions(effectType, false);
    // Only these three types play against the time display, so the others leave it alone.
    if (effectType == EFFECT_PANTILT || effectType == EFFECT_MATRIX_MEDIA || effectType == EFFECT_MATRIX_VIDEO)
        timeWidget->UpdateTime(0);
}
