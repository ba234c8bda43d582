// The pan/tilt control's levels: what the pad, the columns, the position rows and the offset
// window send to the panel and echo, and what the panel shows on them.
#include "presets/PanTiltPresetCtrl.h"

#include <QScopedValueRollback>

#include "fixtures/OBPreset.h"
#include "presets/PanTiltPresetWnd.h"
#include "programmer/PanTiltPos.h"
#include "show/Show.h"
#include "widgets/DrvSlider.h"
#include "widgets/PresetModeCtrl.h"

namespace {

// The updating flag for a scope: the control's own widget moves are not the user's.
using CUpdating = QScopedValueRollback<bool>;

} // namespace

// Spreads the range dmxStart..dmxEnd over the pad's full 0..255, rounding down; without a range
// the level passes through unchanged. In a range of 100 to 200, level 150 gives 50 * 255 / 100 =
// 127, while 99 and 201 lie outside and give 0.
unsigned char CPanTiltPresetCtrl::LevelToPad(const COBPreset* pRange, int nLevel)
{
    if (!pRange)
        return static_cast<unsigned char>(nLevel);
    const int s = pRange->dmxStart;
    const int e = pRange->dmxEnd;
    if (nLevel < s || nLevel > e)
        return 0;
    // A range of one value would divide by zero below; its single level shows as the pad's far
    // end.
    if (s == e)
        return 255;
    return static_cast<unsigned char>((nLevel - s) * 255 / (e - s));
}

// The way back from LevelToPad: pad 0 gives dmxStart and pad 255 gives dmxEnd. Both directions
// round down, so a round trip can lose one: in a range of 100 to 200, level 150 becomes pad 127,
// which returns as 100 * 127 / 255 + 100 = 149.
unsigned char CPanTiltPresetCtrl::PadToLevel(const COBPreset* pRange, int nPad)
{
    if (!pRange)
        return static_cast<unsigned char>(nPad);
    return static_cast<unsigned char>((pRange->dmxEnd - pRange->dmxStart) * nPad / 255 + pRange->dmxStart);
}

// The first column's range preset sets the pad's scale for the whole axis. An axis with no
// columns, or a plain slider first, yields null, which LevelToPad treats as unscaled.
const COBPreset* CPanTiltPresetCtrl::FirstRange(int nAxis) const
{
    const CPanTiltPresetWnd* wnd = m_axis[nAxis].presetWnds.value(0);
    return wnd ? wnd->GetRangePreset() : nullptr;
}

// A preset window takes precedence over a plain slider. QList::value() turns an index outside the
// list into null, so callers must test the result.
CDrvSlider* CPanTiltPresetCtrl::CoarseSlider(int nAxis, int i) const
{
    const SAxis& axis = m_axis[nAxis];
    if (CPanTiltPresetWnd* wnd = axis.presetWnds.value(i))
        return wnd->pSlider;
    return axis.sliders.value(i);
}

CDrvSlider* CPanTiltPresetCtrl::FineSlider(int nAxis, int i) const
{
    // The 16-bit flag is checked first, so an 8-bit control reports no fine slider for any column,
    // preset windows included.
    if (!m_b16Bit)
        return nullptr;
    const SAxis& axis = m_axis[nAxis];
    if (CPanTiltPresetWnd* wnd = axis.presetWnds.value(i))
        return wnd->pFineSlider;
    return axis.fineSliders.value(i);
}

// Returns the whole preset window, not the slider inside it, so enabling or disabling the result
// takes the window's child widgets along.
QWidget* CPanTiltPresetCtrl::CoarseWidget(int nAxis, int i) const
{
    const SAxis& axis = m_axis[nAxis];
    if (CPanTiltPresetWnd* wnd = axis.presetWnds.value(i))
        return wnd;
    return axis.sliders.value(i);
}

int CPanTiltPresetCtrl::CoarseColumnOf(int nAxis, QObject* pSender) const
{
    for (int i = 0; i < m_axis[nAxis].nChans; i++)
        if (CoarseSlider(nAxis, i) == pSender)
            return i;
    return 0;
}

int CPanTiltPresetCtrl::FineColumnOf(int nAxis, QObject* pSender) const
{
    // FineSlider() may be null, so without the sender test a null sender would match the first
    // column that has no fine slider.
    for (int i = 0; i < m_axis[nAxis].nChans; i++)
        if (pSender && FineSlider(nAxis, i) == pSender)
            return i;
    return 0;
}

