/*
 * Builds the window around one effect's editor and keeps the show, the generator's working effect
 * and the tool bar in step with it. The constructor makes the widgets with the type-specific
 * actions hidden; SetEffect must follow, and it picks the effect to reopen, has the factory create
 * the editor, then shows that type's actions. From then on the work runs on generator->effect: the
 * channel list and the loop time write straight into it. UpdateSelection is the hub after a change
 * of selection, refreshing buttons, channel list, colour picker, editor and edit channels in that
 * order. OnTimer advances the preview and the DMX blink. Until an editor exists, most of these
 * calls return early.
 */
#include "editors/EffectsWnd.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include "effecteditors/EffectWnd.h"
#include "effecteditors/EffectWndFaces.h"
#include "effecteditors/EffectWndFactory.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "playback/Step.h"
#include "show/Group.h"
#include "show/Show.h"
#include "show/ShowHost.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/SkinManager.h"
#include "widgets/TimeWidget.h"

int CEffectsWnd::s_blinkCount = 0;
bool CEffectsWnd::s_blinkState = false;

namespace {

// The skin manager may be absent, and value() returns a default for a number it does not hold, so
// in both cases the result is an empty icon and not a failure.
QIcon Icon24(int n)
{
    return pSkinManager ? QIcon(pSkinManager->m_listIcons24.value(n)) : QIcon();
}

QIcon Icon32(int n)
{
    return pSkinManager ? QIcon(pSkinManager->m_listIcons32.value(n)) : QIcon();
}

// A tool-bar gap that takes what the row leaves over.
QWidget* Spacer(QWidget* parent)
{
    auto* spacer = new QWidget(parent);
    spacer->setFixedHeight(16);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return spacer;
}

// The preview follows the speed of the playing scene the way the playback times it.
int ScaleBySpeed(int ms, int speed)
{
    // Speed 50 is neutral. Below it the tick shrinks in integer steps, down to 5 percent at speed
    // 0: at speed 25, 25 * 95 / 50 + 5 is 52, so a tick of 100 ms counts as 52. Above it an amount
    // that does not depend on the tick is added: at speed 75 that is 180, so 100 ms counts as 280.
    if (speed < 50)
        return ms * (speed * 95 / 50 + 5) / 100;
    if (speed > 50)
        return ms + (speed - 50) * 360 / 50;
    return ms;
}

// Relies on the order of eEffect: whatever is declared from EFFECT_MATRIX_ANIM to
// EFFECT_MATRIX_VIDEO counts as a matrix type, and SetEffect then refuses to open it without a
// matrix.
bool IsMatrixType(eEffect type)
{
    return type >= EFFECT_MATRIX_ANIM && type <= EFFECT_MATRIX_VIDEO;
}

} // namespace

CEffectsWnd::CEffectsWnd(CEffectGenerator* gen, QWidget* parent) : CEffectsWndBase(parent), generator(gen)
{
    CreateActions();
    CreateToolBar();

    scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);

    okBtn = CreateButton(20);
    applySelBtn = CreateButton(23);
    applyAllBtn = CreateButton(22);
    cancelBtn = CreateButton(21);
    // The four buttons act on pressed, so the slot runs as the mouse button goes down, not on its
    // release.
    connect(okBtn, &QPushButton::pressed, this, &CEffectsWnd::OnOk);
    connect(applySelBtn, &QPushButton::pressed, this, &CEffectsWnd::OnApplySelected);
    connect(applyAllBtn, &QPushButton::pressed, this, &CEffectsWnd::OnApplyAll);
    connect(cancelBtn, &QPushButton::pressed, this, &CEffectsWnd::OnCancel);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 4, 6, 4);
    buttons->setSpacing(6);
    buttons->addStretch();
    buttons->addWidget(okBtn);
    buttons->addWidget(applySelBtn);
    buttons->addWidget(applyAllBtn);
    buttons->addWidget(cancelBtn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(scrollArea, 1);
    layout->addLayout(buttons);
    setMinimumHeight(100);

    // Hidden until SetEffect knows the type and ShowActions brings back the ones it uses. Copy
    // live, DMX On/Off and the two time fields are not in this list and stay visible.
    for (QAction* action : {actApplySel, actOpen, actOptions, actLoop, actSelect, actPlay, actRecord, actStop,
                            actSwitchDirection, actDefault, actStart, actMove, actAdd, actRemove, actChannelCombo})
        action->setVisible(false);

    UpdateLanguage();
    // The window enters the show's links last, when the widgets that its IEffectsWnd methods touch
    // have been made.
    if (pShow)
        m_effectsWndLink.Install(pShow->links.lifetime, pShow->links.effectsWnd, static_cast<IEffectsWnd*>(this));
}

