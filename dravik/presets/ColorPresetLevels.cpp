// The colour control's levels, modes and triggers: what its sliders and wheel send to the
// panel and echo, and what the panel shows on them.
#include "frame/OBColorConv.h"
#include "presets/ColorPresetCtrl.h"

#include <QCheckBox>
#include <QScopedValueRollback>

#include "fixtureplan/FixturesView.h"
#include "show/Show.h"
#include "widgets/DrvSlider.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

namespace {

using CUpdating = QScopedValueRollback<bool>;

// The mode a button takes: an effect-held one keeps its mode unless forced, an "on" one is
// not switched off by a forced release. True when it changed.
bool TakeMode(CPresetModeCtrl* pButton, int eMode, bool bForce)
{
    // Without force an effect-held button refuses every new mode. With force, ON to OFF is
    // refused, yet ON to ON_OFF goes through.
    const int cur = pButton->m_nMode;
    if (cur == eMode || (!bForce && cur == CPresetModeCtrl::MODE_EFFECT) ||
        (bForce && cur == CPresetModeCtrl::MODE_ON && eMode == CPresetModeCtrl::MODE_OFF))
        return false;
    pButton->m_nMode = eMode;
    pButton->update();
    return true;
}

} // namespace

// The table is indexed by component, so its order must follow RED, GREEN, BLUE, WHITE, and i is
// not checked. The types stay red, green, blue and white on a CMY or HSV control too, so its
// triggers go out under those types.
obChannelType CColorPresetCtrl::TypeOf(int i)
{
    static const obChannelType types[NB_COMPONENTS] = {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE};
    return types[i];
}

// The mode an edit gives its buttons is the show's; with no show it falls back to MODE_ON.
int CColorPresetCtrl::EditMode() const
{
    return pShow ? pShow->GetEditChanMode() : CPresetModeCtrl::MODE_ON;
}

// The locks are kept by the wheel alone, so there is no second copy to hold in step. An index
// outside RED to BLUE answers for white.
bool CColorPresetCtrl::IsLocked(int i) const
{
    switch (i) {
    case RED:
        return m_pWheel->IsLockedR();
    case GREEN:
        return m_pWheel->IsLockedG();
    case BLUE:
        return m_pWheel->IsLockedB();
    default:
        return m_pWheel->IsLockedW();
    }
}

void CColorPresetCtrl::LockWheel(int i, bool bLock)
{
    switch (i) {
    case RED:
        m_pWheel->LockR(bLock);
        break;
    case GREEN:
        m_pWheel->LockG(bLock);
        break;
    case BLUE:
        m_pWheel->LockB(bLock);
        break;
    default:
        m_pWheel->LockW(bLock);
    }
}

// The value is in the control's own colour model; m_eColorType tells the wheel how to read it.
void CColorPresetCtrl::SetWheelComponent(int i, int value)
{
    m_pWheel->SetComponent(m_eColorType, i, value);
}

void CColorPresetCtrl::OnValueChanged(int i, int value)
{
    // m_bUpdating is raised while code writes the sliders, so such a write is not taken for a
    // user's edit.
    if (m_bUpdating || (i == WHITE && !m_bWhite))
        return;
    // The wheel moves before the message goes out, because UpdatePaintColor reads the colour back
    // from it.
    SetWheelComponent(i, value);
    SendColorMessage(i, static_cast<unsigned char>(value), m_ucFine[i], false);
}

// The fine byte is stored before it is sent, since the paint colour is built from m_ucFine. The
// coarse level is read from its slider, as a fine move leaves it unchanged.
void CColorPresetCtrl::OnFineValueChanged(int i, int value)
{
    if (m_bUpdating || !m_b16Bit || (i == WHITE && !m_bWhite))
        return;
    m_ucFine[i] = static_cast<unsigned char>(value);
    SendColorMessage(i, static_cast<unsigned char>(m_pSliders[i]->GetValue()), m_ucFine[i], true);
}

