// What the pan/tilt window reports: fader moves, grid and saved positions, the activ modes,
// the channel triggers on every beam of the selection, and the effect preview.

#include "liveboard/PanTiltWnd.h"

#include "effects/EffectGenerator.h"
#include "effects/PanTiltPreview.h"
#include "engine/Show.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "frame/ShowQuery.h"
#include "liveboard/PanTiltPresetWnd.h"
#include "liveboard/SelectionTriggers.h"
#include "widgets/OBSlider.h"
#include "widgets/PanTiltGrid.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SliderCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

namespace orbena {

namespace {

// The preview's writer: the scene layer, where the show has the slot (a fixture of a
// damaged project may lie past channel 511 or outside the universes).
void WriteSceneLevel(int universe, int address, unsigned char level)
{
    if (pShow && pShow->HasSlot(universe, address))
        pShow->sceneDmxLevels[universe][address] = level;
}

} // namespace

// Sets the field directly instead of going through the control's signal, so OnPanModeChanged and
// OnTiltModeChanged do not run and no modeChanged goes out. The repaint is requested only when the
// mode really changes.
void CPanTiltWnd::MarkActiv(int iChan)
{
    CPresetModeCtrl* mode = Mode(iChan);
    if (pShowQuery && pShowQuery->CanMarkActiv() && mode->m_nMode != CPresetModeCtrl::MODE_ON) {
        mode->m_nMode = CPresetModeCtrl::MODE_ON;
        mode->update();
    }
}

// Stretches 0..255 linearly over the range preset: with a range of 100 to 200, level 0 gives 100,
// 128 gives 100 + 12800 / 255 = 150 and 255 gives 200. Without such a preset the level passes
// through unchanged.
unsigned char CPanTiltWnd::ToPreset(int iChan, unsigned char level) const
{
    const CPanTiltPresetWnd* presets = Presets(iChan);
    const COBPreset* range = presets ? presets->GetPositionPreset() : nullptr;
    if (!range)
        return level;
    return static_cast<unsigned char>(range->dmxStart + level * (range->dmxEnd - range->dmxStart) / 255);
}

// Takes the fader's value in display units, so 50 in percent display becomes level 127. Effect
// mode reports both axes through posChanged; otherwise only the moved axis goes out, through
// channelChanged.
void CPanTiltWnd::OnValueChanged(int iChan, int value)
{
    if (m_bUpdating)
        return;
    const int level = Level(value);
    int pan = m_pGrid->GetPan16();
    int tilt = m_pGrid->GetTilt16();
    // An alias of the moved axis: writing it changes pan or tilt in place, while the other keeps
    // the grid's present value for the SetPanTilt call.
    int& axis = iChan == 0 ? pan : tilt;
    if (m_bEffectMode) {
        axis = level * 256 + m_ucFine[iChan];
        m_pGrid->SetPanTilt(pan, tilt);
        MarkActiv(0);
        MarkActiv(1);
        emit posChanged(pan >> 8, tilt >> 8, m_ucFine[0], m_ucFine[1]);
        return;
    }
    const CPanTiltPresetWnd* presets = Presets(iChan);
    if (!presets) {
        axis = level * 256 + m_ucFine[iChan];
        m_pGrid->SetPanTilt(pan, tilt);
    } else if (presets->IsPTPresetSelected()) {
        // The grid spans the position preset's range.
        const COBPreset* range = presets->GetPositionPreset();
        // The inverse of ToPreset: in a range of 100 to 200, level 150 gives 50 * 255 / 100 = 127.
        // A level outside the range leaves the grid at 0, and a range of a single level gives 255
        // instead of dividing by zero.
        int p = 0;
        if (level >= range->dmxStart && level <= range->dmxEnd)
            p = range->dmxStart == range->dmxEnd ? 255 : (level - range->dmxStart) * 255 / (range->dmxEnd - range->dmxStart);
        axis = p * 256 + m_ucFine[iChan];
        m_pGrid->SetPanTilt(pan, tilt);
    }
    MarkActiv(iChan);
    // Sends the fader's own level, not the grid position mapped back, because the integer
    // divisions lose steps: 150 becomes 127 on the grid, which ToPreset would turn into 149.
    emit channelChanged(iChan, static_cast<unsigned char>(level), m_ucFine[iChan]);
}

void CPanTiltWnd::OnFineValueChanged(int iChan, int value)
{
    if (m_bUpdating)
        return;
    m_ucFine[iChan] = static_cast<unsigned char>(Level(value));
    int pan = m_pGrid->GetPan16();
    int tilt = m_pGrid->GetTilt16();
    int& axis = iChan == 0 ? pan : tilt;
    // Replaces the low byte and keeps the coarse one: 0x4012 with a fine level of 0x80 becomes
    // 0x4080.
    axis = (axis & 0xff00) + m_ucFine[iChan];
    m_pGrid->SetPanTilt(pan, tilt);
    if (m_bEffectMode) {
        MarkActiv(0);
        MarkActiv(1);
        emit posChanged(pan >> 8, tilt >> 8, m_ucFine[0], m_ucFine[1]);
        return;
    }
    MarkActiv(iChan);
    // The coarse level is read from the fader because the grid may hold a position relative to a
    // preset range, which is not the channel's level.
    const int coarse = Level(Fader(iChan, false)->m_pSlider->value());
    emit channelChanged(iChan, static_cast<unsigned char>(coarse), m_ucFine[iChan]);
}

// Compares in display units, so in percent display levels that share one percentage do not move
// the fader. A null fader is skipped.
void CPanTiltWnd::ShowFader(CSliderCtrl* fader, int level)
{
    const int value = Shown(level);
    if (fader && fader->m_pSlider->value() != value)
        fader->m_pSlider->setValue(value);
}

void CPanTiltWnd::UpdateSlidersValues(unsigned char pan, unsigned char tilt, unsigned char finePan,
                                      unsigned char fineTilt)
{
    // Moving the faders fires their valueChanged signals; the flag makes the handlers return at
    // once, so showing a position neither moves the grid again nor sends it back out.
    m_bUpdating = true;
    const unsigned char coarse[2] = {pan, tilt};
    for (int c = 0; c < 2; ++c) {
        if (CPanTiltPresetWnd* presets = Presets(c))
            presets->SetValue(coarse[c], false);
        else
            ShowFader(Fader(c, false), coarse[c]);
    }
    // An 8-bit window ignores the fine levels passed in and leaves m_ucFine as it is.
    if (m_b16) {
        m_ucFine[0] = finePan;
        m_ucFine[1] = fineTilt;
        ShowFader(Fader(0, true), finePan);
        ShowFader(Fader(1, true), fineTilt);
    }
    m_bUpdating = false;
}

void CPanTiltWnd::SetPanTilt(unsigned char pan, unsigned char tilt, unsigned char finePan, unsigned char fineTilt)
{
    m_pGrid->SetPanTilt(pan, tilt, finePan, fineTilt);
    UpdateSlidersValues(pan, tilt, finePan, fineTilt);
}

// Expects levels already mapped into the preset ranges. The faders follow silently, so one move of
// both axes gives a single posChanged and no channelChanged.
void CPanTiltWnd::SendPos(unsigned char pan, unsigned char tilt, unsigned char finePan, unsigned char fineTilt)
{
    UpdateSlidersValues(pan, tilt, finePan, fineTilt);
    MarkActiv(0);
    MarkActiv(1);
    emit posChanged(pan, tilt, finePan, fineTilt);
}

void CPanTiltWnd::SetPos(unsigned char pan, unsigned char tilt, unsigned char finePan, unsigned char fineTilt)
{
    // Mapped before the preview and the signal, so both get channel levels; the fine bytes pass
    // through unmapped.
    pan = ToPreset(0, pan);
    tilt = ToPreset(1, tilt);
    // The effect editor's chosen point shows on the selection while its preview is stopped.
    if (m_bEffectMode && !m_bPlaying && pShow)
        pShow->UpdatePanTiltEffectLevels(pan, tilt, finePan, fineTilt);
    SendPos(pan, tilt, finePan, fineTilt);
}

// Takes 16-bit grid positions: 32896 splits into coarse 128 and fine 128. The grid keeps the
// unmapped position, while the faders and the signal get the coarse part mapped.
void CPanTiltWnd::OnPanTiltPos(int nPan, int nTilt)
{
    m_pGrid->SetPanTilt(nPan, nTilt);
    SendPos(ToPreset(0, static_cast<unsigned char>(nPan / 256)), ToPreset(1, static_cast<unsigned char>(nTilt / 256)),
            static_cast<unsigned char>(nPan % 256), static_cast<unsigned char>(nTilt % 256));
}

// Switching the axis off shows it at 0, coarse and fine, and keeps the other axis. SetPanTilt
// emits none of this window's signals, so listeners learn of the change through modeChanged alone.
void CPanTiltWnd::OnPanModeChanged(bool bActiv)
{
    if (!bActiv)
        SetPanTilt(0, static_cast<unsigned char>(m_pGrid->GetTilt()), 0, m_ucFine[1]);
    emit modeChanged(0, bActiv);
}

void CPanTiltWnd::OnTiltModeChanged(bool bActiv)
{
    if (!bActiv)
        SetPanTilt(static_cast<unsigned char>(m_pGrid->GetPan()), 0, m_ucFine[0], 0);
    emit modeChanged(1, bActiv);
}

void CPanTiltWnd::SetChannelTrigger(int iChan)
{
    if (!pShow)
        return;
    // Every beam of every selected fixture.
    BindSelectionTrigger(
        *pShow,
        [this, iChan](const CFixtureProfile* profile) {
            QList<const COBChannel*> channels;
            // A null profile counts as having no groups and yields an empty list.
            const int groups = profile ? (m_bMaster ? profile->masterPanTilts : profile->panTiltBeams).size() : 0;
            for (int g = 0; g < groups; ++g)
                if (const COBChannel* c = GetChannel(profile, iChan, g))
                    channels << c;
            return channels;
        },
        iChan == 0 ? m_pPanTrigger : m_pTiltTrigger);
}

void CPanTiltWnd::RestartPlayPos()
{
    m_iCurPoint = 0;
    m_iNextPoint = 1;
    m_iElapsed = 0;
}

void CPanTiltWnd::InitShape()
{
    if (!m_bEffectMode)
        return;
    m_pGrid->InitShape();
    RestartPlayPos();
}

// `reset` governs only the play position; the grid is told to update either way. The position also
// restarts when the effect has shrunk below it, as with next step 5 and 4 steps left. Effect mode
// guarantees a non-null generator here.
void CPanTiltWnd::UpdateShape(bool reset)
{
    if (!m_bEffectMode)
        return;
    m_pGrid->UpdateShape(true);
    if (reset || m_iNextPoint >= m_pGenerator->stepCount)
        RestartPlayPos();
}

// Ignored while already playing. With `restart` false the preview resumes where StopPlaying left
// it, unless that step no longer exists.
void CPanTiltWnd::StartPlaying(bool restart)
{
    if (!m_bEffectMode || m_bPlaying)
        return;
    if (restart || m_iNextPoint >= m_pGenerator->stepCount)
        RestartPlayPos();
    m_pGrid->StartPlaying();
    // From here on SetPos stops writing the chosen point to the show, leaving the scene levels to
    // the preview.
    m_bPlaying = true;
}

void CPanTiltWnd::StopPlaying()
{
    if (!m_bPlaying)
        return;
    m_bPlaying = false;
    m_pGrid->StopPlaying();
    m_pGrid->update();
}

void CPanTiltWnd::OnTimer(int ms)
{
    if (!m_bPlaying || !m_pGenerator || m_pGenerator->stepCount < 1)
        return;
    // Lives only for this call, so the address passed on must not be kept beyond it.
    const PanTiltLevelWriter writer = WriteSceneLevel;
    m_pGrid->PlayPreview(*m_pGenerator, {m_iCurPoint, m_iNextPoint, m_iElapsed}, m_iStepTime, ms, &writer,
                         PLAY_MARK_FIRST_RECORD);
}

} // namespace orbena
