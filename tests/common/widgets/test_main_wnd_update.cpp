// Both main windows' software update, one table of the two programs: the download from a
// server on this machine, the two confirmations before anything downloaded is handed to the
// desktop, the wait for the unpacked installer in virtual time, and every way it gives the
// window back.

#include <QAbstractButton>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <deque>

#include "frame/OBClock.h"
#include "frame/OBOem.h"
#include "support/LoopbackHttp.h"
#include "support/windows/DravikKit.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/ProgramSideName.h"

namespace {

struct DravikUpdate
{
    using Kit = DravikWindowTest;
    using Window = Dravik;
    static constexpr const char* name = "Dravik";
};

struct OrbenaUpdate
{
    using Kit = OrbenaWindowTest;
    using Window = orbena::Orbena;
    static constexpr const char* name = "Orbena";
};

// The desktop opener records the files handed to it by name; the confirmations are answered
// from `yes` (No once it runs out), the unpacked installer appears on the virtual clock.
template <class Side>
class MainWndUpdateTest : public Side::Kit
{
protected:
    using Window = typename Side::Window;

    void SetUp() override
    {
        Side::Kit::SetUp();
        ASSERT_TRUE(m_downloads.isValid());
        this->windowFactory = [this](const QString& file, const auto& setup) {
            auto own = setup;
            own.urlOpener = [this](const QUrl& url) {
                opened << QFileInfo(url.toLocalFile()).fileName();
                return true;
            };
            return std::make_unique<Window>(file, nullptr, own);
        };
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            this->boxes << info.text;
            if (auto* question = qobject_cast<QMessageBox*>(box)) {
                const bool answer = !yes.empty() && yes.front();
                if (!yes.empty())
                    yes.pop_front();
                if (QAbstractButton* button = question->button(answer ? QMessageBox::Yes : QMessageBox::No)) {
                    button->click();
                    return;
                }
            }
            box->close();
        });
        Window& w = this->Started();
        w.pTimer->stop();
        w.iniFile.m_strUpdateUrl = server.Base();
        w.downloadManager.SetFolder(m_downloads.path());
        w.downloadManager.SetProgressFactory(nullptr);
        QObject::connect(&w.downloadManager, &CDownloadManager::finished, &loop, &QEventLoop::quit);
        QObject::connect(&w.downloadManager, &CDownloadManager::cancel, &loop, &QEventLoop::quit);
        server.answer = [](QTcpSocket* s, const QByteArray&) { CLoopbackHttp::Reply(s, "200 OK", "PKG"); };
    }
    void TearDown() override
    {
        if (this->window)
            this->window->show.mainWndFlags.modified = false;
        Side::Kit::TearDown();
    }
    Window& W() { return *this->window; }

    // Starts the update and runs the event loop until the download has been dealt with.
    void Update()
    {
        W().UpdateSoftware();
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        QCoreApplication::processEvents();
    }
    QString Package() const { return m_downloads.path() + "/" + _OEM_UPDATE_ + ".pkg.zip"; }
    QString Installer() const { return m_downloads.path() + "/" + _OEM_UPDATE_ + ".pkg"; }
    // The desktop unpacks the installer `afterMs` after it got the archive (-1: never), or
    // the package vanishes as soon as it is written (`lose`). Other threads of the window
    // sleep on the same virtual clock, so the program's own waits on the GUI thread are what
    // count.
    void Desktop(qint64 afterMs, bool lose = false)
    {
        clock.onSleep = [this, afterMs] {
            if (QThread::currentThread() != qApp->thread() || opened.isEmpty() || afterMs < 0)
                return;
            waitedMs += 500;
            if (waitedMs >= afterMs && !QFileInfo::exists(Installer()))
                WriteTextFile(Installer(), "installer");
        };
        QObject::disconnect(lost);
        if (lose)
            lost = QObject::connect(&W().downloadManager, &CDownloadManager::finished,
                                    [this]() { QFile::remove(Package()); });
    }

    CLoopbackHttp server;
    CVirtualClock clock;
    CScopedOBClock scope{&clock};
    QEventLoop loop;
    QStringList opened;
    std::deque<bool> yes;
    qint64 waitedMs = 0;
    QMetaObject::Connection lost;

