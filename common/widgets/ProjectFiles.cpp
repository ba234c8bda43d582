/*
 * Runs the project and triggers-file commands on fields that belong to the main window, calling
 * the show through the functions it was given. SaveUnderNewName asks for a path and hands it to
 * SaveFile, which writes the triggers first and the project second; MaybeSave judges the save it
 * ran by the two modified flags. The busy flag keeps commands from overlapping: dialogs and event
 * processing can let another one start, so it is tested on entry and again after such waits where
 * the command goes on to write. File work runs with DMX output held, either by hand or through
 * CFileWorkPause.
 */
#include "widgets/ProjectFiles.h"

#include <QAction>
#include <QDir>
#include <QMessageBox>

#include "devices/DeviceHost.h"
#include "devices/DeviceManager.h"
#include "devices/DmxThread.h"
#include "devices/FileWorkPause.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "patch/OBFileDialogs.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBMessageBox.h"
#include "widgets/ProjectName.h"

// The SWindow is copied but its members are references, so the commands see the window's present
// state, and those fields must outlive this object.
CProjectFiles::CProjectFiles(const SWindow& window, const QString& extension, SShow show,
                             std::function<void(const QString&)> saved)
    : m_window(window), m_show(std::move(show)), m_saved(std::move(saved)), m_extension(extension)
{
}

// Only the part after the last dot counts, and case matters: with "xk2", "show.v2" becomes
// "show.v2.xk2" and "show.XK2" becomes "show.XK2.xk2".
QString CProjectFiles::WithExtension(const QString& answer) const
{
    return QFileInfo(answer).suffix() == m_extension ? answer : answer + QLatin1Char('.') + m_extension;
}

bool CProjectFiles::NewProject(const std::function<void()>& work)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    // The events just processed may have started another file command.
    if (m_window.busy) {
        QApplication::restoreOverrideCursor();
        return false;
    }
    if (m_window.thread)
        m_window.thread->DisableDmx();
    m_window.busy = true;
    work();
    m_window.devices.UpdateDevicesConfig(false);
    m_window.busy = false;
    if (m_window.thread)
        m_window.thread->RestoreDmx();
    QApplication::restoreOverrideCursor();
    return true;
}

void CProjectFiles::Import(const QString& message, const std::function<void()>& work)
{
    {
        // The inner scope ends the pause before the splash screen is taken back.
        CFileWorkPause pause(m_window.thread, m_window.devices, m_window.host, m_window.busy, message);
        work();
    }
    m_window.host.RestoreSplashScreen();
}

void CProjectFiles::SaveUnderNewName(QWidget* parent, bool exportCopy)
{
    if (m_window.busy)
        return;
    const QString base =
        m_window.current.isEmpty() ? QStringLiteral("Project") : QFileInfo(m_window.current).completeBaseName();
    const QString answer =
        GetSaveFileName(Parent(parent), QStringLiteral("Save project"),
                        QStringLiteral("Projects/%1.%2").arg(base, m_extension),
                        QStringLiteral("Projects (*.%1)").arg(m_extension));
    // The dialog lets events run, so another file command may have started since the first test.
    if (answer.isEmpty() || m_window.busy)
        return;
    // The whole project is written, changed or not.
    m_window.modified = true;
    SaveFile(WithExtension(answer), exportCopy, parent);
}

bool CProjectFiles::SaveFile(const QString& fileName, bool exportCopy, QWidget* parent)
{
    if (m_window.busy)
        return false;
    // A copy: the caller may pass the current path, which `saved` replaces.
    const QString file = fileName;
    if (m_window.thread)
        m_window.thread->DisableDmx();
    m_window.busy = true;
    const bool splashUp = m_window.splash != nullptr;
    // The triggers may ask for a name first.
    if (splashUp)
        m_window.host.RestoreSplashScreen();
    // Triggers go first because SaveTriggers may choose a new file name and mark the project
    // modified, which the test below must see for that name to be written with the project.
    if (m_window.triggersModified)
        SaveTriggers(parent);
    // Stays true when the project needs no writing, so `m_saved` still runs for a save that is no
    // export.
    bool ok = true;
    QString message;
    if (m_window.modified) {
        m_window.host.ShowSplashScreen(QStringLiteral("Saving project '%1'...").arg(StrippedProjectName(file)));
        ok = m_show.save(file, message);
        // A splash that was up before the save is left showing the saving message; one raised only
        // for this save is taken down.
        if (!splashUp)
            m_window.host.RestoreSplashScreen();
    }
    if (ok && !exportCopy)
        m_saved(file);
    m_window.devices.UpdateDevicesConfig(false);
    m_window.busy = false;
    if (m_window.thread)
        m_window.thread->RestoreDmx();
    // The old file is intact and the project still counts as unsaved.
    if (!ok)
        WarnProjectNotSaved(Parent(parent), file, message);
    return ok;
}