// While a paint tool is active an edit only recolours the tool: no button changes mode, and no
// signal or trigger leaves. Otherwise the component takes the edit mode first, unless an effect
// holds it.
void CColorPresetCtrl::SendColorMessage(int i, unsigned char ucLevel, unsigned char ucFine, bool bFine)
{
    if (Painting()) {
        UpdatePaintColor();
        return;
    }
    SetComponentMode(i, EditMode(), false);
    ChannelChanged(i, ucLevel, ucFine, bFine);
}

// The signal carries both bytes, the trigger only the one that moved: a fine move from 5 to 6 at
// coarse level 120 emits 120 and 6 but sends 6 alone, as the fine trigger.
void CColorPresetCtrl::ChannelChanged(int i, unsigned char ucLevel, unsigned char ucFine, bool bFine)
{
    emit channelChanged(i, ucLevel, ucFine);
    TriggerOut(TypeOf(i), bFine, bFine ? ucFine : ucLevel, 0, 255);
}

// Takes RGB and converts it in place to the control's model, so the sliders, signal and triggers
// below all use converted levels. With bEchoOnly the triggers are sent but the modes stay and no
// signal is emitted.
void CColorPresetCtrl::SetColorValue(unsigned char r, unsigned char g, unsigned char b, unsigned char w,
                                     bool bEchoOnly)
{
    unsigned char c[3] = {r, g, b};
    if (m_eColorType == COLOR_CMY)
        RGBtoCMY(c[0], c[1], c[2]);
    else if (m_eColorType == COLOR_HSV)
        RGBtoHSV(c[0], c[1], c[2]);
    {
        // The guard lasts for this block only, so it is down again before the modes and signals
        // are handled. A locked component shows 0 whatever its level.
        CUpdating updating(m_bUpdating, true);
        if (m_eColorType == COLOR_RGB && m_bWhite)
            m_pSliders[WHITE]->SetValue(IsLocked(WHITE) ? 0 : w, false);
        for (int i = RED; i <= BLUE; i++)
            m_pSliders[i]->SetValue(IsLocked(i) ? 0 : c[i], false);
    }
    if (bEchoOnly) {
        TriggerOut(c[0], c[1], c[2], w);
    } else if (!Painting()) {
        const int mode = EditMode();
        SetChanMode(mode, mode, mode, mode, false);
        ColorChanged(c[0], c[1], c[2], w);
    } else {
        UpdatePaintColor();
    }
}

// The fine bytes come from m_ucFine, so a caller with new ones must store them first, as
// OnColorPicked does.
void CColorPresetCtrl::ColorChanged(unsigned char r, unsigned char g, unsigned char b, unsigned char w)
{
    emit colorChanged(r, m_ucFine[RED], g, m_ucFine[GREEN], b, m_ucFine[BLUE], w, m_ucFine[WHITE]);
    TriggerOut(r, g, b, w);
}

// Coarse levels go first, then the fine ones, then white. A 16-bit control with white sends 3 + 3
// + 2 = 8 triggers, an 8-bit one without white sends 3.
void CColorPresetCtrl::TriggerOut(unsigned char r, unsigned char g, unsigned char b, unsigned char w)
{
    const unsigned char levels[NB_COMPONENTS] = {r, g, b, w};
    for (int i = RED; i <= BLUE; i++)
        TriggerOut(TypeOf(i), false, levels[i], 0, 255);
    if (m_b16Bit)
        for (int i = RED; i <= BLUE; i++)
            TriggerOut(TypeOf(i), true, m_ucFine[i], 0, 255);
    if (m_bWhite)
        TriggerOut(WHITE, w, m_ucFine[WHITE]);
}

void CColorPresetCtrl::TriggerOut(int i, unsigned char ucLevel, unsigned char ucFine)
{
    TriggerOut(TypeOf(i), false, ucLevel, 0, 255);
    if (m_b16Bit)
        TriggerOut(TypeOf(i), true, ucFine, 0, 255);
}

// The white slider is read even when the control has no white, so it must exist; TriggerOut then
// leaves its level out.
void CColorPresetCtrl::EchoAll()
{
    TriggerOut(static_cast<unsigned char>(m_pSliders[RED]->GetValue()),
               static_cast<unsigned char>(m_pSliders[GREEN]->GetValue()),
               static_cast<unsigned char>(m_pSliders[BLUE]->GetValue()),
               static_cast<unsigned char>(m_pSliders[WHITE]->GetValue()));
}

