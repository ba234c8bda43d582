// The software update, through the shared helper over the window's download manager.

#include "mainwindow/Dravik.h"
#include "widgets/SoftwareUpdate.h"

void Dravik::UpdateSoftware()
{
    if (!m_pSoftwareUpdate)
        m_pSoftwareUpdate = new CSoftwareUpdate(
            this, downloadManager, [this](const QUrl& url) { return OpenUrl(url); }, [this] { return MaybeSave(); });
    m_pSoftwareUpdate->UpdateSoftware(iniFile.m_strUpdateUrl);
}

void Dravik::CancelDownload()
{
    if (m_pSoftwareUpdate)
        m_pSoftwareUpdate->CancelDownload();
}

void Dravik::InstallSoftware()
{
    if (m_pSoftwareUpdate)
        m_pSoftwareUpdate->InstallSoftware();
}
