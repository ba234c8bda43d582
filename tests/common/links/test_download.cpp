/*
 * Drives a CDownloadManager against a local HTTP server and checks the saved files, the messages
 * and the calls to the progress window. A test sets the server's answer, names a package with
 * SetPackage, starts it with execute and lets Wait run the event loop until the finished or cancel
 * signal quits it. The manager, folder and counters last for a whole test, so later steps build on
 * the files and counts of earlier ones. The last test needs no server: it checks how addresses and
 * file names are derived.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include "frame/OBClock.h"
#include "links/DownloadManager.h"
#include "links/DownloadProgress.h"
#include "support/LoopbackHttp.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

// Stands in for the progress window.
class CFakeProgress : public IDownloadProgress
{
public:
    // Kept apart from the window because Dispose deletes the window: the fixture owns the log and
    // can still read the counts afterwards.
    struct Log
    {
        int shown = 0, cleared = 0, disposed = 0;
        std::vector<qint64> totals;
        QStringList statuses;
    };
    explicit CFakeProgress(Log* log) : m_log(log) {}
    void Show() override { ++m_log->shown; }
    void SetStatus(qint64, qint64 total, const QString& status) override
    {
        m_log->totals.push_back(total);
        m_log->statuses << status;
    }
    void Clear() override { ++m_log->cleared; }
    // Deletes the object itself, so it has to be made with new, as the fixture's factory does, and
    // must not be touched after this call.
    void Dispose() override
    {
        ++m_log->disposed;
        delete this;
    }

private:
    Log* m_log;
};

class DownloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The proxy setting holds for the whole application; without this, a configured proxy
        // could take the requests meant for the local server.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        ASSERT_TRUE(folder.isValid());
        m.SetFolder(folder.path());
        m.SetProgressFactory([this](CDownloadManager*) { return new CFakeProgress(&progress); });
        // Each end of a transfer counts and quits the loop. A quit before exec has no effect, so a
        // test whose transfer ends inside execute must not call Wait.
        QObject::connect(&m, &CDownloadManager::finished, [this] { ++finished; loop.quit(); });
        QObject::connect(&m, &CDownloadManager::cancel, [this] { ++canceled; loop.quit(); });
    }

    // Runs the event loop until the transfer ends (two seconds at most).
    void Wait()
    {
        // Reaching the limit is no failure in itself; the counters checked after Wait show that no
        // end was signalled.
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
    }

    QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }

    // The manager is declared after the folder, server, log and loop, so it is destroyed first,
    // while what it works with still exists.
    QTemporaryDir folder;
    CLoopbackHttp server;
    CFakeProgress::Log progress;
    QEventLoop loop;
    CDownloadManager m;
    int finished = 0;
    int canceled = 0;
};

TEST_F(DownloadTest, SavesThePackageUnderAFreshNameAndOpensItOnlyWhenConfirmed)
{
    server.answer = [](QTcpSocket* s, const QByteArray&) { CLoopbackHttp::Reply(s, "200 OK", "PKG-BYTES"); };
    m.SetPackage(server.Base(), QStringLiteral("Name"));
    // Computed up front, because after a success GetUrlText gives the path of the saved file
    // instead of the address.
    const QString url = server.Base() + "Name.pkg.zip";
    EXPECT_EQ(m.GetUrlText(), url);

    m.execute();
    m.execute();  // a transfer runs: ignored
    Wait();
    ASSERT_EQ(finished, 1);
    EXPECT_EQ(server.requests.size(), 1u);
    EXPECT_EQ(server.requests[0], "GET /update/Name.pkg.zip HTTP/1.1");
    EXPECT_TRUE(m.HasSucceeded());
    EXPECT_TRUE(m.IsReady());
    const QString saved = folder.filePath("Name.pkg.zip");
    EXPECT_EQ(m.GetUrlText(), saved);
    EXPECT_EQ(m.GetMessage(), QString("Download of %1 succeded (saved to %2)\n").arg(url, saved));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "PKG-BYTES");
    EXPECT_EQ(progress.shown, 1);
    EXPECT_EQ(progress.disposed, 1);
    EXPECT_EQ(progress.totals.back(), 9);

    // Nothing is opened without the user's yes.
    std::vector<QString> opened;
    auto opener = [&](const QString& f) { opened.push_back(f); return true; };
    // Three tries: no steps set, a confirm step that says no, and one that says yes only to the
    // saved path. The single entry in opened shows that the refusal never reached the opener.
    EXPECT_FALSE(m.OpenPackage());
    m.SetOpenSteps([](const QString&) { return false; }, opener);
    EXPECT_FALSE(m.OpenPackage());
    m.SetOpenSteps([&](const QString& f) { return f == saved; }, opener);
    EXPECT_TRUE(m.OpenPackage());
    EXPECT_EQ(opened, std::vector<QString>{saved});

    // The same package again never replaces the first.
    m.SetPackage(server.Base(), QStringLiteral("Name"));
    m.execute();
    Wait();
    EXPECT_EQ(finished, 2);
    // The number goes before the last suffix, so the file keeps its .zip ending.
    EXPECT_EQ(m.GetUrlText(), folder.filePath("Name.pkg.1.zip"));
    EXPECT_EQ(Files(), (QStringList{"Name.pkg.1.zip", "Name.pkg.zip"}));
}

TEST_F(DownloadTest, FailuresSaveNothing)
{
    const struct {
        const char* name;
        CLoopbackHttp::Answer answer;
        // Empty means the fixture's own folder.
        QString folder;
        const char* message;
    } cases[] = {
        {"404", [](QTcpSocket* s, const QByteArray&) { CLoopbackHttp::Reply(s, "404 Not Found", "gone"); },
         QString(), "failed: "},
        {"redirect",
         [this](QTcpSocket* s, const QByteArray&) {
             // The target is on the same server, so following the redirect would show up as a
             // second request.
             CLoopbackHttp::Reply(s, "302 Found", "", "Location: " + server.Base().toUtf8() + "other.pkg.zip\r\n");
         },
         QString(), "failed: HTTP 302"},
        {"500", [](QTcpSocket* s, const QByteArray&) { CLoopbackHttp::Reply(s, "500 Oops", "x"); }, QString(),
         "failed: "},
        {"no folder", [](QTcpSocket* s, const QByteArray&) { CLoopbackHttp::Reply(s, "200 OK", "x"); },
         folder.filePath("missing"), "Could not open "},
    };
    int expectedFinished = 0;
    for (const auto& c : cases) {
        server.requests.clear();
        server.answer = c.answer;
        m.SetFolder(c.folder.isEmpty() ? folder.path() : c.folder);
        m.SetPackage(server.Base(), QStringLiteral("Name"));
        m.execute();
        Wait();
        // A failure also ends with finished, not cancel; only HasSucceeded and the message tell it
        // from a success.
        EXPECT_EQ(finished, ++expectedFinished) << c.name;
        EXPECT_FALSE(m.HasSucceeded()) << c.name;
        EXPECT_TRUE(m.GetMessage().contains(c.message)) << c.name << " " << m.GetMessage().toStdString();
        EXPECT_TRUE(m.GetMessage().endsWith('\n'));
        EXPECT_EQ(server.requests.size(), 1u) << c.name;  // a redirect is not followed
        EXPECT_TRUE(Files().isEmpty()) << c.name;
        // Even with a confirm step that agrees to everything, a failed transfer leaves nothing to
        // open.
        bool opened = false;
        m.SetOpenSteps([](const QString&) { return true; }, [&](const QString&) { return opened = true; });
        EXPECT_FALSE(m.OpenPackage());
        EXPECT_FALSE(opened);
    }
    // Reads the message left by the last row, so the "no folder" case has to stay at the end of
    // the table.
    EXPECT_TRUE(m.GetMessage().startsWith("Could not open " + folder.filePath("missing/Name.pkg.zip") + " for writing: "));
    EXPECT_EQ(canceled, 0);

    // Only web addresses are fetched.
    m.SetUrlText(QStringLiteral("file:///etc/hostname"));
    // No Wait here: the refusal is signalled before execute returns.
    m.execute();
    EXPECT_EQ(finished, ++expectedFinished);
    EXPECT_TRUE(m.GetMessage().startsWith("Download of file:///etc/hostname failed: "));
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(DownloadTest, CancelEndsTheTransferWithoutFinishing)
{
    // The first answer stalls halfway and the user cancels it; the second is whole.
    server.answer = [this](QTcpSocket* s, const QByteArray&) {
        // The request being answered is already in the list, so the size is 1 for the first and 2
        // for the second.
        if (server.requests.size() > 1) {
            CLoopbackHttp::Reply(s, "200 OK", "whole");
            return;
        }
        // Promises 1000 bytes but sends 10, which keeps the transfer open until it is cancelled.
        s->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n0123456789");
        // Goes through the event loop, so the cancel runs after this handler has returned.
        QTimer::singleShot(0, &m, &CDownloadManager::downloadCanceled);
    };
    m.SetPackage(server.Base(), QStringLiteral("Name"));
    m.execute();
    Wait();
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(m.IsReady());
    EXPECT_FALSE(m.HasSucceeded());
    EXPECT_EQ(progress.disposed, 1);
    EXPECT_TRUE(Files().isEmpty());

    // The address survives a cancel, so the same package can be started again without SetPackage.
    // It gets the plain name because the cancelled transfer left no file behind.
    m.execute();
    Wait();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(canceled, 1);
    EXPECT_TRUE(m.HasSucceeded());
    EXPECT_EQ(Files(), QStringList{"Name.pkg.zip"});
}

TEST_F(DownloadTest, WithoutContentLength)
{
    server.answer = [](QTcpSocket* s, const QByteArray&) {
        s->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nstreamed body");
        // Without a length, closing the connection is what marks the end of the body; otherwise
        // the transfer would stay open.
        s->disconnectFromHost();
    };
    m.SetPackage(server.Base(), QStringLiteral("Name"));
    m.execute();
    Wait();
    ASSERT_EQ(finished, 1);
    EXPECT_TRUE(m.HasSucceeded()) << m.GetMessage().toStdString();
    EXPECT_FALSE(progress.totals.empty());
    QFile file(folder.filePath("Name.pkg.zip"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "streamed body");
}

TEST_F(DownloadTest, RateTexts)
{
    // Sends headers only and the test never runs the event loop, so the progress reports come just
    // from the direct calls below.
    server.answer = [](QTcpSocket* s, const QByteArray&) {
        s->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
    };
    CVirtualClock clock(5000);
    CScopedOBClock scope(&clock);
    m.SetPackage(server.Base(), QStringLiteral("Name"));
    m.execute();
    // Exactly one second passes on the virtual clock after the start, so the byte count equals the
    // rate: 1023 stays in bytes, 1536 / 1024 gives 1.5 kB/s.
    clock.AdvanceMs(1000);
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {{900, "900.0 bytes/sec"}, {1023, "1023.0 bytes/sec"}, {1536, "1.5 kB/s"},
                 {2 * 1048576, "2.0 MB/s"}, {0, "0.0 bytes/sec"}};
    for (const auto& c : cases) {
        // Qt passes -1 as the total when the size is unknown; the rate text does not need it.
        m.downloadProgress(c.bytes, -1);
        EXPECT_EQ(progress.statuses.last(), c.text);
    }
    m.downloadCanceled();
    EXPECT_EQ(canceled, 1);
}

TEST(DownloadAddressTest, PackageAddressAndFileNames)
{
    // Plain http becomes https, and an explicit port 80 is dropped while 8080 stays. Loop-back
    // hosts keep http, which lets the other tests use a local server.
    const struct {
        const char* in;
        const char* out;
    } urls[] = {
        {"http://example.org/update/", "https://example.org/update/"},
        {"http://example.org:80/u", "https://example.org/u"},
        {"http://example.org:8080/u", "https://example.org:8080/u"},
        {"https://example.org/u", "https://example.org/u"},
        {"http://127.0.0.1:8080/u", "http://127.0.0.1:8080/u"},
        {"http://localhost/u", "http://localhost/u"},
    };
    for (const auto& u : urls)
        EXPECT_EQ(CDownloadManager::SecureUrl(QUrl(u.in)).toString(), u.out) << u.in;

    CDownloadManager m;
    // The missing slash after the base is added, and the directory parts of the name are dropped.
    m.SetPackage(QStringLiteral("http://example.org/update"), QStringLiteral("../../Evil"));
    EXPECT_EQ(m.GetUrlText(), "https://example.org/update/Evil.pkg.zip");

    QTemporaryDir folder;
    m.SetFolder(folder.path());
    EXPECT_EQ(m.SaveFileName(QUrl("https://h/a/")), folder.filePath("download"));
    // The encoded slashes count as separators: b/../../x.zip is cut to x.zip, so the result stays
    // in the folder. An address ending in a slash has no name and falls back to "download".
    EXPECT_EQ(m.SaveFileName(QUrl("https://h/a/b%2F..%2F..%2Fx.zip")), folder.filePath("x.zip"));
    // Both files are created empty just to occupy their names, which makes 2 the first free
    // number.
    QFile(folder.filePath("N.pkg.zip")).open(QIODevice::WriteOnly);
    QFile(folder.filePath("N.pkg.1.zip")).open(QIODevice::WriteOnly);
    EXPECT_EQ(m.SaveFileName(QUrl("https://h/N.pkg.zip")), folder.filePath("N.pkg.2.zip"));
}

} // namespace
