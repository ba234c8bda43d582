// The software update: the package is fetched beside the program, handed to the desktop
// (which unpacks it) and its installer opened, after which the program quits. Both hand-
// overs run code that came from the network, so the user confirms each one.

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include "frame/OBClock.h"
#include "frame/OBOem.h"
#include "mainwindow/Dravik.h"
#include "widgets/OBMessageBox.h"
#include "widgets/TextProgressBarWnd.h"

#include <QMessageBox>

namespace {
constexpr qint64 kInstallerPollMs = 500;
constexpr qint64 kInstallerWaitMs = 10000;

bool Confirm(QWidget* parent, const QString& text)
{
    return OBQuestion(parent, _OEM_APP_NAME_, text) == QMessageBox::Yes;
}
} // namespace

void Dravik::UpdateSoftware()
{
    if (!MaybeSave())
        return;
    downloadManager.SetProgressFactory(CTextProgressBarWnd::Factory(this));
    connect(&downloadManager, &CDownloadManager::cancel, this, &Dravik::CancelDownload, Qt::UniqueConnection);
    connect(&downloadManager, &CDownloadManager::finished, this, &Dravik::InstallSoftware, Qt::UniqueConnection);
    downloadManager.SetPackage(iniFile.m_strUpdateUrl, _OEM_UPDATE_);
    downloadManager.SetOpenSteps(
        [this](const QString& file) {
            return Confirm(this, QStringLiteral("Open the downloaded update \"%1\"?")
                                     .arg(QDir::toNativeSeparators(file)));
        },
        [this](const QString& file) { return OpenUrl(QUrl::fromLocalFile(file)); });
    setEnabled(false);
    QTimer::singleShot(0, &downloadManager, &CDownloadManager::execute);
}

void Dravik::CancelDownload()
{
    setEnabled(true);
}

void Dravik::InstallSoftware()
{
    if (!downloadManager.HasSucceeded()) {
        setEnabled(true);
        OBWarning(this, _OEM_APP_NAME_, downloadManager.GetMessage());
        return;
    }
    // After a transfer the manager's address is the saved file, relative to the working
    // folder unless it chose a folder of its own.
    const QString package = QFileInfo(QDir::current(), downloadManager.GetUrlText()).absoluteFilePath();
    if (!QFileInfo::exists(package)) {
        setEnabled(true);
        OBWarning(this, _OEM_APP_NAME_, QStringLiteral("FILE NOT FOUND"));
        return;
    }
    if (!downloadManager.OpenPackage()) {
        setEnabled(true);
        return;
    }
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
        setEnabled(true);
        OBWarning(this, _OEM_APP_NAME_, QStringLiteral("FILE NOT FOUND"));
        return;
    }
    if (!Confirm(this, QStringLiteral("Start the update installer \"%1\"? %2 closes.")
                           .arg(QDir::toNativeSeparators(installer), _OEM_APP_NAME_))) {
        setEnabled(true);
        return;
    }
    OpenUrl(QUrl::fromLocalFile(installer));
    close();
}
