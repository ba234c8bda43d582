// The presets panel's controls into the show: a merged family writes every group of the
// selection, otherwise the sending control's own group (its index in its list, the first
// one for a sender not found). The show carries each edit into the current edit target.
#include "presets/SelPresetsWnd.h"

#include "presets/ColorPresetCtrl.h"
#include "presets/PanTiltPresetCtrl.h"
#include "show/Show.h"

namespace {

// The cast gives null for a sender of another type or for none, and null is not found among the
// controls, so a call from outside a signal acts on control 0.
template <class T>
int IndexOf(const QList<T*>& list, QObject* pSender)
{
    const int i = list.indexOf(qobject_cast<T*>(pSender));
    return i < 0 ? 0 : i;
}

} // namespace

// sender() is set only while a slot runs for a signal, so the index must be asked for during the
// slot call itself, not from work put off until later.
int CSelPresetsWnd::ColorIndex(bool bMaster) const
{
    return IndexOf(bMaster ? m_listMasterColorCtrls : m_listColorCtrls, sender());
}

int CSelPresetsWnd::PanTiltIndex(bool bMaster) const
{
    return IndexOf(bMaster ? m_listMasterPanTiltCtrls : m_listPanTiltCtrls, sender());
}

// The bytes travel in pairs, level then fine byte, in the order red, green, blue, white;
// ColorModeChanged fills its own array in the same layout.
void CSelPresetsWnd::OnMasterColorChanged(unsigned char ucR, unsigned char ucMR, unsigned char ucG, unsigned char ucMG,
                                          unsigned char ucB, unsigned char ucMB, unsigned char ucW, unsigned char ucMW)
{
    const unsigned char bytes[8] = {ucR, ucMR, ucG, ucMG, ucB, ucMB, ucW, ucMW};
    ColorChanged(true, bytes);
}

void CSelPresetsWnd::OnColorChanged(unsigned char ucR, unsigned char ucMR, unsigned char ucG, unsigned char ucMG,
                                    unsigned char ucB, unsigned char ucMB, unsigned char ucW, unsigned char ucMW)
{
    const unsigned char bytes[8] = {ucR, ucMR, ucG, ucMG, ucB, ucMB, ucW, ucMW};
    ColorChanged(false, bytes);
}

// Hands over all four channels at once. The sender is looked up only in the unmerged branch, since
// a merged edit needs no group number.
void CSelPresetsWnd::ColorChanged(bool bMaster, const unsigned char b[8])
{
    if (!pShow)
        return;
    if (bMaster ? m_bMasterColorMerged : m_bColorMerged)
        pShow->UpdateMergedColorPresetLevels(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], bMaster);
    else
        pShow->UpdateColorPresetLevels(ColorIndex(bMaster), b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], bMaster);
}

// Master and beam controls have a slot each, as the signal's arguments do not tell which family
// sent it; the slot adds that as bMaster.
void CSelPresetsWnd::OnMasterColorChannelChanged(int iChan, unsigned char ucLevel, unsigned char ucMLevel)
{
    ColorChannelChanged(true, iChan, ucLevel, ucMLevel);
}

void CSelPresetsWnd::OnColorChannelChanged(int iChan, unsigned char ucLevel, unsigned char ucMLevel)
{
    ColorChannelChanged(false, iChan, ucLevel, ucMLevel);
}

// Only iChan, with its level and fine byte, is handed over; the other three channels are not part
// of the edit.
void CSelPresetsWnd::ColorChannelChanged(bool bMaster, int iChan, unsigned char ucLevel, unsigned char ucMLevel)
{
    if (!pShow)
        return;
    if (bMaster ? m_bMasterColorMerged : m_bColorMerged)
        pShow->UpdateMergedColorChannelLevels(iChan, ucLevel, ucMLevel, bMaster);
    else
        pShow->UpdateColorChannelLevels(ColorIndex(bMaster), iChan, ucLevel, ucMLevel, bMaster);
}

void CSelPresetsWnd::OnMasterPanTiltChanged(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan,
                                            unsigned char ucMTilt, int nPanOffset, int nTiltOffset, int iOffsetRef)
{
    PanTiltChanged(true, ucPan, ucTilt, ucMPan, ucMTilt, nPanOffset, nTiltOffset, iOffsetRef);
}

void CSelPresetsWnd::OnPanTiltChanged(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan,
                                      unsigned char ucMTilt, int nPanOffset, int nTiltOffset, int iOffsetRef)
{
    PanTiltChanged(false, ucPan, ucTilt, ucMPan, ucMTilt, nPanOffset, nTiltOffset, iOffsetRef);
}

