/*
 * Carries the Art-Net settings to the manager and the output thread at three moments: on request,
 * after a bind attempt and after a node detection. ConnectArtNet() and ArtNetNodesDetected()
 * change the DMX mode first and then go through HandArtNetToThread(), so the thread gets the new
 * mode. The caller's `connecting` flag links the two: the first sets it, the second reads and
 * clears it.
 */
#include "options/ArtNetLink.h"

#include "devices/DmxThread.h"
#include "frame/IniFile.h"
#include "frame/OBOem.h"
#include "links/ArtNetManager.h"
#include "options/ServiceBind.h"

namespace {
enum { ERROR_ARTNET = 2 };
}

void HandArtNetToThread(CArtNetManager* manager, CDmxThread* thread, const CIniFile& iniFile, int universes)
{
    if (manager) {
        CArtNetOptions options = manager->GetOptions();
        options.inSubNet = iniFile.m_iArtInSubNet;
        options.inNbPorts = iniFile.m_iArtInNbPorts;
        options.fallbackBroadcast = iniFile.m_strFallbackBroadcast;
        manager->SetOptions(options);
    }
    if (!thread)
        return;
    // Orbena takes no Art-Net input, whatever the settings hold.
    const bool input = iniFile.m_bArtNetIn && !IsOrbena();
    thread->SetArtNetManager(manager);
    thread->SetArtNetOptions(universes, iniFile.m_iDmxMode != 0, input);
    thread->UpdateSettings();
}

void ConnectArtNet(CArtNetManager& manager, CDmxThread* thread, CIniFile& iniFile, int universes, bool detect,
                   bool& connecting, const std::function<QString()>& choose, CErrorIndicators& indicators)
{
    const auto bind = [&manager](const QString& address) { return manager.Connect(address); };
    switch (ConnectService(bind, manager.IsConnected(), iniFile.m_strArtNetIp, iniFile.m_bArtNetReconnect,
                           ERROR_ARTNET, choose, indicators)) {
    case EServiceBind::Cancelled:
        return;
    case EServiceBind::Failed:
        // No interface takes Art-Net: the output goes back to the interfaces.
        iniFile.m_iDmxMode = 0;
        // With the mode now 0, this call tells the thread that Art-Net output is not allowed.
        HandArtNetToThread(&manager, thread, iniFile, universes);
        return;
    case EServiceBind::Bound:
        break;
    }
    // Set before detection starts, because ArtNetNodesDetected() needs it to recognise the first
    // result.
    connecting = true;
    HandArtNetToThread(&manager, thread, iniFile, universes);
    if (thread)
        thread->EnableArtNet();
    if (detect) {
        if (iniFile.m_bKeepNodeConfig)
            manager.AddConfigNodes();
        else
            manager.DetectNodes();
    }
}

void ArtNetNodesDetected(CArtNetManager* manager, CDmxThread* thread, CIniFile& iniFile, int universes,
                         bool& connecting)
{
    if (manager && manager->GetNbNodes() > 0) {
        // Mode 0 with `connecting` set becomes 1; a stored 2 is left alone by this test.
        const bool first = iniFile.m_iDmxMode == 0 && connecting;
        const bool bothWithoutArtNet = IsOrbena() && iniFile.m_iDmxMode == 2 && thread &&
                                       !thread->IsArtNetOutputAllowed();
        if (first || bothWithoutArtNet) {
            iniFile.m_iDmxMode = 1;
            HandArtNetToThread(manager, thread, iniFile, universes);
        }
        if (thread)
            thread->EnableArtNet();
    }
    // Cleared even when no node was found, so a later detection does not override mode 0 until the
    // next successful bind.
    connecting = false;
}
