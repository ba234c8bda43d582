// SEAM(later issues): the operations of the main window that other issues specify, empty
// (or as small as the start needs) until each lands. Where a caller waits for an answer,
// the answer is "allowed". Each issue moves its operations out of this file.

#include <QSplitter>
#include <QTabWidget>

#include "links/SpServer.h"
#include "mainwindow/Dravik.h"
#include "mainwindow/standins/CursorsStandIn.h"
#include "mainwindow/standins/FadingStandIn.h"
#include "mainwindow/standins/FixturesStandIn.h"
#include "mainwindow/standins/LiveCommandsStandIn.h"
#include "mainwindow/standins/PagesStandIn.h"
#include "mainwindow/standins/PresetsStandIn.h"
#include "mainwindow/standins/TimeLineStandIn.h"

// ---- Window layout (tool windows, tabs and splitters) ----

void Dravik::CreateWindows()
{
    // The stand-ins in the layout's places: pages above the fixture plan on the left, the
    // five tool windows as tabs on the right.
    auto* split = new QSplitter(Qt::Horizontal, this);
    auto* left = new QSplitter(Qt::Vertical, split);
    pPagesWnd = new CPagesStandIn(show, left);
    pFixturesWnd = new CFixturesStandIn(show, left);
    auto* tools = new QTabWidget(split);
    pPresetsWnd = new CPresetsStandIn(show, tools);
    pDmxChannelsWnd = new CCursorsStandIn(show, tools);
    pLiveCommandsWnd = new CLiveCommandsStandIn(show, tools);
    pFadingWnd = new CFadingStandIn(show, tools);
    pTimeLineWnd = new CTimeLineStandIn(show, tools);
    for (QWidget* tool : {static_cast<QWidget*>(pPresetsWnd), static_cast<QWidget*>(pDmxChannelsWnd),
                          static_cast<QWidget*>(pLiveCommandsWnd), static_cast<QWidget*>(pFadingWnd),
                          static_cast<QWidget*>(pTimeLineWnd)})
        tools->addTab(tool, tool->windowTitle());
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    setCentralWidget(split);
}

void Dravik::ShowToolWnd(int index, bool bShow, bool bDocked)
{
    if (bShow && bDocked && index >= 0 && index < NB_TOOL_WNDS)
        iCurToolWnd = index;
}

// ---- Actions, menus and tool bar; access locks; project commands ----

void Dravik::CreateActions() {}
void Dravik::CreateToolBarAndMenus() {}
bool Dravik::EnableAction(int) { return true; }
bool Dravik::MaybeSave() { return true; }

// ---- Language, theme and error indicators ----

void Dravik::InitErrors() {}
void Dravik::UpdateTheme() {}

void Dravik::Error(int nType, bool bError)
{
    if (nType >= 0 && nType < NB_ERRORS)
        bErrors[nType] = bError;
}

// ---- Audio, beat, recording, MIDI and serial inputs ----

void Dravik::InitBPM() {}
void Dravik::InitAudio() {}
void Dravik::SetSoundOn() {}
void Dravik::SetSoundOff() {}

// ---- Network links ----

void Dravik::Send3DPatch() {}
// SEAM(network links): starting the 3D link and the phone/tablet server (their connect
// steps, flags and message handlers) comes with the network links issue.
void Dravik::Start3DServer() {}
void Dravik::Stop3DServer() {}
void Dravik::StartSmartPhoneServer() {}
void Dravik::StopSmartPhoneServer()
{
    // SEAM(actions): the server action's text becomes word 536 here.
    if (!bSmartPhoneServer)
        return;
    if (pSmartPhoneServer) {
        pSmartPhoneServer->Disconnect();
        delete pSmartPhoneServer;
        pSmartPhoneServer = nullptr;
    }
    bSmartPhoneServer = false;
}

// ---- Updates and manuals ----

void Dravik::UpdateSoftware() {}
void Dravik::StartManual(int) {}

// ---- Main tick, input fan-out, feedback ----

QList<QAudioDeviceInfo> Dravik::GetAudioDevices(QAudio::Mode mode) const
{
    return QAudioDeviceInfo::availableDevices(mode);
}

QAudioDeviceInfo Dravik::GetAudioDevice(QAudio::Mode mode) const
{
    return mode == QAudio::AudioInput ? audioInDevice : audioOutDevice;
}

void Dravik::SetAudioInputDevice(const QAudioDeviceInfo& device)
{
    audioInDevice = device;
    iniFile.m_strAudioIn = device.deviceName();
    beatDetector.SetAudioDevice(device);
}

void Dravik::SetAudioOutputDevice(const QAudioDeviceInfo& device)
{
    audioOutDevice = device;
    iniFile.m_strAudioOut = device.deviceName();
}
void Dravik::StartPlaying(CPage*, CScene*) {}
void Dravik::StopPlaying() {}
void Dravik::TriggerOutScene(CPage*, CScene*, bool) {}
void Dravik::TriggerOutButton(CPage*, CTriggerButton*, bool) {}
void Dravik::UpdateReleaseCommands(bool) {}
void Dravik::UpdateReleaseEffects() {}
void Dravik::UpdateReleaseScenes(bool) {}
void Dravik::AddUndoPoint(int, const QString&) {}

// ---- Default effects ----

void Dravik::CreateEffects(QList<CFixtureProfile*>&, CMatrix*, bool) {}
