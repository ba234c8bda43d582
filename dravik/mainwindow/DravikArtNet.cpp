// The Art-Net link of the main window: the manager, its binding and the first node found.

#include "devices/DmxThread.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "links/ArtNetManager.h"
#include "mainwindow/Dravik.h"
#include "options/ArtNetLink.h"
#include "options/ServiceBind.h"

// Makes the Art-Net manager once and passes it, with the settings, the DMX thread and the number
// of universes, to free functions that do the linking. ConnectArtNetServer does nothing until the
// manager exists, and detected nodes come back through OnArtNodeDetected.
void Dravik::CreateArtNetManager()
{
    if (pArtNetManager)
        return;
    pArtNetManager = new CArtNetManager(show.GetNbUniverses(), this);
    pArtNetManager->SetNames(GetArtNetShortName(), GetArtNetLongName());
    connect(pArtNetManager, &CArtNetManager::nodeDetected, this, &Dravik::OnArtNodeDetected);
    HandArtNetToThread();
}

// The leading :: below picks the free function; without it the name would find this member, which
// takes no arguments.
void Dravik::HandArtNetToThread()
{
    ::HandArtNetToThread(pArtNetManager, pDmxThread, iniFile, show.GetNbUniverses());
}

void Dravik::ConnectArtNetServer(bool bDetect)
{
    if (!pArtNetManager)
        return;
    ConnectArtNet(*pArtNetManager, pDmxThread, iniFile, show.GetNbUniverses(), bDetect, bArtNetConnecting,
                  [this] { return SelectNetworkInterface(this); }, errorIndicators);
}

void Dravik::OnArtNodeDetected()
{
    ArtNetNodesDetected(pArtNetManager, pDmxThread, iniFile, show.GetNbUniverses(), bArtNetConnecting);
    // Emitted last, so listeners run after the detection has been handled.
    emit artNodeDetected();
}

void Dravik::OnArtNetServerError()
{
    iniFile.m_strArtNetIp = iniFile.m_strErrorRetryIp;
    StartArtNetServer(true);
}

QString Dravik::SelectNetworkInterface(QWidget* parent)
{
    return ::SelectNetworkInterface(parent, splashHolder.Screen(), m_networkChooser);
}

QString Dravik::AskNetworkInterface(QWidget* parent)
{
    return ::AskNetworkInterface(parent);
}

void Dravik::UpdateRecordingState()
{
    // Starts from false, so a device that has gone no longer counts.
    bDmxInAvailable = false;
    if (iniFile.m_bArtNetIn) {
        if (!pArtNetManager)
            StartArtNetServer(false);
        // Art-Net input takes precedence: the devices are not looked at.
        bDmxInAvailable = true;
        return;
    }
    for (const COBDevice* device : deviceManager.GetDevices()) {
        // One device with role 1 on either side is enough, so roles 0 and 1 count.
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
