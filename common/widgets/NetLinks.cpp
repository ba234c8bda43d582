/*
 * Runs two independent services, a link to a 3D visualiser and a server for phones, each created
 * on demand and destroyed on stop. Both come up the same way: Start makes the object and wires its
 * signals, Connect binds it through ConnectService, and only a Bound result raises the owner's
 * flag. After a failed bind the object therefore exists while its flag is still off. Once bound,
 * the services' signals and a regular tick drive the traffic, and show data is fetched from the
 * host just before it is sent.
 */
#include "widgets/NetLinks.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QWidget>

#include "frame/IniFile.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "options/ServiceBind.h"
#include "widgets/ErrorIndicators.h"
#include "widgets/NetLinksHost.h"
#include "widgets/OBMessageBox.h"

// Both flags are held by reference, so a change made here is at once the owner's; host, settings,
// indicators and flags must outlive this object.
CNetLinks::CNetLinks(INetLinksHost& host, CIniFile& iniFile, CErrorIndicators& indicators, bool& link3DOn,
                     bool& serverOn, QWidget* window)
    : m_host(host)
    , m_iniFile(iniFile)
    , m_indicators(indicators)
    , m_link3DOn(link3DOn)
    , m_serverOn(serverOn)
    , m_window(window)
{
}

CNetLinks::~CNetLinks()
{
    // Deleted directly rather than through the Stop methods, so the owner's flags and the tool bar
    // actions are not touched here.
    delete server;
    server = nullptr;
    delete manager3D;
    manager3D = nullptr;
}

// ---- 3D link ----

void CNetLinks::On3D()
{
    // The flag decides the direction, not the button's checked state.
    if (m_link3DOn) {
        Stop3DServer();
        if (act3D)
            act3D->setChecked(false);
        return;
    }
    Start3DServer();
    // A checkable action flips itself on a click, so it is set back from the flag: when the bind
    // did not succeed, the button goes dark again.
    if (act3D)
        act3D->setChecked(m_link3DOn);
    // Without a link the program would wait for an answer that never comes.
    if (m_link3DOn)
        Start3DProgram();
}

void CNetLinks::Start3DProgram()
{
    // Beside the executable, by its absolute path, each number its own argument: nothing
    // goes through a shell. A missing program fails silently; the link stays on.
    const QString folder = QCoreApplication::applicationDirPath();
    const QString program = folder + QStringLiteral("/3D");
    const QStringList arguments{QString::number(MODE_3D), QString::number(COBTranslate::GetLanguage()),
                                QString::number(_OEM_TYPE_)};
    if (programStarter)
        programStarter(program, arguments);
    else
        QProcess::startDetached(program, arguments, folder);
}

void CNetLinks::Start3DServer()
{
    if (m_link3DOn)
        return;
    // A manager left from a failed bind or from Close3D is reused. Connecting its signals a second
    // time would run each slot twice per signal.
    if (!manager3D) {
        manager3D = new C3DManager(m_window);
        connect(manager3D, &C3DManager::sendIp, this, &CNetLinks::Send3DIp);
        connect(manager3D, &C3DManager::sendPatch, this, &CNetLinks::Send3DPatch);
        connect(manager3D, &C3DManager::close, this, &CNetLinks::Close3D);
    }
    Connect3DServer();
}

void CNetLinks::Connect3DServer()
{
    if (!manager3D)
        return;
    // The peer goes into a copy, so link3DOptions keeps what its owner set. Settings are read at
    // each bind and handed over before Connect.
    const auto bind = [this](const QString& address) {
        C3DLinkOptions options = link3DOptions;
        options.visualiserAddress = m_iniFile.m_str3DLinkPeer;
        manager3D->SetOptions(options);
        return manager3D->Connect(address);
    };
    if (ConnectService(bind, manager3D->IsConnected(), m_iniFile.m_str3DLinkIp, m_iniFile.m_b3DLinkReconnect,
                       ERROR_3D, choose, m_indicators)
        == EServiceBind::Bound)
        m_link3DOn = true;
}

void CNetLinks::Stop3DServer()
{
    if (!m_link3DOn)
        return;
    // Lowered before the manager is shut down: should it emit a signal while closing, the 3D slots
    // see the flag off and return.
    m_link3DOn = false;
    // The options dialog stops the link too: the tool bar button must not stay lit.
    if (act3D)
        act3D->setChecked(false);
    if (manager3D) {
        manager3D->Close3D();
        manager3D->Disconnect();
        delete manager3D;
        manager3D = nullptr;
    }
}

void CNetLinks::On3DServerError()
{
    // Connect3DServer reads only this setting, so the retry address has to replace it before the
    // start.
    m_iniFile.m_str3DLinkIp = m_iniFile.m_strErrorRetryIp;
    Start3DServer();
    // The tool bar's switch shows the link the retry brought up, so that pressing it stops it.
    if (act3D && m_link3DOn)
        act3D->setChecked(true);
}

void CNetLinks::Send3DIp()
{
    if (!m_link3DOn || !manager3D)
        return;
    if (act3D)
        act3D->setChecked(true);
    manager3D->SendIp(MODE_3D, COBTranslate::GetLanguage(), _OEM_TYPE_);
}

void CNetLinks::Send3DPatch()
{
    if (!m_link3DOn || !manager3D)
        return;
    manager3D->SendPatch(m_host.Patch3D());
}

