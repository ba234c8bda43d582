// The triggers file: the channel bindings kept apart from the project, so one set can be
// carried from project to project.

#include "mainwindow/Orbena.h"
#include "liveboard/PresetsWnd.h"

namespace orbena {

void Orbena::OpenTriggers()
{
    if (!show.mainWndFlags.liveBoard)
        projectFiles.OpenTriggers(this, triggersFolder);
}

bool Orbena::LoadTriggers(const QString& file)
{
    return projectFiles.LoadTriggers(file, this);
}

void Orbena::SaveTriggers()
{
    if (!show.mainWndFlags.liveBoard)
        SaveTriggers(this);
}

void Orbena::SaveTriggers(QWidget* parent)
{
    projectFiles.SaveTriggers(parent);
}

void Orbena::ResetTriggers()
{
    if (show.mainWndFlags.liveBoard || show.mainWndFlags.fileBusy)
        return;
    show.ReleaseChannelsTriggers();
    show.mainWndFlags.triggersFile.clear();
    if (show.mainWndFlags.presetsTab && pPresetsWnd)
        pPresetsWnd->UpdateSelection();
    // The faders point into the records just freed: rebuilt whether shown or not.
    if (IDmxChannelsWnd* channels = show.links.dmxChannelsWnd)
        channels->UpdateShow();
    show.mainWndFlags.modified = true;
}

} // namespace orbena
