// The Art-Net link of the main window: the manager, its binding, its hand-over to the
// output thread and the first node found. Orbena sends Art-Net and never takes it in.

#include "devices/DmxThread.h"
#include "frame/OBOem.h"
#include "links/ArtNetManager.h"
#include "mainwindow/Orbena.h"
#include "options/ArtNetLink.h"
#include "options/ServiceBind.h"

namespace orbena {

void Orbena::CreateArtNetManager()
{
    if (pArtNetManager)
        return;
    pArtNetManager = new CArtNetManager(show.nbUniverses, this);
    pArtNetManager->SetNames(GetArtNetShortName(), GetArtNetLongName());
    connect(pArtNetManager, &CArtNetManager::nodeDetected, this, &Orbena::OnArtNodeDetected);
    HandArtNetToThread();
}

void Orbena::HandArtNetToThread()
{
    ::HandArtNetToThread(pArtNetManager, pDmxThread, iniFile, show.nbUniverses);
}

void Orbena::ConnectArtNetServer(bool bDetect)
{
    if (!pArtNetManager)
        return;
    ConnectArtNet(*pArtNetManager, pDmxThread, iniFile, show.nbUniverses, bDetect, bArtNetConnecting,
                  [this] { return SelectNetworkInterface(this); }, errorIndicators);
}

void Orbena::OnArtNodeDetected()
{
    ArtNetNodesDetected(pArtNetManager, pDmxThread, iniFile, show.nbUniverses, bArtNetConnecting);
    emit artNodeDetected();
}

void Orbena::OnArtNetServerError()
{
    iniFile.m_strArtNetIp = iniFile.m_strErrorRetryIp;
    StartArtNetServer(true);
}

QString Orbena::SelectNetworkInterface(QWidget* parent)
{
    return ::SelectNetworkInterface(parent, pSplashScreen, m_networkChooser);
}

} // namespace orbena
