// The main window's part of opening a project: the file name, the window title and the
// pause around the reading.

#include <QAction>
#include <QFileInfo>

#include "frame/OBOem.h"
#include "mainwindow/Dravik.h"
#include "devices/FileWorkPause.h"
#include "widgets/OBMessageBox.h"
#include "widgets/ProjectName.h"

bool Dravik::LoadFile(const QString& fileName)
{
    // Another file command is running (the splash processes events): the show is not ours.
    if (show.mainWndFlags.fileBusy)
        return false;
    // A copy: the caller may pass strCurFile, which SetCurrentFile replaces.
    const QString file = fileName;
    LeaveCurrentShow();
    const bool splashUp = splashHolder.Screen() != nullptr;
    QString message;
    bool ok;
    {
        CFileWorkPause pause(pDmxThread, deviceManager, *this, show.mainWndFlags.fileBusy,
                             QStringLiteral("Opening project '%1'...").arg(StrippedName(file)));
        ok = show.Open(file, message);
        if (ok) {
            QFileInfo info(file);
            if (info.suffix().toLower() != QLatin1String("xk3"))
                SetCurrentFile(info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".xk3"));
            else
                SetCurrentFile(file);
        } else {
            show.New();
            SetCurrentFile(QString());
        }
        Send3DPatch();
    }
    if (show.links.fixturesView)
        show.links.fixturesView->Repaint();
    EndProjectOpen(this, *this, splashUp, ok, show.mainWndFlags.universeWarning, file, message);
    return ok;
}

void Dravik::SetCurrentFile(const QString& file)
{
    show.mainWndFlags.modified =
        NameProject(file, QStringLiteral("project%1.xk3"), sequenceNumber, strCurFile, bUntitled);
    setWindowTitle(ProjectTitle(strCurFile));
}

QString Dravik::StrippedName(const QString& file)
{
    return StrippedProjectName(file);
}

bool Dravik::GetCurrentFile(QString& file) const
{
    file = bUntitled ? QString() : strCurFile;
    return true;
}

void Dravik::LeaveCurrentShow()
{
    if (actReleaseLive)
        actReleaseLive->setEnabled(false);
    if (show.links.timeLineWnd)
        show.links.timeLineWnd->Stop();
    show.mainWndFlags.triggersFile.clear();
    bTriggersModified = false;
}