// The offsets and their reference are passed on as received. ucMPan and ucMTilt are the fine
// bytes: PanTiltModeChanged fills the same places with the fine levels of the two axes.
void CSelPresetsWnd::PanTiltChanged(bool bMaster, unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan,
                                    unsigned char ucMTilt, int nPanOffset, int nTiltOffset, int iOffsetRef)
{
    if (!pShow)
        return;
    if (bMaster ? m_bMasterPanTiltMerged : m_bPanTiltMerged)
        pShow->UpdateMergedPanTiltPresetLevels(ucPan, ucTilt, ucMPan, ucMTilt, nPanOffset, nTiltOffset, iOffsetRef,
                                               bMaster);
    else
        pShow->UpdatePanTiltPresetLevels(PanTiltIndex(bMaster), ucPan, ucTilt, ucMPan, ucMTilt, nPanOffset,
                                         nTiltOffset, iOffsetRef, bMaster);
}

void CSelPresetsWnd::OnMasterPanTiltChannelChanged(int iChan, int iSubChan, unsigned char ucLevel,
                                                   unsigned char ucMLevel, int nOffset, int iOffsetRef)
{
    PanTiltChannelChanged(true, iChan, iSubChan, ucLevel, ucMLevel, nOffset, iOffsetRef);
}

void CSelPresetsWnd::OnPanTiltChannelChanged(int iChan, int iSubChan, unsigned char ucLevel, unsigned char ucMLevel,
                                             int nOffset, int iOffsetRef)
{
    PanTiltChannelChanged(false, iChan, iSubChan, ucLevel, ucMLevel, nOffset, iOffsetRef);
}

// One nOffset is enough here, as a single axis is edited: iChan 0 is pan and 1 is tilt, the
// numbering PanTiltModeChanged uses.
void CSelPresetsWnd::PanTiltChannelChanged(bool bMaster, int iChan, int iSubChan, unsigned char ucLevel,
                                           unsigned char ucMLevel, int nOffset, int iOffsetRef)
{
    if (!pShow)
        return;
    if (bMaster ? m_bMasterPanTiltMerged : m_bPanTiltMerged)
        pShow->UpdateMergedPanTiltChannelLevels(iChan, iSubChan, ucLevel, ucMLevel, nOffset, iOffsetRef, bMaster);
    else
        pShow->UpdatePanTiltChannelLevels(PanTiltIndex(bMaster), iChan, iSubChan, ucLevel, ucMLevel, nOffset,
                                          iOffsetRef, bMaster);
}

void CSelPresetsWnd::OnMasterPanTiltPreset(int iPos)
{
    PanTiltPreset(true, iPos);
}

void CSelPresetsWnd::OnPanTiltPreset(int iPos)
{
    PanTiltPreset(false, iPos);
}

// Only the position number goes to the show; no level is read from the control, unlike in
// PanTiltModeChanged.
void CSelPresetsWnd::PanTiltPreset(bool bMaster, int iPos)
{
    if (!pShow)
        return;
    if (bMaster ? m_bMasterPanTiltMerged : m_bPanTiltMerged)
        pShow->WriteMergedPanTiltPos(iPos, bMaster);
    else
        pShow->WritePanTiltPos(PanTiltIndex(bMaster), iPos, bMaster);
}

void CSelPresetsWnd::OnMasterColorModeChanged(int iChan, bool bActiv)
{
    ColorModeChanged(true, iChan, bActiv);
}

void CSelPresetsWnd::OnColorModeChanged(int iChan, bool bActiv)
{
    ColorModeChanged(false, iChan, bActiv);
}

