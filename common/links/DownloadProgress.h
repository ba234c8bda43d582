#ifndef DOWNLOADPROGRESS_H
#define DOWNLOADPROGRESS_H

#include <QString>
#include <QtGlobal>

// What the download manager needs of its progress window. The window lives in the
// window layer; it passes its Cancel on to CDownloadManager::downloadCanceled().
class IDownloadProgress
{
public:
    virtual ~IDownloadProgress() = default;
    virtual void Show() = 0;
    // `total` -1: no size given.
    virtual void SetStatus(qint64 received, qint64 total, const QString& status) = 0;
    virtual void Clear() = 0;
    // Closes the window and deletes it once control is back in the event loop (the call
    // may come from inside the window's own Cancel).
    virtual void Dispose() = 0;
};

#endif
