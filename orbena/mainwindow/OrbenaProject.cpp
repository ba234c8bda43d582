// The project commands of the main window: new, open, the recent shows, save, save as,
// export, the imports and the save question. The show reads and writes the documents and
// the shared commands (widgets/ProjectFiles.h) pause the output around them; here is what
// Orbena refuses, names and asks.

#include <QAction>
#include <QApplication>
#include <QFileInfo>

#include "mainwindow/Orbena.h"
#include "patch/OBFileDialogs.h"

namespace orbena {

namespace {

const char* const kProjectFilter = "Projects (*.xk1 *.xk2 *.obs)";

// Import patch and Import scenes: the project asked for in the command's own folder.
void AskAndImport(Orbena& w, QString& folder, bool patchOnly)
{
    const SMainWndFlags& flags = w.show.mainWndFlags;
    if (flags.liveBoard || flags.standAloneWnd || flags.fileBusy)
        return;
    const QString file = GetOpenFileName(&w, QStringLiteral("Open project"), folder, QLatin1String(kProjectFilter));
    if (file.isEmpty())
        return;
    w.ImportFile(file, patchOnly);
    if (flags.universeWarning)
        w.WarnUniverseNumber();
}

} // namespace

QString Orbena::openFolder = QStringLiteral("Projects");
QString Orbena::importPatchFolder = QStringLiteral("Projects");
QString Orbena::importScenesFolder = QStringLiteral("Projects");
QString Orbena::triggersFolder = QStringLiteral("Projects");

void Orbena::New()
{
    if (show.mainWndFlags.liveBoard || show.mainWndFlags.standAloneWnd || show.mainWndFlags.fileBusy ||
        !MaybeSave())
        return;
    projectFiles.NewProject([this]() {
        show.mainWndFlags.triggersFile.clear();
        bTriggersModified = false;
        show.New();
        SetCurrentFile(QString());
        Send3DPatch();
    });
    FileWorkEnded();
}

void Orbena::Open()
{
    if (show.mainWndFlags.liveBoard || show.mainWndFlags.standAloneWnd || show.mainWndFlags.fileBusy)
        return;
    CProjectFiles::Open(*this, openFolder, QLatin1String(kProjectFilter));
}

void Orbena::OpenLastShow()
{
    CProjectFiles::OpenLastShow(*this, sender());
}

void Orbena::handleMessage(const QString& file)
{
    if (!bInitDone || show.mainWndFlags.fileBusy)
        return;
    if (!file.isEmpty() && QFileInfo(file).exists())
        CProjectFiles::OpenAsked(*this, file, true);
}

void Orbena::Save()
{
    Save(this);
}

void Orbena::Save(QWidget* parent)
{
    if (show.mainWndFlags.fileBusy)
        return;
    if (bUntitled) {
        SaveAs(parent, false);
        return;
    }
    // An older project (".obs", ".xk1") is written as ".xk2" beside it; a name without a
    // suffix gets one.
    QString file = strCurFile;
    const QString suffix = QFileInfo(file).suffix();
    if (suffix.toLower() != QLatin1String("xk2")) {
        file.chop(suffix.size());
        if (!file.endsWith(QLatin1Char('.')))
            file += QLatin1Char('.');
        file += QStringLiteral("xk2");
        // The new file is all of the project: written even when nothing changed.
        show.mainWndFlags.modified = true;
    }
    SaveFile(file, false, parent);
}

void Orbena::SaveAs()
{
    SaveAs(this, false);
}

void Orbena::Export()
{
    SaveAs(this, true);
}

void Orbena::SaveAs(QWidget* parent, bool exportCopy)
{
    projectFiles.SaveUnderNewName(parent, exportCopy);
}

bool Orbena::SaveFile(const QString& file, bool exportCopy, QWidget* parent)
{
    return projectFiles.SaveFile(file, exportCopy, parent);
}

bool Orbena::MaybeSave(QWidget* parent)
{
    return projectFiles.MaybeSave(parent, [this, parent]() { Save(parent ? parent : this); });
}

void Orbena::ImportPatch()
{
    AskAndImport(*this, importPatchFolder, true);
}

void Orbena::ImportScenes()
{
    AskAndImport(*this, importScenesFolder, false);
}

void Orbena::ImportFile(const QString& file, bool patchOnly)
{
    if (show.mainWndFlags.fileBusy)
        return;
    projectFiles.Import(QStringLiteral("Importing project '%1'...").arg(StrippedName(file)),
                        [this, &file, patchOnly]() { show.Import(file, patchOnly); });
    FileWorkEnded();
}

} // namespace orbena
