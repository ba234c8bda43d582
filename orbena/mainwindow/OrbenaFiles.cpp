// The main window's part of opening a project: the file name, the window title and the
// pause around the reading.

#include "devices/FileWorkPause.h"
#include "fixtureview/FixturesWnd.h"
#include "mainwindow/Orbena.h"
#include "widgets/ProjectName.h"

namespace orbena {

bool Orbena::LoadFile(const QString& fileName)
{
    // Another file command is running (the splash processes events): the show is not ours.
    if (show.mainWndFlags.fileBusy)
        return false;
    // A copy: the caller may pass strCurFile, which SetCurrentFile replaces.
    const QString file = fileName;
    show.mainWndFlags.triggersFile.clear();
    bTriggersModified = false;
    const bool splashUp = pSplashScreen != nullptr;
    QString message;
    bool ok;
    {
        CFileWorkPause pause(pDmxThread, deviceManager, *this, show.mainWndFlags.fileBusy,
                             QStringLiteral("Opening project '%1'...").arg(StrippedName(file)));
        ok = show.Open(file, message);
        if (ok) {
            SetCurrentFile(file);
        } else {
            show.New();
            SetCurrentFile(QString());
        }
        Send3DPatch();
    }
    FileWorkEnded();
    EndProjectOpen(this, *this, splashUp, ok, show.mainWndFlags.universeWarning, file, message);
    return ok;
}

void Orbena::SetCurrentFile(const QString& file)
{
    show.mainWndFlags.modified =
        NameProject(file, QStringLiteral("project%1.xk2"), sequenceNumber, strCurFile, bUntitled);
    setWindowTitle(ProjectTitle(strCurFile));
}

QString Orbena::StrippedName(const QString& file)
{
    return StrippedProjectName(file);
}

void Orbena::FileWorkEnded()
{
    if (pFixturesWnd)
        pFixturesWnd->FileWorkEnded();
}

bool Orbena::GetCurrentFile(QString& file) const
{
    file = bUntitled ? QString() : strCurFile;
    return true;
}

} // namespace orbena
