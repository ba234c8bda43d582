// The phone/tablet server of the main window (CNetLinks) and what Dravik's show gives it:
// the state the phones get (the first page's trigger buttons and scenes, the live commands,
// the live channels) and the commands they send.

#include "links/SpServer.h"
#include "live/LiveCommandsWnd.h"
#include "mainwindow/Dravik.h"
#include "pages/PagesWnd.h"
#include "playback/Scene.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/TriggerButton.h"

void Dravik::OnSmartPhoneServer()
{
    netLinks.OnSmartPhoneServer();
}

void Dravik::StartSmartPhoneServer()
{
    netLinks.StartSmartPhoneServer();
}

void Dravik::ConnectSmartPhoneServer()
{
    netLinks.ConnectSmartPhoneServer();
}

void Dravik::StopSmartPhoneServer()
{
    netLinks.StopSmartPhoneServer();
}

void Dravik::OnSmartPhoneServerError()
{
    netLinks.OnSmartPhoneServerError();
}

void Dravik::OnSmartPhoneMessageInit(QString strIp)
{
    netLinks.OnSmartPhoneMessageInit(strIp);
}

void Dravik::OnSmartPhoneMessageState(int nType, QString strIp)
{
    netLinks.OnSmartPhoneMessageState(nType, strIp);
}

void Dravik::FillPhoneLists(CSpServer& server, bool whole)
{
    server.m_scenes.clear();
    server.m_programs.clear();
    // The phones address the show's first page, whatever page is shown.
    CPage* page = show.pages.isEmpty() ? nullptr : show.pages.first();
    if (!page)
        return;
    if (whole) {
        for (int i = 0; i < page->triggerButtons.size(); ++i)
            server.m_scenes.append({page->triggerButtons[i]->name.toUtf8().toStdString(), i + 1, 0, 1, false});
    }
    // Ids are positions in the whole scene list: a scene that cannot play is skipped but
    // still counted.
    for (int i = 0; i < page->scenes.size(); ++i) {
        const CScene* scene = page->scenes[i];
        if (!scene->CanPlay())
            continue;
        const bool playing = page->HasPlayingScene(scene);
        if (whole)
            server.m_programs.append({scene->name.toUtf8().toStdString(), i + 1, -1, scene->loops, playing});
        else if (playing)
            server.m_programs.append({std::string(), i + 1, -1, 0, true});
    }
}

void Dravik::FillPhoneCommands(CSpServer& server)
{
    server.m_r = show.liveRed;
    server.m_g = show.liveGreen;
    server.m_b = show.liveBlue;
    server.m_w = show.liveWhite;
    server.m_bRgbw = show.globalGroup && show.globalGroup->HasWChannel();
    server.m_bColorOn = show.liveColor;
    server.m_bBlackout = show.blackout;
    server.m_bWhite = show.beamOn;
    server.m_bHold = show.pause;
    server.m_iDimmer = show.dimmer;
    server.m_iSpeed = show.speed;
}

void Dravik::SendPhoneUniverses(CSpServer& server, const QString& strIp)
{
    server.m_universes.clear();
    const int universes = std::min(show.GetNbUniverses(), std::min(show.liveFlags.Count(), show.liveLevels.Count()));
    for (int u = 0; u < universes; ++u) {
        if (!show.liveFlags.Any(u))
            continue;
        server.AllocateUniverseData(u);
        CSpServer::DmxUniv& data = server.m_universes[u];
        const unsigned char* flags = show.liveFlags[u];
        const unsigned char* levels = show.liveLevels[u];
        for (int c = 0; c < CFlagTable::CHANNELS; ++c) {
            if (flags[c]) {
                data.levels[size_t(c)] = levels[c];
                data.states[size_t(c)] = 1;
            }
        }
        server.SendUniverse(u, strIp);
    }
}

bool Dravik::PhoneIdCounts(int& scenes, int& programs) const
{
    if (show.pages.isEmpty())
        return false;
    scenes = show.pages.first()->triggerButtons.size();
    programs = show.pages.first()->scenes.size();
    return true;
}

void Dravik::OnSmartPhoneMessageReceived(int nType)
{
    // A project being read or written: the pages and scenes a message names are not there.
    if (!netLinks.server || show.mainWndFlags.fileBusy)
        return;
    // The server has passed the message on to the other phones: no feedback goes back.
    bInSmartPhoneMessage = true;
    switch (nType) {
    case 8:
    case 9:
        // The first page's trigger buttons (8) and scenes (9).
        if (pPagesWnd)
            pPagesWnd->SmartPhoneEvent(nType);
        break;
    case 10:
    case 11:
        if (pLiveCommandsWnd)
            pLiveCommandsWnd->SmartPhoneEvent(nType);
        break;
    case 12:
        // The setter ignores a channel outside the show.
        show.SetLiveChannelValue(netLinks.server->m_iChannelUniverse, netLinks.server->m_iChannel,
                                 static_cast<unsigned char>(netLinks.server->m_iChannelLevel),
                                 netLinks.server->m_bChannelOn);
        break;
    default:
        break;
    }
    bInSmartPhoneMessage = false;
}
