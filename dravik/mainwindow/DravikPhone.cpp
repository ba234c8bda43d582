// The phone/tablet server of the main window: switching it on and off, the state the
// phones get (the first page's trigger buttons and scenes, the live commands, the live
// channels) and the commands they send.

#include <QAction>

#include "frame/OBTranslate.h"
#include "links/SpServer.h"
#include "live/LiveCommandsWnd.h"
#include "mainwindow/Dravik.h"
#include "pages/PagesWnd.h"
#include "playback/Scene.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/TriggerButton.h"

namespace {

void SetServerText(QAction* action, bool running)
{
    if (!action)
        return;
    const QString text = GetOBWord(running ? 537 : 536);
    action->setText(text);
    action->setToolTip(text);
}

} // namespace

void Dravik::OnSmartPhoneServer()
{
    if (bSmartPhoneServer)
        StopSmartPhoneServer();
    else
        StartSmartPhoneServer();
}

void Dravik::StartSmartPhoneServer()
{
    if (bSmartPhoneServer)
        return;
    if (!pSmartPhoneServer) {
        pSmartPhoneServer = new CSpServer(this);
        connect(pSmartPhoneServer, &CSpServer::spserverinit, this, &Dravik::OnSmartPhoneMessageInit);
        connect(pSmartPhoneServer, &CSpServer::spserverstate, this, &Dravik::OnSmartPhoneMessageState);
        connect(pSmartPhoneServer, &CSpServer::spservermessage, this, &Dravik::OnSmartPhoneMessageReceived);
        connect(pSmartPhoneServer, &CSpServer::spserverclose, this, &Dravik::OnSmartPhoneConnexionClose);
    }
    ConnectSmartPhoneServer();
}

void Dravik::ConnectSmartPhoneServer()
{
    if (!pSmartPhoneServer)
        return;
    const auto bind = [this](const QString& address) {
        CSpServerOptions options = phoneServerOptions;
        options.allowListOn = iniFile.m_bRemoteAllowList;
        options.allowList = iniFile.m_lstRemoteClients;
        options.fallbackBroadcast = iniFile.m_strFallbackBroadcast;
        pSmartPhoneServer->SetOptions(options);
        return pSmartPhoneServer->Connect(address);
    };
    if (ConnectService(bind, pSmartPhoneServer->IsConnected(), iniFile.m_strRemoteIp, iniFile.m_bRemoteReconnect, 4)
        != EServiceBind::Bound)
        return;
    bSmartPhoneServer = true;
    SetServerText(actSmartPhoneServer, true);
}

void Dravik::StopSmartPhoneServer()
{
    if (!bSmartPhoneServer)
        return;
    if (pSmartPhoneServer) {
        pSmartPhoneServer->Disconnect();
        delete pSmartPhoneServer;
        pSmartPhoneServer = nullptr;
    }
    bSmartPhoneServer = false;
    SetServerText(actSmartPhoneServer, false);
}

void Dravik::OnSmartPhoneServerError()
{
    iniFile.m_strRemoteIp = iniFile.m_strErrorRetryIp;
    StartSmartPhoneServer();
}

void Dravik::FillPhoneLists(bool whole)
{
    CSpServer& server = *pSmartPhoneServer;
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

void Dravik::FillPhoneCommands()
{
    CSpServer& server = *pSmartPhoneServer;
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

void Dravik::SendPhoneUniverses(const QString& strIp)
{
    CSpServer& server = *pSmartPhoneServer;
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

void Dravik::OnSmartPhoneMessageInit(QString strIp)
{
    if (!pSmartPhoneServer)
        return;
    FillPhoneLists(true);
    FillPhoneCommands();
    pSmartPhoneServer->SendState(strIp);
    // The ids a phone may name are positions on the page, which the lists (without the
    // scenes that cannot play) may undercount.
    if (!show.pages.isEmpty()) {
        pSmartPhoneServer->m_nSceneCount = show.pages.first()->triggerButtons.size();
        pSmartPhoneServer->m_nProgramCount = show.pages.first()->scenes.size();
    }
    SendPhoneUniverses(strIp);
}

void Dravik::OnSmartPhoneMessageState(int nType, QString strIp)
{
    if (!pSmartPhoneServer)
        return;
    switch (nType) {
    case 0:
        FillPhoneLists(false);
        pSmartPhoneServer->SendSceneState(strIp);
        break;
    case 1:
        FillPhoneCommands();
        pSmartPhoneServer->SendCmdState(strIp);
        break;
    case 2:
        SendPhoneUniverses(strIp);
        break;
    default:
        break;
    }
}

void Dravik::OnSmartPhoneMessageReceived(int nType)
{
    // A project being read or written: the pages and scenes a message names are not there.
    if (!pSmartPhoneServer || show.mainWndFlags.fileBusy)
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
        show.SetLiveChannelValue(pSmartPhoneServer->m_iChannelUniverse, pSmartPhoneServer->m_iChannel,
                                 static_cast<unsigned char>(pSmartPhoneServer->m_iChannelLevel),
                                 pSmartPhoneServer->m_bChannelOn);
        break;
    default:
        break;
    }
    bInSmartPhoneMessage = false;
}
