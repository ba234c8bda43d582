// The pan/tilt control's mode buttons, effect holds and trigger buttons.
#include "presets/PanTiltPresetCtrl.h"

#include <QScopedValueRollback>

#include "presets/PanTiltPresetWnd.h"
#include "widgets/DrvSlider.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

void CPanTiltPresetCtrl::SetPanChanMode(int iRow, int eMode, bool bForce)
{
    SetAxisChanMode(PAN, iRow, eMode, bForce);
    UpdatePanTiltChanMode(bForce);
}

void CPanTiltPresetCtrl::SetTiltChanMode(int iRow, int eMode, bool bForce)
{
    SetAxisChanMode(TILT, iRow, eMode, bForce);
    UpdatePanTiltChanMode(bForce);
}

// Refreshes the combined button once, after both axes, since it is worked out from all their
// columns.
void CPanTiltPresetCtrl::SetChanMode(int ePanMode, int eTiltMode, bool bForce)
{
    for (int i = 0; i < m_axis[PAN].nChans; i++)
        SetAxisChanMode(PAN, i, ePanMode, bForce);
    for (int i = 0; i < m_axis[TILT].nChans; i++)
        SetAxisChanMode(TILT, i, eTiltMode, bForce);
    UpdatePanTiltChanMode(bForce);
}

// Changes one column's mode and, with it, its hold. A row without a button is ignored. The
// combined button isn't updated here, so callers run UpdatePanTiltChanMode() afterwards.
void CPanTiltPresetCtrl::SetAxisChanMode(int nAxis, int iRow, int eMode, bool bForce)
{
    SAxis& axis = m_axis[nAxis];
    CPresetModeCtrl* button = axis.modes.value(iRow);
    if (!button)
        return;
    const int cur = button->m_nMode;
    if (eMode == cur) {
        // The hold is applied again even if the mode stays the same, which puts the column back to
        // 0 and disabled after something else has written to it.
        if (eMode == CPresetModeCtrl::MODE_EFFECT)
            HoldColumn(nAxis, iRow);
        return;
    }
    // An "on" column survives a forced release; an effect-held one changes only when forced.
    if ((bForce && cur == CPresetModeCtrl::MODE_ON && eMode == CPresetModeCtrl::MODE_OFF) ||
        (!bForce && cur == CPresetModeCtrl::MODE_EFFECT))
        return;
    button->m_nMode = eMode;
    button->update();
    if (eMode == CPresetModeCtrl::MODE_EFFECT) {
        HoldColumn(nAxis, iRow);
        return;
    }
    if (!axis.bLocked)
        return;
    CoarseWidget(nAxis, iRow)->setEnabled(true);
    if (CDrvSlider* fine = FineSlider(nAxis, iRow))
        fine->setEnabled(true);
    axis.bLocked = false;
    if (nAxis == PAN)
        pGrid->LockPan(false);
    else
        pGrid->LockTilt(false);
}

// Zeroes and disables one column, then locks its axis as a whole, on the pad too. The column must
// have a slider or a preset window, since CoarseWidget() is used without a null test.
void CPanTiltPresetCtrl::HoldColumn(int nAxis, int i)
{
    {
        // The zeroes are shown under the updating flag, so they don't reach the panel as a user's
        // change to level 0.
        QScopedValueRollback<bool> updating(m_bUpdating, true);
        ShowColumn(nAxis, i, 0, 0, false);
    }
    CoarseWidget(nAxis, i)->setEnabled(false);
    if (CDrvSlider* fine = FineSlider(nAxis, i))
        fine->setEnabled(false);
    m_axis[nAxis].bLocked = true;
    if (nAxis == PAN)
        pGrid->LockPan(true);
    else
        pGrid->LockTilt(true);
}

// Hands all columns of the pan or tilt axis to an effect. For another channel type no column
// changes and only the combined button is worked out again.
void CPanTiltPresetCtrl::SetChannelEffectMode(obChannelType eType)
{
    const int nAxis = eType == CHANNEL_PAN ? PAN : eType == CHANNEL_TILT ? TILT : -1;
    if (nAxis >= 0) {
        for (int i = 0; i < m_axis[nAxis].nChans; i++) {
            CPresetModeCtrl* button = m_axis[nAxis].modes[i];
            if (button->m_nMode != CPresetModeCtrl::MODE_EFFECT) {
                button->m_nMode = CPresetModeCtrl::MODE_EFFECT;
                button->update();
            }
            HoldColumn(nAxis, i);
        }
    }
    UpdatePanTiltChanMode(true);
}