bool CProjectFiles::MaybeSave(QWidget* parent, const std::function<void()>& save,
                              const std::function<void(bool)>& onTop)
{
    if (!m_window.modified && !m_window.triggersModified)
        return true;
    // Unsaved project changes decide the wording even when the triggers have changed too.
    const QString text = QStringLiteral("%1 %2").arg(GetOBWord(m_window.modified ? 80 : 508), GetOBWord(81));
    QMessageBox box(QMessageBox::Warning, _OEM_APP_NAME_, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, Parent(parent));
    box.setDefaultButton(QMessageBox::NoButton);
    box.setEscapeButton(QMessageBox::Cancel);
    if (onTop)
        onTop(true);
    const int answer = RunOBBox(box, {OB_BOX_QUESTION, _OEM_APP_NAME_, text});
    if (onTop)
        onTop(false);
    if (answer == QMessageBox::Discard)
        return true;
    // Anything but Save or Discard counts as Cancel, including Escape through the escape button.
    if (answer != QMessageBox::Save)
        return false;
    save();
    // Only what was really written lets the caller drop the show: a cancelled name or a
    // failed write keeps it.
    return !m_window.modified && !m_window.triggersModified;
}

void CProjectFiles::OpenTriggers(QWidget* parent, QString& folder)
{
    if (m_window.busy)
        return;
    const QString file =
        GetOpenFileName(Parent(parent), QStringLiteral("Open triggers"), folder, QStringLiteral("Triggers (*.xkt)"));
    // LoadTriggers clears only the triggers' flag; the project is marked here because it refers to
    // the file just chosen.
    if (!file.isEmpty() && LoadTriggers(file, parent))
        m_window.modified = true;
}

bool CProjectFiles::LoadTriggers(const QString& fileName, QWidget* parent)
{
    if (m_window.busy)
        return false;
    const QString file = fileName;
    const bool splashUp = m_window.splash != nullptr;
    QString message;
    bool ok;
    {
        CFileWorkPause pause(m_window.thread, m_window.devices, m_window.host, m_window.busy,
                             QStringLiteral("Opening triggers '%1'...").arg(StrippedProjectName(file)));
        ok = m_show.openTriggers(file, message);
        // The file name and flag change only after a successful read, and still inside the pause,
        // while other commands are kept out.
        if (ok) {
            m_window.triggersFile = file;
            m_window.triggersModified = false;
        }
    }
    if (!splashUp)
        m_window.host.RestoreSplashScreen();
    // The show kept every trigger it had.
    if (!ok) {
        OBWarning(Parent(parent), QStringLiteral("Open triggers"),
                  QStringLiteral("The triggers '%1' could not be opened.\n%2").arg(StrippedProjectName(file), message));
    }
    return ok;
}

void CProjectFiles::SaveTriggers(QWidget* parent)
{
    if (!m_window.triggersModified)
        return;
    QString& current = m_window.triggersFile;
    const QString previous = current;
    QString file = current;
    // A remembered path whose folder is gone, such as one on a removed drive, is treated like no
    // path, and the user is asked again.
    if (file.isEmpty() || !QFileInfo(file).absoluteDir().exists()) {
        const QString proposal =
            QStringLiteral("Projects/%1.xkt").arg(QFileInfo(m_window.current).completeBaseName());
        file = GetSaveFileName(Parent(parent), QStringLiteral("Save triggers"), proposal,
                               QStringLiteral("Projects (*.xkt)"));
        // Set before the write, and put back to `previous` if the write fails. On Cancel it stays
        // empty and triggersModified stays true, so MaybeSave then answers false.
        current = file;
        // The project names its triggers file.
        m_window.modified = true;
        if (file.isEmpty())
            return;
    }
    QString message;
    if (!m_show.saveTriggers(file, message)) {
        current = previous;
        OBWarning(Parent(parent), QStringLiteral("Save triggers"),
                  QStringLiteral("The triggers '%1' could not be saved.\n%2").arg(StrippedProjectName(file), message));
        return;
    }
    m_window.triggersModified = false;
}

void CProjectFiles::ShowLastShows(QAction* const* actions, int count, const QStringList& shows)
{
    // Stops at the shorter of the two lists; entries beyond the shows keep their text and
    // visibility.
    for (int i = 0; i < shows.size() && i < count; i++) {
        if (actions[i]) {
            actions[i]->setText(StrippedProjectName(shows[i]));
            actions[i]->setVisible(true);
        }
    }
}

// With five entries and three shows, the fourth entry is found but has no show, so the result is
// empty, just as for an unknown sender. The null test keeps a null `from` from matching an entry
// that was not created.
QString CProjectFiles::LastShowOf(const QObject* from, QAction* const* actions, int count, const QStringList& shows)
{
    for (int i = 0; i < count; i++)
        if (actions[i] && actions[i] == from)
            return i < shows.size() ? shows[i] : QString();
    return QString();
}
