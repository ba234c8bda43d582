/*
 * Builds the column of release buttons and lets the user bind a trigger to each release command.
 * Pressing the trigger button opens a menu with one entry per command, and the chosen entry passes
 * that command's binding from the host's settings to the main window's trigger editor. The host is
 * kept by reference and must outlive the panel.
 */
#include "live/ReleaseButtonsWnd.h"

#include <QMenu>

#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "live/LiveCommandsHost.h"
#include "live/LiveWords.h"
#include "options/DravikIniFile.h"
#include "pages/PageSkin.h"
#include "widgets/SliderTriggerCtrl.h"

// The constructor and the trigger menu both take their pictures from here, so a button and its
// menu entry stay alike.
const int CReleaseButtonsWnd::kPictures[5] = {14, 15, 16, 17, 18};

CReleaseButtonsWnd::CReleaseButtonsWnd(ILiveCommandsHost& host, QWidget* parent)
    : CButtonColumnWnd(TYPE_RELEASE, GetOBWord(LiveWords::RELEASE_TITLE), PageSkin::Icon16(142),
                       {kPictures[0], kPictures[1], kPictures[2], kPictures[3], kPictures[4]}, parent),
      m_host(host)
{
    connect(GetTriggerButton(), &CSliderTriggerCtrl::pressed, this, &CReleaseButtonsWnd::OnTriggerPressed);
}

void CReleaseButtonsWnd::OnTriggerPressed()
{
    QMenu menu(this);
    // Words, handlers and kPictures are matched by index; reordering one alone would put a caption
    // on the wrong binding.
    const int words[5] = {416, 334, 335, 651, 339};
    void (CReleaseButtonsWnd::*handlers[5])() = {
        &CReleaseButtonsWnd::OnTriggerReleaseScenes, &CReleaseButtonsWnd::OnTriggerReleaseEffects,
        &CReleaseButtonsWnd::OnTriggerReleaseLive, &CReleaseButtonsWnd::OnTriggerReleaseCommands,
        &CReleaseButtonsWnd::OnTriggerReleaseAll};
    for (int i = 0; i < 5; i++)
        menu.addAction(QIcon(Picture48(kPictures[i])), GetOBWord(words[i]), this, handlers[i]);
    RunMenu(menu);
}

void CReleaseButtonsWnd::OnTriggerReleaseScenes()
{
    MainWndHost().EditTrigger(m_host.Settings().m_trigReleaseScenes, this);
}

void CReleaseButtonsWnd::OnTriggerReleaseEffects()
{
    MainWndHost().EditTrigger(m_host.Settings().m_trigReleaseEffects, this);
}

void CReleaseButtonsWnd::OnTriggerReleaseLive()
{
    MainWndHost().EditTrigger(m_host.Settings().m_trigReleaseLive, this);
}

void CReleaseButtonsWnd::OnTriggerReleaseCommands()
{
    MainWndHost().EditTrigger(m_host.Settings().m_trigReleaseCommands, this);
}

void CReleaseButtonsWnd::OnTriggerReleaseAll()
{
    MainWndHost().EditTrigger(m_host.Settings().m_trigReleaseAll, this);
}