CEffectsWnd::~CEffectsWnd() = default;

void CEffectsWnd::CreateActions()
{
    // The slots hang on triggered, which Qt emits for a user's click but not for setChecked(), so
    // code can check or uncheck these actions without running their slots.
    auto make = [this](const QIcon& icon, bool checkable, void (CEffectsWnd::*slot)()) {
        auto* action = new QAction(icon, QString(), this);
        action->setCheckable(checkable);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    actCopyLive = make(Icon24(64), false, &CEffectsWnd::CopyLive);
    actApplySel = make(Icon24(65), true, &CEffectsWnd::ApplySelected);
    actEnableDmx = make(Icon32(50), false, &CEffectsWnd::EnableDmx);
    actOpen = make(Icon24(36), false, &CEffectsWnd::Open);
    actOptions = make(Icon24(51), false, &CEffectsWnd::Options);
    actLoop = make(Icon24(50), true, &CEffectsWnd::Loop);
    actSelect = make(Icon32(116), true, &CEffectsWnd::Select);
    actPlay = make(Icon24(40), false, &CEffectsWnd::Play);
    actRecord = make(Icon24(43), true, &CEffectsWnd::Record);
    actStop = make(Icon24(41), false, &CEffectsWnd::Stop);
    actSwitchDirection = make(Icon32(140), false, &CEffectsWnd::SwitchDirection);
    actDefault = make(Icon32(30), true, &CEffectsWnd::DefaultMode);
    actStart = make(Icon32(33), true, &CEffectsWnd::StartMode);
    actMove = make(Icon32(34), true, &CEffectsWnd::MoveMode);
    actAdd = make(Icon32(139), true, &CEffectsWnd::AddMode);
    actRemove = make(Icon32(32), true, &CEffectsWnd::RemoveMode);
    // These must name the same pictures as the icons given to the actions above, since they record
    // what each action currently shows.
    playPicture = 40;
    switchDirectionPicture = 140;
    enableDmxPicture = 50;
}

void CEffectsWnd::CreateToolBar()
{
    toolBar = new QToolBar(this);
    toolBar->setIconSize(QSize(24, 24));
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (pSkinManager)
        toolBar->setStyleSheet(pSkinManager->m_listStyles.value(3));

    channelCombo = new QComboBox(toolBar);
    channelCombo->setFixedWidth(120);
    connect(channelCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CEffectsWnd::OnChannelChanged);
    timeWidget = new CTimeWidget(0, toolBar);
    // As tall and wide as its large font draws the longest usual time, so nothing is cut.
    const QFontMetrics timeMetrics(timeWidget->m_font);
    timeWidget->setFixedSize(qMax(120, timeMetrics.horizontalAdvance(QStringLiteral("00:00:00")) + 8),
                             timeMetrics.height());
    timeEdit = new CMSMsTimeEdit(toolBar);
    // From zero to one hour, in milliseconds.
    timeEdit->setRange(0, 3600000);
    connect(timeEdit, &CMSMsTimeEdit::timeChanged, this, &CEffectsWnd::OnTimeEffectChanged);

    toolBar->addAction(actCopyLive);
    toolBar->addAction(actApplySel);
    toolBar->addSeparator();
    for (QAction* action : {actOpen, actOptions, actLoop, actSelect, actPlay, actRecord, actStop, actSwitchDirection,
                            actDefault, actStart, actMove, actAdd, actRemove})
        toolBar->addAction(action);
    toolBar->addWidget(Spacer(toolBar));
    // A widget in a tool bar is shown and hidden through the action that addWidget() returns, so
    // these three are kept beside the widgets themselves.
    actChannelCombo = toolBar->addWidget(channelCombo);
    actTimeWidget = toolBar->addWidget(timeWidget);
    actTimeEdit = toolBar->addWidget(timeEdit);
    toolBar->addWidget(Spacer(toolBar));
    toolBar->addSeparator();
    toolBar->addAction(actEnableDmx);
}

QPushButton* CEffectsWnd::CreateButton(int picture)
{
    auto* button = new QPushButton(this);
    button->setFlat(true);
    button->setFixedSize(24, 24);
    button->setIconSize(QSize(24, 24));
    button->setIcon(Icon32(picture));
    return button;
}

void CEffectsWnd::UpdateLanguage()
{
    actCopyLive->setToolTip(GetOBWord(383));
    actApplySel->setToolTip(GetOBWord(385));
    actOpen->setToolTip(GetOBWord(7));
    actOptions->setToolTip(GetOBWord(146));
    actLoop->setToolTip(GetOBWord(2));
    actSelect->setToolTip(GetOBWord(107));
    actPlay->setToolTip(GetOBWord(51));
    actRecord->setToolTip(GetOBWord(134));
    actStop->setToolTip(GetOBWord(135));
    actSwitchDirection->setToolTip(GetOBWord(131));
    actDefault->setToolTip(GetOBWord(58));
    actStart->setToolTip(GetOBWord(132));
    actMove->setToolTip(GetOBWord(130));
    actAdd->setToolTip(GetOBWord(39));
    actRemove->setToolTip(GetOBWord(43));
    okBtn->setToolTip(GetOBWord(259));
    applySelBtn->setToolTip(GetOBWord(385));
    applyAllBtn->setToolTip(GetOBWord(384));
    cancelBtn->setToolTip(GetOBWord(260));
    // The constructor calls this before there is an editor, hence the check.
    if (effectWnd)
        effectWnd->UpdateLanguage();
}

// The cast is only valid because SetEffect sets sceneIsEffect together with scene. Keep the two in
// step; a step scene or no scene gives null here.
CEffectScene* CEffectsWnd::EffectScene() const
{
    return sceneIsEffect ? static_cast<CEffectScene*>(scene) : nullptr;
}

// ---- Opening ----

void CEffectsWnd::SetEffect(CScene* pScene, eEffect type, bool bEdit)
{
    // One edit per window: a second call does nothing once an editor exists.
    if (effectWnd || !pShow)
        return;
    CShow& show = *pShow;
    scene = pScene;
    effectType = type;
    m_bEdit = bEdit;
    sceneIsEffect = pScene && pScene->IsEffect();
    // The speed is taken once, at opening. A scene that is not playing previews at the neutral 50,
    // which ScaleBySpeed leaves unchanged.
    previewSpeed = pScene && show.IsPlaying(pScene) ? pScene->speed : 50;

    CEffect* effect = nullptr;
    if (CEffectScene* fx = EffectScene()) {
        // The levels as they are before any editing, kept for RestoreStaticLevels.
        staticLevelsBackup = fx->profileLevels;
        rawLevelsBackup = fx->rawLevels;
        fx->staticLevelsChanged = false;
        applySelBtn->show();
        applyAllBtn->show();
        actTimeEdit->setVisible(false);
        UpdateEnableDmx();
        // Only the scene's first effect can be reopened, and only by an editor of its own type.
        // Otherwise effect stays null and the factory is given no effect to start from.
        if (bEdit && !fx->effects.isEmpty() && fx->effects.first()->type == type)
            effect = fx->effects.first();
    } else {
        applySelBtn->hide();
        applyAllBtn->hide();
        actTimeEdit->setVisible(true);
        UpdateEnableDmx();
        if (bEdit) {
            effect = pScene && pScene->curStep ? pScene->curStep->effect : nullptr;
            // Editing a step that holds no effect leaves the window without an editor, so OnTimer
            // and UpdateSelection have nothing to drive.
            if (!effect)
                return;
            // The effect's fixtures are selected before the editor is made, so that
            // UpdateSelection below already works on them.
            if (show.links.fixturesWnd)
                show.links.fixturesWnd->SelectEffectFixtures(effect);
            if (effect->loopLength > 0)
                timeEdit->setTime(effect->loopLength);
        }
    }

    if (IsMatrixType(type)) {
        // Without a matrix chosen earlier, the current group's first one serves. With none at all
        // a matrix editor cannot open. UpdateSelection later sets curMatrix anew from the actual
        // selection.
        if (!curMatrix && show.curGroup && !show.curGroup->matrices.isEmpty())
            curMatrix = show.curGroup->matrices.first();
        if (!curMatrix)
            return;
    }
    if (sceneIsEffect)
        show.UpdateStaticEffectLevels();

    effectWnd = CreateEffectWnd(type, effect, generator, this);
    if (!effectWnd)
        return;
    ShowActions(type, true);
    if (type == EFFECT_MATRIX_MEDIA || type == EFFECT_MATRIX_VIDEO) {
        // Only the media and video editors start and stop the frame's player themselves. Their
        // updateActions signal has the same shape but its first flag means something different for
        // each, so each has its own slot.
        connect(effectWnd, &CEffectWnd::play, this, &CEffectsWnd::Play);
        connect(effectWnd, &CEffectWnd::stop, this, &CEffectsWnd::Stop);
        if (type == EFFECT_MATRIX_MEDIA)
            connect(effectWnd, &CEffectWnd::updateActions, this, &CEffectsWnd::UpdateMediaActions);
        else
            connect(effectWnd, &CEffectWnd::updateActions, this, &CEffectsWnd::UpdateVideoActions);
    }
    UpdateSelection(generator->effect);
    // When the scene is already playing, the editor takes over its current step and the time spent
    // in it.
    if (CEffectScene* fx = EffectScene())
        effectWnd->SetCurStep(show.GetPlayingEffectCurStep(fx), fx->timeInStep);
    // effectLenChanged is connected only after this, so the initial length is passed on by hand.
    if (generator->effect)
        OnEffectLenChanged(generator->effect->length);
    connect(effectWnd, &CEffectWnd::effectLenChanged, this, &CEffectsWnd::OnEffectLenChanged);
    scrollArea->setWidget(effectWnd);
}

// ---- Selection ----

void CEffectsWnd::UpdateSelection(CEffect* effect)
{
    if (!effectWnd || !pShow)
        return;
    const CGroup* group = pShow->curGroup;
    // A matrix becomes current only when it is the one matrix selected and nothing else is
    // selected with it; two matrices, or a matrix with other fixtures, give null.
    curMatrix = group && group->selectedMatrices.size() == 1 && group->OnlyMatrixIsSelected()
                    ? group->selectedMatrices.first()
                    : nullptr;
    UpdateButtons();
    UpdateChannelList(effect);
    DisplayColorPicker();
    effectWnd->UpdateSelection(curMatrix);
    UpdateEditChannels(false);
    if (effectType == EFFECT_PANTILT)
        if (auto* panTilt = dynamic_cast<IPanTiltEffectWnd*>(effectWnd))
            SetPlayPicture(panTilt->IsPlaying() ? 41 : 40);
}

void CEffectsWnd::UpdateButtons()
{
    if (!sceneIsEffect || !pShow)
        return;
    const CGroup* group = pShow->curGroup;
    applySelBtn->setEnabled(group && !group->selectedFixtures.isEmpty());
    // Apply all needs an existing effect under edit in a scene that is playing now; Apply selected
    // needs only selected fixtures.
    applyAllBtn->setEnabled(m_bEdit && pShow->IsPlaying(scene));
}

// Fills the list from the first selected profile and selects the effect's channel in it. Item data
// carries the choice: -1 for the colour mix, -2 for the master dimmer, -3 for the colour dimmer,
// and zero or more for a channel's index in the profile.
void CEffectsWnd::UpdateChannelList(CEffect* effect)
{
    if (!effect)
        effect = generator->effect;
    if (!effect || !effect->IsColorEffect() || !pShow)
        return;
    auto* color = static_cast<CColorEffect*>(effect);
    // Clearing and filling the box emits currentIndexChanged. Without this flag OnChannelChanged
    // would write the first item added into the effect before its own channel is looked up.
    fillingChannels = true;
    channelCombo->clear();
    const QList<CFixtureProfile*>& profiles = pShow->selection.profiles;
    if (profiles.isEmpty()) {
        channelCombo->addItem(QStringLiteral("RGB"), -1);
    } else {
        const CFixtureProfile* profile = profiles.first();
        if (profile->HasColorMixing()) {
            // Indexed by the colour type itself, so the order must match the enum from COLOR_RGB
            // to COLOR_HSV.
            static const char* const models[] = {"RGB", "CMY", "HSV"};
            if (profile->colorType >= COLOR_RGB && profile->colorType <= COLOR_HSV)
                channelCombo->addItem(QLatin1String(models[profile->colorType]), -1);
        }
        if (profile->HasMasterDimmers())
            channelCombo->addItem(QStringLiteral("Dimmer"), -2);
        if (profile->HasColorDimmers())
            channelCombo->addItem(QStringLiteral("Color Dimmer"), -3);
        for (int i = 0; i < profile->GetNbChannels(); ++i) {
            const COBChannel* channel = profile->GetChannel(i);
            // Both dimmer types are left out here, as they are offered by the items with -2 and
            // -3.
            if (channel->type != CHANNEL_DIMMER && channel->type != CHANNEL_COLOR_DIMMER)
                channelCombo->addItem(channel->name, i);
        }
    }
    int index = channelCombo->findData(color->channel);
    // The effect's channel may not exist in this profile. With channel 7 and a profile of five
    // channels the lookup gives -1, so the first item is selected and its value stored in the
    // effect here, because the handler is muted.
    if (index < 0 && channelCombo->count() > 0) {
        index = 0;
        color->channel = channelCombo->itemData(0).toInt();
    }
    channelCombo->setCurrentIndex(index);
    fillingChannels = false;
}

void CEffectsWnd::OnChannelChanged(int index)
{
    if (fillingChannels || !pShow || !generator->effect || !generator->effect->IsColorEffect())
        return;
    CShow& show = *pShow;
    bool ok = false;
    int value = channelCombo->itemData(index).toInt(&ok);
    if (!ok)
        value = 0;
    static_cast<CColorEffect*>(generator->effect)->channel = value;
    show.dimmerEffectEdit = value == -2;
    show.colorDimmerEffectEdit = value == -3;
    if (CEffectScene* fx = EffectScene()) {
        // The scene's static levels were made for the former channel and are dropped with it;
        // those from the opening remain in the backups.
        fx->profileLevels.clear();
        fx->rawLevels.clear();
        fx->staticLevelsChanged = false;
    }
    show.ResetEditChannels();
    UpdateEditChannels(false);
}

// Tells the show which kind of effect is being edited, lets it recompute the edit channels, then
// has the main window refresh levels and active channels. bPresets matters only to curve and
// preset editors.
void CEffectsWnd::UpdateEditChannels(bool bPresets)
{
    if (!pShow)
        return;
    CShow& show = *pShow;
    if (!sceneIsEffect)
        show.ResetNoSelectedEditChannels();
    if (IsColorEffectType(effectType)) {
        show.colorEffectEdit = true;
        show.dimmerEffectEdit = false;
        show.colorDimmerEffectEdit = false;
        show.panTiltEffectEdit = false;
        show.UpdateTrichroEditChannels(dynamic_cast<CColorEffect*>(generator->effect));
    } else if (effectType == EFFECT_CURVE || effectType == EFFECT_PRESET) {
        if (bPresets)
            if (auto* presets = dynamic_cast<IPresetsChanModeWnd*>(effectWnd))
                presets->UpdatePresetsChanMode();
    } else if (effectType == EFFECT_PANTILT) {
        show.colorEffectEdit = false;
        show.dimmerEffectEdit = false;
        show.colorDimmerEffectEdit = false;
        show.panTiltEffectEdit = true;
        show.UpdatePanTiltEditChannels();
    }
    if (IShowHost* host = show.links.mainWnd) {
        host->UpdateDmxLevels();
        host->UpdateActivChannels();
    }
}

void CEffectsWnd::DisplayColorPicker()
{
    if (!IsColorEffectType(effectType) || !pShow)
        return;
    IPresetsWnd* presets = pShow->links.presetsWnd;
    if (!presets)
        return;
    // A selected beam or master colour takes precedence, so the effect's picker gives way to it.
    if (pShow->selection.beamColor || pShow->selection.masterColor)
        presets->ReleaseEffectColorPicker();
    else
        presets->DisplayEffectColorPicker();
}

void CEffectsWnd::SetEffectColorPicker(IEffectColorPicker* picker, const COBColor& color, bool force)
{
    if (effectWnd)
        effectWnd->SetColorPicker(picker, color, force);
}

// ---- Tick, length and loop time ----

void CEffectsWnd::OnTimer(int ms)
{
    // Runs before the editor check, so the button blinks even in a window without one. The picture
    // changes once 500 ms have gathered, and the rest is dropped: ticks of 40 ms switch it at 520.
    if (pIniFile && !pIniFile->m_bEnableDmx) {
        s_blinkCount += ms;
        if (s_blinkCount > 499) {
            s_blinkCount = 0;
            s_blinkState = !s_blinkState;
            SetEnableDmxPicture(s_blinkState ? 51 : 50);
        }
    }
    if (!effectWnd)
        return;
    const int position = effectWnd->OnTimer(ScaleBySpeed(ms, previewSpeed));
    // A negative position means there is none to show, and the display keeps its last time.
    if (position >= 0)
        timeWidget->UpdateTime(position);
}

void CEffectsWnd::OnEffectLenChanged(int nLen)
{
    timeWidget->UpdateTime(nLen);
    // While loopLength is below 1 no loop time has been set, and the field merely follows the
    // length. The blocker keeps this from reaching OnTimeEffectChanged, which would store the
    // length as a chosen loop time and end the following.
    if (generator->effect && generator->effect->loopLength < 1) {
        const QSignalBlocker block(timeEdit);
        timeEdit->setTime(nLen);
    }
}

void CEffectsWnd::OnTimeEffectChanged(int nTime)
{
    CEffect* effect = generator->effect;
    if (sceneIsEffect || !effect)
        return;
    effect->loopLength = nTime;
    // A loop shorter than the effect cuts the effect too: with a length of 4000, a loop of 3000
    // sets the length to 3000, while 5000 leaves it alone. Editors without IEffectLenWnd are
    // skipped.
    if (nTime < effect->length)
        if (auto* len = dynamic_cast<IEffectLenWnd*>(effectWnd))
            len->SetEffectLen(nTime);
}
