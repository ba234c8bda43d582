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

namespace {

const char* const kProjectFilter = "Projects (*.xk1 *.xk2 *.xk3)";

// The name the user typed, with ".xk3" appended unless it already ends in exactly that.
QString ProjectName(const QString& answer)
{
    return QFileInfo(answer).suffix() == QLatin1String("xk3") ? answer : answer + QStringLiteral(".xk3");
}

} // namespace

void Dravik::New()
{
    if (bEditMode || show.mainWndFlags.fileBusy || !MaybeSave())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    // The events just processed may have started another file command.
    if (show.mainWndFlags.fileBusy) {
        QApplication::restoreOverrideCursor();
        return;
    }
    if (pDmxThread)
        pDmxThread->DisableDmx();
    show.mainWndFlags.fileBusy = true;
    LeaveCurrentShow();
    show.New();
    SetCurrentFile(QString());
    Send3DPatch();
    deviceManager.UpdateDevicesConfig(false);
    show.mainWndFlags.fileBusy = false;
    if (pDmxThread)
        pDmxThread->RestoreDmx();
    if (show.links.fixturesView)
        show.links.fixturesView->Repaint();
    QApplication::restoreOverrideCursor();
}

void Dravik::Open()
{
    if (bEditMode || show.mainWndFlags.fileBusy)
        return;
    static QString sDir = QStringLiteral("Projects");
    const QString file = GetOpenFileName(this, QStringLiteral("Open project"), sDir, QLatin1String(kProjectFilter));
    if (file.isEmpty() || show.mainWndFlags.fileBusy)
        return;
    if (Dravik* existing = FindMainWindow(file)) {
        existing->QWidget::show();
        existing->raise();
        existing->activateWindow();
        return;
    }
    if (!MaybeSave())
        return;
    LoadFile(file);
    AddLastShow(file);
    if (show.mainWndFlags.universeWarning)
        WarnUniverseNumber();
}

