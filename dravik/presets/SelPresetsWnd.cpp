// The presets panel's frame: its columns, its refresh for a selection and the engine's calls;
// the building of its controls is in SelPresetsBuild.cpp, their routing into the show in
// SelPresetsRouting.cpp.
#include "presets/SelPresetsWnd.h"

#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "frame/MainWndHost.h"
#include "frame/OBColor.h"
#include "frame/OBTranslate.h"
#include "presets/ChannelPresetCtrl.h"
#include "presets/ColorPresetCtrl.h"
#include "presets/MiniPresetList.h"
#include "presets/PanTiltGridCtrl.h"
#include "presets/PanTiltPresetCtrl.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SkinManager.h"

namespace {

constexpr int kDragIcon = 12;  // of the 48-pixel sheet

} // namespace

CSelPresetsWnd::CSelPresetsWnd(QWidget* pParent) : QWidget(pParent)
{
    // exec() returns only when the drag is over; the action it gives back goes to whoever calls
    // dragRunner.
    dragRunner = [](QDrag* drag) { return drag->exec(Qt::MoveAction); };
    if (pSkinManager)
        m_pixDrag = pSkinManager->m_listIcons48.value(kDragIcon);
    m_pStrip = new CMiniPresetList(this);
    connect(m_pStrip, &CMiniPresetList::maximize, this, &CSelPresetsWnd::OnMaximizePreset);
    m_pStripArea = new QScrollArea(this);
    m_pStripArea->setWidgetResizable(true);
    m_pStripArea->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pStripArea->setFixedWidth(102);
    // setWidget() makes the scroll area the strip's parent in place of the panel, so the strip is
    // deleted with the area.
    m_pStripArea->setWidget(m_pStrip);
    m_pStripArea->hide();
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout->setSpacing(0);
    // Added before the strip, the stretch takes the free width and keeps the strip at the end of
    // the row.
    m_pMainLayout->addStretch();
    m_pMainLayout->addWidget(m_pStripArea);
    setAcceptDrops(true);
}

CSelPresetsWnd::~CSelPresetsWnd() = default;

// Only passes the request on as a signal; the merged flags of the panel are not touched here.
void CSelPresetsWnd::MergeChannels(obChannelType eType, bool bMerge)
{
    emit mergeChannels(eType, bMerge);
}

// Refreshes the controls that are already there and builds none. The levels come before
// GiveFirstColorToEditor(), so the picker handed over belongs to a control that went through the
// refresh first.
void CSelPresetsWnd::UpdateSelection()
{
    UpdateTriggers();
    UpdateDmxLevels();
    UpdateActivChannels();
    // Paint tools are refreshed on the beam colour controls alone; ResetPaintTool and
    // GetFirstColorPicker leave the master ones out too.
    if (!m_listColorCtrls.isEmpty()) {
        GiveFirstColorToEditor();
        for (CColorPresetCtrl* ctrl : qAsConst(m_listColorCtrls))
            ctrl->UpdatePaintToolSelection();
    }
    for (CPanTiltPresetCtrl* ctrl : m_listPanTiltCtrls + m_listMasterPanTiltCtrls)
        ctrl->UpdateOffsetWnd();
}

void CSelPresetsWnd::GiveFirstColorToEditor()
{
    // Only an existing effects window in effect edit mode takes the picker. The list is tested
    // here as well as in UpdateSelection, so the method can be called on its own.
    if (m_listColorCtrls.isEmpty() || !pShow || !pShow->links.effectsWnd ||
        pShow->links.PagesMode() != IPagesWnd::MODE_EFFECT_EDIT)
        return;
    pShow->links.effectsWnd->SetEffectColorPicker(m_listColorCtrls.first()->GetPickerFace(), COBColor(0, 0, 0, 0),
                                                  false);
}

void CSelPresetsWnd::HideOffsetWnds()
{
    for (CPanTiltPresetCtrl* ctrl : m_listPanTiltCtrls + m_listMasterPanTiltCtrls)
        ctrl->HideOffsetWnd();
}

