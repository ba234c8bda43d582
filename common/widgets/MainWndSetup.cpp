/*
 * Applies the choices, frame, network settings, geometry and colours that a main window starts
 * with. The functions share no state of their own: each copies values from its arguments into the
 * object it is given, or into the application's palette. ApplyMainWndNetworkSettings and
 * RestoreMainWndGeometry work on stored settings, so these must have been read first.
 */
#include "widgets/MainWndSetup.h"

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QPalette>

#include "devices/DeviceManager.h"
#include "frame/IniFile.h"
#include "frame/OBOem.h"
#include "links/ArtNetManager.h"
#include "links/BeatDetector.h"
#include "widgets/NetLinks.h"

void ApplyMainWndSetup(const SMainWndSetup& setup, CIniFile& iniFile, QString& effectsFile, CNetLinks& netLinks,
                       CBeatDetector& beatDetector)
{
    // An empty name leaves the caller's current file name as it is.
    if (!setup.settingsFile.isEmpty())
        iniFile.m_strFileName = setup.settingsFile;
    if (!setup.effectsFile.isEmpty())
        effectsFile = setup.effectsFile;
    netLinks.programStarter = setup.programStarter;
    netLinks.netInterfaces = setup.netInterfaces;
    if (setup.audioCapture) {
        // The capture stands in for the sound system: its default input is not asked for.
        beatDetector.SetCaptureFactory(setup.audioCapture);
        // A default-constructed QAudioDeviceInfo is a null device, so no real one is named.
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
    // isNull() alone would let a half-empty rectangle through: one at x 0 with width 0 and height
    // 50 is not null, but its right edge is -1, so the left and right test rejects it.
    if (!stored.isNull() && stored.left() <= stored.right() && stored.top() <= stored.bottom())
        window->setGeometry(stored);
}

void ApplyMainWndPalette(const QList<QColor>& c, bool derivedBase, int alternate, int highlight)
{
    // Built from one colour, the palette computes its other roles from it; the loops below then
    // replace some of them. value() returns an invalid colour instead of failing when the list is
    // too short.
    QPalette palette(c.value(3));
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto g = QPalette::ColorGroup(group);
        if (!derivedBase)
            palette.setBrush(g, QPalette::Base, QBrush(c.value(4)));
        palette.setBrush(g, QPalette::Text, QBrush(c.value(8)));
        palette.setBrush(g, QPalette::ButtonText, QBrush(c.value(8)));
        palette.setBrush(g, QPalette::WindowText, QBrush(c.value(8)));
        palette.setBrush(g, QPalette::AlternateBase, QBrush(c.value(alternate)));
    }
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(g, QPalette::Highlight, QBrush(c.value(highlight)));
        // The text colour is the entry after the highlight: with `highlight` 5 it is colour 6.
        palette.setBrush(g, QPalette::HighlightedText, QBrush(c.value(highlight + 1)));
    }
    QApplication::setPalette(palette);
}
