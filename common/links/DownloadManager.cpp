/*
 * Runs one transfer at a time: execute() or DoDownload() starts the request, downloadProgress()
 * feeds the window, and downloadFinished() or downloadCanceled() ends it. m_bReady is false in
 * between and turns away a second start. m_strUrl first holds the address to fetch and later the
 * saved file's path, so execute() needs a new address before it can fetch again. Replies that end
 * during a progress report wait in m_endedReplies until the report is over.
 */
#include "links/DownloadManager.h"

#include "frame/OBClock.h"
#include "links/DownloadProgress.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

QString FailedText(const QUrl& url, const QString& error)
{
    // Both texts go in with a single arg() call: an encoded address may contain %2F, whose %2 a
    // chained second call would replace with the error text.
    return QStringLiteral("Download of %1 failed: %2\n").arg(QString::fromLocal8Bit(url.toEncoded()), error);
}

bool IsLocalHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

CDownloadManager::CDownloadManager(QObject* parent)
    : QObject(parent), m_open([](const QString& file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); })
{
}

CDownloadManager::~CDownloadManager()
{
    qDeleteAll(m_endedReplies);
    if (m_reply) {
        // abort() emits finished() at once, which would run downloadFinished() on an object being
        // destroyed, so the signals are cut first.
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        delete m_reply;
    }
    if (m_progress)
        m_progress->Dispose();
}

QUrl CDownloadManager::SecureUrl(const QUrl& url)
{
    if (url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0 || IsLocalHost(url.host()))
        return url;
    QUrl secure(url);
    secure.setScheme(QStringLiteral("https"));
    // An explicit port 80 belongs to plain HTTP, so it is dropped and HTTPS uses its default.
    // Other ports stay: 8080 remains 8080.
    if (secure.port() == 80)
        secure.setPort(-1);
    return secure;
}

// With the base path /upd and the name a/b/Pack, the path becomes /upd/Pack.pkg.zip.
void CDownloadManager::SetPackage(const QString& baseUrl, const QString& updateName)
{
    QUrl url(baseUrl, QUrl::TolerantMode);
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    // The update name is a name, never a path.
    url.setPath(path + QFileInfo(updateName).fileName() + QStringLiteral(".pkg.zip"));
    m_strUrl = SecureUrl(url).toString();
}

void CDownloadManager::execute()
{
    DoDownload(QUrl(m_strUrl, QUrl::TolerantMode));
}

void CDownloadManager::DoDownload(const QUrl& url)
{
    if (!m_bReady)
        return;
    m_bReady = false;
    m_bSucceeded = false;
    m_bFinishPending = true;
    m_requested = SecureUrl(url);

    // A refused address ends like a failed transfer, through finished() with HasSucceeded() false.
    // The state is reset before the signal, so a receiver may start another download from its
    // slot.
    const QString scheme = m_requested.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        m_strMessage = FailedText(m_requested, tr("Only HTTP and HTTPS addresses can be fetched"));
        m_bReady = true;
        m_bFinishPending = false;
        emit finished();
        return;
    }

    // Each transfer gets its own window, because DisposeProgress() gives the last one up.
    if (!m_progress && m_progressFactory)
        m_progress = m_progressFactory(this);
    if (m_progress)
        m_progress->Show();

    QNetworkRequest request(m_requested);
    // A redirect is an answer of its own, never followed: the package comes from the
    // configured server or not at all.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &CDownloadManager::downloadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &CDownloadManager::downloadFinished);
    m_startMs = OBClock().NowMs();
}

void CDownloadManager::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (!m_progress)
        return;
    // At least 1 ms, so that a report in the starting millisecond does not divide by zero. For
    // example, 3145728 bytes in 2000 ms are 1572864 bytes/sec, shown as 1.5 MB/s.
    const qint64 elapsed = std::max<qint64>(1, OBClock().NowMs() - m_startMs);
    double speed = double(bytesReceived) * 1000.0 / double(elapsed);
    QString unit;
    if (speed < 1024) {
        unit = QStringLiteral("bytes/sec");
    } else if (speed < 1024 * 1024) {
        speed /= 1024;
        unit = QStringLiteral("kB/s");
    } else {
        speed /= 1024 * 1024;
        unit = QStringLiteral("MB/s");
    }
    ++m_iInProgress;
    m_progress->SetStatus(bytesReceived, bytesTotal,
                          QStringLiteral("%1 %2").arg(speed, 0, 'f', 1).arg(unit));
    // Reports can nest, and only the outermost brings the count back to 0 and releases the
    // replies. m_progress is not touched after SetStatus(), since the transfer may have ended
    // meanwhile and cleared it.
    if (--m_iInProgress == 0) {
        for (QNetworkReply* reply : qAsConst(m_endedReplies))
            reply->deleteLater();
        m_endedReplies.clear();
    }
}

