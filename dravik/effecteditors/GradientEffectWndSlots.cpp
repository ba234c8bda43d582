// The gradient pane: pegs, colours, time, type, direction and intensity.

#include "effecteditors/GradientEffectWnd.h"

#include <QPushButton>

#include "effecteditors/EffectWndPattern.h"
#include "effects/EffectGenerator.h"
#include "widgets/GradientCtrl.h"
#include "widgets/SMsTimeEdit.h"

namespace {

bool IsInnerPeg(const CGradientCtrl* bar, int peg)
{
    return peg > 0 && peg < bar->m_listPositions.size() - 1;
}

} // namespace

void CGradientEffectWnd::OnSelPegChanged(int iPeg)
{
    if (!colorPicker || iPeg < 0) {
        deleteBtn->setEnabled(false);
        return;
    }
    const int selected = gradientCtrl->m_iSelPeg;
    const COBColor color = selected >= 0 && selected < gradientCtrl->m_listColors.size()
                               ? gradientCtrl->m_listColors.at(selected)
                               : COBColor(0, 0, 0, 0);
    LoadSwatchIntoPicker(this, colorLock, color);
    deleteBtn->setEnabled(IsInnerPeg(gradientCtrl, iPeg));
}

void CGradientEffectWnd::OnSelPegMoved(int)
{
    UpdateEffect(false);
}

void CGradientEffectWnd::OnDelete()
{
    const int peg = gradientCtrl->m_iSelPeg;
    if (IsInnerPeg(gradientCtrl, peg)) {
        gradientCtrl->m_iSelPeg = -1;
        gradientCtrl->m_listPositions.removeAt(peg);
        gradientCtrl->m_listColors.removeAt(peg);
        if (peg < gradientCtrl->m_listPegRects.size())
            gradientCtrl->m_listPegRects.removeAt(peg);
        gradientCtrl->update();
    }
    UpdateEffect(false);
    deleteBtn->setEnabled(false);
}

void CGradientEffectWnd::OnColorChanged(unsigned char ucR, unsigned char, unsigned char ucG, unsigned char,
                                        unsigned char ucB, unsigned char, unsigned char ucW, unsigned char)
{
    COBColor color;
    if (!TakePickerColor(this, colorLock, ucR, ucG, ucB, ucW, color))
        return;
    const int peg = gradientCtrl->m_iSelPeg;
    if (peg >= 0 && peg < gradientCtrl->m_listColors.size()) {
        gradientCtrl->m_listColors[peg] = color;
        gradientCtrl->update();
    }
    UpdateEffect(false);
}

void CGradientEffectWnd::TakeLength(int nTime)
{
    effect->length = nTime;
    gradientCtrl->m_iLength = nTime;
    gradientCtrl->UpdateTimeRange();
}

void CGradientEffectWnd::OnTimeChanged(int nTime)
{
    TakeLength(nTime);
    UpdateEffect(true);
    emit effectLenChanged(nTime);
}

void CGradientEffectWnd::SetEffectLen(int nLen)
{
    TakeLength(nLen);
    timeEdit->setTime(nLen);
    UpdateEffect(true);
}

void CGradientEffectWnd::Reintensify()
{
    busy = true;
    generator->UpdateEffectIntensity();
    busy = false;
}

void CGradientEffectWnd::OnIntensityChanged(int value)
{
    effect->intensity = value;
    effect->modified = true;
    Reintensify();
}

void CGradientEffectWnd::OnWModeChanged(eWChanMode)
{
    Reintensify();
}

void CGradientEffectWnd::OnGradientTypeChanged(int index)
{
    effect->gradType = index;
    UpdateEffect(true);
}

void CGradientEffectWnd::OnDirectionChanged(eFullDirection eDir)
{
    effect->direction = eDir;
    UpdateEffect(false);
}