void CSelPresetsWnd::UpdateTriggers()
{
    if (!pShow || !pShow->curGroup || pShow->curGroup->selectedFixtures.isEmpty())
        return;
    const CFixtureProfile* profile = pShow->curGroup->selectedFixtures.first()->profile;
    if (!profile)
        return;
    // Colour controls are refreshed only where the first fixture's profile has that family;
    // pan/tilt and channel controls go without such a test. Master controls get no trigger update,
    // since triggers do not address them.
    if (profile->HasMasterColors())
        for (CColorPresetCtrl* ctrl : qAsConst(m_listMasterColorCtrls))
            ctrl->UpdateDisplayCommonAct();
    if (profile->HasColorBeams())
        for (CColorPresetCtrl* ctrl : qAsConst(m_listColorCtrls)) {
            ctrl->UpdateTriggers();
            ctrl->UpdateDisplayCommonAct();
        }
    for (CPanTiltPresetCtrl* ctrl : qAsConst(m_listMasterPanTiltCtrls))
        ctrl->UpdateDisplayCommonAct();
    for (CPanTiltPresetCtrl* ctrl : qAsConst(m_listPanTiltCtrls)) {
        ctrl->UpdateTriggers();
        ctrl->UpdateDisplayCommonAct();
    }
    for (CChannelPresetCtrl* ctrl : qAsConst(m_listChannelCtrls)) {
        ctrl->UpdateTrigger();
        ctrl->UpdateDisplayCommonAct();
    }
}

void CSelPresetsWnd::UpdateLanguage()
{
    for (CColorPresetCtrl* ctrl : m_listMasterColorCtrls + m_listColorCtrls)
        ctrl->UpdateLanguage();
    for (CPanTiltPresetCtrl* ctrl : m_listMasterPanTiltCtrls + m_listPanTiltCtrls)
        ctrl->UpdateLanguage();
    for (CChannelPresetCtrl* ctrl : qAsConst(m_listChannelCtrls))
        ctrl->UpdateLanguage();
    // The number of the word is kept in the note's obWord property, so the text can be set again
    // in the new language without knowing which note is shown. Without such a child nothing
    // happens.
    if (auto* note = findChild<QLabel*>(QStringLiteral("noCommonControl"), Qt::FindDirectChildrenOnly))
        note->setText(GetOBWord(note->property("obWord").toInt()));
}

void CSelPresetsWnd::ResetPaintTool()
{
    for (CColorPresetCtrl* ctrl : qAsConst(m_listColorCtrls))
        ctrl->ResetPaintTool();
}

// Null when there are no beam colour controls, so the caller has to test for it.
IEffectColorPicker* CSelPresetsWnd::GetFirstColorPicker()
{
    return m_listColorCtrls.isEmpty() ? nullptr : m_listColorCtrls.first()->GetPickerFace();
}

namespace {

// Colour types without a control of their own (the panel shows them as RGB), and no type.
bool IsUntriggeredType(obChannelType type)
{
    // These are range tests on the enum: cyan to yellow and hue to value must each stay one run,
    // with no other type in between.
    return type == CHANNEL_UNDEF || (type >= CHANNEL_CYAN && type <= CHANNEL_YELLOW) ||
           (type >= CHANNEL_HUE && type <= CHANNEL_VALUE);
}

// Red, green, blue and white as components 0 to 3; -1 for any other type.
int ColorComponent(obChannelType type)
{
    // The numbers match the r, g, b, w order of the array in GetTriggerValue and the component
    // that GetFineValue takes.
    switch (type) {
    case CHANNEL_RED: return 0;
    case CHANNEL_GREEN: return 1;
    case CHANNEL_BLUE: return 2;
    case CHANNEL_WHITE: return 3;
    default: return -1;
    }
}

} // namespace