// Derives the combined button from the columns: their common mode if they agree, else MODE_ON_OFF.
// With pan on and tilt off, the result is MODE_ON_OFF.
void CPanTiltPresetCtrl::UpdatePanTiltChanMode(bool bForce)
{
    // Falls back to tilt's first button if there is no pan column; with neither there is nothing
    // to combine.
    const CPresetModeCtrl* first = m_axis[PAN].modes.value(0, m_axis[TILT].modes.value(0));
    if (!first)
        return;
    int combined = first->m_nMode;
    for (const SAxis& axis : m_axis)
        for (const CPresetModeCtrl* button : axis.modes)
            if (button->m_nMode != first->m_nMode)
                combined = CPresetModeCtrl::MODE_ON_OFF;
    // The same limits as for a single column: a forced update doesn't take "on" to "off", and an
    // unforced one doesn't end an effect.
    const int cur = pPanTiltMode->m_nMode;
    if (combined == cur || (bForce && cur == CPresetModeCtrl::MODE_ON && combined == CPresetModeCtrl::MODE_OFF) ||
        (!bForce && cur == CPresetModeCtrl::MODE_EFFECT))
        return;
    pPanTiltMode->m_nMode = combined;
    pPanTiltMode->update();
}

void CPanTiltPresetCtrl::OnPanModeChanged(bool bActiv)
{
    OnAxisModeChanged(PAN, bActiv);
}

void CPanTiltPresetCtrl::OnTiltModeChanged(bool bActiv)
{
    OnAxisModeChanged(TILT, bActiv);
}

// The button already carries its new mode when this runs, so only the combined button, the panel
// and the echo are left to do. The column comes from sender(), which needs a call from within the
// slot.
void CPanTiltPresetCtrl::OnAxisModeChanged(int nAxis, bool bActiv)
{
    const int i = ColumnOf(m_axis[nAxis].modes, sender());
    UpdatePanTiltChanMode(false);
    emit modeChanged(nAxis, i, bActiv);
    // The echo stands for the axis's first column, so the other columns' buttons send none.
    if (i == 0)
        TriggerOut(nAxis, static_cast<unsigned char>(CoarseValue(nAxis, 0)), FirstFine(nAxis));
}

// Switches the columns of both axes together, on meaning the show's edit mode. Columns held by an
// effect are passed over and stay held.
void CPanTiltPresetCtrl::OnPanTiltModeChanged(bool bActiv)
{
    const int mode = bActiv ? EditMode() : CPresetModeCtrl::MODE_OFF;
    for (const SAxis& axis : m_axis)
        for (CPresetModeCtrl* button : axis.modes)
            if (button->m_nMode != mode && button->m_nMode != CPresetModeCtrl::MODE_EFFECT) {
                button->m_nMode = mode;
                button->update();
            }
    // -1 for channel and column stands for the whole control rather than one axis or column.
    emit modeChanged(-1, -1, bActiv);
    EchoFour();
}

void CPanTiltPresetCtrl::UpdateTriggers()
{
    if (m_bMaster)
        return;
    UpdateAxisTrigger(PAN);
    UpdateAxisTrigger(TILT);
}

void CPanTiltPresetCtrl::UpdateAxisTrigger(int nAxis)
{
    // Only the first column's button carries the marks; value(0) passes null if the axis has no
    // trigger button.
    ShowTriggerMarks(m_axis[nAxis].triggers.value(0), TypeOf(nAxis));
}

void CPanTiltPresetCtrl::OnPanTriggerPressed()
{
    OnAxisTriggerPressed(PAN);
}

void CPanTiltPresetCtrl::OnTiltTriggerPressed()
{
    OnAxisTriggerPressed(TILT);
}

void CPanTiltPresetCtrl::OnAxisTriggerPressed(int nAxis)
{
    // One trigger per axis: only the first column's button edits it.
    if (m_bMaster || m_axis[nAxis].triggers.value(0) != sender())
        return;
    // An 8-bit control has only the coarse trigger, so it is edited at once; a 16-bit one first
    // asks through a menu whether coarse or fine is meant.
    if (!m_b16Bit) {
        EditAxisTrigger(nAxis, false);
        return;
    }
    RunFineTriggerMenu(
        this, [this, nAxis] { EditAxisTrigger(nAxis, false); }, [this, nAxis] { EditAxisTrigger(nAxis, true); },
        menuRunner);
}

void CPanTiltPresetCtrl::EditPanTrigger()
{
    EditAxisTrigger(PAN, false);
}

void CPanTiltPresetCtrl::EditMPanTrigger()
{
    EditAxisTrigger(PAN, true);
}

void CPanTiltPresetCtrl::EditTiltTrigger()
{
    EditAxisTrigger(TILT, false);
}

void CPanTiltPresetCtrl::EditMTiltTrigger()
{
    EditAxisTrigger(TILT, true);
}

void CPanTiltPresetCtrl::EditAxisTrigger(int nAxis, bool bFine)
{
    // The marks are redrawn only if the edit reports success, and then for both axes.
    if (EditPresetTrigger(TypeOf(nAxis), bFine))
        UpdateTriggers();
}
