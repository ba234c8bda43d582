// The Help menu: the manuals, the two customer brandings' manuals and the about box.

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>

#include "mainwindow/Orbena.h"
#include "widgets/AboutDlg.h"
#include "widgets/Manuals.h"
#include "widgets/OBMessageBox.h"

namespace orbena {

QRect Orbena::aboutGeometry(0, 0, -1, -1);

namespace {

// Orbena's manuals: titles from word 174, in their own folder.
CManuals OrbenaManuals(const CManuals::Opener& open, const QString& programFolder = QString())
{
    return CManuals(174, QStringLiteral("Manuals/orbena/"), open, programFolder);
}

void SayNoManual(Orbena& w)
{
    OBInformation(&w, QStringLiteral("Info"), QStringLiteral("There is no manual..."));
}

// A customer's manual: one fixed file, no translations.
void OpenCustomerManual(Orbena& w, const char* name)
{
    const QString folder = w.programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : w.programFolder;
    const QString path = folder + QStringLiteral("/Manuals/orbena/") + QLatin1String(name);
    if (QFileInfo::exists(path))
        w.OpenUrl(QUrl::fromLocalFile(path));
    else
        SayNoManual(w);
}

} // namespace

QString Orbena::GetManual(int nEntry)
{
    return OrbenaManuals(nullptr).GetManual(nEntry);
}

void Orbena::StartManual(int nEntry)
{
    // A menu entry that does nothing at all looks broken: a missing manual says so, as a
    // missing customer manual does.
    if (!OrbenaManuals([this](const QUrl& url) { return OpenUrl(url); }, programFolder).StartManual(nEntry))
        SayNoManual(*this);
}

void Orbena::OnBrontelManual()
{
    OpenCustomerManual(*this, "Customer manual A.pdf");
}

void Orbena::OnQuessaManual()
{
    OpenCustomerManual(*this, "Customer manual B.pdf");
}

bool Orbena::OpenUrl(const QUrl& url)
{
    return urlOpener ? urlOpener(url) : QDesktopServices::openUrl(url);
}

void Orbena::About()
{
    ShowAbout(this, show.showVersion, InterfaceNames(deviceManager), aboutGeometry);
}

} // namespace orbena
