#ifndef DRAVIKKIT_H
#define DRAVIKKIT_H

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "frame/OBResources.h"
#include "frame/OBTranslate.h"
#include "mainwindow/Dravik.h"
#include "support/FakeMidi.h"
#include "support/SilentCapture.h"
#include "support/TestUtil.h"
#include "support/windows/FakeWizard.h"
#include "widgets/OBBoxHook.h"

// Main windows on a settings file in a temporary folder, with the fake start wizard and a
// MIDI system without ports. Boxes are answered and recorded ("title|text").
class DravikWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitOBResources();
        m_font = QApplication::font();
        m_palette = QApplication::palette();
        COBTranslate::SetLanguage(0);
        ASSERT_TRUE(m_dir.isValid());
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            box->close();
        });
    }
    void TearDown() override
    {
        window.reset();
        SetOBBoxHook(nullptr);
        QApplication::setFont(m_font);
        // The window's theme is the whole application's: later tests start without it.
        qApp->setStyleSheet(QString());
        QApplication::setPalette(m_palette);
        COBTranslate::SetLanguage(0);
    }

    QString Path(const QString& name) const { return m_dir.path() + "/" + name; }
    QString IniPath() const { return Path("Dravik.ini"); }
    // Settings lines ("key=value") as the file the window reads.
    void WriteSettings(const QStringList& lines) { ASSERT_TRUE(WriteTextFile(IniPath(), lines.join('\n').toUtf8())); }
    QString SettingsValue(const QString& key) const
    {
        for (const QString& line : QString::fromUtf8(ReadTextFile(IniPath())).split('\n'))
            if (line.startsWith(key + "="))
                return line.mid(key.size() + 1);
        return QString();
    }

    // A main window with the project argument `file`; `wizard` is the fake it got.
    Dravik& Make(const QString& file = QString(), bool okOnOpen = false)
    {
        SDravikSetup setup;
        setup.settingsFile = IniPath();
        setup.effectsFile = Path("Dravik.eff");
        setup.midiBackend = &midi;
        // No serial port of the machine: an empty folder of device files.
        setup.serialFolder = m_dir.path();
        setup.triggerDlgFactory = triggerDlgFactory;
        setup.triggerSink = [this](const STriggerInput& input) { triggers.push_back(input); };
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
        setup.wizardFactory = [this, okOnOpen](QWidget* mainWnd) {
            auto* fake = new CFakeWizard(mainWnd);
            fake->okOnOpen = okOnOpen;
            wizard = fake;
            return fake;
        };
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
    // The wizard emits ok() or cancel() from a handler run by the event loop, as a click
    // on its buttons would.
    void FinishWizard(bool accept)
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [this, accept, &loop]() {
            if (wizard) {
                wizard->Finish(accept);
                wizardOutlivedHandler = !wizard.isNull();
            }
            loop.quit();
        });
        loop.exec();
    }
    // Lets deferred deletions run.
    static void Flush()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    CFakeMidiSystem midi;
    // Audio captures the beat detector started.
    int captures = 0;
    std::unique_ptr<Dravik> window;
    QPointer<CFakeWizard> wizard;
    bool wizardOutlivedHandler = false;
    QStringList boxes;
    // The input events the main window handed to the trigger evaluation.
    std::vector<STriggerInput> triggers;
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

private:
    QTemporaryDir m_dir;
    QFont m_font;
    QPalette m_palette;
};

#endif
