// The phone/tablet server of the main window (CNetLinks) and what Orbena's show gives it:
// the live scenes and programs in live numbering, the live commands, the live channels, and
// the commands the phones send.

#include <algorithm>

#include "engine/Scene.h"
#include "links/SpServer.h"
#include "mainwindow/Orbena.h"

namespace orbena {

namespace {
const int kChannels = 512;
}

CNetLinks& Orbena::Links()
{
    netLinks.act3D = act3D;
    netLinks.actServer = actSmartPhoneServer;
    return netLinks;
}

void Orbena::OnSmartPhoneServer()
{
    Links().OnSmartPhoneServer();
}

void Orbena::StartSmartPhoneServer()
{
    Links().StartSmartPhoneServer();
}

void Orbena::ConnectSmartPhoneServer()
{
    Links().ConnectSmartPhoneServer();
}

void Orbena::StopSmartPhoneServer()
{
    Links().StopSmartPhoneServer();
}

void Orbena::OnSmartPhoneMessageInit(const QString& strIp)
{
    netLinks.OnSmartPhoneMessageInit(strIp);
}

void Orbena::OnSmartPhoneMessageState(int nType, const QString& strIp)
{
    netLinks.OnSmartPhoneMessageState(nType, strIp);
}

void Orbena::FillPhoneLists(CSpServer& server, bool whole)
{
    server.m_scenes.clear();
    server.m_programs.clear();
    // The live numbering: live scenes counted across the areas, programs by position.
    for (int a = 0; a < show.NbAreasInUse() && a < show.areas.size(); ++a) {
        const QList<CScene*>& scenes = show.areas.at(a);
        for (int i = 0; i < scenes.size(); ++i) {
            const int id = show.GetLiveSceneId(a, i);
            if (id <= 0)
                continue;
            const CScene* scene = scenes.at(i);
            const bool playing = show.IsPlaying(scene);
            if (whole)
                server.m_scenes.append({scene->name.toUtf8().toStdString(), id, a, scene->loops, playing});
            else if (playing)
                server.m_scenes.append({std::string(), id, a, 0, true});
        }
    }
    for (int i = 0; i < show.programs.size(); ++i) {
        const CScene* program = show.programs.at(i);
        if (!program->IsLivePlayable())
            continue;
        const int id = show.GetLiveSceneId(-1, i);
        const bool playing = show.IsPlaying(program);
        if (whole)
            server.m_programs.append({program->name.toUtf8().toStdString(), id, -1, program->loops, playing});
        else if (playing)
            server.m_programs.append({std::string(), id, -1, 0, true});
    }
}

void Orbena::FillPhoneCommands(CSpServer& server)
{
    const liveOptions& live = show.liveOpts;
    server.m_r = live.color.r;
    server.m_g = live.color.g;
    server.m_b = live.color.b;
    server.m_w = live.color.w;
    server.m_bRgbw = show.HasWChannel();
    server.m_bColorOn = live.liveColor;
    server.m_bBlackout = live.blackOut;
    server.m_bWhite = live.beamOn;
    server.m_bHold = show.paused;
    server.m_iDimmer = live.dimmer;
    server.m_iSpeed = live.speed;
}

void Orbena::SendPhoneUniverses(CSpServer& server, const QString& strIp)
{
    if (!show.hasLiveChannels || !show.arraysReady)
        return;
    server.m_universes.clear();
    const int universes = std::min({show.nbUniverses, show.liveFlags.Count(), show.liveDmxLevels.Count()});
    for (int u = 0; u < universes; ++u) {
        const unsigned char* flags = show.liveFlags[u];
        if (std::none_of(flags, flags + kChannels, [](unsigned char f) { return f != 0; }))
            continue;
        server.AllocateUniverseData(u);
        CSpServer::DmxUniv& data = server.m_universes[u];
        const unsigned char* levels = show.liveDmxLevels[u];
        for (int c = 0; c < kChannels; ++c) {
            if (flags[c]) {
                data.levels[size_t(c)] = levels[c];
                data.states[size_t(c)] = 1;
            }
        }
        server.SendUniverse(u, strIp);
    }
}

bool Orbena::PhoneIdCounts(int& scenes, int& programs) const
{
    // A phone names a scene by its live number and a program by its position, which the
    // program list (live programs only) may undercount.
    scenes = 0;
    for (int a = 0; a < show.NbAreasInUse() && a < show.areas.size(); ++a)
        for (const CScene* scene : show.areas.at(a))
            if (scene->IsLivePlayable())
                ++scenes;
    programs = show.programs.size();
    return true;
}

void Orbena::OnSmartPhoneMessageReceived(int nType)
{
    // A project being read or written: the scenes and universes a message names are not there.
    if (!pSmartPhoneServer || show.mainWndFlags.fileBusy)
        return;
    CSpServer& server = *pSmartPhoneServer;
    bInSmartPhoneMessage = true;
    switch (nType) {
    case 8:
    case 9:
    case 10:
    case 11:
        if (pLiveWnd && show.mainWndFlags.liveBoard)
            LiveBoardPhoneEvent(nType);
        break;
    case 12:
        // The server keeps the network's channel as it came, and the show takes a channel
        // outside the universe for the whole universe: only one channel may change here.
        if (server.m_iChannel >= 0 && server.m_iChannel < kChannels) {
            show.SetLiveChannel(server.m_iChannelUniverse, server.m_iChannel,
                                static_cast<unsigned char>(server.m_iChannelLevel), server.m_bChannelOn);
            show.UpdateFixtViewLevels();
        }
        break;
    case 13: {
        const int u = server.m_iTargetUniverse;
        if (u < 0 || u >= show.nbUniverses || u >= server.m_universes.size())
            break;
        CSpServer::DmxUniv& data = server.m_universes[u];
        for (int c = 0; c < kChannels; ++c) {
            if (!data.changed[size_t(c)])
                continue;
            show.SetLiveChannel(u, c, data.levels[size_t(c)], data.states[size_t(c)] != 0);
            data.changed[size_t(c)] = 0;
        }
        show.UpdateFixtViewLevels();
        break;
    }
    case 16:
        // The server has refused a universe, a channel or a count out of range; the show
        // ignores a universe it does not have.
        show.SetLiveColor(server.m_iTargetUniverse, server.m_iTargetChannel, server.m_iTargetNumber,
                          static_cast<unsigned char>(server.m_r), static_cast<unsigned char>(server.m_g),
                          static_cast<unsigned char>(server.m_b), static_cast<unsigned char>(server.m_w),
                          server.m_bRgbw);
        show.UpdateFixtViewLevels();
        break;
    default:
        break;
    }
    bInSmartPhoneMessage = false;
}

} // namespace orbena
