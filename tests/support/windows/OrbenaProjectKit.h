#ifndef ORBENAPROJECTKIT_H
#define ORBENAPROJECTKIT_H

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>

#include <deque>
#include <ostream>

#include "devices/DmxThread.h"
#include "patch/OBFileDialogs.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/ScriptedAnswers.h"

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << "{\n  \"" << texts.join("\",\n  \"").toStdString() << "\"\n}";
}

// Orbena's main window noting, in one log shared with the test's file dialogs, each splash
// it shows with what the output and the busy mark were then.
class CFileLogOrbena : public orbena::Orbena
{
public:
    CFileLogOrbena(const QString& file, const orbena::SOrbenaSetup& setup, QStringList& log)
        : Orbena(file, nullptr, setup), m_log(log)
    {
    }
    void ShowSplashScreen(const QString& text) override
    {
        m_log << QStringLiteral("splash %1 busy %2 paused %3")
                     .arg(text)
                     .arg(show.mainWndFlags.fileBusy)
                     .arg(pDmxThread && pDmxThread->IsPaused());
        Orbena::ShowSplashScreen(text);
        if (onSplash)
            onSplash();
    }
    void UpdateShow() override
    {
        m_log << QStringLiteral("UpdateShow busy %1 paused %2")
                     .arg(show.mainWndFlags.fileBusy)
                     .arg(pDmxThread && pDmxThread->IsPaused());
        Orbena::UpdateShow();
        if (afterUpdateShow)
            afterUpdateShow();
    }

    // Runs inside the splash (its events processed): a command the user starts meanwhile.
    std::function<void()> onSplash;
    // Runs once the windows took the show's new state (still within the file work).
    std::function<void()> afterUpdateShow;

private:
    QStringList& m_log;
};

// The project commands' tests: windows that log their splashes, file dialogs answered from
// `answers` (Cancel once it runs out) and logged as "dialog <title>|<start>|<filter>", the
// save question answered by clicking `questionAnswer`, remembered folders reset.
class OrbenaProjectTest : public OrbenaWindowTest
{
protected:
    void SetUp() override
    {
        OrbenaWindowTest::SetUp();
        for (QString* folder : {&orbena::Orbena::openFolder, &orbena::Orbena::importPatchFolder,
                                &orbena::Orbena::importScenesFolder, &orbena::Orbena::triggersFolder})
            *folder = QStringLiteral("Projects");
        windowFactory = [this](const QString& file, const orbena::SOrbenaSetup& setup) {
            auto w = std::make_unique<CFileLogOrbena>(file, setup, log);
            logged = w.get();
            return std::unique_ptr<orbena::Orbena>(std::move(w));
        };
        SetOBFileDialogHook([this](eOBFileDialogKind kind, QWidget*, const QString& title, const QString& start,
                                   const QString& filter) {
            // An open dialog's start (its remembered folder, else the last one chosen or the
            // documents) is left out: the commands' own tests check it.
            log << (kind == OB_FILE_OPEN ? QStringLiteral("dialog %1|%2").arg(title, filter)
                                         : QStringLiteral("dialog %1|%2|%3").arg(title, start, filter));
            return NextScriptedAnswer(answers);
        });
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            if (onBox)
                onBox(box, info);
            AnswerScriptedBox(box, questionAnswer);
        });
    }
    void TearDown() override
    {
        SetOBFileDialogHook(nullptr);
        if (window) {
            window->show.mainWndFlags.modified = false;
            window->bTriggersModified = false;
        }
        OrbenaWindowTest::TearDown();
    }

    // A project file of one dimmer fixture (at `universe`), written by an engine show.
    void WriteProject(const QString& name, int universe = 0)
    {
        orbena::COrbenaTestShow kit(universe + 1);
        kit.AddFixture(kit.AddProfile({CHANNEL_DIMMER}), universe, 0);
        QString message;
        ASSERT_TRUE(kit.show.Save(Path(name), message)) << message.toStdString();
    }
    // A started window with the project `name` open (written first when missing).
    orbena::Orbena& Named(const QString& name)
    {
        if (!QFileInfo::exists(Path(name)))
            WriteProject(name);
        orbena::Orbena& w = Started();
        EXPECT_TRUE(w.LoadFile(Path(name)));
        log.clear();
        boxes.clear();
        return w;
    }
    QString Canonical(const QString& name) const { return QFileInfo(Path(name)).canonicalFilePath(); }
    // The dialogs asked, in order.
    QStringList Dialogs() const { return log.filter(QRegularExpression("^dialog ")); }

    // The File menu's recent-show entries: those CreateActions made, else five made here as
    // it makes them (hidden, each opening its recent show), in a menu from the fifth to
    // the first.
    QMenu* RecentMenu(orbena::Orbena& w)
    {
        if (!w.actLastShows[0]) {
            for (int i = 0; i < 5; ++i) {
                w.actLastShows[i] = new QAction(&w);
                w.actLastShows[i]->setVisible(false);
                QObject::connect(w.actLastShows[i], &QAction::triggered, &w, &orbena::Orbena::OpenLastShow);
            }
        }
        for (QWidget* widget : w.actLastShows[0]->associatedWidgets())
            if (auto* menu = qobject_cast<QMenu*>(widget))
                return menu;
        auto* menu = new QMenu(&w);
        for (int i = 4; i >= 0; --i)
            menu->addAction(w.actLastShows[i]);
        return menu;
    }

    QStringList log;
    CFileLogOrbena* logged = nullptr;
    std::deque<QString> answers;
    QMessageBox::StandardButton questionAnswer = QMessageBox::Cancel;
    // Looks at a box before it is answered.
    std::function<void(QDialog*, const COBBoxInfo&)> onBox;
};

#endif
