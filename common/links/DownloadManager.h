#ifndef DOWNLOADMANAGER_H
#define DOWNLOADMANAGER_H

#include <QNetworkAccessManager>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class IDownloadProgress;
class QIODevice;
class QNetworkReply;

// Fetches the software update package into a folder, showing the transfer in a progress
// window, and opens it only when the user agrees. Everything runs on the GUI thread.
class CDownloadManager : public QObject
{
    Q_OBJECT
public:
    using ProgressFactory = std::function<IDownloadProgress*(CDownloadManager*)>;
    // Asked before the package is opened; true: open it.
    using ConfirmStep = std::function<bool(const QString& file)>;
    // Opens the saved package; true when it was handed on.
    using OpenStep = std::function<bool(const QString& file)>;

    explicit CDownloadManager(QObject* parent = nullptr);
    ~CDownloadManager() override;

    // The window shown during a transfer; none by default.
    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }
    // Where the file is saved (the current folder by default).
    void SetFolder(const QString& folder) { m_strFolder = folder; }
    QString GetFolder() const { return m_strFolder; }

    // The package "<update name>.pkg.zip" in the folder at `baseUrl`; plain HTTP is
    // raised to HTTPS unless the server is on this machine.
    void SetPackage(const QString& baseUrl, const QString& updateName);
    // The address to fetch; after a successful transfer, the saved file's path.
    void SetUrlText(const QString& text) { m_strUrl = text; }
    QString GetUrlText() const { return m_strUrl; }
    static QUrl SecureUrl(const QUrl& url);

    void DoDownload(const QUrl& url);
    // A free name in the folder for the file the address names; an existing file is
    // never reused: Name.pkg.zip, Name.pkg.1.zip, Name.pkg.2.zip...
    QString SaveFileName(const QUrl& url) const;
    bool SaveToDisk(const QString& fileName, QIODevice* data);

    bool IsReady() const { return m_bReady; }
    bool HasSucceeded() const { return m_bSucceeded; }
    QString GetMessage() const { return m_strMessage; }

    void SetOpenSteps(ConfirmStep confirm, OpenStep open);
    // Opens the saved package after the confirm step agreed; false otherwise.
    bool OpenPackage();

public slots:
    void execute();
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadCanceled();
    void downloadFinished();

signals:
    void cancel();
    void finished();

private:
    void DisposeProgress();
    void DropReply(QNetworkReply* reply);

    QNetworkAccessManager m_network;
    QNetworkReply* m_reply = nullptr;
    bool m_bReady = true;
    bool m_bFinishPending = true;
    QString m_strMessage;
    QString m_strUrl;
    QUrl m_requested;
    qint64 m_startMs = 0;
    // Inside a progress report: the window may run the event loop, in which the transfer
    // can end. Its reply is still emitting the report then, so it is let go only after.
    int m_iInProgress = 0;
    QList<QNetworkReply*> m_endedReplies;
    ProgressFactory m_progressFactory;
    IDownloadProgress* m_progress = nullptr;
    bool m_bSucceeded = false;
    QString m_strFolder;
    ConfirmStep m_confirm;
    OpenStep m_open;
};

#endif
