// The Art-Net link of the main window: the manager, its binding and the first node found.

#include "devices/DmxThread.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "links/ArtNetManager.h"
#include "mainwindow/Dravik.h"
#include "options/ServiceBind.h"

void Dravik::CreateArtNetManager()
{
    if (pArtNetManager)
        return;
    pArtNetManager = new CArtNetManager(show.GetNbUniverses(), this);
    pArtNetManager->SetNames(GetArtNetShortName(), GetArtNetLongName());
    connect(pArtNetManager, &CArtNetManager::nodeDetected, this, &Dravik::OnArtNodeDetected);
    HandArtNetToThread();
}

void Dravik::HandArtNetToThread()
{
    if (pArtNetManager) {
        CArtNetOptions options = pArtNetManager->GetOptions();
        options.inSubNet = iniFile.m_iArtInSubNet;
        options.inNbPorts = iniFile.m_iArtInNbPorts;
        options.fallbackBroadcast = iniFile.m_strFallbackBroadcast;
        pArtNetManager->SetOptions(options);
    }
    if (!pDmxThread)
        return;
    pDmxThread->SetArtNetManager(pArtNetManager);
    pDmxThread->SetArtNetOptions(show.GetNbUniverses(), iniFile.m_iDmxMode != 0, iniFile.m_bArtNetIn);
    pDmxThread->UpdateSettings();
}

void Dravik::StartArtNetServer(bool bDetect)
{
    CreateArtNetManager();
    ConnectArtNetServer(bDetect);
}

void Dravik::ConnectArtNetServer(bool bDetect)
{
    if (!pArtNetManager)
        return;
    const auto bind = [this](const QString& address) { return pArtNetManager->Connect(address); };
    switch (ConnectService(bind, pArtNetManager->IsConnected(), iniFile.m_strArtNetIp, iniFile.m_bArtNetReconnect, 2)) {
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

void Dravik::OnArtNodeDetected()
{
    if (pArtNetManager && pArtNetManager->GetNbNodes() > 0) {
        // The first node after a connection moves interface-only output to Art-Net; a
        // mode the user chose later stays.
        if (iniFile.m_iDmxMode == 0 && bArtNetConnecting) {
            iniFile.m_iDmxMode = 1;
            HandArtNetToThread();
        }
        if (pDmxThread)
            pDmxThread->EnableArtNet();
    }
    bArtNetConnecting = false;
    emit artNodeDetected();
}

void Dravik::OnArtNetServerError()
{
    iniFile.m_strArtNetIp = iniFile.m_strErrorRetryIp;
    StartArtNetServer(true);
}

QString Dravik::SelectNetworkInterface(QWidget* parent)
{
    return ::SelectNetworkInterface(parent, pSplashScreen, m_networkChooser);
}

QString Dravik::AskNetworkInterface(QWidget* parent)
{
    return ::AskNetworkInterface(parent);
}

void Dravik::UpdateRecordingState()
{
    bDmxInAvailable = false;
    if (iniFile.m_bArtNetIn) {
        if (!pArtNetManager)
            StartArtNetServer(false);
        bDmxInAvailable = true;
        return;
    }
    for (const COBDevice* device : deviceManager.GetDevices()) {
        if (device->nRoleA == 1 || device->nRoleB == 1) {
            bDmxInAvailable = true;
            return;
        }
    }
}

EServiceBind Dravik::ConnectService(const std::function<bool(const QString&)>& bind, bool bound, QString& address,
                                    bool& reconnect, int errorKind)
{
    return ::ConnectService(bind, bound, address, reconnect, errorKind, [this] { return SelectNetworkInterface(this); },
                            errorIndicators);
}