private:
    QTemporaryDir m_downloads;
};

using Programs = ::testing::Types<DravikUpdate, OrbenaUpdate>;
TYPED_TEST_SUITE(MainWndUpdateTest, Programs, ProgramSideName);

} // namespace

TYPED_TEST(MainWndUpdateTest, AnInstallerUnpackedInTimeIsConfirmedOpenedAndTheProgramCloses)
{
    this->yes = {true, true};
    this->Desktop(9000);
    this->W().QWidget::show();
    this->Update();
    ASSERT_EQ(this->server.requests.size(), 1u);
    EXPECT_EQ(this->server.requests[0], "GET /update/" + _OEM_UPDATE_.toUtf8() + ".pkg.zip HTTP/1.1");
    EXPECT_TRUE(QFileInfo::exists(this->Package()));
    EXPECT_EQ(this->opened, QStringList({_OEM_UPDATE_ + ".pkg.zip", _OEM_UPDATE_ + ".pkg"}));
    // The two confirmations, nothing else.
    ASSERT_EQ(this->boxes.size(), 2);
    EXPECT_TRUE(this->boxes.last().contains("Start the update installer")) << this->boxes.last().toStdString();
    EXPECT_FALSE(this->W().isVisible());
}

TYPED_TEST(MainWndUpdateTest, EveryFailureGivesTheWindowBackWithoutOpeningWhatWasNotConfirmed)
{
    const struct {
        const char* name;
        std::deque<bool> yes;
        qint64 unpackMs;      // -1: the desktop never unpacks
        bool serverFails;
        bool lose;            // the package vanishes once written
        QStringList opened;   // by file name
        QString lastBox;      // a fragment of the last box shown
    } cases[] = {
        // First: its stand-in desktop must hear of the download before the update does.
        {"the package is missing", {}, -1, false, true, {}, "FILE NOT FOUND"},
        {"the download fails", {}, -1, true, false, {}, "failed"},
        {"the installer after 11 s", {true}, 11000, false, false, {"X.pkg.zip"}, "FILE NOT FOUND"},
        {"the package declined", {false}, 1000, false, false, {}, "Open the downloaded update"},
        {"the installer declined", {true, false}, 1000, false, false, {"X.pkg.zip"}, "Start the update installer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        this->opened.clear();
        this->boxes.clear();
        QFile::remove(this->Package());
        QFile::remove(this->Installer());
        this->yes = c.yes;
        this->waitedMs = 0;
        this->Desktop(c.unpackMs, c.lose);
        this->server.answer = [&c](QTcpSocket* s, const QByteArray&) {
            CLoopbackHttp::Reply(s, c.serverFails ? "404 Not Found" : "200 OK", c.serverFails ? "" : "PKG");
        };
        this->W().QWidget::show();
        this->Update();
        QStringList expected;
        for (const QString& name : c.opened)
            expected << QString(name).replace("X", _OEM_UPDATE_);
        EXPECT_EQ(this->opened, expected);
        ASSERT_FALSE(this->boxes.isEmpty());
        EXPECT_TRUE(this->boxes.last().contains(c.lastBox)) << this->boxes.last().toStdString();
        EXPECT_TRUE(this->W().isVisible());
        EXPECT_TRUE(this->W().isEnabled());
    }
    ASSERT_FALSE(this->server.requests.empty());
    EXPECT_EQ(this->server.requests[0], "GET /update/" + _OEM_UPDATE_.toUtf8() + ".pkg.zip HTTP/1.1");
}

TYPED_TEST(MainWndUpdateTest, CancellingTheSaveQuestionDownloadsNothing)
{
    this->W().show.mainWndFlags.modified = true;
    // The save question's Cancel: the hook's default closes the box.
    this->W().UpdateSoftware();
    QCoreApplication::processEvents();
    EXPECT_TRUE(this->server.requests.empty());
    EXPECT_TRUE(this->W().isEnabled());
}
