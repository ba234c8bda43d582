// The main window's commands as actions, and the small commands that only open a dialog:
// the options, the about box and the shortcuts.

#include <QAction>
#include <QApplication>

#include "devices/OBDevice.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "frame/OBVersion.h"
#include "mainwindow/Dravik.h"
#include "mainwindow/ShortCutsDlg.h"
#include "options/DravikOptionPages.h"
#include "widgets/AboutDlg.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBHelpers.h"
#include "widgets/OBMessageBox.h"
#include "show/TimeMarker.h"
#include "timeline/TimeLineWnd.h"
#include "timeline/TimeScaleCtrl.h"

namespace {

// A dialog's geometry is reused while the program runs only when it describes a rectangle.
bool IsUsableGeometry(const QRect& rc)
{
    // QRect keeps inclusive edges, with right equal to left + width - 1. The starting value
    // QRect(0, 0, -1, -1) therefore has right and bottom at -2 and fails, while a rectangle one
    // pixel wide has left equal to right and passes.
    return rc.left() <= rc.right() && rc.top() <= rc.bottom();
}

// Runs a dialog of the main window modally, through the hook that answers it in tests.
int RunDialog(QDialog& dlg)
{
    // Qt applies a change of modality only when a window is next shown, so this has to come before
    // show().
    dlg.setWindowModality(Qt::ApplicationModal);
    dlg.show();
    dlg.activateWindow();
    // The dialog's result comes back to the caller, and ShowOptions compares it with
    // QDialog::Accepted.
    return RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()});
}

}

QIcon Dravik::SkinIcon(int size, int index) const
{
    // A size other than 24 or 32 falls back to the 16-pixel pictures.
    const QList<QPixmap>& sheet = size == 24 ? skinManager.m_listIcons24
                                  : size == 32 ? skinManager.m_listIcons32
                                               : skinManager.m_listIcons16;
    // value() returns a null pixmap for an index outside the sheet, so a skin with too few
    // pictures gives an empty icon where at() would assert.
    return QIcon(sheet.value(index));
}

// The order follows the manuals table in CreateActions, so entry i is the action that ends in
// StartManual(i).
QList<QAction*> Dravik::ManualActions() const
{
    return {actManual1, actManual2, actManual3, actManual4, actManual5,
            actManual6, actManual7, actManual8, actManual9, actManual10};
}