// A preset trigger addresses a colour or pan/tilt control by its place among them (master
// controls never), any other control by its channel type and channel index; `bank` 0 is
// the coarse byte, any other the fine byte.
int CSelPresetsWnd::GetTriggerValue(int bank, obChannelType type, int index)
{
    const bool fine = bank != 0;
    // Turning away a negative index here leaves only the upper bound to test before each at()
    // below.
    if (IsUntriggeredType(type) || index < 0)
        return 0;
    // Green with index 1 and bank 0 reads g from the second colour control's wheel; with bank 1 it
    // is GetFineValue(1) of the same control.
    if (const int component = ColorComponent(type); component >= 0) {
        if (index >= m_listColorCtrls.size())
            return 0;
        CColorPresetCtrl* ctrl = m_listColorCtrls.at(index);
        if (fine)
            return ctrl->GetFineValue(component);
        const COBColor color = ctrl->GetWheel() ? ctrl->GetWheel()->GetOBColor() : COBColor();
        const unsigned char parts[4] = {color.r, color.g, color.b, color.w};
        return parts[component];
    }
    if (type == CHANNEL_PAN || type == CHANNEL_TILT) {
        if (index >= m_listPanTiltCtrls.size())
            return 0;
        CPanTiltPresetCtrl* ctrl = m_listPanTiltCtrls.at(index);
        const int axis = type == CHANNEL_PAN ? 0 : 1;
        // Only the axis's first fine level is read, 0 if it has none; further pans and tilts of a
        // control are not reached by a trigger.
        if (fine)
            return ctrl->Axis(axis).fineLevels.value(0);
        CPanTiltGridCtrl* pad = ctrl->GetPad();
        return pad ? (axis == 0 ? pad->GetPan() : pad->GetTilt()) : 0;
    }
    // The first control that fits in both type and index answers. Without one the result is 0,
    // which a caller can't tell from a level of 0.
    for (CChannelPresetCtrl* ctrl : qAsConst(m_listChannelCtrls))
        if (ctrl->GetChannelType() == type && ctrl->GetChannelIndex() == index)
            return fine ? ctrl->GetLsbDmxLevel() : ctrl->GetMsbDmxLevel();
    return 0;
}

// Takes the same address as GetTriggerValue and sets one byte of the control it names; an address
// that fits no control is ignored.
void CSelPresetsWnd::SetTriggerValue(int bank, obChannelType type, int index, unsigned char value)
{
    const bool fine = bank != 0;
    if (IsUntriggeredType(type) || index < 0)
        return;
    if (const int component = ColorComponent(type); component >= 0) {
        if (index >= m_listColorCtrls.size())
            return;
        CColorPresetCtrl* ctrl = m_listColorCtrls.at(index);
        if (fine)
            ctrl->SetLsbChannelValue(component, value, true);
        else
            ctrl->SetMsbChannelValue(component, value, true);
        return;
    }
    if (type == CHANNEL_PAN || type == CHANNEL_TILT) {
        if (index >= m_listPanTiltCtrls.size())
            return;
        CPanTiltPresetCtrl* ctrl = m_listPanTiltCtrls.at(index);
        const int axis = type == CHANNEL_PAN ? 0 : 1;
        CPanTiltGridCtrl* pad = ctrl->GetPad();
        // A trigger brings one byte but the setters take both, so the other is read back first.
        // With coarse 100 and fine 40, a fine value of 7 sends 100 and 7, a coarse value of 7
        // sends 7 and 40.
        const auto coarse = static_cast<unsigned char>(pad ? (axis == 0 ? pad->GetPan() : pad->GetTilt()) : 0);
        const unsigned char level = fine ? coarse : value;
        const unsigned char fineLevel = fine ? value : ctrl->Axis(axis).fineLevels.value(0);
        if (axis == 0)
            ctrl->SetSubPan(0, level, fineLevel, true);
        else
            ctrl->SetSubTilt(0, level, fineLevel, true);
        return;
    }
    // There is no return after a match, so every control with this type and index is set, where
    // GetTriggerValue stops at the first.
    for (CChannelPresetCtrl* ctrl : qAsConst(m_listChannelCtrls)) {
        if (ctrl->GetChannelType() != type || ctrl->GetChannelIndex() != index)
            continue;
        if (fine)
            ctrl->SetLsbDmxLevel(value);
        else
            ctrl->SetMsbDmxLevel(value);
    }
}

// ---- The edited effect's channels: its controls show "Fx" and are disabled ----

