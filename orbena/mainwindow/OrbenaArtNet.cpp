// The Art-Net link of the main window: the manager, its binding, its hand-over to the
// output thread and the first node found. Orbena sends Art-Net and never takes it in.

#include "devices/DmxThread.h"
#include "frame/OBOem.h"
#include "links/ArtNetManager.h"
#include "mainwindow/Orbena.h"
#include "options/ServiceBind.h"

namespace orbena {

namespace {
enum { ERROR_ARTNET = 2 };
}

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
    if (pArtNetManager) {
        CArtNetOptions options = pArtNetManager->GetOptions();
        options.fallbackBroadcast = iniFile.m_strFallbackBroadcast;
        pArtNetManager->SetOptions(options);
    }
    if (!pDmxThread)
        return;
    pDmxThread->SetArtNetManager(pArtNetManager);
    pDmxThread->SetArtNetOptions(show.nbUniverses, iniFile.m_iDmxMode != 0, false);
    pDmxThread->UpdateSettings();
}

void Orbena::StartArtNetServer(bool bDetect)
{
    CreateArtNetManager();
    ConnectArtNetServer(bDetect);
}

void Orbena::ConnectArtNetServer(bool bDetect)
{
    if (!pArtNetManager)
        return;
    const auto bind = [this](const QString& address) { return pArtNetManager->Connect(address); };
    switch (::ConnectService(bind, pArtNetManager->IsConnected(), iniFile.m_strArtNetIp, iniFile.m_bArtNetReconnect,
                             ERROR_ARTNET, [this] { return SelectNetworkInterface(this); }, errorIndicators)) {
    case EServiceBind::Cancelled:
        return;
    case EServiceBind::Failed:
        // No interface takes Art-Net: the output goes back to the interfaces.
        iniFile.m_iDmxMode = 0;
        HandArtNetToThread();
        return;
    case EServiceBind::Bound:
        break;
    }
    bArtNetConnecting = true;
    HandArtNetToThread();
    if (pDmxThread)
        pDmxThread->EnableArtNet();
    if (bDetect) {
        if (iniFile.m_bKeepNodeConfig)
            pArtNetManager->AddConfigNodes();
        else
            pArtNetManager->DetectNodes();
    }
}

void Orbena::OnArtNodeDetected()
{
    if (pArtNetManager && pArtNetManager->GetNbNodes() > 0) {
        // The first node after a connection moves interface-only output to Art-Net; a mode
        // the user chose later stays. Both outputs without Art-Net allowed in the thread
        // become Art-Net alone.
        const bool toArtNet = (iniFile.m_iDmxMode == 0 && bArtNetConnecting) ||
                              (iniFile.m_iDmxMode == 2 && pDmxThread && !pDmxThread->IsArtNetOutputAllowed());
        if (toArtNet) {
            iniFile.m_iDmxMode = 1;
            HandArtNetToThread();
        }
        if (pDmxThread)
            pDmxThread->EnableArtNet();
    }
    bArtNetConnecting = false;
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
