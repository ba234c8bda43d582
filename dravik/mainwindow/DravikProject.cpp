// The project commands of the main window: new, open, save, export, the imports, the
// save question, the automatic save and the last shows. The show reads and writes the
// documents; here it is decided when, under which name, and what the user is asked.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

#include "devices/DmxThread.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "mainwindow/Dravik.h"
#include "devices/FileWorkPause.h"
#include "pages/AddSceneDlg.h"
#include "patch/OBFileDialogs.h"
#include "show/Page.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBMessageBox.h"
#include "widgets/ProjectName.h"

namespace {

const char* const kProjectFilter = "Projects (*.xk1 *.xk2 *.xk3)";

} // namespace

// MaybeSave stands last in the test, so the save question does not come up when edit mode or
// running file work already stops the command.
void Dravik::New()
{
    if (bEditMode || show.mainWndFlags.fileBusy || !MaybeSave())
        return;
    const bool done = projectFiles.NewProject([this]() {
        // The old show is left before New() replaces it, and the 3D patch goes out last so that it
        // describes the new show.
        LeaveCurrentShow();
        show.New();
        SetCurrentFile(QString());
        Send3DPatch();
    });
    if (done && show.links.fixturesView)
        show.links.fixturesView->Repaint();
}

void Dravik::Open()
{
    if (bEditMode || show.mainWndFlags.fileBusy)
        return;
    // Static, so the folder lasts from one call to the next until the program ends; the two
    // imports below keep folders of their own.
    static QString sDir = QStringLiteral("Projects");
    CProjectFiles::Open(*this, sDir, QLatin1String(kProjectFilter));
}

void Dravik::OpenLastShow()
{
    // sender() is the triggering action only while this runs as a slot called by a signal; a
    // direct call would pass null.
    CProjectFiles::OpenLastShow(*this, sender());
}

void Dravik::ImportPatch()
{
    static QString sDir = QStringLiteral("Projects");
    ImportFromProject(sDir, QStringLiteral("Importing patch from '%1'..."), &CShow::ImportPatch);
}

void Dravik::ImportScenes()
{
    static QString sDir = QStringLiteral("Projects");
    ImportFromProject(sDir, QStringLiteral("Importing scenes from '%1'..."), &CShow::ImportScenes);
}

// The member pointer chooses what is imported, so the patch and the scenes share the same checks,
// file dialog and progress text, whose %1 becomes the file's stripped name.
void Dravik::ImportFromProject(QString& dir, const QString& progress, bool (CShow::*import)(const QString&))
{
    if (bEditMode || show.mainWndFlags.fileBusy)
        return;
    if (show.links.timeLineWnd && show.links.timeLineWnd->IsPlaying()) {
        OBInformation(this, GetOBWord(136), QStringLiteral("Can not import while the timeline is playing."));
        return;
    }
    const QString file = GetOpenFileName(this, QStringLiteral("Open project"), dir, QLatin1String(kProjectFilter));
    // The busy flag is tested again because the file dialog runs its own event loop, in which
    // other file work can have started.
    if (file.isEmpty() || show.mainWndFlags.fileBusy)
        return;
    // The lambda holds file by reference, so it must run before this function returns.
    projectFiles.Import(progress.arg(StrippedName(file)), [this, &file, import]() { (show.*import)(file); });
    if (show.mainWndFlags.universeWarning)
        WarnUniverseNumber();
}

void Dravik::ImportTimeLine(const QString& file, bool bKeep)
{
    if (show.mainWndFlags.fileBusy)
        return;
    projectFiles.Import(QStringLiteral("Importing project '%1'...").arg(StrippedName(file)),
                        [this, &file, bKeep]() { show.ImportTimeLine(file, bKeep); });
}

void Dravik::Save()
{
    if (show.mainWndFlags.fileBusy)
        return;
    // An untitled project has only a generated name, so it goes through SaveAs rather than being
    // written under that name.
    if (bUntitled)
        SaveAs();
    else
        SaveFile(strCurFile, false);
}

void Dravik::SaveAs()
{
    projectFiles.SaveUnderNewName(this, false);
}

void Dravik::Export()
{
    projectFiles.SaveUnderNewName(this, true);
}

bool Dravik::SaveFile(const QString& file, bool bExport)
{
    return projectFiles.SaveFile(file, bExport, this);
}

void Dravik::AutoSave()
{
    if (!iniFile.bAutoSave || !show.mainWndFlags.modified || show.mainWndFlags.fileBusy)
        return;
    // Even an automatic save goes through SaveAs while the project is untitled.
    if (bUntitled) {
        SaveAs();
        return;
    }
    QString message;
    bool ok;
    {
        // The braces end the pause before the result is handled, so the warning for a failed save
        // comes up after the pause is over.
        CFileWorkPause pause(pDmxThread, deviceManager, *this, show.mainWndFlags.fileBusy,
                             QStringLiteral("Saving project '%1'...").arg(StrippedName(strCurFile)));
        ok = show.Save(strCurFile, message);
        RestoreSplashScreen();
    }
    if (!ok) {
        WarnProjectNotSaved(this, strCurFile, message);
        return;
    }
    // Reached only after a successful save: a failed one leaves the flag set, so the next AutoSave
    // tries again.
    show.mainWndFlags.modified = false;
    if (show.links.fixturesView)
        show.links.fixturesView->Repaint();
}

bool Dravik::MaybeSave()
{
    return projectFiles.MaybeSave(this, [this]() { Save(); }, [this](bool onTop) {
        if (onTop)
            LockOnTopWnds();
        else
            RestoreOnTopWnds();
    });
}

void Dravik::AddScene()
{
    AddSceneWith(QApplication::keyboardModifiers());
}

// Ctrl adds the scene without the dialog or the live levels and then opens it for editing, and it
// wins over Shift. Shift skips the dialog but takes the live levels. With live channels set and no
// key held, the dialog asks for both name and levels; without live channels a plain scene is
// added.
void Dravik::AddSceneWith(Qt::KeyboardModifiers modifiers)
{
    // The mode is tested first, so the lock's password prompt cannot appear when the pages are not
    // in their normal mode.
    if (show.links.PagesMode() != IPagesWnd::MODE_NORMAL || !EnableAction(EA_BUTTONS_ADD_REMOVE))
        return;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool effects = inputTargets.pages && inputTargets.pages->IsEffectMode();
    if (effects) {
        show.AddEffectScene();
    } else if (!show.curPage) {
        return;
    } else if (show.HasLiveChannels() && !ctrl) {
        if (modifiers & Qt::ShiftModifier) {
            show.AddScene(QString(), true);
        } else {
            CAddSceneDlg dlg(nullptr, nullptr);
            dlg.setWindowModality(Qt::ApplicationModal);
            LockOnTopWnds();
            const int result = RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()});
            // Restored before the result is tested, so a cancelled dialog gives the windows back
            // too.
            RestoreOnTopWnds();
            if (result != QDialog::Accepted)
                return;
            show.AddScene(dlg.pEditName->text(), dlg.pCheckLiveLevels->isChecked());
        }
    } else {
        show.AddScene(QString(), false);
    }
    // Runs before EditLastScene, so the pages window has updated its rectangles for the new scene
    // when the editor opens.
    if (inputTargets.pages)
        inputTargets.pages->UpdateRects();
    show.mainWndFlags.modified = true;
    if (ctrl && inputTargets.pages)
        inputTargets.pages->EditLastScene(effects);
}
