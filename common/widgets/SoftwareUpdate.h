#ifndef SOFTWAREUPDATE_H
#define SOFTWAREUPDATE_H

#include <QObject>
#include <QUrl>

#include <functional>

class CDownloadManager;
class QWidget;

// The software update of a main window: the package is fetched beside the program, handed
// to the desktop (which unpacks it) and its installer opened, after which the window
// closes. Both hand-overs run code that came from the network, so the user confirms each
// one. The window stays disabled from the download's start until it is cancelled, fails
// or the installer is opened.
class CSoftwareUpdate : public QObject
{
    Q_OBJECT
public:
    using Opener = std::function<bool(const QUrl&)>;
    // The window's question about unsaved work; false: the user cancelled.
    using MaybeSave = std::function<bool()>;

    CSoftwareUpdate(QWidget* window, CDownloadManager& manager, const Opener& open, const MaybeSave& maybeSave);

    // Fetches the branding's package from the folder `baseUrl`.
    void UpdateSoftware(const QString& baseUrl);

public slots:
    void CancelDownload();
    void InstallSoftware();

private:
    bool Confirm(const QString& text) const;

    QWidget* m_window;
    CDownloadManager& m_manager;
    Opener m_open;
    MaybeSave m_maybeSave;
};

#endif
