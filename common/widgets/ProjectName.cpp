/*
 * Works out a project's name and window title, and words the warnings about opening, saving and
 * restarting. NameProject settles the name; the title and the failure messages cut it to its last
 * path part through StrippedProjectName. Nothing is kept here between calls: the untitled counter
 * and the universe flag belong to the caller and are changed through references.
 */
#include "widgets/ProjectName.h"

#include <QFileInfo>
#include <QWidget>

#include "devices/DeviceHost.h"
#include "frame/OBOem.h"
#include "widgets/OBMessageBox.h"
#include "widgets/OBBoxHook.h"
#include "frame/OBTranslate.h"
#include <QMessageBox>

bool NameProject(const QString& file, const QString& untitledPattern, int& sequence, QString& name,
                 bool& untitled)
{
    untitled = file.isEmpty();
    if (untitled) {
        // The number is used first and raised after: a `sequence` of 3 names project 3 and leaves
        // 4. Named files do not use up a number.
        name = untitledPattern.arg(sequence++);
        return false;
    }
    const QFileInfo info(file);
    // Checked first because canonicalFilePath() gives an empty string for a file that does not
    // exist.
    if (info.exists()) {
        name = info.canonicalFilePath();
        return false;
    }
    name = file;
    return true;
}

QString ProjectTitle(const QString& name)
{
    return QStringLiteral("%1 - %2").arg(_OEM_APP_NAME_, StrippedProjectName(name));
}

QString StrippedProjectName(const QString& file)
{
    return QFileInfo(file).fileName();
}

void WarnProjectNotOpened(QWidget* parent, const QString& file, const QString& reason)
{
    OBWarning(parent, QStringLiteral("Open project"),
              QStringLiteral("The project '%1' could not be opened.\n%2").arg(StrippedProjectName(file), reason));
}

void WarnProjectNotSaved(QWidget* parent, const QString& file, const QString& reason)
{
    OBWarning(parent, QStringLiteral("Save project"),
              QStringLiteral("The project '%1' could not be saved.\n%2").arg(StrippedProjectName(file), reason));
}

void WarnSettingsNotSaved(QWidget* parent, const QString& file, const QString& reason)
{
    OBWarning(parent, QStringLiteral("Save settings"),
              QStringLiteral("The settings '%1' could not be saved: the next start keeps the earlier ones.\n%2")
                  .arg(StrippedProjectName(file), reason));
}

void WarnRestartForUniverses(QWidget* parent)
{
    const QString title = GetOBWord(71);
    const QString text = GetOBWord(351) + QLatin1Char('\n') + GetOBWord(352);
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    RunOBBox(box, {OB_BOX_WARNING, title, text});
}

bool WarnRestartAndClose(QWidget* window, bool& universeWarning)
{
    WarnRestartForUniverses(window);
    // Cleared before close(), so whatever the close runs already finds it false. close() answers
    // false when the window refuses.
    universeWarning = false;
    return window->close();
}

void EndProjectOpen(QWidget* parent, IDeviceHost& host, bool splashWasUp, bool opened, bool universeWarning,
                    const QString& file, const QString& reason)
{
    if (!splashWasUp)
        host.RestoreSplashScreen();
    // A splash that was up before is still up here; only a failure without a universe warning goes
    // on to take it back.
    if (opened || universeWarning)
        return;
    // The user asked for this file: an empty show needs its reason.
    host.RestoreSplashScreen();
    WarnProjectNotOpened(parent, file, reason);
}
