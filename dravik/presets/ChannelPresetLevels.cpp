// The channel preset control's levels: what a picked preset or a moved slider sends to the
// show and echoes, and what the panel hands the control from the show and the triggers.
#include "presets/ChannelPresetCtrl.h"

#include <QScopedValueRollback>

#include "fixtures/Fixture.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "frame/MainWndHost.h"
#include "presets/PresetPreview.h"
#include "presets/ScrollPresetList.h"
#include "show/Show.h"
#include "widgets/DrvSlider.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

namespace {

// The updating flag for a scope: the control's own widget moves are not the user's.
using CUpdating = QScopedValueRollback<bool>;

} // namespace

// With no preset picked the index is -1, which the list answers with null; callers test the
// pointer or pass the null on.
COBPreset* CChannelPresetCtrl::CurrentPreset() const
{
    return m_listPresets.value(m_iCurrentPreset, nullptr);
}

// With a preset picked, a common control's slider stands at a percentage: 50 becomes 50 * 255 /
// 100 = 127, and 100 becomes 255. With none picked the value is taken as a level already and
// passes unchanged.
int CChannelPresetCtrl::CoarseLevel(int value) const
{
    return m_bCommon && CurrentPreset() ? value * 255 / 100 : value;
}

// The level must already lie in 0 to 255, as the cast keeps just the low byte. The closing false
// stands for the coarse byte; SendFine makes the same call with true.
void CChannelPresetCtrl::SendCoarse(int level)
{
    if (!pShow || !m_pChannel)
        return;
    if (m_bCommon)
        pShow->UpdateCommonPresetLevels(m_pChannel, CurrentPreset(), static_cast<unsigned char>(level), m_bAcrossBeams,
                                        false);
    else
        pShow->UpdatePresetLevels(m_pChannel, static_cast<unsigned char>(level));
}

void CChannelPresetCtrl::SendFine(int value)
{
    if (!pShow || !m_pChannel || !m_b16Bit)
        return;
    // A common control marks the fine byte by the last argument; a single channel writes to its
    // separate fine channel instead and sends nothing when it has none.
    if (m_bCommon)
        pShow->UpdateCommonPresetLevels(m_pChannel, CurrentPreset(), static_cast<unsigned char>(value), m_bAcrossBeams,
                                        true);
    else if (COBChannel* fine = m_pChannel->GetFineChannel())
        pShow->UpdatePresetLevels(fine, static_cast<unsigned char>(value));
}

// The call is unforced, so a control that shows an effect keeps that mode. A change to the off
// mode also clears the selection.
void CChannelPresetCtrl::ApplyEditMode()
{
    if (pShow)
        SetChanMode(pShow->GetEditChanMode(), false);
}

void CChannelPresetCtrl::OnValueChanged(int value)
{
    if (m_bUpdating)
        return;
    // The raw slider position is remembered, a percentage on a common control, so that a later
    // left click on this preset can bring it back.
    if (m_iCurrentPreset >= 0 && m_iCurrentPreset < m_listValues.size())
        m_listValues[m_iCurrentPreset] = static_cast<unsigned char>(value);
    // Worked out before ApplyEditMode, which may drop the current preset; CoarseLevel would then
    // no longer scale a percentage.
    const int level = CoarseLevel(value);
    SendCoarse(level);
    ApplyEditMode();
    UpdatePreview();
    TriggerOut(m_eChannelType, false, level, 0, 255);
}

void CChannelPresetCtrl::OnMValueChanged(int value)
{
    if (m_bUpdating || !m_b16Bit)
        return;
    SendFine(value);
    ApplyEditMode();
    TriggerOut(m_eChannelType, true, value, 0, 255);
}

void CChannelPresetCtrl::OnPresetChanged(int iPreset, bool bRightClick)
{
    // A second click on the picked preset releases it. The button is switched off by hand, except
    // in effect mode, and OnModeChanged(false) then clears the control and resets the channel in
    // the show.
    if (iPreset == m_iCurrentPreset && iPreset >= 0) {
        const int mode = m_pModeCtrl->m_nMode;
        if (mode != CPresetModeCtrl::MODE_OFF && mode != CPresetModeCtrl::MODE_EFFECT) {
            m_pModeCtrl->m_nMode = CPresetModeCtrl::MODE_OFF;
            m_pModeCtrl->update();
        }
        OnModeChanged(false);
        return;
    }
    if (iPreset < 0 || iPreset >= m_listPresets.size()) {
        m_iCurrentPreset = -1;
        return;
    }
    // The bounds test above covers m_listPresets alone, so m_listValues must keep one entry per
    // preset in the same order.
    m_iCurrentPreset = iPreset;
    const COBPreset* preset = m_listPresets[iPreset];
    const int current = m_pSlider->GetValue();
    // A slider already inside the new preset stays put: with a range of 50 to 99, 70 is kept,
    // while 120 gives way to the remembered value, or to the preset's default on a right click. A
    // slider at 0 is not kept, even if the range starts at 0.
    int value;
    if (current != 0 && current >= preset->dmxStart && current <= preset->dmxEnd)
        value = current;
    else
        value = bRightClick ? preset->dmxDefault : m_listValues[iPreset];
    {
        // A range that clamps the slider must not count as the user's move.
        CUpdating updating(m_bUpdating, true);
        if (m_bCommon)
            m_pSlider->SetRange(0, 100);
        else
            m_pSlider->SetRange(preset->dmxStart, preset->dmxEnd);
    }
    // The guard has ended by now, so OnValueChanged can treat the move as a real change and send
    // it; with the flag still set it would return at once.
    m_pSlider->SetValue(value, true);
    if (m_b16Bit)
        m_pFineSlider->SetValue(127, true);
    UpdatePreview();
}

