#ifndef DRAVIKKIT_H
#define DRAVIKKIT_H

#include <memory>
#include <vector>

#include "mainwindow/Dravik.h"
#include "support/SilentCapture.h"
#include "support/windows/MainWindowKit.h"

// Dravik's main windows on a settings file in a temporary folder, with the fake start wizard
// and a MIDI system without ports (the common part: MainWindowKit.h).
class DravikWindowTest : public MainWindowTest
{
protected:
    DravikWindowTest() : MainWindowTest("Dravik.ini") {}
    void DropWindow() override { window.reset(); }

    // A main window with the project argument `file`; `wizard` is the fake it got.
    Dravik& Make(const QString& file = QString(), bool okOnOpen = false)
    {
        SDravikSetup setup;
        setup.settingsFile = IniPath();
        setup.effectsFile = Path("Dravik.eff");
        setup.midiBackend = &midi;
        // No serial port of the machine: an empty folder of device files.
        setup.serialFolder = Folder();
        setup.triggerDlgFactory = triggerDlgFactory;
        setup.triggerSink = [this](const SInputEvent& input) { triggers.push_back(input); };
        setup.networkChooser = [this](QWidget* parent) { return chooser ? chooser(parent) : QString(); };
        // No program is ever started: the calls are recorded.
        setup.programStarter = [this](const QString& program, const QStringList& arguments) {
            programs.push_back({program, arguments});
            return true;
        };
        setup.netInterfaces = netInterfaces;
        // No sound system: no devices, and a capture that takes no samples.
        setup.audioDevices = [](QAudio::Mode) { return QList<QAudioDeviceInfo>(); };
        setup.audioCapture = [this](const QAudioDeviceInfo&, const QAudioFormat&) {
            ++captures;
            return std::unique_ptr<IAudioCapture>(new CSilentCapture);
        };
        setup.wizardFactory = FakeWizardFactory(okOnOpen);
        BeforeNewWindow();
        window = windowFactory ? windowFactory(file, setup) : std::make_unique<Dravik>(file, nullptr, setup);
        return *window;
    }
    // A window past the wizard (no wizard page asked), initialised.
    Dravik& Started(const QString& file = QString(), bool opened = false)
    {
        WriteSettings({"Wizard=0|0|1|1|1"});
        Dravik& w = Make(file);
        wizard->opened = opened;
        FinishWizard(true);
        return w;
    }
    // A started window whose tick the test drives: its timer is stopped. `settings` go
    // into the settings file after the line that keeps the wizard away.
    Dravik& StartedDriven(const QStringList& settings = {})
    {
        WriteSettings(QStringList{"Wizard=0|0|1|1|1"} + settings);
        Dravik& w = Make();
        FinishWizard(true);
        w.pTimer->stop();
        return w;
    }
    // Audio captures the beat detector started.
    int captures = 0;
    std::unique_ptr<Dravik> window;
    // The input events the main window handed to the trigger evaluation.
    std::vector<SInputEvent> triggers;
    // Builds the window (a test's own subclass); empty: a Dravik.
    std::function<std::unique_ptr<Dravik>(const QString&, const SDravikSetup&)> windowFactory;
    // The trigger dialog the window gets; empty: the program's own.
    TriggerDlgFactory triggerDlgFactory;
    // Answers the network address chooser; empty: cancels.
    std::function<QString(QWidget*)> chooser;
    // The programs the window asked to start, with their arguments.
    std::vector<std::pair<QString, QStringList>> programs;
    // The network interfaces the window lists; empty: the machine's.
    NetInterfaceLister netInterfaces;
};

#endif
