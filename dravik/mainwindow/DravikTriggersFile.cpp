// The triggers file: the preset and channel bindings kept apart from the project, so one
// set can be carried from project to project.

#include "mainwindow/Dravik.h"

void Dravik::OpenTriggers()
{
    static QString sDir = QStringLiteral("Projects");
    projectFiles.OpenTriggers(this, sDir);
}

bool Dravik::LoadTriggers(const QString& file)
{
    return projectFiles.LoadTriggers(file, this);
}

void Dravik::SaveTriggers()
{
    projectFiles.SaveTriggers(this);
}

void Dravik::ResetTriggers()
{
    if (show.mainWndFlags.fileBusy)
        return;
    show.ReleaseChannelsTriggers();
    show.mainWndFlags.triggersFile.clear();
    // The faders point into the records just freed: rebuilt whether shown or not.
    if (IDmxChannelsWnd* channels = show.links.dmxChannelsWnd)
        channels->UpdateShow();
    show.mainWndFlags.modified = true;
}