void CChannelPresetCtrl::OnModeChanged(bool bActiv)
{
    if (bActiv) {
        const int level = CoarseLevel(m_pSlider->GetValue());
        SendCoarse(level);
        SendFine(m_pFineSlider->GetValue());
        UpdatePreview();
        TriggerOut(m_eChannelType, false, level, 0, 255);
        if (m_b16Bit)
            TriggerOut(m_eChannelType, true, m_pFineSlider->GetValue(), 0, 255);
        return;
    }
    {
        // Under the guard the sliders fall to 0 without sending that level. The show is told by
        // the reset call instead, which releases the channel rather than holding it at 0.
        CUpdating updating(m_bUpdating, true);
        ClearSelection();
        if (pShow && m_pChannel) {
            if (m_bCommon)
                pShow->ResetCommonSelectedChannelsActivMode(m_pChannel, m_bAcrossBeams);
            else
                pShow->ResetSelectedChannelsActivMode(m_pChannel);
        }
    }
    UpdatePreview();
    // The guarded clearing echoed nothing, so the zeros for the triggers are sent here.
    TriggerOut(m_eChannelType, false, 0, 0, 255);
    if (m_b16Bit)
        TriggerOut(m_eChannelType, true, 0, 0, 255);
}

void CChannelPresetCtrl::SetChanMode(int eMode, bool bForce)
{
    const int shown = m_pModeCtrl->m_nMode;
    if (eMode == shown)
        return;
    // This path returns before eMode is stored, so the selection goes but the button's mode stays
    // on.
    if (bForce && shown == CPresetModeCtrl::MODE_ON && eMode == CPresetModeCtrl::MODE_OFF) {
        ClearSelectionSilently();
        return;
    }
    // An effect gives the control up only to a forced call, which keeps ApplyEditMode from ending
    // it after each level change.
    if (shown == CPresetModeCtrl::MODE_EFFECT && !bForce)
        return;
    m_pModeCtrl->m_nMode = eMode;
    m_pModeCtrl->update();
    // The control is enabled again only if this method disabled it, so one disabled for another
    // reason stays so.
    if (m_bDisabledByEffect && eMode != CPresetModeCtrl::MODE_EFFECT) {
        m_bDisabledByEffect = false;
        setEnabled(true);
    }
    if (eMode == CPresetModeCtrl::MODE_OFF) {
        ClearSelectionSilently();
    } else if (eMode == CPresetModeCtrl::MODE_EFFECT) {
        ClearSelectionSilently();
        setEnabled(false);
        m_bDisabledByEffect = true;
    }
}

// The rollback restores the earlier flag, not false, so a call from inside another guarded scope
// leaves that scope guarded.
void CChannelPresetCtrl::ClearSelectionSilently()
{
    CUpdating updating(m_bUpdating, true);
    ClearSelection();
}

// Callers hold m_bUpdating; otherwise the slider moves below could reach OnValueChanged and send
// zeros to the show.
void CChannelPresetCtrl::ClearSelection()
{
    m_iCurrentPreset = -1;
    m_pPresetList->GetList()->ClearSelection();
    // The full range comes back before the value, since 0 would lie outside a preset's range of,
    // say, 50 to 99.
    m_pSlider->SetRange(0, 255);
    m_pSlider->SetValue(0, true);
    if (m_b16Bit)
        m_pFineSlider->SetValue(0, true);
    UpdatePreview();
}

// Takes a level from outside. The guard silences OnValueChanged, so the level is sent directly,
// without an echo to the triggers. As the preset is dropped first, the level goes out unscaled,
// also on a common control.
void CChannelPresetCtrl::SetMsbDmxLevel(unsigned char ucLevel)
{
    CUpdating updating(m_bUpdating, true);
    m_iCurrentPreset = -1;
    m_pPresetList->GetList()->ClearSelection();
    m_pSlider->SetRange(0, 255);
    m_pSlider->SetValue(ucLevel, false);
    SendCoarse(ucLevel);
    ApplyEditMode();
    UpdatePreview();
}

