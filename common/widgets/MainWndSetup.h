#ifndef MAINWNDSETUP_H
#define MAINWNDSETUP_H

#include <QAudioDeviceInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

#include "links/AudioCapture.h"
#include "links/MidiInManager.h"
#include "links/NetAddresses.h"
#include "wizard/StartWizard.h"

class CBeatDetector;
class CDeviceManager;
class CIniFile;
class CNetLinks;
class IMidiBackend;
class QColor;
class QMainWindow;
class QPrinter;
class QRect;
class QWidget;

// What the program entry (or a test) chooses for a main window before it is built, the
// part every program's main window takes. Every member left empty takes the running
// program's default.
struct SMainWndSetup
{
    // The settings file and the default-effects file; empty: beside the program.
    QString settingsFile;
    QString effectsFile;
    // The start wizard; empty: the program's own wizard.
    StartWizardFactory wizardFactory;
    // The MIDI system of both managers; null: the system's MIDI library. Not owned.
    IMidiBackend* midiBackend = nullptr;
    // Asks the user for the network address a service binds; an empty answer cancels.
    // Empty: the program's own chooser.
    std::function<QString(QWidget*)> networkChooser;
    // Hands a file to the desktop (manuals) and starts a program (absolute path, each
    // argument on its own, no shell) without waiting for it; empty: the desktop's URL
    // handler and a detached process.
    std::function<bool(const QUrl&)> urlOpener;
    std::function<bool(const QString& program, const QStringList& arguments)> programStarter;
    // The network interfaces whose addresses Show IP lists; empty: the machine's.
    NetInterfaceLister netInterfaces;
    // The sound devices the system lists, and the beat detector's audio capture; empty:
    // the system's.
    std::function<QList<QAudioDeviceInfo>(QAudio::Mode)> audioDevices;
    AudioCaptureFactory audioCapture;
    // Asks for the printer to print on (set up on `printer`); true when the user accepted.
    // Empty: the system's print dialog.
    std::function<bool(QPrinter& printer, QWidget* parent)> printDialog;
    // Asks for the name of a file to write (dialog title, proposed name, filter); an
    // empty answer cancels. Empty: the system's save dialog.
    std::function<QString(QWidget* parent, const QString& title, const QString& proposed, const QString& filter)>
        saveFileName;
};

// What every main window takes of `setup` alike: the settings and default-effects files
// (the latter a member of the program's own settings), the network links' program starter
// and interface lister, and the audio capture standing in for the sound system.
void ApplyMainWndSetup(const SMainWndSetup& setup, CIniFile& iniFile, QString& effectsFile, CNetLinks& netLinks,
                       CBeatDetector& beatDetector);
// The frame every main window has: the branding's name and icon, no context menu.
void SetUpMainWndFrame(QMainWindow* window);
// Once the settings are read, before any project: the network settings that the interfaces
// and the Art-Net nodes take.
void ApplyMainWndNetworkSettings(const CIniFile& iniFile, CDeviceManager& deviceManager);
// After the start wizard: the window takes the geometry the settings stored, if any.
void RestoreMainWndGeometry(QWidget* window, const QRect& stored);
// The whole program's palette from the skin's colours, in every colour group: the window
// colour 3, the base 4 (unless `derivedBase`: the palette derives it from the window
// colour), the texts 8; the alternate rows `alternate`, the highlight `highlight` and its
// text the colour after it. Each program's skins place the last three where they do.
void ApplyMainWndPalette(const QList<QColor>& colours, bool derivedBase, int alternate, int highlight);

// The MIDI input's messages to the window's slots of the same names (OnNoteOn, OnNoteOff,
// OnPolyKeyPress, OnControlChange, OnProgramChange, OnChannelKeyPress, OnPitchWheel).
template <class W>
void ConnectMidiInput(CMidiInManager& midiIn, W* window)
{
    QObject::connect(&midiIn, &CMidiInManager::noteOn, window, &W::OnNoteOn);
    QObject::connect(&midiIn, &CMidiInManager::noteOff, window, &W::OnNoteOff);
    QObject::connect(&midiIn, &CMidiInManager::polyKeyPress, window, &W::OnPolyKeyPress);
    QObject::connect(&midiIn, &CMidiInManager::controlChange, window, &W::OnControlChange);
    QObject::connect(&midiIn, &CMidiInManager::programChange, window, &W::OnProgramChange);
    QObject::connect(&midiIn, &CMidiInManager::channelKeyPress, window, &W::OnChannelKeyPress);
    QObject::connect(&midiIn, &CMidiInManager::pitchWheel, window, &W::OnPitchWheel);
}

#endif