int CPanTiltPresetCtrl::CoarseValue(int nAxis, int i) const
{
    const CDrvSlider* slider = CoarseSlider(nAxis, i);
    return slider ? slider->GetValue() : 0;
}

unsigned char CPanTiltPresetCtrl::PadCoarse(int nAxis) const
{
    return static_cast<unsigned char>(nAxis == PAN ? pGrid->GetPan() : pGrid->GetTilt());
}

void CPanTiltPresetCtrl::SetPadAxis(int nAxis, unsigned char ucLevel, unsigned char ucFine)
{
    if (nAxis == PAN)
        pGrid->SetPan(ucLevel, ucFine);
    else
        pGrid->SetTilt(ucLevel, ucFine);
}

// Without a show there is no edit mode to ask for, and touched columns simply turn on.
int CPanTiltPresetCtrl::EditMode() const
{
    return pShow ? pShow->GetEditChanMode() : CPresetModeCtrl::MODE_ON;
}

// Puts a level on one column without touching the pad, the modes or the panel. Callers set
// m_bUpdating around it so that the slider slots don't take the move for the user's.
void CPanTiltPresetCtrl::ShowColumn(int nAxis, int i, int nLevel, int nFine, bool bEmit)
{
    if (CPanTiltPresetWnd* wnd = m_axis[nAxis].presetWnds.value(i))
        wnd->SetValue(nLevel, bEmit);
    else if (CDrvSlider* slider = m_axis[nAxis].sliders.value(i))
        slider->SetValue(nLevel, bEmit);
    // An 8-bit control leaves its stored fine levels untouched.
    if (!m_b16Bit || i >= m_axis[nAxis].fineLevels.size())
        return;
    // The fine level is stored even if the column has no fine slider, because later signals and
    // echoes read it from this list.
    m_axis[nAxis].fineLevels[i] = static_cast<unsigned char>(nFine);
    if (CDrvSlider* fine = FineSlider(nAxis, i))
        fine->SetValue(nFine, bEmit);
}

// Takes column levels and scales only the coarse bytes to the pad; the fine bytes go through as
// they are.
void CPanTiltPresetCtrl::SetGridPos(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan,
                                    unsigned char ucMTilt)
{
    pGrid->SetPanTilt(LevelToPad(FirstRange(PAN), ucPan), LevelToPad(FirstRange(TILT), ucTilt), ucMPan, ucMTilt);
}

void CPanTiltPresetCtrl::UpdateSlidersValues(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan,
                                             unsigned char ucMTilt, bool bFromPad)
{
    // The rollback restores the flag's earlier value, not plain false, so a nested scope can't end
    // the guard of an outer one.
    CUpdating updating(m_bUpdating, true);
    const unsigned char levels[2] = {ucPan, ucTilt};
    const unsigned char fines[2] = {ucMPan, ucMTilt};
    for (int a = PAN; a <= TILT; a++) {
        const SAxis& axis = m_axis[a];
        // A held axis shows 0; for a pad move, a column with a range preset turns that into its
        // dmxStart.
        const int level = axis.bLocked ? 0 : levels[a];
        const int fine = axis.bLocked ? 0 : fines[a];
        for (int i = 0; i < axis.nChans; i++) {
            const CPanTiltPresetWnd* wnd = axis.presetWnds[i];
            // A pad level is a position within each column's own range, so it is converted per
            // column: pad 127 gives 63 in a range of 0 to 127 but stays 127 on a plain slider.
            // Levels that don't come from the pad are shown unconverted.
            const bool own = bFromPad && wnd && wnd->GetRangePreset();
            ShowColumn(a, i, own ? PadToLevel(wnd->GetRangePreset(), level) : level, fine, false);
        }
    }
}

// With bFromPad the pad already stands at the position, so the columns follow it, the modes are
// switched to the edit mode, and the change is sent and echoed. Otherwise the pad and the first
// column of each axis are set and only the echo goes out; emitting posChanged there would send
// shown levels back as an edit.
void CPanTiltPresetCtrl::SetPanTilt(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan,
                                    unsigned char ucMTilt, bool bFromPad)
{
    if (bFromPad) {
        UpdateSlidersValues(ucPan, ucTilt, ucMPan, ucMTilt, true);
        // Unforced, so columns held by an effect keep their mode.
        const int mode = EditMode();
        SetChanMode(mode, mode, false);
        PosChanged(ucPan, ucTilt, ucMPan, ucMTilt, m_axis[PAN].nOffset, m_axis[TILT].nOffset, iOffsetRef);
        return;
    }
    SetGridPos(ucPan, ucTilt, ucMPan, ucMTilt);
    unsigned char levels[2] = {ucPan, ucTilt};
    unsigned char fines[2] = {ucMPan, ucMTilt};
    {
        CUpdating updating(m_bUpdating, true);
        for (int a = PAN; a <= TILT; a++) {
            if (m_axis[a].bLocked)
                levels[a] = fines[a] = 0;
            if (m_axis[a].nChans > 0)
                ShowColumn(a, 0, levels[a], fines[a], false);
        }
    }
    // Both offsets restart at 0 here, so a following change carries no step between heads until an
    // offset is set again.
    m_axis[PAN].nOffset = 0;
    m_axis[TILT].nOffset = 0;
    TriggerOut(levels[PAN], levels[TILT], fines[PAN], fines[TILT]);
}