void CChannelPresetCtrl::SetLsbDmxLevel(unsigned char ucLevel)
{
    if (!m_b16Bit)
        return;
    CUpdating updating(m_bUpdating, true);
    m_pFineSlider->SetValue(ucLevel, false);
    SendFine(ucLevel);
    ApplyEditMode();
}

int CChannelPresetCtrl::GetMsbDmxLevel() const
{
    return m_pSlider->GetValue();
}

int CChannelPresetCtrl::GetLsbDmxLevel() const
{
    return m_b16Bit ? m_pFineSlider->GetValue() : 0;
}

// Shows what the tables hold for one fixture: the sliders follow and the triggers are echoed, but
// nothing is sent to the show. The flags table may be null; otherwise it has the shape of levels.
void CChannelPresetCtrl::UpdateDmxLevel(CFixture* pFixture, const unsigned char* const* levels,
                                        const unsigned char* const* flags)
{
    if (!pFixture || !levels)
        return;
    const COBChannel* channel = m_pChannel;
    // A common control stands for several channels, so the first one selected in this fixture is
    // read; if there is none, the control stays as it was.
    if (m_bCommon) {
        channel = nullptr;
        for (const COBChannel* c : qAsConst(m_listChannels))
            if (pFixture->IsSelectedChannel(c)) {
                channel = c;
                break;
            }
    }
    if (!channel)
        return;
    const int universe = pFixture->universe;
    const auto levelAt = [&](const COBChannel* c) {
        // A fixture at address 100 and a channel of index 3 read slot 103. The slot is checked
        // before either table is touched, and a bad slot or a zero flag counts as level 0.
        const int address = pFixture->address + c->index;
        if (!CFixture::IsValidSlot(universe, address))
            return 0;
        if (flags && !flags[universe][address])
            return 0;
        return static_cast<int>(levels[universe][address]);
    };
    const int coarse = levelAt(channel);
    const COBChannel* fineChannel = m_b16Bit ? channel->GetFineChannel() : nullptr;
    const int fine = fineChannel ? levelAt(fineChannel) : 0;

    CUpdating updating(m_bUpdating, true);
    // A coarse level of 0 counts as no value: the fine level is ignored and nothing is echoed.
    if (coarse == 0) {
        ClearSelection();
        return;
    }
    m_iCurrentPreset = -1;
    m_pPresetList->GetList()->ClearSelection();
    m_pSlider->SetRange(0, 255);
    m_pSlider->SetValue(coarse, false);
    if (m_b16Bit)
        m_pFineSlider->SetValue(fine, false);
    UpdatePreview();
    TriggerOut(m_eChannelType, false, coarse, 0, 255);
    if (m_b16Bit)
        TriggerOut(m_eChannelType, true, fine, 0, 255);
}

void CChannelPresetCtrl::UpdateTrigger()
{
    if (!m_bMaster)
        ShowTriggerMarks(m_pTriggerCtrl, m_eChannelType);
}

void CChannelPresetCtrl::OnTriggerPressed()
{
    if (m_bMaster || m_eChannelType == CHANNEL_UNDEF)
        return;
    if (!m_b16Bit) {
        EditTrigger();
        return;
    }
    RunFineTriggerMenu(this, [this] { EditTrigger(); }, [this] { EditMTrigger(); }, menuRunner);
}

void CChannelPresetCtrl::EditTrigger()
{
    EditTriggerOf(false);
}

void CChannelPresetCtrl::EditMTrigger()
{
    EditTriggerOf(true);
}

void CChannelPresetCtrl::EditTriggerOf(bool bFine)
{
    if (EditPresetTrigger(m_eChannelType, bFine))
        UpdateTrigger();
}

void CChannelPresetCtrl::UpdatePreview()
{
    if (!m_pPreview || !m_pChannel)
        return;
    const int value = m_pSlider->GetValue();
    if (m_pChannel->IsColorDimmerChannel()) {
        const QColor off = m_pChannel->colorMin;
        const QColor full = m_pChannel->colorMax;
        const double f = value / 255.0;
        // The part runs from colorMin at 0 to colorMax at 255: from 0 to 200, a value of 127 gives
        // 99.6, cut to 99. Equal ends are returned directly, so rounding cannot lower them by one.
        const auto mix = [f](int o, int u) { return o == u ? u : static_cast<int>(u * f + o * (1 - f)); };
        m_pPreview->SetColor(QColor(mix(off.red(), full.red()), mix(off.green(), full.green()),
                                    mix(off.blue(), full.blue())));
        return;
    }
    m_pPreview->SetPreset(m_pChannel->GetPresetFromDmx(static_cast<unsigned char>(qBound(0, value, 255))));
}
