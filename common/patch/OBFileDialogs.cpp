#include "patch/OBFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

#include "widgets/OBMessageBox.h"

namespace {

OBFileDialogHook& HookSlot()
{
    static OBFileDialogHook hook;
    return hook;
}

// The folder of the last file chosen in any of the dialogs, and the one that stands for the
// user's documents in tests ("" asks the system).
struct SDialogFolders {
    QString last;
    QString documents;
};
SDialogFolders& Folders()
{
    static SDialogFolders folders;
    return folders;
}
QString& LastFolder() { return Folders().last; }
QString& DocumentsSlot() { return Folders().documents; }

// Where a dialog starts whose own folder does not exist: the last folder used, else the
// user's documents, else the home folder (never the program's folder, where a relative
// default such as "Projects" would otherwise lead).
QString FallbackFolder()
{
    const QString& last = LastFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = !DocumentsSlot().isEmpty()
                                  ? DocumentsSlot()
                                  : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString StartFolder(const QString& dir)
{
    const QFileInfo folder(dir);
    return !dir.isEmpty() && folder.isDir() ? folder.absoluteFilePath() : FallbackFolder();
}

// Remembers the folder of a chosen path; "" (Cancel) changes nothing.
QString Chosen(const QString& path)
{
    if (!path.isEmpty())
        LastFolder() = QFileInfo(path).absolutePath();
    return path;
}

} // namespace

void SetOBFileDialogHook(OBFileDialogHook hook)
{
    HookSlot() = std::move(hook);
    // Each test starts without the folder another one chose.
    LastFolder().clear();
}

QString SetOBFileDialogDocuments(const QString& folder)
{
    return std::exchange(DocumentsSlot(), folder);
}

QString OBFileDialogFallbackFolder()
{
    return FallbackFolder();
}

QString GetOpenFileName(QWidget* parent, const QString& title, QString& dir, const QString& filter)
{
    const QString start = StartFolder(dir);
    QString file;
    if (HookSlot()) {
        file = HookSlot()(OB_FILE_OPEN, parent, title, start, filter);
    } else {
        LockOnTopWnds();
        file = QFileDialog::getOpenFileName(parent, title, start, filter);
        RestoreOnTopWnds();
    }
    if (!file.isEmpty())
        dir = QFileInfo(file).absolutePath();
    return Chosen(file);
}

QString GetSaveFileName(QWidget* parent, const QString& title, const QString& proposal, const QString& filter)
{
    // A proposal in a folder that does not exist keeps its name in the fallback folder.
    const QFileInfo proposed(proposal);
    QString start = proposal;
    if (proposal.isEmpty())
        start = FallbackFolder();
    else if (!proposed.absoluteDir().exists())
        start = FallbackFolder() + QLatin1Char('/') + proposed.fileName();
    if (HookSlot())
        return Chosen(HookSlot()(OB_FILE_SAVE, parent, title, start, filter));
    LockOnTopWnds();
    const QString file = QFileDialog::getSaveFileName(parent, title, start, filter);
    RestoreOnTopWnds();
    return Chosen(file);
}

QString GetExistingDirectory(QWidget* parent, const QString& title, const QString& start)
{
    const QString from = StartFolder(start);
    QString folder;
    if (HookSlot()) {
        folder = HookSlot()(OB_FILE_FOLDER, parent, title, from, QString());
    } else {
        LockOnTopWnds();
        folder = QFileDialog::getExistingDirectory(parent, title, from, QFileDialog::ShowDirsOnly);
        RestoreOnTopWnds();
    }
    // The folder chosen is where the user was: the next dialog without a folder starts in it.
    if (!folder.isEmpty())
        LastFolder() = QFileInfo(folder).absoluteFilePath();
    return folder;
}

void ReplaceExtension(QString& path, const QString& text)
{
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : name.mid(dot + 1);
    path.replace(QLatin1Char('.') + suffix, text, Qt::CaseSensitive);
}
