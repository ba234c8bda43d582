// The link to the external 3D visualiser: switching it on and off, starting the program,
// and what goes to it (the address, the patch and the composed universes).

#include <algorithm>

#include <QAction>
#include <QCoreApplication>
#include <QProcess>

#include "fixtures/DravikFile.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "links/3DManager.h"
#include "mainwindow/Dravik.h"

void Dravik::On3D()
{
    if (b3DLink) {
        Stop3DServer();
        if (act3D)
            act3D->setChecked(false);
        return;
    }
    Start3DServer();
    if (act3D)
        act3D->setChecked(b3DLink);
    // Without a link the program would wait for an answer that never comes.
    if (b3DLink)
        Start3DProgram();
}

void Dravik::Start3DProgram()
{
    // Beside the executable, by its absolute path, each number its own argument: nothing
    // goes through a shell. A missing program fails silently; the link stays on.
    const QString folder = QCoreApplication::applicationDirPath();
    const QString program = folder + QStringLiteral("/3D");
    const QStringList arguments{QString::number(MODE_3D), QString::number(COBTranslate::GetLanguage()),
                                QString::number(_OEM_TYPE_)};
    if (m_programStarter)
        m_programStarter(program, arguments);
    else
        QProcess::startDetached(program, arguments, folder);
}

void Dravik::Start3DServer()
{
    if (b3DLink)
        return;
    if (!p3DManager) {
        p3DManager = new C3DManager(this);
        connect(p3DManager, &C3DManager::sendIp, this, &Dravik::Send3DIp);
        connect(p3DManager, &C3DManager::sendPatch, this, &Dravik::Send3DPatch);
        connect(p3DManager, &C3DManager::close, this, &Dravik::Close3D);
    }
    Connect3DServer();
}

void Dravik::Connect3DServer()
{
    if (!p3DManager)
        return;
    const auto bind = [this](const QString& address) {
        C3DLinkOptions options = link3DOptions;
        options.visualiserAddress = iniFile.m_str3DLinkPeer;
        p3DManager->SetOptions(options);
        return p3DManager->Connect(address);
    };
    if (ConnectService(bind, p3DManager->IsConnected(), iniFile.m_str3DLinkIp, iniFile.m_b3DLinkReconnect, 3)
        == EServiceBind::Bound)
        b3DLink = true;
}

void Dravik::Stop3DServer()
{
    if (!b3DLink)
        return;
    b3DLink = false;
    // The options dialog stops the link too: the tool bar button must not stay lit.
    if (act3D)
        act3D->setChecked(false);
    if (p3DManager) {
        p3DManager->Close3D();
        p3DManager->Disconnect();
        delete p3DManager;
        p3DManager = nullptr;
    }
}

void Dravik::On3DServerError()
{
    iniFile.m_str3DLinkIp = iniFile.m_strErrorRetryIp;
    Start3DServer();
}

void Dravik::Send3DIp()
{
    if (!b3DLink || !p3DManager)
        return;
    if (act3D)
        act3D->setChecked(true);
    p3DManager->SendIp(MODE_3D, COBTranslate::GetLanguage(), _OEM_TYPE_);
}

void Dravik::Send3DPatch()
{
    if (!b3DLink || !p3DManager)
        return;
    CDravikFile file;
    file.Init3D();
    show.WritePatch(file, true);
    QByteArray bytes;
    file.ToByteArray(bytes, 0);
    p3DManager->SendPatch(bytes);
}

void Dravik::Close3D()
{
    // The visualiser stopped: the link stays bound, so switching on again only starts it.
    if (!b3DLink)
        return;
    b3DLink = false;
    if (act3D)
        act3D->setChecked(false);
}

void Dravik::Send3DUniverses()
{
    // Bound but not yet asked to stream: nothing to do on this tick.
    if (!p3DManager || !p3DManager->IsStreaming())
        return;
    const int universes = std::min({show.GetNbUniverses(), int(show.universeUsed.size()), show.outputLevels.Count()});
    for (int u = 0; u < universes; ++u) {
        if (show.universeUsed[size_t(u)])
            p3DManager->SendDmxUniverse(u, show.outputLevels[u]);
    }
}
