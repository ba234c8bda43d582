// The main window's commands as actions: texts, pictures, shortcuts and the slots they
// trigger.

#include <QAction>

#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "mainwindow/Orbena.h"
#include "mainwindow/OrbenaBrandingManuals.h"

namespace orbena {

// Only size 32 picks the large sheet; every other size falls back to the 16-pixel one. value()
// returns an empty pixmap for an index outside the sheet, so a wrong tile gives a blank icon and
// not a crash.
QIcon Orbena::SkinIcon(int size, int index) const
{
    const QList<QPixmap>& sheet = size == 32 ? skinManager.m_listIcons32 : skinManager.m_listIcons16;
    return QIcon(sheet.value(index));
}

// Slots that CreateActions left unfilled are skipped, so a branding whose own manual replaces the
// ten gets an empty list and callers never meet a null action.
QList<QAction*> Orbena::ManualActions() const
{
    QList<QAction*> manuals;
    for (QAction* action : actManuals)
        if (action)
            manuals << action;
    return manuals;
}

// Reads the skin sheets, the recent projects and the dynamic presets setting, so all of these must
// be loaded before it runs.
void Orbena::CreateActions()
{
    // The window is the parent and so deletes the actions. Without a tile the default -1 gives an
    // empty icon, which keeps SkinIcon out of it.
    auto make = [this](const char* text, int tile = -1) {
        return new QAction(tile < 0 ? QIcon() : SkinIcon(32, tile), tr(text), this);
    };

    actNew = make("&New", 1);
    actOpen = make("&Open", 121);
    actImportPatch = make("Import Patch", 6);
    actImportScenes = make("Import Scenes", 6);
    actOpenTriggers = make("Open triggers", 121);
    actSaveTriggers = make("Save triggers", 122);
    actResetTriggers = make("Reset triggers", 40);
    actSave = make("&Save", 122);
    actSaveAs = make("Save &As...", 122);
    actExport = make("Export...", 122);
    actPrint = make("Print...");
    actPrintPreview = make("Print Preview");
    actSavePatch = make("Save Patch");
    actExit = make("&Close", 21);

    // The settings keep the newest project last; a slot without a project stays hidden.
    for (int i = 0; i < 5; ++i) {
        // Slot i shows entry i, so with two stored projects slots 0 and 1 are visible, slot 1
        // being the newer, and slots 2 to 4 exist with empty text. The test also guards at(),
        // which must not be called past the end.
        const bool used = i < iniFile.lastShows.size();
        actLastShows[i] = new QAction(used ? StrippedName(iniFile.lastShows.at(i)) : QString(), this);
        actLastShows[i]->setVisible(used);
        connect(actLastShows[i], &QAction::triggered, this, &Orbena::OpenLastShow);
    }

    actOptions = make("Options", 128);
    actDmxLevels = make("DMX Levels", 127);
    actBPM = make("BPM", 37);
    actLive = make("Live", 126);
    actStandAlone = make("Stand alone", 138);
    act3D = make("3D", 56);
    actShowIP = make("Show IP");
    actSmartPhoneServer = make("Start SmartPhone Server");
    actTasmo = make("Tasmo", 32);
    actFloatingPresets = make("Dynamic Presets");
    actAbout = make("&About", 130);
    actShortCuts = make("Shortcuts", 137);

    // A branding with a manual of its own offers it first, with or in place of the ten.
    const SBrandingManual* branding = FindBrandingManual(_OEM_TYPE_);
    if (branding) {
        actBrandingManual = make("User manual", 125);
        connect(actBrandingManual, &QAction::triggered, this,
                branding->slot == 0 ? &Orbena::OnBrontelManual : &Orbena::OnQuessaManual);
    }
    // The ten are made when the branding has no record or its record keeps them.
    if (!branding || branding->withTenManuals) {
        for (int i = 0; i < 10; ++i) {
            actManuals[i] = new QAction(SkinIcon(32, 125), tr("Manual %1").arg(i + 1), this);
            // The index is captured by value because the lambda runs long after the loop has
            // ended. The texts count from 1 and StartManual from 0: "Manual 3" calls
            // StartManual(2).
            connect(actManuals[i], &QAction::triggered, this, [this, i]() { StartManual(i); });
        }
    }

    // The table copies the pointers, so it has to stand after the make() calls that fill them.
    const struct {
        QAction* action;
        void (Orbena::*slot)();
    } commands[] = {
        {actNew, &Orbena::New},
        {actOpen, &Orbena::Open},
        {actImportPatch, &Orbena::ImportPatch},
        {actImportScenes, &Orbena::ImportScenes},
        {actOpenTriggers, &Orbena::OpenTriggers},
        {actSaveTriggers, &Orbena::SaveTriggers},
        {actResetTriggers, &Orbena::ResetTriggers},
        {actSave, &Orbena::Save},
        {actSaveAs, &Orbena::SaveAs},
        {actExport, &Orbena::Export},
        {actPrint, &Orbena::Print},
        {actPrintPreview, &Orbena::PrintPreview},
        {actSavePatch, &Orbena::SavePatch},
        {actOptions, &Orbena::OnOptions},
        {actDmxLevels, &Orbena::DmxLevels},
        {actBPM, &Orbena::OnBPM},
        {actLive, &Orbena::Live},
        {actStandAlone, &Orbena::StandAlone},
        {act3D, &Orbena::On3D},
        {actShowIP, &Orbena::ShowIP},
        {actSmartPhoneServer, &Orbena::OnSmartPhoneServer},
        {actTasmo, &Orbena::StartTasmo},
        {actFloatingPresets, &Orbena::OnFloatingPresets},
        {actAbout, &Orbena::About},
        {actShortCuts, &Orbena::OnShortCuts},
    };
    for (const auto& command : commands)
        connect(command.action, &QAction::triggered, this, command.slot);
    // Kept out of the table because QWidget::close returns bool and does not fit its slot type.
    connect(actExit, &QAction::triggered, this, &QWidget::close);

    const struct {
        QAction* action;
        const char* keys;
    } shortcuts[] = {
        {actNew, "Ctrl+N"},        {actOpen, "Ctrl+O"},  {actSave, "Ctrl+S"},
        {actSaveAs, "Ctrl+Shift+S"}, {actPrint, "Ctrl+P"}, {actExit, "Ctrl+Q"},
    };
    for (const auto& shortcut : shortcuts)
        shortcut.action->setShortcut(QKeySequence(QLatin1String(shortcut.keys)));

    // No platform may move these into an application menu.
    actOptions->setMenuRole(QAction::NoRole);
    // Under the default role Qt on macOS judges by the text whether an action belongs in the
    // application menu.
    actAbout->setMenuRole(QAction::NoRole);

    // A click flips the tick before the slot runs. For BPM the tick is then set again from the
    // setting by UpdateBPM.
    for (QAction* action : {actDmxLevels, actBPM, act3D, actFloatingPresets})
        action->setCheckable(true);
    // This has to follow setCheckable, since an action that is not checkable ignores setChecked.
    // It does not emit triggered, so OnFloatingPresets is not run here.
    actFloatingPresets->setChecked(iniFile.m_bFloatingPresets);
}

} // namespace orbena
