// The feedback of bindings: MIDI messages back to a controller's lights, serial text, the
// phone/tablet state and the time line's recording; and what the show reports when a
// scene starts or everything stops.

#include <QDebug>

#include "links/SpServer.h"
#include "mainwindow/Dravik.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/TriggerButton.h"

void Dravik::TriggerOut(COBTrigger& trigger, bool on)
{
    midiOut.TriggerOut(trigger, on);
    // A show controller waits for the whole text; it sends nothing to switch off.
    if (on && !trigger.strRS232OutTrigger.isEmpty()) {
        const QByteArray text = trigger.strRS232OutTrigger.toUtf8();
        rs232Manager.Write(reinterpret_cast<const unsigned char*>(text.constData()),
                           static_cast<unsigned long>(text.size()));
    }
}

void Dravik::TriggerOut(COBTrigger& trigger, int value, int low, int high)
{
    midiOut.TriggerOut(trigger, value, low, high);
}

bool Dravik::PhoneFeedback() const
{
    // While a phone message is applied, the phones already know: echoing it back would
    // fight the finger still on the control.
    return bSmartPhoneServer && netLinks.server && !bInSmartPhoneMessage;
}

void Dravik::SendPhoneScene(int id, bool on)
{
    netLinks.server->SendScene(0, id, on);
}

void Dravik::SendPhoneProgram(int id, bool on)
{
    netLinks.server->SendProgram(id, on);
}

void Dravik::TriggerOutButton(CPage* pPage, CTriggerButton* pButton, bool bOn)
{
    if (!pButton)
        return;
    TriggerOut(pButton->trigger, bOn);
    // The phones mirror the first page only.
    if (PhoneFeedback() && pPage && !show.pages.isEmpty() && pPage == show.pages.first())
        SendPhoneScene(pPage->triggerButtons.indexOf(pButton) + 1, bOn);
}

void Dravik::TriggerOutScene(CPage* pPage, CScene* pScene, bool bOn)
{
    if (!pScene)
        return;
    qDebug().noquote() << "Trigger Out" << pScene->name << (bOn ? "true" : "false");
    TriggerOut(pScene->trigger, bOn);
    if (pScene->IsEffect())
        return;
    if (PhoneFeedback() && pPage && !show.pages.isEmpty() && pPage == show.pages.first())
        SendPhoneProgram(pPage->scenes.indexOf(pScene) + 1, bOn);
    if (bTimeLineRecord && show.links.timeLineCtrl)
        show.links.timeLineCtrl->AddRecordedScene(pPage, pScene, bOn);
}

void Dravik::StartPlaying(CPage* pPage, CScene* pScene)
{
    if (IPageWnd* pageWnd = show.links.NormalPageWnd())
        pageWnd->UpdateSelection(true);
    UpdateReleaseEffects();
    if (show.links.fixturesWnd)
        show.links.fixturesWnd->StartPlaying();
    TriggerOutScene(pPage, pScene, true);
}

void Dravik::StopPlaying()
{
    UpdateReleaseEffects();
    if (show.links.fixturesWnd)
        show.links.fixturesWnd->StopPlaying();
}

void Dravik::TriggerOutLiveCommands()
{
    if (PhoneFeedback())
        netLinks.server->SendCommand(show.blackout, show.beamOn, false, show.pause, show.dimmer, show.speed);
}

void Dravik::TriggerOutLiveColor()
{
    if (PhoneFeedback())
        netLinks.server->SendColor(show.liveRed, show.liveGreen, show.liveBlue, show.liveWhite, true,
                                     show.liveColor);
}
