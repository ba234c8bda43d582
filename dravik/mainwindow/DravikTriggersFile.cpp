// The triggers file: the preset and channel bindings kept apart from the project, so one
// set can be carried from project to project.

#include <QDir>
#include <QFileInfo>

#include "mainwindow/Dravik.h"
#include "devices/FileWorkPause.h"
#include "patch/OBFileDialogs.h"
#include "widgets/OBMessageBox.h"

void Dravik::OpenTriggers()
{
    if (show.mainWndFlags.fileBusy)
        return;
    static QString sDir = QStringLiteral("Projects");
    const QString file = GetOpenFileName(this, QStringLiteral("Open triggers"), sDir, QStringLiteral("Triggers (*.xkt)"));
    if (file.isEmpty())
        return;
    // The project holds the triggers too.
    if (LoadTriggers(file))
        show.mainWndFlags.modified = true;
}

bool Dravik::LoadTriggers(const QString& fileName)
{
    if (show.mainWndFlags.fileBusy)
        return false;
    const QString file = fileName;
    const bool splashUp = pSplashScreen != nullptr;
    QString message;
    bool ok;
    {
        CFileWorkPause pause(pDmxThread, deviceManager, *this, show.mainWndFlags.fileBusy,
                             QStringLiteral("Opening triggers '%1'...").arg(StrippedName(file)));
        ok = show.OpenTriggers(file, message);
        if (ok) {
            show.mainWndFlags.triggersFile = file;
            bTriggersModified = false;
        }
    }
    if (!splashUp)
        RestoreSplashScreen();
    if (!ok) {
        // The show kept every trigger it had.
        OBWarning(this, QStringLiteral("Open triggers"),
                  QStringLiteral("The triggers '%1' could not be opened.\n%2").arg(StrippedName(file), message));
    }
    return ok;
}

void Dravik::SaveTriggers()
{
    if (!bTriggersModified)
        return;
    QString& current = show.mainWndFlags.triggersFile;
    const QString previous = current;
    QString file = current;
    if (file.isEmpty() || !QFileInfo(file).absoluteDir().exists()) {
        const QString proposal = QStringLiteral("Projects/%1.xkt").arg(QFileInfo(strCurFile).completeBaseName());
        file = GetSaveFileName(this, QStringLiteral("Save triggers"), proposal, QStringLiteral("Projects (*.xkt)"));
        current = file;
        show.mainWndFlags.modified = true;
        if (file.isEmpty())
            return;
    }
    QString message;
    if (!show.SaveTriggers(file, message)) {
        current = previous;
        OBWarning(this, QStringLiteral("Save triggers"),
                  QStringLiteral("The triggers '%1' could not be saved.\n%2").arg(StrippedName(file), message));
        return;
    }
    bTriggersModified = false;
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