void CPanTiltPresetCtrl::SetSubPan(int iRow, unsigned char ucLevel, unsigned char ucMLevel, bool bEmit)
{
    SetSub(PAN, iRow, ucLevel, ucMLevel, bEmit);
}

void CPanTiltPresetCtrl::SetSubTilt(int iRow, unsigned char ucLevel, unsigned char ucMLevel, bool bEmit)
{
    SetSub(TILT, iRow, ucLevel, ucMLevel, bEmit);
}

// Sets one column; a row outside the axis is ignored. With bEmit the pad moves and the panel is
// told, without it the level is only shown, and echoed if it belongs to the first column.
void CPanTiltPresetCtrl::SetSub(int nAxis, int iRow, unsigned char ucLevel, unsigned char ucMLevel, bool bEmit)
{
    SAxis& axis = m_axis[nAxis];
    if (iRow < 0 || iRow >= axis.nChans)
        return;
    {
        CUpdating updating(m_bUpdating, true);
        if (axis.bLocked)
            ucLevel = ucMLevel = 0;
        ShowColumn(nAxis, iRow, ucLevel, ucMLevel, bEmit);
    }
    if (bEmit) {
        // Only this axis moves on the pad: the other one keeps the pad's own value, which a
        // range preset has already scaled.
        SetPadAxis(nAxis, LevelToPad(FirstRange(nAxis), ucLevel), FirstFine(nAxis));
        // The signal is emitted directly, not through ChannelChanged(), so this path sends no
        // trigger echo.
        emit channelChanged(nAxis, iRow, ucLevel, axis.fineLevels[iRow], axis.nOffset, iOffsetRef);
    } else if (iRow == 0) {
        TriggerOut(nAxis, ucLevel, FirstFine(nAxis));
    }
}

void CPanTiltPresetCtrl::OnPanValueChanged(int value)
{
    OnValueChanged(PAN, value);
}

void CPanTiltPresetCtrl::OnTiltValueChanged(int value)
{
    OnValueChanged(TILT, value);
}

void CPanTiltPresetCtrl::OnMPanValueChanged(int value)
{
    OnFineValueChanged(PAN, value);
}

void CPanTiltPresetCtrl::OnMTiltValueChanged(int value)
{
    OnFineValueChanged(TILT, value);
}

// A user's move of a coarse slider: pad first, then modes, then signal and echo. sender()
// identifies the column, so this must run inside a slot called by the slider's signal.
void CPanTiltPresetCtrl::OnValueChanged(int nAxis, int value)
{
    SAxis& axis = m_axis[nAxis];
    // Drops moves made by the control itself, and all moves on an axis held by an effect.
    if (m_bUpdating || axis.bLocked)
        return;
    const int i = CoarseColumnOf(nAxis, sender());
    // Only the first column steers the pad, and one with a preset window does so only while its
    // pan/tilt preset is selected.
    if (i == 0 && axis.nChans > 0) {
        const CPanTiltPresetWnd* wnd = axis.presetWnds[0];
        if (!wnd)
            SetPadAxis(nAxis, static_cast<unsigned char>(value), axis.fineLevels[0]);
        else if (wnd->IsPTPresetSelected())
            SetPadAxis(nAxis, LevelToPad(wnd->GetRangePreset(), value), axis.fineLevels[0]);
    }
    SetAxisChanMode(nAxis, i, EditMode(), false);
    UpdatePanTiltChanMode(false);
    ChannelChanged(nAxis, i, static_cast<unsigned char>(value), axis.fineLevels.value(i), axis.nOffset, iOffsetRef,
                   false);
}

