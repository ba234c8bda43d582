#ifndef MAINWINDOWKIT_H
#define MAINWINDOWKIT_H

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "frame/OBResources.h"
#include "frame/OBTranslate.h"
#include "support/FakeMidi.h"
#include "support/TestUtil.h"
#include "support/windows/FakeWizard.h"
#include "support/windows/FileDialogKit.h"
#include "widgets/OBBoxHook.h"

// What the main-window kits of both programs do alike: the settings file in a temporary
// folder, the fake start wizard finished from a handler run by the event loop, a MIDI
// system without ports, boxes answered and recorded ("title|text"), and the application's
// font, palette, style sheet and language put back after each test; the file dialogs' user
// documents are the folder "Documents" in the temporary folder.
class MainWindowTest : public ::testing::Test
{
protected:
    explicit MainWindowTest(const char* iniName) : m_iniName(QLatin1String(iniName)) {}

    void SetUp() override
    {
        InitOBResources();
        m_font = QApplication::font();
        m_palette = QApplication::palette();
        COBTranslate::SetLanguage(0);
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(Documents()));
        m_documents = std::make_unique<CScopedDocuments>(Documents());
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            if (boxAnswer)
                boxAnswer(box, info);
            box->close();
        });
    }
    void TearDown() override
    {
        DropWindow();
        SetOBBoxHook(nullptr);
        // A window closed inside the application's own loop (the wizard's cancel) leaves the
        // quit Qt posts at the last window's close: it would end the next test's first
        // dialog or event loop at once.
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        QApplication::setFont(m_font);
        // The window's theme is the whole application's: later tests start without it.
        qApp->setStyleSheet(QString());
        QApplication::setPalette(m_palette);
        COBTranslate::SetLanguage(0);
        m_documents.reset();
    }
    // Destroys the kit's main window.
    virtual void DropWindow() = 0;
    // A new main window starts as in a program just started: the last one gone first, and the
    // application without the style sheet that one set (while a sheet is set, each widget the
    // new window moves into its place restyles everything it holds).
    void BeforeNewWindow()
    {
        DropWindow();
        qApp->setStyleSheet(QString());
    }

    QString Folder() const { return m_dir.path(); }
    QString Path(const QString& name) const { return Folder() + "/" + name; }
    QString IniPath() const { return Path(m_iniName); }
    // Where a file dialog without a folder of its own starts while none was chosen.
    QString Documents() const { return Path(QStringLiteral("Documents")); }
    // Settings lines ("key=value") as the file the window reads.
    void WriteSettings(const QStringList& lines) { ASSERT_TRUE(WriteTextFile(IniPath(), lines.join('\n').toUtf8())); }
    QString SettingsValue(const QString& key) const
    {
        for (const QString& line : QString::fromUtf8(ReadTextFile(IniPath())).split('\n'))
            if (line.startsWith(key + "="))
                return line.mid(key.size() + 1);
        return QString();
    }
    // The fake wizard for the setup's factory; `okOnOpen`: it says ok as soon as asked to
    // open the interfaces.
    StartWizardFactory FakeWizardFactory(bool okOnOpen)
    {
        return [this, okOnOpen](QWidget* mainWnd) {
            auto* fake = new CFakeWizard(mainWnd);
            fake->okOnOpen = okOnOpen;
            wizard = fake;
            return fake;
        };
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
    QPointer<CFakeWizard> wizard;
    bool wizardOutlivedHandler = false;
    QStringList boxes;
    // Answers a box before the kit closes it (types, clicks); empty: the box is closed.
    std::function<void(QDialog* box, const COBBoxInfo& info)> boxAnswer;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CScopedDocuments> m_documents;
    QString m_iniName;
    QFont m_font;
    QPalette m_palette;
};

#endif
