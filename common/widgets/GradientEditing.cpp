/*
 * Links a peg bar to an effect generator and the player that shows its frames. Edited pegs go from
 * the bar into the gradient, the generator computes the frames, and the player starts again if its
 * position no longer fits. The busy flag is raised around such work so that a tick can hold back
 * its writes. The button and the bar have to be made first, as the other methods use both pointers
 * unchecked.
 */
#include "widgets/GradientEditing.h"

#include <QIcon>
#include <QPushButton>

#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "widgets/GradientCtrl.h"
#include "widgets/SkinManager.h"

CGradientEditing::CGradientEditing(CEffectGenerator* generator, int firstFadeStep, eReplay replay)
    : player(generator), firstFadeStep(firstFadeStep), replay(replay)
{
}

void CGradientEditing::MakeDeleteButton(int icon, QWidget* parent)
{
    deleteBtn = new QPushButton(parent);
    deleteBtn->setFlat(true);
    deleteBtn->setFixedSize(24, 24);
    deleteBtn->setIconSize(QSize(24, 24));
    if (pSkinManager)
        deleteBtn->setIcon(QIcon(pSkinManager->m_listIcons32.value(icon)));
    deleteBtn->setEnabled(false);
}

void CGradientEditing::MakeGradientBar(const CGradientEffect& shown, bool hasWhite, QWidget* parent)
{
    gradientCtrl = new CGradientCtrl(hasWhite, parent);
    gradientCtrl->m_iLength = shown.length;
    gradientCtrl->UpdateFromEffect(&shown);
    gradientCtrl->UpdateTimeRange();
}

bool CGradientEditing::SelectPeg(int iPeg, bool hasPicker)
{
    const bool load = hasPicker && iPeg >= 0;
    // Without a picker or with no selection (-1) the button goes off and the bar isn't asked.
    deleteBtn->setEnabled(load && gradientCtrl->IsInnerPeg(iPeg));
    return load;
}

void CGradientEditing::Recompute(CGradientEffect* gradient, bool restart)
{
    busy = true;
    // The pegs have to be in the gradient before the generator runs, or the frames would show the
    // previous ones.
    gradientCtrl->UpdateEffect(gradient);
    player.generator->ComputeEffect();
    const int count = player.generator->stepCount;
    // With 10 frames and a next step of 10 both rules replay; with a current step of 10 and a next
    // step of 0 only the second does. With no frames the first rule refuses even a requested
    // restart.
    const bool gone = replay == REPLAY_NEXT_GONE ? count > 0 && (restart || count <= player.nextStep)
                                                 : restart || player.curStep >= count || player.nextStep >= count;
    // A gradient of type 0 keeps its play position whatever the rule says.
    if (gradient->gradType != 0 && gone)
        player.Restart(firstFadeStep);
    busy = false;
}

void CGradientEditing::Rescale()
{
    busy = true;
    player.generator->UpdateEffectIntensity();
    busy = false;
}

void CGradientEditing::ShowLength(int ms)
{
    gradientCtrl->m_iLength = ms;
    gradientCtrl->UpdateTimeRange();
}