// A mode button has three outcomes. Off resets iChan in the edit target; on with iChan 0 to 3
// restores that one channel with the value the control shows; on with any other iChan writes the
// whole colour.
void CSelPresetsWnd::ColorModeChanged(bool bMaster, int iChan, bool bActiv)
{
    const QList<CColorPresetCtrl*>& list = bMaster ? m_listMasterColorCtrls : m_listColorCtrls;
    const bool merged = bMaster ? m_bMasterColorMerged : m_bColorMerged;
    // Used both to find the control and to name the group in the show, so the values read and the
    // group written belong together. Merged, control 0 gives the values.
    const int index = merged ? 0 : ColorIndex(bMaster);
    const CColorPresetCtrl* ctrl = list.value(index);
    // list.value() gives null when the family has no controls; then nothing is sent, not even a
    // reset.
    if (!pShow || !ctrl)
        return;
    if (!bActiv) {
        if (merged)
            pShow->ResetMergedSelectedColorActivMode(iChan, bMaster);
        else
            pShow->ResetSelectedColorActivMode(index, iChan, bMaster);
        return;
    }
    const COBColor color = ctrl->GetWheel()->GetOBColor();
    // The array follows the channel numbers, so iChan 2 takes blue from here and its fine byte
    // from GetFineValue(2).
    const unsigned char levels[4] = {color.r, color.g, color.b, color.w};
    if (iChan >= 0 && iChan < 4) {
        if (merged)
            pShow->RestoreMergedSelectedColorActivMode(iChan, levels[iChan], ctrl->GetFineValue(iChan), bMaster);
        else
            pShow->RestoreSelectedColorActivMode(index, iChan, levels[iChan], ctrl->GetFineValue(iChan), bMaster);
        return;
    }
    // Level and fine byte alternate as in OnColorChanged: white, number 3, lands in b[6] and b[7].
    unsigned char b[8];
    for (int i = 0; i < 4; i++) {
        b[2 * i] = levels[i];
        b[2 * i + 1] = ctrl->GetFineValue(i);
    }
    // From here the edit is the same as a colour change made on the control itself.
    if (merged)
        pShow->UpdateMergedColorPresetLevels(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], bMaster);
    else
        pShow->UpdateColorPresetLevels(index, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], bMaster);
}

void CSelPresetsWnd::OnMasterPanTiltModeChanged(int iChan, int iSubChan, bool bActiv)
{
    PanTiltModeChanged(true, iChan, iSubChan, bActiv);
}

void CSelPresetsWnd::OnPanTiltModeChanged(int iChan, int iSubChan, bool bActiv)
{
    PanTiltModeChanged(false, iChan, iSubChan, bActiv);
}

// Works like ColorModeChanged with two axes: iChan 0 is pan, 1 is tilt, and any other number
// stands for the whole position with its offsets.
void CSelPresetsWnd::PanTiltModeChanged(bool bMaster, int iChan, int iSubChan, bool bActiv)
{
    const QList<CPanTiltPresetCtrl*>& list = bMaster ? m_listMasterPanTiltCtrls : m_listPanTiltCtrls;
    const bool merged = bMaster ? m_bMasterPanTiltMerged : m_bPanTiltMerged;
    const int index = merged ? 0 : PanTiltIndex(bMaster);
    CPanTiltPresetCtrl* ctrl = list.value(index);
    if (!pShow || !ctrl)
        return;
    if (!bActiv) {
        if (merged)
            pShow->ResetMergedSelectedPanTiltActivMode(iChan, iSubChan, bMaster);
        else
            pShow->ResetSelectedPanTiltActivMode(index, iChan, iSubChan, bMaster);
        return;
    }
    const auto pan = static_cast<unsigned char>(ctrl->GetPad()->GetPan());
    const auto tilt = static_cast<unsigned char>(ctrl->GetPad()->GetTilt());
    // value(0) gives 0 when the axis has no fine levels, so the edit then carries a fine byte of
    // 0.
    const unsigned char finePan = ctrl->Axis(CPanTiltPresetCtrl::PAN).fineLevels.value(0);
    const unsigned char fineTilt = ctrl->Axis(CPanTiltPresetCtrl::TILT).fineLevels.value(0);
    if (iChan == 0 || iChan == 1) {
        // For iChan 1 with tilt 90 and fine tilt 12 the show gets 90 and 12, and pan is not sent.
        const unsigned char level = iChan == 0 ? pan : tilt;
        const unsigned char fine = iChan == 0 ? finePan : fineTilt;
        if (merged)
            pShow->RestoreMergedSelectedPanTiltActivMode(iChan, iSubChan, level, fine, bMaster);
        else
            pShow->RestoreSelectedPanTiltActivMode(index, iChan, iSubChan, level, fine, bMaster);
        return;
    }
    // A mode signal brings no offsets, so they are read back from the control; the show then gets
    // the same set of arguments as from PanTiltChanged.
    const int panOffset = ctrl->Axis(CPanTiltPresetCtrl::PAN).nOffset;
    const int tiltOffset = ctrl->Axis(CPanTiltPresetCtrl::TILT).nOffset;
    if (merged)
        pShow->UpdateMergedPanTiltPresetLevels(pan, tilt, finePan, fineTilt, panOffset, tiltOffset,
                                               ctrl->GetOffsetRef(), bMaster);
    else
        pShow->UpdatePanTiltPresetLevels(index, pan, tilt, finePan, fineTilt, panOffset, tiltOffset,
                                         ctrl->GetOffsetRef(), bMaster);
}
