#include "patch/OBFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "widgets/OBMessageBox.h"

namespace {

OBFileDialogHook& HookSlot()
{
    static OBFileDialogHook hook;
    return hook;
}

} // namespace

void SetOBFileDialogHook(OBFileDialogHook hook) { HookSlot() = std::move(hook); }

QString GetOpenFileName(QWidget* parent, const QString& title, QString& dir, const QString& filter)
{
    const QFileInfo folder(dir);
    const QString start = !dir.isEmpty() && folder.isDir() ? folder.absoluteFilePath() : QDir::currentPath();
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
    return file;
}

QString GetSaveFileName(QWidget* parent, const QString& title, const QString& proposal, const QString& filter)
{
    if (HookSlot())
        return HookSlot()(OB_FILE_SAVE, parent, title, proposal, filter);
    LockOnTopWnds();
    const QString file = QFileDialog::getSaveFileName(parent, title, proposal, filter);
    RestoreOnTopWnds();
    return file;
}

QString GetExistingDirectory(QWidget* parent, const QString& title, const QString& start)
{
    if (HookSlot())
        return HookSlot()(OB_FILE_FOLDER, parent, title, start, QString());
    LockOnTopWnds();
    const QString folder = QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
    RestoreOnTopWnds();
    return folder;
}

void ReplaceExtension(QString& path, const QString& text)
{
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : name.mid(dot + 1);
    path.replace(QLatin1Char('.') + suffix, text, Qt::CaseSensitive);
}