void CNetLinks::Close3D()
{
    if (!m_link3DOn)
        return;
    // Only the flag and the button change. This slot runs on the manager's own close signal, and
    // deleting the sender there would return into a destroyed object.
    m_link3DOn = false;
    if (act3D)
        act3D->setChecked(false);
}

void CNetLinks::Send3DUniverses()
{
    // Bound but not yet asked to stream: nothing to do on this tick.
    if (!manager3D || !manager3D->IsStreaming())
        return;
    // Universes keep their own numbers: with three of them and null for universe 1, only 0 and 2
    // are sent.
    const int universes = m_host.Universes3D();
    for (int u = 0; u < universes; ++u) {
        if (const unsigned char* levels = m_host.UsedUniverse3D(u))
            manager3D->SendDmxUniverse(u, levels);
    }
}

// ---- Phone server ----

void CNetLinks::OnSmartPhoneServer()
{
    if (m_serverOn)
        StopSmartPhoneServer();
    else
        StartSmartPhoneServer();
}

void CNetLinks::StartSmartPhoneServer()
{
    if (m_serverOn)
        return;
    // As with the 3D manager, an existing server is reused so that its signals are connected once.
    if (!server) {
        server = new CSpServer(m_window);
        connect(server, &CSpServer::spserverinit, this, &CNetLinks::OnSmartPhoneMessageInit);
        connect(server, &CSpServer::spserverstate, this, &CNetLinks::OnSmartPhoneMessageState);
        connect(server, &CSpServer::spservermessage, this, [this](int type) { m_host.OnPhoneMessage(type); });
    }
    ConnectSmartPhoneServer();
}

void CNetLinks::ConnectSmartPhoneServer()
{
    if (!server)
        return;
    const auto bind = [this](const QString& address) {
        // The allow list and the fallback broadcast come from the settings at each bind, so a
        // change to them reaches a running server from here only after it is stopped and started.
        CSpServerOptions options = phoneServerOptions;
        options.allowListOn = m_iniFile.m_bRemoteAllowList;
        options.allowList = m_iniFile.m_lstRemoteClients;
        options.fallbackBroadcast = m_iniFile.m_strFallbackBroadcast;
        server->SetOptions(options);
        return server->Connect(address);
    };
    if (ConnectService(bind, server->IsConnected(), m_iniFile.m_strRemoteIp, m_iniFile.m_bRemoteReconnect,
                       ERROR_PHONE, choose, m_indicators)
        != EServiceBind::Bound)
        return;
    m_serverOn = true;
    UpdateServerText();
}

void CNetLinks::StopSmartPhoneServer()
{
    if (!m_serverOn)
        return;
    if (server) {
        server->Disconnect();
        delete server;
        server = nullptr;
    }
    // The flag must change before UpdateServerText, which picks the action's words from it.
    m_serverOn = false;
    UpdateServerText();
}

void CNetLinks::OnSmartPhoneServerError()
{
    m_iniFile.m_strRemoteIp = m_iniFile.m_strErrorRetryIp;
    StartSmartPhoneServer();
}

void CNetLinks::UpdateServerText()
{
    if (!actServer)
        return;
    const QString text = GetOBWord(m_serverOn ? 537 : 536);
    actServer->setText(text);
    actServer->setToolTip(text);
}

void CNetLinks::OnSmartPhoneMessageInit(const QString& ip)
{
    if (!server)
        return;
    // The host fills the server's lists and commands first, so that they are current when
    // SendState goes out to the phone.
    m_host.FillPhoneLists(*server, true);
    m_host.FillPhoneCommands(*server);
    server->SendState(ip);
    // The ids a phone may name are positions on the page, which the lists (without the
    // scenes that cannot play) may undercount.
    int scenes = 0;
    int programs = 0;
    // This runs after FillPhoneLists so that the host's counts have the last word. The zeros above
    // are not copied when it returns false.
    if (m_host.PhoneIdCounts(scenes, programs)) {
        server->m_nSceneCount = scenes;
        server->m_nProgramCount = programs;
    }
    m_host.SendPhoneUniverses(*server, ip);
}

void CNetLinks::OnSmartPhoneMessageState(int type, const QString& ip)
{
    if (!server)
        return;
    // Each known type refreshes its own part of the state and sends it to the asking phone alone;
    // an unknown type is ignored.
    switch (type) {
    case 0:
        m_host.FillPhoneLists(*server, false);
        server->SendSceneState(ip);
        break;
    case 1:
        m_host.FillPhoneCommands(*server);
        server->SendCmdState(ip);
        break;
    case 2:
        m_host.SendPhoneUniverses(*server, ip);
        break;
    default:
        break;
    }
}

// Looks in the current working directory, whereas Start3DProgram looks beside the executable. The
// two agree only while the working directory is the program's folder.
void CNetLinks::StartRemoteProgram()
{
    // No shell: the space in the name needs no quoting.
    const QString program = QDir::currentPath() + QStringLiteral("/Tasmo Linux");
    if (programStarter)
        programStarter(program, QStringList());
    else
        QProcess::startDetached(program, QStringList(), QDir::currentPath());
}

// ---- Addresses ----

QString CNetLinks::GetIp() const
{
    const QString addresses = GetIpAdresses(netInterfaces ? netInterfaces() : SystemNetInterfaces());
    return addresses.isEmpty() ? QStringLiteral("Undefined...") : addresses;
}

void CNetLinks::ShowIP()
{
    OBInformation(m_window, QStringLiteral("IP"), GetIp());
}