// Gives a component back to the user once its button has really changed mode; a refused change
// keeps the lock. White's slider is enabled only while the wheel's white mode is manual, but its
// wheel lock is released either way.
void CColorPresetCtrl::UnlockIfChanged(int i, bool bChanged)
{
    if (!bChanged || !IsLocked(i))
        return;
    m_pSliders[i]->setEnabled(i != WHITE || m_pWheel->GetWMode() == WCHAN_MANUAL);
    LockWheel(i, false);
}

void CColorPresetCtrl::SetComponentMode(int i, int eMode, bool bForce)
{
    if (i < RED || i >= NbComponents())
        return;
    UnlockIfChanged(i, TakeMode(m_pModes[i], eMode, bForce));
    UpdateTrichroChanMode(bForce);
}

// All buttons take their modes before the combined button is worked out, so it is computed once
// from the final set. The locks follow, using the changes noted in the first loop.
void CColorPresetCtrl::SetChanMode(int eR, int eG, int eB, int eW, bool bForce)
{
    const int modes[NB_COMPONENTS] = {eR, eG, eB, eW};
    bool changed[NB_COMPONENTS] = {false, false, false, false};
    for (int i = 0; i < NbComponents(); i++)
        changed[i] = TakeMode(m_pModes[i], modes[i], bForce);
    UpdateTrichroChanMode(bForce);
    for (int i = 0; i < NbComponents(); i++)
        UnlockIfChanged(i, changed[i]);
}

// The combined button shows the mode the components share, or ON_OFF when they differ: ON, ON, OFF
// gives ON_OFF. Once ON_OFF is reached no later component can undo it.
void CColorPresetCtrl::UpdateTrichroChanMode(bool bForce)
{
    int combined = m_pModes[RED]->m_nMode;
    for (int i = GREEN; i < NbComponents(); i++)
        if (m_pModes[i]->m_nMode != combined)
            combined = CPresetModeCtrl::MODE_ON_OFF;
    TakeMode(m_pColorMode, combined, bForce);
}

// Hands a component to an effect: its slider drops to 0 and is disabled, and its wheel part is
// locked until UnlockIfChanged releases it. Cyan, magenta and yellow share the places of red,
// green and blue. Another type, or white on a control without it, touches no component.
void CColorPresetCtrl::SetChannelEffectMode(obChannelType eType)
{
    int i = -1;
    if (eType == CHANNEL_RED || eType == CHANNEL_CYAN)
        i = RED;
    else if (eType == CHANNEL_GREEN || eType == CHANNEL_MAGENTA)
        i = GREEN;
    else if (eType == CHANNEL_BLUE || eType == CHANNEL_YELLOW)
        i = BLUE;
    else if (eType == CHANNEL_WHITE && m_bWhite)
        i = WHITE;
    if (i >= 0) {
        if (m_pModes[i]->m_nMode != CPresetModeCtrl::MODE_EFFECT) {
            m_pModes[i]->m_nMode = CPresetModeCtrl::MODE_EFFECT;
            m_pModes[i]->update();
        }
        {
            CUpdating updating(m_bUpdating, true);
            m_pSliders[i]->SetValue(0, false);
        }
        m_pSliders[i]->setEnabled(false);
        LockWheel(i, true);
    }
    // Forced, because otherwise a combined button already in effect mode could not move to ON_OFF.
    UpdateTrichroChanMode(true);
}

void CColorPresetCtrl::OnComponentModeChanged(int i, bool bActiv)
{
    UpdateTrichroChanMode(false);
    emit modeChanged(i, bActiv);
    TriggerOut(i, static_cast<unsigned char>(m_pSliders[i]->GetValue()), m_ucFine[i]);
}

