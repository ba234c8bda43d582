/*
 * Builds the column of four live command buttons and lets the user edit their bindings. The
 * column's trigger button opens a menu with one entry per command, and each entry's slot passes
 * that command's trigger from the host's settings to the main window's editor. The host is kept by
 * reference, so it must outlive the panel.
 */
#include "live/LiveButtonsWnd.h"

#include <QMenu>

#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "live/LiveCommandsHost.h"
#include "live/LiveWords.h"
#include "options/DravikIniFile.h"
#include "pages/PageSkin.h"
#include "widgets/SliderTriggerCtrl.h"

// The pictures follow the order BLACKOUT, FULL_WHITE, NEXT, PAUSE, the indices SetPicture is given
// later; the PIC_ numbers run differently.
CLiveButtonsWnd::CLiveButtonsWnd(ILiveCommandsHost& host, QWidget* parent)
    : CButtonColumnWnd(TYPE_LIVE_BUTTONS, GetOBWord(LiveWords::LIVE_TITLE), PageSkin::Icon16(126),
                       {PIC_BLACKOUT, PIC_FULL_WHITE, PIC_NEXT, PIC_PAUSE}, parent),
      m_host(host)
{
    connect(GetTriggerButton(), &CSliderTriggerCtrl::pressed, this, &CLiveButtonsWnd::OnTriggerPressed);
}

void CLiveButtonsWnd::OnTriggerPressed()
{
    // The menu is destroyed on return, so RunMenu must be finished with it by then.
    QMenu menu(this);
    menu.addAction(QIcon(Picture48(PIC_BLACKOUT)), GetOBWord(370), this, &CLiveButtonsWnd::OnTriggerBlackOut);
    menu.addAction(QIcon(Picture48(PIC_FULL_WHITE)), GetOBWord(371), this, &CLiveButtonsWnd::OnTriggerBeamOn);
    menu.addAction(QIcon(Picture48(PIC_NEXT)), GetOBWord(3), this, &CLiveButtonsWnd::OnTriggerNext);
    menu.addAction(QIcon(Picture48(PIC_PAUSE)), GetOBWord(372), this, &CLiveButtonsWnd::OnTriggerPause);
    RunMenu(menu);
}

void CLiveButtonsWnd::OnTriggerBlackOut()
{
    MainWndHost().EditTrigger(m_host.Settings().m_trigCmdBlackout, this);
}

void CLiveButtonsWnd::OnTriggerBeamOn()
{
    MainWndHost().EditTrigger(m_host.Settings().m_trigCmdFullWhite, this);
}

void CLiveButtonsWnd::OnTriggerNext()
{
    MainWndHost().EditTrigger(m_host.Settings().m_trigCmdNext, this);
}

void CLiveButtonsWnd::OnTriggerPause()
{
    MainWndHost().EditTrigger(m_host.Settings().m_trigCmdPause, this);
}
