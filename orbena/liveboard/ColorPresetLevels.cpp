// What the colour control reports: slider and wheel changes, white-auto, the activ modes,
// and the channel triggers it binds on the selection.

#include "liveboard/ColorPresetCtrl.h"

#include <QCheckBox>

#include "engine/Show.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "frame/ShowQuery.h"
#include "liveboard/SelectionTriggers.h"
#include "widgets/OBSlider.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SliderCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

namespace orbena {

// Takes a move of a coarse slider or the white fader. In percent a value of 50 becomes level 127.
// The wheel is set before the report, because SendColorMessage reads the whole colour from it.
void CColorPresetCtrl::OnValueChanged(int component, int value)
{
    // Set while SetColorValue or SetDisplayMode moves the sliders. Without this test a colour
    // being shown would be reported again as a user's change.
    if (m_bUpdating)
        return;
    const int level = Level(value);
    m_pWheel->SetComponent(m_eModel, component, level);
    MarkActiv(component);
    SendColorMessage(component, static_cast<unsigned char>(level), m_ucFine[component]);
}

// The wheel has no part in a fine change. The fine level is kept in m_ucFine, and the coarse level
// is read back from its slider, so that the report carries both.
void CColorPresetCtrl::OnFineValueChanged(int component, int value)
{
    if (m_bUpdating)
        return;
    // Stored before the report, since the whole-colour branch of SendColorMessage takes its fine
    // levels from this array and not from its argument.
    m_ucFine[component] = static_cast<unsigned char>(Level(value));
    MarkActiv(component);
    const int level = m_pSliders[component] ? Level(m_pSliders[component]->m_pSlider->value()) : 0;
    SendColorMessage(component, static_cast<unsigned char>(level), m_ucFine[component]);
}

// Converts in place. RGB passes through unchanged, and white is not part of the conversion.
void CColorPresetCtrl::ToModel(unsigned char& r, unsigned char& g, unsigned char& b) const
{
    if (m_eModel == COLOR_CMY)
        RGBtoCMY(r, g, b);
    else if (m_eModel == COLOR_HSV)
        RGBtoHSV(r, g, b);
}

// Reports one component, or the whole colour when the owner asked for that. In the second case the
// arguments are not used: the wheel and m_ucFine must already hold the new values.
void CColorPresetCtrl::SendColorMessage(int iChan, unsigned char ucLevel, unsigned char ucMLevel)
{
    if (!m_bWholeColor) {
        emit channelChanged(iChan, ucLevel, ucMLevel);
        return;
    }
    COBColor color = m_pWheel->GetOBColor();
    ToModel(color.r, color.g, color.b);
    emit colorChanged(color.r, m_ucFine[0], color.g, m_ucFine[1], color.b, m_ucFine[2], color.w, m_ucFine[WHITE]);
}

void CColorPresetCtrl::ShowLevel(CSliderCtrl* slider, int level)
{
    // Comparing shown values spares needless moves: in percent, levels 128 and 129 both show as
    // 50, so going from one to the other leaves the slider alone.
    const int value = Shown(level);
    if (slider && slider->m_pSlider->value() != value)
        slider->m_pSlider->setValue(value);
}

// The colour comes in as RGB and is in the control's model from the first line on, both for the
// sliders and in the report. The fine levels are sent as they last stood.
void CColorPresetCtrl::SetColorValue(unsigned char r, unsigned char g, unsigned char b, unsigned char w, bool silent)
{
    ToModel(r, g, b);
    if (m_bSliderBuild) {
        m_bUpdating = true;
        ShowLevel(m_pSliders[0], r);
        ShowLevel(m_pSliders[1], g);
        ShowLevel(m_pSliders[2], b);
        if (m_eModel == COLOR_RGB)
            ShowLevel(m_pSliders[WHITE], w);
        m_bUpdating = false;
    }
    // A silent change still moves the sliders but sets no activ marks.
    if (silent)
        return;
    // One wheel move can change several components, so all of them are marked. The wheel build has
    // no mode buttons and skips this.
    if (m_pModes[0] && pShowQuery && pShowQuery->CanMarkActiv())
        for (int c = 0; c < NB_COMPONENTS; ++c)
            SetMode(c, CPresetModeCtrl::MODE_ON);
    emit colorChanged(r, m_ucFine[0], g, m_ucFine[1], b, m_ucFine[2], w, m_ucFine[WHITE]);
}

// Writes the button's field and repaints it. This does not go through OnModeChanged, so a mark set
// by the program is not reported as a press by the user.
void CColorPresetCtrl::SetMode(int component, int mode)
{
    CPresetModeCtrl* ctrl = m_pModes[component];
    if (ctrl && ctrl->m_nMode != mode) {
        ctrl->m_nMode = mode;
        ctrl->update();
    }
}

void CColorPresetCtrl::MarkActiv(int component)
{
    if (m_pModes[component] && pShowQuery && pShowQuery->CanMarkActiv())
        SetMode(component, CPresetModeCtrl::MODE_ON);
}

void CColorPresetCtrl::OnCheckWChanAuto(int state)
{
    emit wModeChanged(ApplyAutoWhite(state, *m_pWheel, WhiteFader()));
}

// Switching a component off first returns it to its zero. The wheel is set in RGB terms, so in CMY
// no cyan means red at 255. White rests at 0 in every model.
void CColorPresetCtrl::OnModeChanged(int component, bool on)
{
    if (!on) {
        const unsigned char off = m_eModel == COLOR_CMY ? 255 : 0;
        if (component == 0)
            m_pWheel->SetRed(off);
        else if (component == 1)
            m_pWheel->SetGreen(off);
        else if (component == 2)
            m_pWheel->SetBlue(off);
        else
            m_pWheel->SetWhite(0);
    }
    emit modeChanged(component, on);
}

// IColorPickerOwner: the bars reach the wheel through these.
void CColorPresetCtrl::SetColorValue(unsigned char r, unsigned char g, unsigned char b, bool bNoSignal)
{
    // The caller gives no white, so the wheel's present white is kept.
    m_pWheel->SetOBColor(COBColor(r, g, b, m_pWheel->GetOBColor().w), bNoSignal);
}

int CColorPresetCtrl::GetWValue() const
{
    return m_pWheel->GetOBColor().w;
}

void CColorPresetCtrl::SetWValue(int w)
{
    m_pWheel->SetWhite(static_cast<unsigned char>(w));
}

// Unlike the three-part SetColorValue, this takes the white from the bar's colour as well and lets
// the wheel report the change.
void CColorPresetCtrl::TakeBarColor(const COBColor& color)
{
    m_pWheel->SetOBColor(color, false);
}

COBColor CColorPresetCtrl::GetBarColor() const
{
    return m_pWheel->GetOBColor();
}

// Returns null for a missing profile, a component or group out of range, or white on a profile
// without it, so callers can count through groups without checking first.
COBChannel* CColorPresetCtrl::GetChannel(const CFixtureProfile* profile, int component, int group) const
{
    if (!profile || component < 0 || component >= NB_COMPONENTS)
        return nullptr;
    const QList<obColorGroup>& groups = m_bMasterPicker ? profile->masterColors : profile->colorBeams;
    if (group < 0 || group >= groups.size())
        return nullptr;
    if (component == WHITE && !profile->hasWhite)
        return nullptr;
    return groups.at(group).channels[component];
}

void CColorPresetCtrl::SetChannelTrigger(int component)
{
    if (!pShow || !m_pTriggers[component])
        return;
    // Every colour group of every selected fixture: the coarse channel only.
    BindSelectionTrigger(
        *pShow,
        [this, component](const CFixtureProfile* profile) {
            // Profiles differ within a selection. A group without this component gives null and is
            // left out, so the list may be empty.
            QList<const COBChannel*> channels;
            const int groups = profile ? (m_bMasterPicker ? profile->masterColors : profile->colorBeams).size() : 0;
            for (int g = 0; g < groups; ++g)
                if (const COBChannel* c = GetChannel(profile, component, g))
                    channels << c;
            return channels;
        },
        m_pTriggers[component]);
}

} // namespace orbena