// Makes the actions, then connects them, then sets shortcuts and starting states. The skin, the
// settings and the translated words have to be loaded before it runs, because icons, recent shows
// and manual titles are read here once.
void Dravik::CreateActions()
{
    // With skin 2 the tool bar is the large one: its actions take the 24-pixel pictures.
    const bool large = skinManager.m_iSkin == 2;
    // The window is the parent of each action and deletes it, including the two whose pointers are
    // kept in netLinks.
    auto make = [this](const QString& text, const QIcon& icon = QIcon()) {
        return new QAction(icon, text, this);
    };
    // The two sheets are numbered differently, so a picture needs an index for each: New is 70 in
    // the large sheet and 0 in the small one. Actions that call SkinIcon directly keep one size
    // whatever the skin.
    auto skinned = [this, large](int index24, int index16) {
        return large ? SkinIcon(24, index24) : SkinIcon(16, index16);
    };

    actExit = make(QStringLiteral("Close"), SkinIcon(16, 149));
    actNew = make(QStringLiteral("New"), skinned(70, 0));
    actOpen = make(QStringLiteral("Open"), skinned(71, 1));
    actImportPatch = make(QStringLiteral("Import Patch"), skinned(37, 2));
    actImportScenes = make(QStringLiteral("Import Scenes"), skinned(37, 2));
    actOpenTriggers = make(QStringLiteral("Open Triggers"), skinned(71, 1));
    actSaveTriggers = make(QStringLiteral("Save Triggers"), skinned(72, 3));
    actResetTriggers = make(QStringLiteral("Remove Triggers"), skinned(79, 21));
    actSave = make(QStringLiteral("Save"), skinned(72, 3));
    actSaveAs = make(QStringLiteral("Save as"));
    actExport = make(QStringLiteral("Export"));
    actPrint = make(QStringLiteral("Print..."));
    actPrintPreview = make(QStringLiteral("Print Preview"));
    actSavePatch = make(QStringLiteral("Save the Patch in a text document"));
    actOptions = make(QStringLiteral("Options"), SkinIcon(16, 17));
    actDmxLevels = make(QStringLiteral("DMX Levels"), skinned(94, 36));
    actLiveBoard = make(QStringLiteral("Live Board"), SkinIcon(16, 144));
    actStandAlone = make(QStringLiteral("Stand alone mode"), SkinIcon(16, 141));
    netLinks.act3D = make(QStringLiteral("3D"), skinned(93, 79));
    actBPM = make(QStringLiteral("BPM"), SkinIcon(16, 64));
    actDmxMute = make(QStringLiteral("DMX Mute"), SkinIcon(32, 50));
    actShowIP = make(QStringLiteral("Show IP Address"));
    netLinks.actServer = make(QStringLiteral("Start Smartphones server"));
    actTasmo = make(QStringLiteral("Tasmo"), SkinIcon(16, 143));
    actAbout = make(QStringLiteral("About"), SkinIcon(16, 86));
    actShortCuts = make(QStringLiteral("Shortcuts"), SkinIcon(16, 90));
    actAddScene = make(QStringLiteral("Add"), skinned(80, 30));
    actAddTrigger = make(QStringLiteral("Add Trigger Button"), skinned(81, 31));
    actReleaseScenes = make(QStringLiteral("Release all scenes"), skinned(84, 32));
    actReleaseEffects = make(QStringLiteral("Release all effects"), skinned(85, 33));
    actReleaseLive = make(QStringLiteral("Release Live actions"), skinned(86, 34));
    actReleaseCommands = make(QStringLiteral("Release live commands"), skinned(117, 140));
    actReleaseAll = make(QStringLiteral("Release All"), skinned(87, 35));
    // The sound action has no text, only a picture, which SetSoundOn and SetSoundOff replace as
    // the sound is switched.
    actSound = make(QString(), skinned(91, 50));

    // The settings keep the newest project last.
    const QStringList lastShows = iniFile.lastShows;
    // All five actions are made even when fewer shows are known. With two shows, actions 0 and 1
    // are visible and 2 to 4 exist hidden with no text, so the pointers are set either way.
    for (int i = 0; i < 5; ++i) {
        const bool used = i < lastShows.size();
        // The test on used also guards at(i), which must not be called past the end of the list.
        actLastShows[i] = make(used ? StrippedName(lastShows.at(i)) : QString());
        actLastShows[i]->setVisible(used);
        // The five share one slot, and the signal does not carry the index, so the slot has to
        // find out for itself which action was triggered.
        connect(actLastShows[i], &QAction::triggered, this, &Dravik::OpenLastShow);
    }

    // The table holds the addresses of the members, so the loop below fills the members
    // themselves. It must stay in step with manualSlots, since one index picks both the action and
    // its slot.
    QAction** manuals[] = {&actManual1, &actManual2, &actManual3, &actManual4, &actManual5,
                           &actManual6, &actManual7, &actManual8, &actManual9, &actManual10};
    void (Dravik::*manualSlots[])() = {&Dravik::OnManual1, &Dravik::OnManual2, &Dravik::OnManual3,
                                       &Dravik::OnManual4, &Dravik::OnManual5, &Dravik::OnManual6,
                                       &Dravik::OnManual7, &Dravik::OnManual8, &Dravik::OnManual9,
                                       &Dravik::OnManual10};
    // The titles are consecutive words: i = 0 takes word 475 and i = 9 takes word 484.
    for (int i = 0; i < 10; ++i) {
        *manuals[i] = make(GetOBWord(475 + i), SkinIcon(16, 18));
        connect(*manuals[i], &QAction::triggered, this, manualSlots[i]);
    }

    // close() sends the window a close event, which can still be refused, whereas quitting the
    // application directly would bypass that.
    connect(actExit, &QAction::triggered, this, &QWidget::close);
    connect(actNew, &QAction::triggered, this, &Dravik::New);
    connect(actOpen, &QAction::triggered, this, &Dravik::Open);
    connect(actImportPatch, &QAction::triggered, this, &Dravik::ImportPatch);
    connect(actImportScenes, &QAction::triggered, this, &Dravik::ImportScenes);
    connect(actOpenTriggers, &QAction::triggered, this, &Dravik::OpenTriggers);
    connect(actSaveTriggers, &QAction::triggered, this, &Dravik::SaveTriggers);
    connect(actResetTriggers, &QAction::triggered, this, &Dravik::ResetTriggers);
    connect(actSave, &QAction::triggered, this, &Dravik::Save);
    connect(actSaveAs, &QAction::triggered, this, &Dravik::SaveAs);
    connect(actExport, &QAction::triggered, this, &Dravik::Export);
    connect(actPrint, &QAction::triggered, this, &Dravik::Print);
    connect(actPrintPreview, &QAction::triggered, this, &Dravik::PrintPreview);
    connect(actSavePatch, &QAction::triggered, this, &Dravik::SavePatch);
    connect(actOptions, &QAction::triggered, this, &Dravik::OnOptions);
    connect(actDmxLevels, &QAction::triggered, this, &Dravik::DmxLevels);
    connect(actLiveBoard, &QAction::triggered, this, &Dravik::LiveBoard);
    connect(actStandAlone, &QAction::triggered, this, &Dravik::StandAlone);
    connect(netLinks.act3D, &QAction::triggered, this, &Dravik::On3D);
    connect(actBPM, &QAction::triggered, this, &Dravik::OnBPM);
    connect(actDmxMute, &QAction::triggered, this, &Dravik::OnDmxMute);
    connect(actShowIP, &QAction::triggered, this, &Dravik::ShowIP);
    connect(netLinks.actServer, &QAction::triggered, this, &Dravik::OnSmartPhoneServer);
    connect(actTasmo, &QAction::triggered, this, &Dravik::StartTasmo);
    connect(actAbout, &QAction::triggered, this, &Dravik::About);
    connect(actShortCuts, &QAction::triggered, this, &Dravik::OnShortCuts);
    connect(actAddScene, &QAction::triggered, this, &Dravik::AddScene);
    connect(actAddTrigger, &QAction::triggered, this, &Dravik::AddTrigger);
    connect(actReleaseScenes, &QAction::triggered, this, &Dravik::ReleaseScenes);
    connect(actReleaseEffects, &QAction::triggered, this, &Dravik::ReleaseEffects);
    connect(actReleaseLive, &QAction::triggered, this, &Dravik::ReleaseLive);
    connect(actReleaseCommands, &QAction::triggered, this, &Dravik::ReleaseCommands);
    connect(actReleaseAll, &QAction::triggered, this, &Dravik::ReleaseAll);
    connect(actSound, &QAction::triggered, this, &Dravik::OnSound);

    actNew->setShortcut(QKeySequence(QStringLiteral("Ctrl+N"), QKeySequence::NativeText));
    actOpen->setShortcut(QKeySequence(QStringLiteral("Ctrl+O"), QKeySequence::NativeText));
    actSave->setShortcut(QKeySequence(QStringLiteral("Ctrl+S"), QKeySequence::NativeText));
    actSaveAs->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S"), QKeySequence::NativeText));
    actPrint->setShortcut(QKeySequence(QStringLiteral("Ctrl+P"), QKeySequence::NativeText));
    actExit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q"), QKeySequence::NativeText));

    // No platform may move these into an application menu.
    actOptions->setMenuRole(QAction::NoRole);
    actAbout->setMenuRole(QAction::NoRole);

    // Qt flips the check mark of a checkable action before it emits triggered, so the slots run
    // with the new state already showing. UpdateBPM sets the mark of actBPM again from the
    // settings.
    for (QAction* action : {actDmxLevels, actLiveBoard, actStandAlone, netLinks.act3D, actBPM})
        action->setCheckable(true);

    // Nothing to add a trigger button to, nothing to release yet.
    for (QAction* action : {actAddTrigger, actReleaseScenes, actReleaseEffects, actReleaseLive,
                            actReleaseCommands, actReleaseAll})
        action->setEnabled(false);
}

