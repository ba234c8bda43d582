#include "widgets/MainWndSetup.h"

#include <QIcon>
#include <QMainWindow>

#include "devices/DeviceManager.h"
#include "frame/IniFile.h"
#include "frame/OBOem.h"
#include "links/ArtNetManager.h"
#include "links/BeatDetector.h"
#include "widgets/NetLinks.h"

void ApplyMainWndSetup(const SMainWndSetup& setup, CIniFile& iniFile, QString& effectsFile, CNetLinks& netLinks,
                       CBeatDetector& beatDetector)
{
    if (!setup.settingsFile.isEmpty())
        iniFile.m_strFileName = setup.settingsFile;
    if (!setup.effectsFile.isEmpty())
        effectsFile = setup.effectsFile;
    netLinks.programStarter = setup.programStarter;
    netLinks.netInterfaces = setup.netInterfaces;
    if (setup.audioCapture) {
        // The capture stands in for the sound system: its default input is not asked for.
        beatDetector.SetCaptureFactory(setup.audioCapture);
        beatDetector.SetAudioDevice(QAudioDeviceInfo());
    }
}

void SetUpMainWndFrame(QMainWindow* window)
{
    window->setUnifiedTitleAndToolBarOnMac(true);
    window->setContextMenuPolicy(Qt::NoContextMenu);
    window->setWindowTitle(_OEM_APP_NAME_);
    window->setWindowIcon(QIcon(_OEM_ICON_));
}

void ApplyMainWndNetworkSettings(const CIniFile& iniFile, CDeviceManager& deviceManager)
{
    // The interface search broadcasts here when the bound address is on no interface.
    deviceManager.SetFallbackBroadcastAddress(iniFile.m_strFallbackBroadcast);
    // A node text without enough fields stands for this node.
    CArtNetNode::SetDefaultVirtualAddress(iniFile.m_strArtNetDefaultNode);
}

void RestoreMainWndGeometry(QWidget* window, const QRect& stored)
{
    if (!stored.isNull() && stored.left() <= stored.right() && stored.top() <= stored.bottom())
        window->setGeometry(stored);
}
