#ifndef TEXTPROGRESSBARWND_H
#define TEXTPROGRESSBARWND_H

#include "links/DownloadProgress.h"

#include <QDialog>

class CDownloadManager;
class QLabel;
class QProgressBar;
class QPushButton;

// The small window over a download: the transfer rate, a progress bar and Cancel.
class CTextProgressBarWnd : public QDialog, public IDownloadProgress
{
    Q_OBJECT
public:
    explicit CTextProgressBarWnd(QWidget* parent = nullptr);

    // A factory for CDownloadManager::SetProgressFactory: windows over `parent` whose
    // Cancel cancels the manager's transfer.
    static std::function<IDownloadProgress*(CDownloadManager*)> Factory(QWidget* parent);

    void Show() override { show(); }
    void SetStatus(qint64 received, qint64 total, const QString& status) override;
    void Clear() override;
    void Dispose() override;
    void Update();

    QLabel* GetLabel() const { return m_label; }
    QProgressBar* GetProgressBar() const { return m_bar; }
    QPushButton* GetCancelButton() const { return m_cancel; }

public slots:
    void Cancel();

signals:
    void cancel();

private:
    qint64 m_received = 0;
    qint64 m_total = -1;
    QString m_strStatus;
    QLabel* m_label;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
};

#endif