void Dravik::OpenLastShow()
{
    if (show.mainWndFlags.fileBusy || !MaybeSave())
        return;
    QObject* from = sender();
    for (int i = 0; i < 5; i++) {
        if (actLastShows[i] && actLastShows[i] == from) {
            if (i < iniFile.lastShows.size()) {
                LoadFile(iniFile.lastShows[i]);
                if (show.mainWndFlags.universeWarning)
                    WarnUniverseNumber();
            }
            return;
        }
    }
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

void Dravik::ImportFromProject(QString& dir, const QString& progress, bool (CShow::*import)(const QString&))
{
    if (bEditMode || show.mainWndFlags.fileBusy)
        return;
    if (show.links.timeLineWnd && show.links.timeLineWnd->IsPlaying()) {
        OBInformation(this, GetOBWord(136), QStringLiteral("Can not import while the timeline is playing."));
        return;
    }
    const QString file = GetOpenFileName(this, QStringLiteral("Open project"), dir, QLatin1String(kProjectFilter));
    if (file.isEmpty() || show.mainWndFlags.fileBusy)
        return;
    {
        CFileWorkPause pause(pDmxThread, deviceManager, *this, show.mainWndFlags.fileBusy,
                             progress.arg(StrippedName(file)));
        (show.*import)(file);
    }
    RestoreSplashScreen();
    if (show.mainWndFlags.universeWarning)
        WarnUniverseNumber();
}

void Dravik::ImportTimeLine(const QString& file, bool bKeep)
{
    if (show.mainWndFlags.fileBusy)
        return;
    {
        CFileWorkPause pause(pDmxThread, deviceManager, *this, show.mainWndFlags.fileBusy,
                             QStringLiteral("Importing project '%1'...").arg(StrippedName(file)));
        show.ImportTimeLine(file, bKeep);
    }
    RestoreSplashScreen();
}

void Dravik::Save()
{
    if (show.mainWndFlags.fileBusy)
        return;
    if (bUntitled)
        SaveAs();
    else
        SaveFile(strCurFile, false);
}

void Dravik::SaveAs()
{
    SaveUnderNewName(false);
}

void Dravik::Export()
{
    SaveUnderNewName(true);
}

void Dravik::SaveUnderNewName(bool bExport)
{
    if (show.mainWndFlags.fileBusy)
        return;
    const QString base = strCurFile.isEmpty() ? QStringLiteral("Project") : QFileInfo(strCurFile).completeBaseName();
    const QString answer = GetSaveFileName(this, QStringLiteral("Save project"),
                                           QStringLiteral("Projects/%1.xk3").arg(base), QStringLiteral("Projects (*.xk3)"));
    if (answer.isEmpty())
        return;
    show.mainWndFlags.modified = true;
    SaveFile(ProjectName(answer), bExport);
}

bool Dravik::SaveFile(const QString& fileName, bool bExport)
{
    if (show.mainWndFlags.fileBusy)
        return false;
    // A copy: the caller may pass strCurFile, which SetCurrentFile replaces.
    const QString file = fileName;
    if (pDmxThread)
        pDmxThread->DisableDmx();
    show.mainWndFlags.fileBusy = true;
    const bool splashUp = pSplashScreen != nullptr;
    if (splashUp)
        RestoreSplashScreen();
    if (bTriggersModified)
        SaveTriggers();
    bool ok = true;
    QString message;
    if (show.mainWndFlags.modified) {
        ShowSplashScreen(QStringLiteral("Saving project '%1'...").arg(StrippedName(file)));
        ok = show.Save(file, message);
        if (!splashUp)
            RestoreSplashScreen();
    }
    if (ok && !bExport) {
        SetCurrentFile(file);
        AddLastShow(file);
    }
    deviceManager.UpdateDevicesConfig(false);
    show.mainWndFlags.fileBusy = false;
    if (pDmxThread)
        pDmxThread->RestoreDmx();
    if (!ok) {
        // The old file is intact and the project still counts as unsaved.
        OBWarning(this, QStringLiteral("Save project"),
                  QStringLiteral("The project '%1' could not be saved.\n%2").arg(StrippedName(file), message));
    }
    return ok;
}

void Dravik::AutoSave()
{
    if (!iniFile.bAutoSave || !show.mainWndFlags.modified || show.mainWndFlags.fileBusy)
        return;
    if (bUntitled) {
        SaveAs();
        return;
    }
    QString message;
    bool ok;
    {
        CFileWorkPause pause(pDmxThread, deviceManager, *this, show.mainWndFlags.fileBusy,
                             QStringLiteral("Saving project '%1'...").arg(StrippedName(strCurFile)));
        ok = show.Save(strCurFile, message);
        RestoreSplashScreen();
    }
    if (!ok) {
        OBWarning(this, QStringLiteral("Save project"),
                  QStringLiteral("The project '%1' could not be saved.\n%2").arg(StrippedName(strCurFile), message));
        return;
    }
    show.mainWndFlags.modified = false;
    if (show.links.fixturesView)
        show.links.fixturesView->Repaint();
}

bool Dravik::MaybeSave()
{
    if (!show.mainWndFlags.modified && !bTriggersModified)
        return true;
    const QString text = QStringLiteral("%1 %2").arg(
        GetOBWord(show.mainWndFlags.modified ? 80 : 508), GetOBWord(81));
    QMessageBox box(QMessageBox::Warning, _OEM_APP_NAME_, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::NoButton);
    box.setEscapeButton(QMessageBox::Cancel);
    LockOnTopWnds();
    const int answer = RunOBBox(box, {OB_BOX_QUESTION, _OEM_APP_NAME_, text});
    RestoreOnTopWnds();
    if (answer == QMessageBox::Discard)
        return true;
    if (answer != QMessageBox::Save)
        return false;
    Save();
    // Only what was really written lets the caller drop the show: a cancelled name or a
    // failed write keeps it.
    return !show.mainWndFlags.modified && !bTriggersModified;
}

Dravik* Dravik::FindMainWindow(const QString& file)
{
    const QString canonical = QFileInfo(file).canonicalFilePath();
    if (canonical.isEmpty())
        return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* mainWnd = qobject_cast<Dravik*>(widget);
        if (mainWnd && mainWnd->strCurFile == canonical)
            return mainWnd;
    }
    return nullptr;
}

void Dravik::AddLastShow(const QString& file)
{
    if (!iniFile.AddLastShow(file))
        return;
    const QStringList& shows = iniFile.lastShows;
    for (int i = 0; i < shows.size() && i < 5; i++) {
        if (actLastShows[i]) {
            actLastShows[i]->setText(StrippedName(shows[i]));
            actLastShows[i]->setVisible(true);
        }
    }
}

void Dravik::AddScene()
{
    AddSceneWith(QApplication::keyboardModifiers());
}

void Dravik::AddSceneWith(Qt::KeyboardModifiers modifiers)
{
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
            RestoreOnTopWnds();
            if (result != QDialog::Accepted)
                return;
            show.AddScene(dlg.pEditName->text(), dlg.pCheckLiveLevels->isChecked());
        }
    } else {
        show.AddScene(QString(), false);
    }
    if (inputTargets.pages)
        inputTargets.pages->UpdateRects();
    show.mainWndFlags.modified = true;
    if (ctrl && inputTargets.pages)
        inputTargets.pages->EditLastScene(effects);
}
