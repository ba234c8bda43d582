// What the pan/tilt editor does with the user's edits, its play toggle and the tick.

#include "effectwindows/PanTiltEffectWnd.h"

#include <QAction>
#include <QPushButton>

#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "effects/PanTiltShapes.h"
#include "liveboard/PanTiltWnd.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/NbPTPointsDlg.h"
#include "widgets/PanTiltGrid.h"
#include "widgets/SkinManager.h"

namespace orbena {

namespace {

enum { ICON_PLAY = 15, ICON_PAUSE = 16, ICON_FORWARD = 20, ICON_BACKWARD = 21 };

// Without a skin manager the icon comes back null, so the callers below can set it without
// checking first.
QIcon Icon32(int piece)
{
    return pSkinManager ? QIcon(pSkinManager->m_listIcons32.value(piece)) : QIcon();
}

} // namespace

void CPanTiltEffectWnd::OnPanTiltShape()
{
    // buttonShapes and shapeButtons run in parallel: the position of the button that sent the
    // signal selects the shape stored at the same position, so both arrays must be filled in the
    // same order.
    for (int i = 0; i < SHAPE_BUTTONS; ++i) {
        if (sender() == shapeButtons[i]) {
            record->shapeType = buttonShapes[i];
            InitShape();
            return;
        }
    }
}

void CPanTiltEffectWnd::InitShape()
{
    if (!CNbPTPointsDlg::AskPoints(*record, this))
        return;   // the new shape type stays, over the previous points
    // The pan/tilt window takes up the new shape before UpdateEffect, so that a figure being
    // played is recomputed from the new points.
    panTiltWnd->InitShape();
    UpdateEffect();
}

void CPanTiltEffectWnd::CheckMode(QAction* mode)
{
    // Every action is set explicitly, which also checks the current mode's action again if a click
    // on it has just toggled it off.
    for (QAction* action : {defaultModeAction, startModeAction, moveModeAction, addModeAction, removeModeAction})
        action->setChecked(action == mode);
}

void CPanTiltEffectWnd::DefaultMode()
{
    panTiltWnd->m_pGrid->SetDefaultMode();
    CheckMode(defaultModeAction);
}

void CPanTiltEffectWnd::StartMode()
{
    panTiltWnd->m_pGrid->SetStartMode();
    CheckMode(startModeAction);
}

void CPanTiltEffectWnd::MoveMode()
{
    panTiltWnd->m_pGrid->SetMoveMode();
    CheckMode(moveModeAction);
}

void CPanTiltEffectWnd::AddMode()
{
    panTiltWnd->m_pGrid->SetAddMode();
    CheckMode(addModeAction);
}

void CPanTiltEffectWnd::RemoveMode()
{
    panTiltWnd->m_pGrid->SetRemoveMode();
    CheckMode(removeModeAction);
}

void CPanTiltEffectWnd::OnPanTiltChanged(unsigned char, unsigned char, unsigned char, unsigned char)
{
    // The four values reported are ignored: the grid writes its start into the record itself.
    panTiltWnd->m_pGrid->TakeStart(*record);
    UpdateEffect();
}

void CPanTiltEffectWnd::OnTimeChanged(int ms)
{
    // A 0 from the editor is stored as 40; since 40 differs from 0, the field is rewritten to show
    // what the record really holds.
    record->fade = AcceptedStepTime(ms);
    if (record->fade != ms)
        stepTimeEdit->setTime(record->fade);
    panTiltWnd->SetStepTime(record->fade);
    UpdateEffect();
}

// The sliders report each change twice (box and slider): the second is no edit.
void CPanTiltEffectWnd::OnPhiSliderMoved(int value)
{
    if (value == record->phase)
        return;
    record->phase = value;
    UpdateEffect();
}

void CPanTiltEffectWnd::OnPrecValueChanged(int value)
{
    if (value == record->nbPtsPerCtrl)
        return;
    record->nbPtsPerCtrl = value;
    UpdateShape(false);
}

void CPanTiltEffectWnd::UpdateShape(bool restart)
{
    panTiltWnd->UpdateShape(restart);
    UpdateEffect();
}

void CPanTiltEffectWnd::OnPanTiltPrecValueChanged(int value)
{
    // This precision goes to the pan/tilt window alone; the record is not written here and nothing
    // is recomputed, unlike in OnPrecValueChanged.
    panTiltWnd->SetPrecision(value);
}

void CPanTiltEffectWnd::SwitchDirection()
{
    record->sens = !record->sens;
    directionAction->setIcon(Icon32(record->sens ? ICON_BACKWARD : ICON_FORWARD));
    UpdateEffect();
}

void CPanTiltEffectWnd::UpdateEffect()
{
    if (playing) {
        // A tick arriving while the frames are rebuilt plays nothing.
        playing = false;
        generator->ComputeEffect();
        // The recomputed figure may have fewer steps. With the play position at step 30 and a new
        // stepCount of 20, 30 >= 20 restarts it, as valid steps end at stepCount - 1.
        if (panTiltWnd->CurStep() >= generator->stepCount || panTiltWnd->NextStep() >= generator->stepCount)
            panTiltWnd->RestartPlayPos();
        playing = true;
    } else {
        generator->computePending = true;
    }
    UpdateTimeTotal();
}

void CPanTiltEffectWnd::UpdateTimeTotal()
{
    // A step time of 100 ms over 4 control points shows 400 ms; the path points per control point
    // do not enter the total.
    totalTimeEdit->setTime(record->fade * record->pointCount);
}

void CPanTiltEffectWnd::Play()
{
    if (playing) {
        playing = false;
        panTiltWnd->StopPlaying();
        playAction->setIcon(Icon32(ICON_PLAY));
        return;
    }
    // Edits made while stopped have only set computePending, so the frames are brought up to date
    // here, before the first tick needs them.
    if (generator->computePending) {
        generator->ComputeEffect();
        generator->computePending = false;
    }
    panTiltWnd->StartPlaying(true);
    // Set only after StartPlaying, because OnTimer forwards ticks as soon as this flag is true.
    playing = true;
    playAction->setIcon(Icon32(ICON_PAUSE));
}

void CPanTiltEffectWnd::OnTimer(int elapsed)
{
    if (playing)
        panTiltWnd->OnTimer(elapsed);
}

} // namespace orbena