void CDownloadManager::DropReply(QNetworkReply* reply)
{
    // deleteLater() would not be late enough here: an event loop run by the window could delete
    // the reply while it is still emitting.
    if (m_iInProgress > 0)
        m_endedReplies << reply;
    else
        reply->deleteLater();
}

QString CDownloadManager::SaveFileName(const QUrl& url) const
{
    // Decoding comes first, so that an encoded slash also separates folders and only the last part
    // of the path is used as the name.
    const QFileInfo info(url.path(QUrl::FullyDecoded));
    QString base = info.completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("download");
    const QString suffix = info.suffix();
    const QString extension = suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix;

    const QDir folder(m_strFolder.isEmpty() ? QDir::currentPath() : m_strFolder);
    QString name = folder.filePath(base + extension);
    if (QFile::exists(name)) {
        base += QLatin1Char('.');
        int i = 1;
        // The number goes before the last suffix because completeBaseName() keeps the earlier
        // ones: Name.pkg.zip splits into Name.pkg and zip.
        while (QFile::exists(folder.filePath(base + QString::number(i) + extension)))
            ++i;
        name = folder.filePath(base + QString::number(i) + extension);
    }
    return name;
}

bool CDownloadManager::SaveToDisk(const QString& fileName, QIODevice* data)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_strMessage = QStringLiteral("Could not open %1 for writing: %2\n").arg(fileName, file.errorString());
        return false;
    }
    const QByteArray bytes = data->readAll();
    // QFile buffers its writes, so a full disk may show only in flush() or close(). That is why
    // the error is tested again after closing.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        // A cut-off package must not look like a download.
        m_strMessage = QStringLiteral("Could not write %1: %2\n").arg(fileName, file.errorString());
        file.remove();
        return false;
    }
    return true;
}

void CDownloadManager::downloadFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    if (m_progress)
        m_progress->Clear();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An unfollowed redirect is no network error: it gets past this test and fails the next one,
    // for instance as HTTP 302. A reply without a status reads as 0 and fails there too.
    if (reply->error() != QNetworkReply::NoError) {
        m_strMessage = FailedText(m_requested, reply->errorString());
    } else if (status < 200 || status > 299) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        m_strMessage = FailedText(m_requested, QStringLiteral("HTTP %1 %2").arg(status).arg(reason).trimmed());
    } else {
        const QString name = SaveFileName(m_requested);
        m_strUrl = name;
        if (SaveToDisk(name, reply)) {
            m_strMessage = QStringLiteral("Download of %1 succeded (saved to %2)\n")
                               .arg(QString::fromLocal8Bit(m_requested.toEncoded()), name);
            m_bSucceeded = true;
        }
    }

    // The reply, the window and the flags are settled before finished() is emitted, so that a
    // receiver can start the next transfer at once.
    DropReply(reply);
    m_reply = nullptr;
    DisposeProgress();
    m_bReady = true;
    if (m_bFinishPending) {
        m_bFinishPending = false;
        emit finished();
    }
}

// Ends a running transfer with cancel() instead of finished(); without one it does nothing.
void CDownloadManager::downloadCanceled()
{
    if (m_bReady)
        return;
    if (m_reply) {
        // Aborting finishes the reply at once: it must not count as a finished download.
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        DropReply(m_reply);
        m_reply = nullptr;
    }
    DisposeProgress();
    m_bSucceeded = false;
    m_bReady = true;
    emit cancel();
}

void CDownloadManager::DisposeProgress()
{
    if (!m_progress)
        return;
    // The member is cleared first, so a call that comes back in during Dispose() finds no window
    // to dispose of again.
    IDownloadProgress* progress = m_progress;
    m_progress = nullptr;
    progress->Dispose();
}

void CDownloadManager::SetOpenSteps(ConfirmStep confirm, OpenStep open)
{
    m_confirm = std::move(confirm);
    m_open = std::move(open);
}

bool CDownloadManager::OpenPackage()
{
    // There is no confirm step until SetOpenSteps() supplies one, so by default nothing is opened.
    if (!m_bSucceeded || !m_confirm || !m_open)
        return false;
    if (!m_confirm(m_strUrl))
        return false;
    return m_open(m_strUrl);
}
