// The software update from the main window: download from a server on this machine, the
// two confirmations before anything downloaded is handed to the desktop, the wait for the
// unpacked installer in virtual time, and every way it gives the window back.

#include <QAbstractButton>
#include <QDir>
#include <QEventLoop>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <deque>

#include "frame/OBClock.h"
#include "frame/OBOem.h"
#include "support/LoopbackHttp.h"
#include "support/windows/DravikKit.h"

namespace {

class DravikUpdateTest : public DravikWindowTest
{
protected:
    void SetUp() override
    {
        DravikWindowTest::SetUp();
        ASSERT_TRUE(m_downloads.isValid());
        windowFactory = [this](const QString& file, const SDravikSetup& setup) {
            SDravikSetup own = setup;
            own.urlOpener = [this](const QUrl& url) {
                opened << QFileInfo(url.toLocalFile()).fileName();
                return true;
            };
            return std::make_unique<Dravik>(file, nullptr, own);
        };
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.text;
            if (auto* question = qobject_cast<QMessageBox*>(box)) {
                const bool yes = answers.empty() ? false : answers.front();
                if (!answers.empty())
                    answers.pop_front();
                if (QAbstractButton* button = question->button(yes ? QMessageBox::Yes : QMessageBox::No)) {
                    button->click();
                    return;
                }
            }
            box->close();
        });
        Dravik& w = Started();
        w.pTimer->stop();
        w.iniFile.m_strUpdateUrl = server.Base();
        w.downloadManager.SetFolder(m_downloads.path());
        w.downloadManager.SetProgressFactory(nullptr);
        QObject::connect(&w.downloadManager, &CDownloadManager::finished, &loop, &QEventLoop::quit);
        QObject::connect(&w.downloadManager, &CDownloadManager::cancel, &loop, &QEventLoop::quit);
        server.answer = [](QTcpSocket* s, const QByteArray&) { CLoopbackHttp::Reply(s, "200 OK", "PKG"); };
    }
    // Starts the update and runs the event loop until the download has been dealt with.
    void Update()
    {
        window->UpdateSoftware();
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        QCoreApplication::processEvents();
    }
    QString Package() const { return m_downloads.path() + "/" + _OEM_UPDATE_ + ".pkg.zip"; }
    // The desktop unpacks the installer `afterMs` after the archive was handed over. Other
    // threads of the window sleep on the same virtual clock, so the program's own waits on
    // the GUI thread are what count.
    void UnpackAfter(qint64 afterMs)
    {
        clock.onSleep = [this, afterMs] {
            if (QThread::currentThread() != qApp->thread() || opened.isEmpty())
                return;
            waitedMs += 500;
            if (waitedMs >= afterMs && !QFileInfo::exists(Installer()))
                WriteTextFile(Installer(), "installer");
        };
    }
    QString Installer() const { return m_downloads.path() + "/" + _OEM_UPDATE_ + ".pkg"; }

    CLoopbackHttp server;
    CVirtualClock clock;
    CScopedOBClock scope{&clock};
    QEventLoop loop;
    QStringList opened;
    std::deque<bool> answers;
    qint64 waitedMs = 0;

private:
    QTemporaryDir m_downloads;
};

} // namespace

TEST_F(DravikUpdateTest, AnInstallerUnpackedInTimeIsConfirmedOpenedAndTheProgramCloses)
{
    answers = {true, true};
    UnpackAfter(9000);
    Update();
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_EQ(server.requests[0], "GET /update/" + _OEM_UPDATE_.toUtf8() + ".pkg.zip HTTP/1.1");
    EXPECT_TRUE(QFileInfo::exists(Package()));
    EXPECT_EQ(opened, QStringList({_OEM_UPDATE_ + ".pkg.zip", _OEM_UPDATE_ + ".pkg"}));
    EXPECT_EQ(boxes.size(), 2);  // the two confirmations, nothing else
    EXPECT_FALSE(window->isVisible());
}

TEST_F(DravikUpdateTest, EveryFailureGivesTheWindowBackWithoutOpeningWhatWasNotConfirmed)
{
    const struct {
        const char* name;
        std::deque<bool> answers;
        qint64 unpackMs;      // -1: the desktop never unpacks
        bool serverFails;
        QStringList opened;   // by file name
        QString lastBox;      // a fragment of the last box shown
    } cases[] = {
        {"the installer after 11 s", {true}, 11000, false, {"X.pkg.zip"}, "FILE NOT FOUND"},
        {"the package declined", {false}, 1000, false, {}, "Open the downloaded update"},
        {"the installer declined", {true, false}, 1000, false, {"X.pkg.zip"}, "Start the update installer"},
        {"the download fails", {}, -1, true, {}, "failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        boxes.clear();
        QFile::remove(Package());
        QFile::remove(Installer());
        answers = c.answers;
        clock.onSleep = nullptr;
        waitedMs = 0;
        if (c.unpackMs >= 0)
            UnpackAfter(c.unpackMs);
        server.answer = [&c](QTcpSocket* s, const QByteArray&) {
            if (c.serverFails)
                CLoopbackHttp::Reply(s, "404 Not Found", "");
            else
                CLoopbackHttp::Reply(s, "200 OK", "PKG");
        };
        Update();
        QStringList expected;
        for (const QString& name : c.opened)
            expected << QString(name).replace("X", _OEM_UPDATE_);
        EXPECT_EQ(opened, expected);
        ASSERT_FALSE(boxes.isEmpty());
        EXPECT_TRUE(boxes.last().contains(c.lastBox)) << boxes.last().toStdString();
        EXPECT_TRUE(window->isEnabled());
    }
}

TEST_F(DravikUpdateTest, CancellingTheSaveQuestionDownloadsNothing)
{
    window->show.mainWndFlags.modified = true;
    answers = {};
    // The save question's Cancel: the hook's default closes the box.
    window->UpdateSoftware();
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.requests.empty());
    EXPECT_TRUE(window->isEnabled());
}