// Opens the options at the given page, applies them only on acceptance, and brings the beat
// display up to date afterwards.
void Dravik::ShowOptions(int nPage)
{
    // Remembered while the program runs, never saved.
    static QRect rcGeometry(0, 0, -1, -1);
    // Paired with RestoreOnTopWnds at the end; a return added in between would leave the windows
    // locked.
    LockOnTopWnds();
    {
        // The inner block destroys the dialog before the beat display is updated and the other
        // windows are restored.
        COptionsDlg dlg(nPage, DravikOptionPages(iniFile), this);
        // Published while the dialog is open so that UpdateBPM can refresh its button. It points
        // to a local object, so it has to be cleared before the block ends.
        pOptionsDlg = &dlg;
        // At the first opening the remembered rectangle is still the invalid one, and the dialog
        // keeps its own placement.
        if (IsUsableGeometry(rcGeometry))
            dlg.setGeometry(rcGeometry);
        if (RunDialog(dlg) == QDialog::Accepted)
            dlg.ApplyAll();
        // Read after a cancel as well as after an acceptance, and while the dialog still exists.
        rcGeometry = dlg.geometry();
        pOptionsDlg = nullptr;
    }
    // The settings may just have changed, so the display is refreshed if the beat is on and its
    // window is shown. The pointer is tested last because the setting alone does not prove that
    // the window was made.
    if (iniFile.m_bBpmOn && iniFile.m_bBpmWndShown && beatControls.display)
        beatControls.display->Update();
    RestoreOnTopWnds();
}

