/*
 * Drives an update from the download to the start of the installer, with the window disabled
 * meanwhile. UpdateSoftware prepares the download manager and returns; the manager's signals then
 * lead to CancelDownload or InstallSoftware, which opens the package, waits for the unpacked
 * installer and closes the window. Each early return of InstallSoftware enables the window again,
 * and a new exit there must do the same.
 */
#include "widgets/SoftwareUpdate.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "frame/OBClock.h"
#include "frame/OBOem.h"
#include "links/DownloadManager.h"
#include "widgets/OBMessageBox.h"
#include "widgets/TextProgressBarWnd.h"

namespace {
// In milliseconds; the sleeps take microseconds, hence their factor of 1000. With 500 and 10000
// the installer is looked for at most 21 times, the first after 500 ms and the last after 10500
// ms.
constexpr qint64 kInstallerPollMs = 500;
constexpr qint64 kInstallerWaitMs = 10000;
} // namespace

CSoftwareUpdate::CSoftwareUpdate(QWidget* window, CDownloadManager& manager, const Opener& open,
                                 const MaybeSave& maybeSave)
    : QObject(window), m_window(window), m_manager(manager), m_open(open), m_maybeSave(maybeSave)
{
}

bool CSoftwareUpdate::Confirm(const QString& text) const
{
    return OBQuestion(m_window, _OEM_APP_NAME_, text) == QMessageBox::Yes;
}

void CSoftwareUpdate::UpdateSoftware(const QString& baseUrl)
{
    // Comes before anything is connected or disabled, so a refusal leaves nothing to undo. An
    // empty function counts as consent.
    if (m_maybeSave && !m_maybeSave())
        return;
    m_manager.SetProgressFactory(CTextProgressBarWnd::Factory(m_window));
    // A second update meets the same manager: without UniqueConnection one `finished` would run
    // InstallSoftware twice.
    connect(&m_manager, &CDownloadManager::cancel, this, &CSoftwareUpdate::CancelDownload, Qt::UniqueConnection);
    connect(&m_manager, &CDownloadManager::finished, this, &CSoftwareUpdate::InstallSoftware,
            Qt::UniqueConnection);
    m_manager.SetPackage(baseUrl, _OEM_UPDATE_);
    // Both steps capture `this`, so they must not be called once this object is gone.
    m_manager.SetOpenSteps(
        [this](const QString& file) {
            return Confirm(QStringLiteral("Open the downloaded update \"%1\"?").arg(QDir::toNativeSeparators(file)));
        },
        [this](const QString& file) { return m_open(QUrl::fromLocalFile(file)); });
    m_window->setEnabled(false);
    // The zero timer starts the transfer from the event loop, after this method has returned.
    QTimer::singleShot(0, &m_manager, &CDownloadManager::execute);
}

void CSoftwareUpdate::CancelDownload()
{
    m_window->setEnabled(true);
}

void CSoftwareUpdate::InstallSoftware()
{
    if (!m_manager.HasSucceeded()) {
        m_window->setEnabled(true);
        OBWarning(m_window, _OEM_APP_NAME_, m_manager.GetMessage());
        return;
    }
    // After a transfer the manager's address is the saved file, relative to the working
    // folder unless it chose a folder of its own.
    const QString package = QFileInfo(QDir::current(), m_manager.GetUrlText()).absoluteFilePath();
    if (!QFileInfo::exists(package)) {
        m_window->setEnabled(true);
        OBWarning(m_window, _OEM_APP_NAME_, QStringLiteral("FILE NOT FOUND"));
        return;
    }
    if (!m_manager.OpenPackage()) {
        m_window->setEnabled(true);
        return;
    }
    // The installer is expected beside the archive, under its name without the ending:
    // `Setup.app.zip` becomes `Setup.app`. The match is case-sensitive, and a package with another
    // ending is itself taken as the installer.
    QString installer = package;
    if (installer.endsWith(QLatin1String(".zip")))
        installer.chop(4);
    // The desktop unpacks the archive on its own time. The wait stands the window still,
    // as the program is about to quit anyway.
    bool found = false;
    OBClock().SleepUs(kInstallerPollMs * 1000);
    for (qint64 waited = 0;; waited += kInstallerPollMs) {
        found = QFileInfo::exists(installer);
        if (found || waited >= kInstallerWaitMs)
            break;
        OBClock().SleepUs(kInstallerPollMs * 1000);
    }
    if (!found) {
        m_window->setEnabled(true);
        OBWarning(m_window, _OEM_APP_NAME_, QStringLiteral("FILE NOT FOUND"));
        return;
    }
    if (!Confirm(QStringLiteral("Start the update installer \"%1\"? %2 closes.")
                     .arg(QDir::toNativeSeparators(installer), _OEM_APP_NAME_))) {
        m_window->setEnabled(true);
        return;
    }
    m_open(QUrl::fromLocalFile(installer));
    m_window->close();
}
