// The Art-Net link of the main window: the manager, its binding and the first node found.

#include <QApplication>

#include "devices/DmxThread.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "links/ArtNetManager.h"
#include "mainwindow/Dravik.h"
#include "options/GetNiDlg.h"
#include "widgets/OBMessageBox.h"
#include "widgets/OBSplashScreen.h"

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
    // The choice is the user's: neither the splash nor a wait cursor may cover it.
    const bool splash = pSplashScreen && pSplashScreen->isVisible();
    if (splash)
        pSplashScreen->hide();
    const bool waitCursor = QApplication::overrideCursor() != nullptr;
    if (waitCursor)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    // Tests inject their own chooser; the program asks with the interface dialog.
    const QString address = m_networkChooser ? m_networkChooser(parent) : AskNetworkInterface(parent);
    if (waitCursor)
        QApplication::restoreOverrideCursor();
    if (splash)
        pSplashScreen->show();
    return address;
}

QString Dravik::AskNetworkInterface(QWidget* parent)
{
    CGetNiDlg dlg(parent);
    if (dlg.GetNbInterfaces() == 0) {
        OBWarning(parent, GetOBWord(70), QStringLiteral("No Network Interface detected.\n"));
        return QString();
    }
    return dlg.exec() == QDialog::Accepted ? dlg.GetIp() : QString();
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

Dravik::EServiceBind Dravik::ConnectService(const std::function<bool(const QString&)>& bind, bool bound,
                                            QString& address, bool& reconnect, int errorKind)
{
    if (!bound || reconnect) {
        if (bind(address)) {
            Error(errorKind, false);
        } else {
            const QString chosen = SelectNetworkInterface(this);
            // Cancelled: the link stays off and the indicators as they were.
            if (chosen.isEmpty())
                return EServiceBind::Cancelled;
            address = chosen;
            if (!bind(chosen)) {
                Error(errorKind, true);
                return EServiceBind::Failed;
            }
            Error(errorKind, false);
        }
    }
    reconnect = false;
    return EServiceBind::Bound;
}