void CColorPresetCtrl::OnTrichroModeChanged(bool bActiv)
{
    const int mode = bActiv ? EditMode() : CPresetModeCtrl::MODE_OFF;
    // Effect-held components are passed over, so the combined button cannot take them away from
    // the effect.
    for (int i = 0; i < NbComponents(); i++)
        if (m_pModes[i]->m_nMode != CPresetModeCtrl::MODE_EFFECT && m_pModes[i]->m_nMode != mode) {
            m_pModes[i]->m_nMode = mode;
            m_pModes[i]->update();
        }
    // Component -1 stands for all of them at once.
    emit modeChanged(-1, bActiv);
    EchoAll();
}

void CColorPresetCtrl::OnCheckWChanAuto(int state)
{
    emit wModeChanged(ApplyAutoWhite(state, *m_pWheel, m_pSliders[WHITE]));
}

// A master control has no trigger marks, and OnTriggerPressed opens no editor for it.
void CColorPresetCtrl::UpdateTriggers()
{
    if (m_bMaster)
        return;
    for (int i = 0; i < NbComponents(); i++)
        ShowTriggerMarks(m_pTriggers[i], TypeOf(i));
}

void CColorPresetCtrl::OnTriggerPressed(int i)
{
    if (m_bMaster)
        return;
    if (!m_b16Bit) {
        EditComponentTrigger(i, false);
        return;
    }
    // Each component of a 16-bit control has two triggers, so a menu asks whether the coarse or
    // the fine one is meant.
    RunFineTriggerMenu(
        this, [this, i] { EditComponentTrigger(i, false); }, [this, i] { EditComponentTrigger(i, true); },
        menuRunner);
}

void CColorPresetCtrl::EditComponentTrigger(int i, bool bFine)
{
    if (EditPresetTrigger(TypeOf(i), bFine))
        UpdateTriggers();
}

// Sets a coarse level from code rather than from the slider, so unlike ChannelChanged it sends no
// trigger. While painting it stops at the paint colour, and bEmit has no effect.
void CColorPresetCtrl::SetMsbChannelValue(int i, unsigned char ucLevel, bool bEmit)
{
    if (i < RED || i >= NbComponents())
        return;
    // White is left out here: only its slider is set.
    if (i != WHITE)
        SetWheelComponent(i, ucLevel);
    {
        CUpdating updating(m_bUpdating, true);
        m_pSliders[i]->SetValue(IsLocked(i) ? 0 : ucLevel, false);
    }
    if (Painting()) {
        UpdatePaintColor();
        return;
    }
    SetComponentMode(i, EditMode(), false);
    if (bEmit)
        emit channelChanged(i, ucLevel, m_ucFine[i]);
}

// Ignored on an 8-bit control and for a component that has no fine slider.
void CColorPresetCtrl::SetLsbChannelValue(int i, unsigned char ucLevel, bool bEmit)
{
    if (!m_b16Bit || i < RED || i >= NbComponents() || !m_pFineSliders[i])
        return;
    {
        CUpdating updating(m_bUpdating, true);
        m_pFineSliders[i]->SetValue(IsLocked(i) ? 0 : ucLevel, false);
    }
    if (Painting()) {
        UpdatePaintColor();
        return;
    }
    SetComponentMode(i, EditMode(), false);
    // The coarse level in the control's own colour model: the wheel keeps RGB, which is not
    // the component's level on a CMY or HSV control.
    if (bEmit)
        emit channelChanged(i, static_cast<unsigned char>(m_pSliders[i]->GetValue()), ucLevel);
}

// Joins the wheel's RGB colour with the stored fine bytes, so both must be up to date before the
// call. Without a plan view there is nothing to colour.
void CColorPresetCtrl::UpdatePaintColor()
{
    if (!pFixtView)
        return;
    const COBColor color = m_pWheel->GetOBColor();
    COB16BitColor paint;
    paint.r = color.r;
    paint.rFine = m_ucFine[RED];
    paint.g = color.g;
    paint.gFine = m_ucFine[GREEN];
    paint.b = color.b;
    paint.bFine = m_ucFine[BLUE];
    paint.w = color.w;
    paint.wFine = m_ucFine[WHITE];
    pFixtView->SetPaintToolColor(paint);
}
