#ifndef PROJECTFILES_H
#define PROJECTFILES_H

#include <functional>

#include <QApplication>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "devices/FileWorkPause.h"
#include "patch/OBFileDialogs.h"
#include "widgets/ProjectName.h"

class CDeviceManager;
class CDmxThread;
class COBSplashScreen;
class IDeviceHost;
class QAction;

// The project and triggers-file commands as both main windows run them: when output pauses,
// what is written in which order, what the user is asked and told, and which marks a
// failed write leaves alone. The window gives its fields and the show's readers and
// writers; the program's own refusals, names and refreshes stay with the window.
class CProjectFiles
{
public:
    // The main window's fields the commands read and write, held by reference.
    struct SWindow {
        QWidget& window;                 // the parent of boxes and dialogs when none is given
        IDeviceHost& host;               // shows and takes back the splash screen
        CDmxThread* const& thread;       // null until the window made it
        CDeviceManager& devices;
        COBSplashScreen* const& splash;  // the splash showing now, or null
        bool& busy;                      // a file command runs
        bool& modified;
        bool& triggersModified;
        QString& triggersFile;
        const QString& current;          // the current project path
    };
    // The show's part: the writers and the reader answer false with the reason.
    struct SShow {
        std::function<bool(const QString& file, QString& message)> save;
        std::function<bool(const QString& file, QString& message)> saveTriggers;
        std::function<bool(const QString& file, QString& message)> openTriggers;
    };
    // The writers and the reader of a show that has Save, SaveTriggers and OpenTriggers.
    template <class Show>
    static SShow FilesOf(Show& show)
    {
        SShow files;
        files.save = [&show](const QString& file, QString& message) { return show.Save(file, message); };
        files.saveTriggers = [&show](const QString& file, QString& message) { return show.SaveTriggers(file, message); };
        files.openTriggers = [&show](const QString& file, QString& message) { return show.OpenTriggers(file, message); };
        return files;
    }
    // `extension`: the project files' ("xk2", "xk3"). `saved`: a save that was no export
    // wrote `file` (the window names it and lists it).
    CProjectFiles(const SWindow& window, const QString& extension, SShow show,
                  std::function<void(const QString& file)> saved);

    // `answer` with ".<extension>" appended unless its suffix is exactly that.
    QString WithExtension(const QString& answer) const;

    // Starts an untitled project: `work` runs with output stopped and the window busy,
    // under the wait cursor, after pending events were processed. False, nothing done,
    // when those events started another file command.
    bool NewProject(const std::function<void()>& work);
    // An import into the show: `work` runs in the file pause under `message`; the splash
    // always closes afterwards.
    void Import(const QString& message, const std::function<void()>& work);
    // Save As (`exportCopy` false) and Export: asks for a name proposed after the current
    // project and saves the whole project there. Nothing on Cancel.
    void SaveUnderNewName(QWidget* parent, bool exportCopy);
    // Writes the changed triggers, then the project when it changed; unless `exportCopy`,
    // `saved` follows. False, with the reason shown, when a write failed: the marks, the
    // name, the title and the last shows then stay as they were.
    bool SaveFile(const QString& file, bool exportCopy, QWidget* parent);
    // The save question for changes not written yet. Save runs `save` and answers true
    // only when everything changed was written; Discard answers true, Cancel false.
    // `onTop(true)` and `onTop(false)` bracket the box (windows kept on top make room).
    bool MaybeSave(QWidget* parent, const std::function<void()>& save,
                   const std::function<void(bool)>& onTop = std::function<void(bool)>());

    // Open triggers: asks for a triggers file (starting in `folder`, which follows the file
    // chosen) and loads it; the project, which names its triggers file, is then modified.
    void OpenTriggers(QWidget* parent, QString& folder);
    // Reads a triggers file in the file pause; it becomes the triggers file, unmodified.
    // False with the reason shown: the show kept the triggers it had.
    bool LoadTriggers(const QString& file, QWidget* parent);
    // Writes the changed triggers to their file, or, without one (or with its folder gone),
    // to the name the user gives (empty on Cancel; the project then refers to no file and
    // counts as modified).
    void SaveTriggers(QWidget* parent);

    // The recent-show entries: the list's file names, in list order, shown.
    static void ShowLastShows(QAction* const* actions, int count, const QStringList& shows);
    // `file` becomes the newest of the window's recent shows; its entries follow a changed list.
    template <class W>
    static void AddLastShow(W& window, const QString& file)
    {
        if (window.iniFile.AddLastShow(file))
            ShowLastShows(window.actLastShows, W::NB_LAST_SHOWS, window.iniFile.lastShows);
    }
    // The first top-level main window of class `W` whose current project is `file`.
    template <class W>
    static W* FindMainWindow(const QString& file);

    // What the main windows of both programs give alike (the members of the same names):
    // the commands over `window`'s fields, a save naming the project and listing it.
    template <class W>
    static CProjectFiles Of(W& window, const QString& extension);
    // Open: a project asked for in `folder` (`filter`); the window already holding it is
    // raised, else `OpenAsked`.
    template <class W>
    static void Open(W& window, QString& folder, const QString& filter);
    // A project the user asked for: after the save question it opens, joins the recent list
    // and, when it needs more universes, the user is told; `activate` brings the window up.
    template <class W>
    static void OpenAsked(W& window, const QString& file, bool activate);
    // A recent-show entry (`from`, one of the window's five) chose its project: after the
    // save question it opens; the recent list is not reordered. An entry past the list
    // (shortened since the menu was built) opens nothing.
    template <class W>
    static void OpenLastShow(W& window, const QObject* from);

