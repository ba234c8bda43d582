#ifndef ORBENAKIT_H
#define ORBENAKIT_H

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "mainwindow/Orbena.h"
#include "support/ProfileKit.h"
#include "support/SilentCapture.h"
#include "support/windows/MainWindowKit.h"

// Orbena's main windows on settings and effects files in a temporary folder, with the fake
// start wizard, a MIDI system without ports and no sound system (the common part:
// MainWindowKit.h).
class OrbenaWindowTest : public MainWindowTest
{
protected:
    OrbenaWindowTest() : MainWindowTest("Orbena.ini") {}
    void DropWindow() override { window.reset(); }

    // The setup a window of the kit gets.
    orbena::SOrbenaSetup Setup(bool okOnOpen = false)
    {
        orbena::SOrbenaSetup setup;
        setup.settingsFile = IniPath();
        setup.effectsFile = Path("Orbena.eff");
        setup.midiBackend = &midi;
        setup.audioDevices = [](QAudio::Mode) { return QList<QAudioDeviceInfo>(); };
        setup.audioCapture = [](const QAudioDeviceInfo&, const QAudioFormat&) {
            return std::unique_ptr<IAudioCapture>(new CSilentCapture);
        };
        setup.wizardFactory = FakeWizardFactory(okOnOpen);
        setup.networkChooser = [this](QWidget* parent) { return chooser ? chooser(parent) : QString(); };
        // No program is ever started: the calls are recorded.
        setup.programStarter = [this](const QString& program, const QStringList& arguments) {
            programs.push_back({program, arguments});
            return true;
        };
        setup.netInterfaces = netInterfaces;
        return setup;
    }
    // A main window with the project argument `file`; `wizard` is the fake it got.
    orbena::Orbena& Make(const QString& file = QString(), bool okOnOpen = false)
    {
        const orbena::SOrbenaSetup setup = Setup(okOnOpen);
        BeforeNewWindow();
        window = windowFactory ? windowFactory(file, setup) : std::make_unique<orbena::Orbena>(file, nullptr, setup);
        // Passwords typed into it hash cheaply (the program's count takes a noticeable part
        // of a second).
        window->iniFile.m_iPasswordIterations = 1;
        return *window;
    }
    // A window past the wizard (no wizard page asked), initialised. `settings` go into the
    // settings file after the line that keeps the wizard away.
    orbena::Orbena& Started(const QString& file = QString(), bool opened = false, const QStringList& settings = {})
    {
        WriteSettings(QStringList{"Wizard=0|0|1|1|1"} + settings);
        orbena::Orbena& w = Make(file);
        wizard->opened = opened;
        FinishWizard(true);
        return w;
    }

    // The window runs as Orbena: the shared code asks the program kind.
    ScopedSoftwareType kind{SOFT_ORBENA};
    std::unique_ptr<orbena::Orbena> window;
    // Answers the network address chooser; empty: cancels.
    std::function<QString(QWidget*)> chooser;
    // The programs the window asked to start, with their arguments.
    std::vector<std::pair<QString, QStringList>> programs;
    // The network interfaces the window lists; empty: the machine's.
    NetInterfaceLister netInterfaces;
    // Builds the window (a test's own subclass); empty: an Orbena.
    std::function<std::unique_ptr<orbena::Orbena>(const QString&, const orbena::SOrbenaSetup&)> windowFactory;
};

#endif