void CSelPresetsWnd::SetChannelEffectMode(obChannelType type)
{
    // Rests on the enum's order as well: red to white and hue to value must each stay one run.
    const bool color = (type >= CHANNEL_RED && type <= CHANNEL_WHITE) || (type >= CHANNEL_HUE && type <= CHANNEL_VALUE);
    if (color) {
        for (const QList<CColorPresetCtrl*>* list : {&m_listColorCtrls, &m_listMasterColorCtrls})
            for (CColorPresetCtrl* ctrl : *list)
                ctrl->SetChannelEffectMode(type);
    } else if (type == CHANNEL_PAN || type == CHANNEL_TILT) {
        for (const QList<CPanTiltPresetCtrl*>* list : {&m_listPanTiltCtrls, &m_listMasterPanTiltCtrls})
            for (CPanTiltPresetCtrl* ctrl : *list)
                ctrl->SetChannelEffectMode(type);
    } else {
        for (CChannelPresetCtrl* ctrl : qAsConst(m_listChannelCtrls))
            if (ctrl->GetChannel() && ctrl->GetChannel()->type == type)
                ctrl->SetChanMode(CPresetModeCtrl::MODE_EFFECT, false);
    }
}

// Turns every control off without asking what the edit target holds; UpdateActivChannels() is what
// works the modes out from the show. The last argument is true here and false where effect mode is
// set.
void CSelPresetsWnd::RestoreEffectMode()
{
    const int off = CPresetModeCtrl::MODE_OFF;
    for (const QList<CColorPresetCtrl*>* list : {&m_listColorCtrls, &m_listMasterColorCtrls})
        for (CColorPresetCtrl* ctrl : *list)
            ctrl->SetChanMode(off, off, off, off, true);
    for (const QList<CPanTiltPresetCtrl*>* list : {&m_listPanTiltCtrls, &m_listMasterPanTiltCtrls})
        for (CPanTiltPresetCtrl* ctrl : *list)
            ctrl->SetChanMode(off, off, true);
    for (CChannelPresetCtrl* ctrl : qAsConst(m_listChannelCtrls))
        ctrl->SetChanMode(off, true);
}

void CSelPresetsWnd::SetDimmerEffectMode()
{
    for (CChannelPresetCtrl* ctrl : qAsConst(m_listChannelCtrls))
        if (ctrl->GetChannel() && ctrl->GetChannel()->type == CHANNEL_DIMMER)
            ctrl->SetChanMode(CPresetModeCtrl::MODE_EFFECT, false);
}

// Sets all four channels at once, on beam and master controls alike, where SetChannelEffectMode
// goes by one channel type.
void CSelPresetsWnd::SetTrichroEffectMode()
{
    const int fx = CPresetModeCtrl::MODE_EFFECT;
    for (const QList<CColorPresetCtrl*>* list : {&m_listColorCtrls, &m_listMasterColorCtrls})
        for (CColorPresetCtrl* ctrl : *list)
            ctrl->SetChanMode(fx, fx, fx, fx, false);
}

void CSelPresetsWnd::SetColorDimmerEffectMode()
{
    for (CChannelPresetCtrl* ctrl : qAsConst(m_listChannelCtrls))
        if (ctrl->GetChannel() && ctrl->GetChannel()->type == CHANNEL_COLOR_DIMMER)
            ctrl->SetChanMode(CPresetModeCtrl::MODE_EFFECT, false);
}

void CSelPresetsWnd::SetChannelIndexEffectMode(int index)
{
    for (CChannelPresetCtrl* ctrl : qAsConst(m_listChannelCtrls)) {
        // The index is the channel's place in its own profile's otherChannels list, not the offset
        // in the channel's index field, so a control without a profile can't match.
        const CFixtureProfile* profile = ctrl->GetProfile();
        if (ctrl->GetChannel() && profile && profile->otherChannels.indexOf(ctrl->GetChannel()) == index)
            ctrl->SetChanMode(CPresetModeCtrl::MODE_EFFECT, false);
    }
}

// Sets both axes together, where SetChannelEffectMode hands the controls a single type.
void CSelPresetsWnd::SetPanTiltEffectMode()
{
    const int fx = CPresetModeCtrl::MODE_EFFECT;
    for (const QList<CPanTiltPresetCtrl*>* list : {&m_listPanTiltCtrls, &m_listMasterPanTiltCtrls})
        for (CPanTiltPresetCtrl* ctrl : *list)
            ctrl->SetChanMode(fx, fx, false);
}
