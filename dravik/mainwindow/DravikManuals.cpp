// The Help menu's manuals and the start of the remote-control program.

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "frame/OBOem.h"
#include "mainwindow/Dravik.h"
#include "mainwindow/DravikManuals.h"
#include "widgets/Manuals.h"

namespace {

// Dravik's manuals: titles from word 475, in their own folder.
CManuals DravikManuals(const CManuals::Opener& open)
{
    return CManuals(475, QStringLiteral("Manuals/dravik/"), open);
}

}

QString Dravik::GetManual(int nEntry)
{
    return DravikManuals(nullptr).GetManual(nEntry);
}

void Dravik::StartManual(int nEntry)
{
    auto open = [this](const QUrl& url) { return OpenUrl(url); };
    QString relative;
    if (_OEM_TYPE_ == VESPIN_OEM_TYPE) {
        if (nEntry < 0 || nEntry >= NB_VESPIN_MANUALS)
            return;
        relative = QString::fromUtf8(VESPIN_MANUALS[nEntry]);
    } else if (_OEM_TYPE_ == FENDRO_OEM_TYPE) {
        if (nEntry < 0 || nEntry >= NB_FENDRO_MANUALS)
            return;
        relative = QString::fromUtf8(FENDRO_MANUALS[nEntry]);
    } else {
        DravikManuals(open).StartManual(nEntry);
        return;
    }
    // A branding's own manual has no translations to fall back from.
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/Manuals/") + relative +
                         QStringLiteral(".pdf");
    if (QFileInfo::exists(path))
        open(QUrl::fromLocalFile(path));
}

bool Dravik::OpenUrl(const QUrl& url)
{
    return m_urlOpener ? m_urlOpener(url) : QDesktopServices::openUrl(url);
}

void Dravik::StartTasmo()
{
    netLinks.StartRemoteProgram();
}