    // Opens `file` in the file pause, the triggers file forgotten first; a project that does
    // not open leaves a new untitled show. `named` gives the name the opened project takes
    // (empty: its own path); `ended` runs once the pause is over, before the open is told.
    // False when another file command runs or the project did not open.
    template <class W>
    static bool Load(W& window, const QString& file, const std::function<QString(const QString&)>& named,
                     const std::function<void()>& ended);
    // `file` becomes the window's project (empty: a new untitled one, numbered "project<n>"),
    // named in the title; a named file not on disk leaves the project modified.
    template <class W>
    void Name(W& window, const QString& file) const;
    // The project a main window opens at its start: the one it was started with, else the
    // last show when the settings ask for it, else a new untitled one.
    template <class W>
    static void LoadAtStart(W& window);

private:
    // The recent show of the entry `from` among `actions`; empty when it is none of them or
    // lies past the list.
    static QString LastShowOf(const QObject* from, QAction* const* actions, int count, const QStringList& shows);
    QWidget* Parent(QWidget* parent) const { return parent ? parent : &m_window.window; }

    SWindow m_window;
    SShow m_show;
    std::function<void(const QString&)> m_saved;
    QString m_extension;
};

template <class W>
W* CProjectFiles::FindMainWindow(const QString& file)
{
    const QString canonical = QFileInfo(file).canonicalFilePath();
    if (canonical.isEmpty())
        return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* mainWnd = qobject_cast<W*>(widget);
        if (mainWnd && mainWnd->strCurFile == canonical)
            return mainWnd;
    }
    return nullptr;
}

template <class W>
CProjectFiles CProjectFiles::Of(W& w, const QString& extension)
{
    auto& flags = w.show.mainWndFlags;
    return CProjectFiles({w, w, w.pDmxThread, w.deviceManager, w.splashHolder.Screen(), flags.fileBusy, flags.modified,
                          w.bTriggersModified, flags.triggersFile, w.strCurFile},
                         extension, FilesOf(w.show), [&w](const QString& file) {
                             w.SetCurrentFile(file);
                             w.AddLastShow(file);
                         });
}

template <class W>
void CProjectFiles::Open(W& window, QString& folder, const QString& filter)
{
    const QString file = GetOpenFileName(&window, QStringLiteral("Open project"), folder, filter);
    if (file.isEmpty() || window.show.mainWndFlags.fileBusy)
        return;
    if (W* existing = FindMainWindow<W>(file)) {
        existing->QWidget::show();
        existing->raise();
        existing->activateWindow();
        return;
    }
    OpenAsked(window, file, false);
}

template <class W>
void CProjectFiles::OpenAsked(W& window, const QString& file, bool activate)
{
    if (!window.MaybeSave())
        return;
    window.LoadFile(file);
    window.AddLastShow(file);
    if (activate)
        window.activateWindow();
    if (window.show.mainWndFlags.universeWarning)
        window.WarnUniverseNumber();
}

template <class W>
void CProjectFiles::OpenLastShow(W& window, const QObject* from)
{
    if (window.show.mainWndFlags.fileBusy || !window.MaybeSave())
        return;
    const QString file = LastShowOf(from, window.actLastShows, W::NB_LAST_SHOWS, window.iniFile.lastShows);
    if (file.isEmpty())
        return;
    window.LoadFile(file);
    if (window.show.mainWndFlags.universeWarning)
        window.WarnUniverseNumber();
}

template <class W>
bool CProjectFiles::Load(W& w, const QString& fileName, const std::function<QString(const QString&)>& named,
                         const std::function<void()>& ended)
{
    auto& flags = w.show.mainWndFlags;
    // Another file command is running (the splash processes events): the show is not ours.
    if (flags.fileBusy)
        return false;
    // A copy: the caller may pass strCurFile, which SetCurrentFile replaces.
    const QString file = fileName;
    flags.triggersFile.clear();
    w.bTriggersModified = false;
    const bool splashUp = w.splashHolder.Screen() != nullptr;
    QString message;
    bool ok;
    {
        CFileWorkPause pause(w.pDmxThread, w.deviceManager, w, flags.fileBusy,
                             QStringLiteral("Opening project '%1'...").arg(StrippedProjectName(file)));
        ok = w.show.Open(file, message);
        if (ok) {
            w.SetCurrentFile(named ? named(file) : file);
        } else {
            w.show.New();
            w.SetCurrentFile(QString());
        }
        w.Send3DPatch();
    }
    if (ended)
        ended();
    EndProjectOpen(&w, w, splashUp, ok, flags.universeWarning, file, message);
    return ok;
}

template <class W>
void CProjectFiles::Name(W& w, const QString& file) const
{
    w.show.mainWndFlags.modified = NameProject(file, QStringLiteral("project%1.") + m_extension, w.sequenceNumber,
                                               w.strCurFile, w.bUntitled);
    w.setWindowTitle(ProjectTitle(w.strCurFile));
}

template <class W>
void CProjectFiles::LoadAtStart(W& w)
{
    if (!w.strCurFile.isEmpty())
        w.LoadFile(w.strCurFile);
    else if (w.iniFile.m_bOpenLastShow && !w.iniFile.m_strLastShow.isEmpty())
        w.LoadFile(w.iniFile.m_strLastShow);
    else
        w.SetCurrentFile(QString());
}

#endif