void Dravik::OnOptions()
{
    ShowOptions(COptionsDlg::PAGE_GENERAL);
}

void Dravik::OnUsbDeviceError()
{
    ShowOptions(COptionsDlg::PAGE_DEVICE);
}

void Dravik::UpdateFrameRate(int)
{
    // The plan reads the period from the settings itself.
    if (show.links.fixturesWnd)
        show.links.fixturesWnd->UpdateFrameRate();
}

void Dravik::About()
{
    // Static, so the same rectangle is passed at each call. It starts invalid, like the one in
    // ShowOptions.
    static QRect rcGeometry(0, 0, -1, -1);
    ShowAbout(this, show.version, InterfaceNames(deviceManager), rcGeometry);
}

void Dravik::OnShortCuts()
{
    LockOnTopWnds();
    {
        // The sources hold plain pointers to the settings, the show and the markers' triggers,
        // which must all outlive the dialog. Declared before the dialog, they are also destroyed
        // after it.
        SShortCutsSources sources;
        sources.ini = &iniFile;
        sources.show = &show;
        sources.host = this;
        // Index 6 needs at least seven colours; with fewer, titleColor keeps its default.
        if (skinManager.m_listColors.size() > 6)
            sources.titleColor = skinManager.m_listColors.at(6);
        // Without a time line the list of markers stays empty. Each entry points at the marker's
        // own trigger, so markers must not be deleted while the dialog runs.
        if (pTimeLineWnd)
            for (CTimeMarker* marker : pTimeLineWnd->ruler()->GetMarkers())
                sources.markers.append({marker->GetDescription(), &marker->trigger});
        CShortCutsDlg dlg(this, sources);
        // The result is not used: accepting and cancelling take the same path here.
        RunDialog(dlg);
    }
    RestoreOnTopWnds();
}

// Derives the state of Release All from the four single release actions, so it has to run after
// one of them is enabled or disabled. If only actReleaseLive is enabled, Release All is enabled;
// when that one goes off too, so does Release All.
void Dravik::UpdateReleaseAll()
{
    // The actions may not have been made yet, and the four below are tested for the same reason.
    if (!actReleaseAll)
        return;
    actReleaseAll->setEnabled((actReleaseScenes && actReleaseScenes->isEnabled())
                              || (actReleaseEffects && actReleaseEffects->isEnabled())
                              || (actReleaseLive && actReleaseLive->isEnabled())
                              || (actReleaseCommands && actReleaseCommands->isEnabled()));
}

// The Help menu's entries 0 to 9.
void Dravik::OnManual1() { StartManual(0); }
// Each action has a slot of its own because triggered carries no index. The argument is one less
// than the number in the name, so OnManual10 runs StartManual(9).
void Dravik::OnManual2() { StartManual(1); }
void Dravik::OnManual3() { StartManual(2); }
void Dravik::OnManual4() { StartManual(3); }
void Dravik::OnManual5() { StartManual(4); }
void Dravik::OnManual6() { StartManual(5); }
void Dravik::OnManual7() { StartManual(6); }
void Dravik::OnManual8() { StartManual(7); }
void Dravik::OnManual9() { StartManual(8); }
void Dravik::OnManual10() { StartManual(9); }
