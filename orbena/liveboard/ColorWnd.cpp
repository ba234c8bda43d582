/*
 * Turns picks on the wheel into the show's live colour. A pick runs from the control through
 * OnColorChanged to SetColor, which stores it in the show's options and emits the window's own
 * colorChanged. The on/off state is held twice, in the control for its button and in
 * liveOpts.liveColor for the show, so a switch has to set both, as OnColorOnOff and ReleaseColor
 * do.
 */
#include "liveboard/ColorWnd.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "engine/Show.h"
#include "liveboard/ColorPresetCtrl.h"
#include "liveboard/LiveBoardHost.h"
#include "mainwindow/OrbenaIniFile.h"

namespace orbena {

CColorWnd::CColorWnd(QWidget* parent) : CLiveToolWnd(parent)
{
    setObjectName(QStringLiteral("ColorWnd"));
    m_pColorCtrl = new CColorPresetCtrl(false, COLOR_RGB, true, false, false, LiveSettings().m_bDisplayPercent, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_pColorCtrl);
    if (QPushButton* onOff = m_pColorCtrl->GetColorWheel()->GetButton())
        connect(onOff, &QPushButton::pressed, this, &CColorWnd::OnColorOnOff);
    connect(m_pColorCtrl, &CColorPresetCtrl::colorChanged, this, &CColorWnd::OnColorChanged);
    // The control is built with white so that the fader exists and can be shown later; it starts
    // hidden.
    ShowWChannel(false);
}

void CColorWnd::UpdateLanguage()
{
    m_pColorCtrl->UpdateLanguage();
}

void CColorWnd::OnColorChanged(unsigned char ucR, unsigned char, unsigned char ucG, unsigned char, unsigned char ucB,
                               unsigned char, unsigned char ucW, unsigned char)
{
    // Only the board plays the live colour.
    if (!pShow || !pShow->mainWndFlags.liveBoard)
        return;
    if (!pShow->liveOpts.liveColor) {
        pShow->liveOpts.liveColor = true;
        m_pColorCtrl->SetState(true);
    }
    SetColor(COBColor(ucR, ucG, ucB, ucW));
}

void CColorWnd::SetColor(const COBColor& color)
{
    if (pShow)
        pShow->liveOpts.color = color;
    emit colorChanged(color.r, color.g, color.b, color.w, m_bWChan, true);
}

void CColorWnd::SetColorState(bool on)
{
    if (pShow)
        pShow->liveOpts.liveColor = on;
    // Switching on sends the wheel's present colour. Switching off sends zeros but leaves the
    // stored liveOpts.color alone.
    if (on)
        SetColor(m_pColorCtrl->GetColorWheel()->GetOBColor());
    else
        emit colorChanged(0, 0, 0, 0, m_bWChan, false);
}

void CColorWnd::OnColorOnOff()
{
    m_pColorCtrl->SetState(!m_pColorCtrl->GetState());
    SetColorState(m_pColorCtrl->GetState());
}

void CColorWnd::ReleaseColor()
{
    // Goes by the show's flag, not the button, and emits nothing when the live colour is already
    // off.
    if (pShow && pShow->liveOpts.liveColor) {
        m_pColorCtrl->SetState(false);
        SetColorState(false);
    }
}

void CColorWnd::ShowWChannel(bool withW)
{
    m_bWChan = withW;
    m_pColorCtrl->ShowWChannel(withW);
}

} // namespace orbena