void CPanTiltPresetCtrl::OnFineValueChanged(int nAxis, int value)
{
    SAxis& axis = m_axis[nAxis];
    // An axis without columns has no fine level to index, and FineColumnOf() would still answer 0.
    if (m_bUpdating || axis.bLocked || axis.nChans == 0)
        return;
    const int i = FineColumnOf(nAxis, sender());
    axis.fineLevels[i] = static_cast<unsigned char>(value);
    // Sets the fine byte only; the pad's coarse value is read back and written again unchanged.
    if (i == 0)
        SetPadAxis(nAxis, PadCoarse(nAxis), axis.fineLevels[0]);
    SetAxisChanMode(nAxis, i, EditMode(), false);
    UpdatePanTiltChanMode(false);
    ChannelChanged(nAxis, i, PadCoarse(nAxis), axis.fineLevels[i], axis.nOffset, iOffsetRef, true);
}

// Tells the panel, then echoes just the byte that moved: the fine one if bFine, else the coarse
// one. iChan is an axis number, which TypeOf() turns into the channel type the triggers use.
void CPanTiltPresetCtrl::ChannelChanged(int iChan, int iSubChan, unsigned char ucLevel, unsigned char ucMLevel,
                                        int nOffset, int iRef, bool bFine)
{
    emit channelChanged(iChan, iSubChan, ucLevel, ucMLevel, nOffset, iRef);
    if (iChan == PAN || iChan == TILT)
        TriggerOut(TypeOf(iChan), bFine, bFine ? ucMLevel : ucLevel, 0, 255);
}

void CPanTiltPresetCtrl::PosChanged(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan,
                                    unsigned char ucMTilt, int nPanOffset, int nTiltOffset, int iRef)
{
    emit posChanged(ucPan, ucTilt, ucMPan, ucMTilt, nPanOffset, nTiltOffset, iRef);
    TriggerOut(ucPan, ucTilt, ucMPan, ucMTilt);
}

void CPanTiltPresetCtrl::TriggerOut(int iChan, unsigned char ucLevel, unsigned char ucMLevel)
{
    if (iChan != PAN && iChan != TILT)
        return;
    TriggerOut(TypeOf(iChan), false, ucLevel, 0, 255);
    if (m_b16Bit)
        TriggerOut(TypeOf(iChan), true, ucMLevel, 0, 255);
}

void CPanTiltPresetCtrl::TriggerOut(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan,
                                    unsigned char ucMTilt)
{
    TriggerOut(CHANNEL_PAN, false, ucPan, 0, 255);
    TriggerOut(CHANNEL_TILT, false, ucTilt, 0, 255);
    if (!m_b16Bit)
        return;
    TriggerOut(CHANNEL_PAN, true, ucMPan, 0, 255);
    TriggerOut(CHANNEL_TILT, true, ucMTilt, 0, 255);
}

// Takes the coarse levels from the first columns, not from the pad, whose values a range preset
// has rescaled.
void CPanTiltPresetCtrl::EchoFour()
{
    TriggerOut(static_cast<unsigned char>(CoarseValue(PAN, 0)), static_cast<unsigned char>(CoarseValue(TILT, 0)),
               FirstFine(PAN), FirstFine(TILT));
}

// Positions are 16-bit, coarse byte high and fine byte low: 33000 splits into 128 and 232, as 128
// * 256 + 232 = 33000. The pad is moved first because SetPanTilt() with bFromPad leaves it alone.
void CPanTiltPresetCtrl::OnCommonPos(int nPan, int nTilt)
{
    pGrid->SetPanTilt(nPan, nTilt);
    SetPanTilt(static_cast<unsigned char>(nPan >> 8), static_cast<unsigned char>(nTilt >> 8),
               static_cast<unsigned char>(nPan & 255), static_cast<unsigned char>(nTilt & 255), true);
}

void CPanTiltPresetCtrl::OnFixturesPos(int iPos, int)
{
    // No show, an unknown memory or one without positions changes nothing and emits nothing.
    const CPanTiltPos* memory = pShow ? pShow->GetPanTiltPos(iPos) : nullptr;
    if (!memory || memory->positions.isEmpty())
        return;
    // The first stored position stands for the whole memory on the pad and sliders; presetPos then
    // passes on the index alone, not these levels.
    const QPoint pos = memory->positions.first();
    pGrid->SetPanTilt(pos.x(), pos.y());
    UpdateSlidersValues(static_cast<unsigned char>(pos.x() >> 8), static_cast<unsigned char>(pos.y() >> 8),
                        static_cast<unsigned char>(pos.x() & 255), static_cast<unsigned char>(pos.y() & 255), false);
    const int mode = EditMode();
    SetChanMode(mode, mode, false);
    emit presetPos(iPos);
}
