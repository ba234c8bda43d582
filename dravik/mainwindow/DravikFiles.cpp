// The main window's part of opening a project: the file name, the window title and the
// pause around the reading.

#include <QAction>
#include <QFileInfo>

#include "frame/OBOem.h"
#include "mainwindow/Dravik.h"
#include "widgets/OBMessageBox.h"
#include "widgets/ProjectName.h"

bool Dravik::LoadFile(const QString& file)
{
    if (show.mainWndFlags.fileBusy)
        return false;
    LeaveCurrentShow();
    // A project of another suffix is saved as this program's project beside it.
    const auto named = [](const QString& opened) {
        const QFileInfo info(opened);
        if (info.suffix().toLower() == QLatin1String("xk3"))
            return opened;
        return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".xk3");
    };
    return CProjectFiles::Load(*this, file, named, [this] {
        if (show.links.fixturesView)
            show.links.fixturesView->Repaint();
    });
}

void Dravik::SetCurrentFile(const QString& file)
{
    projectFiles.Name(*this, file);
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
