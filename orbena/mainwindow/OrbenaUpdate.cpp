// The software update, through the shared helper over the window's download manager.

#include "mainwindow/Orbena.h"
#include "widgets/SoftwareUpdate.h"

namespace orbena {

void Orbena::UpdateSoftware()
{
    if (!softwareUpdate)
        softwareUpdate = new CSoftwareUpdate(
            this, downloadManager, [this](const QUrl& url) { return OpenUrl(url); }, [this] { return MaybeSave(); });
    softwareUpdate->UpdateSoftware(iniFile.m_strUpdateUrl);
}

void Orbena::CancelDownload()
{
    if (softwareUpdate)
        softwareUpdate->CancelDownload();
}

void Orbena::InstallDownloaded()
{
    if (softwareUpdate)
        softwareUpdate->InstallSoftware();
}

} // namespace orbena
