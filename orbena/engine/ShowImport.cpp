// Adding the patch, or the scenes and programs, of another project to the show.

#include "engine/Show.h"

#include <algorithm>

#include "engine/Scene.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "fixtures/OrbenaFile.h"
#include "fixtures/ShowImportSteps.h"
#include "frame/OBTranslate.h"
#include "frame/ShowImportDlg.h"

namespace orbena {

namespace {
enum { WORD_SCENES = 27 };
} // namespace

// Reads the file into the show first and then trims what was added. The four import lists name the
// objects that came from the file, while the show's own containers hold them; ImportPatch and
// ImportScenes decide what stays.
void CShow::Import(const QString& path, bool patchOnly)
{
    COrbenaFile file;
    QString message;
    if (!file.Read(path, message)) {
        // ReadShow has not run yet at this point, so there is nothing to roll back.
        ShowImportFailure(message);
    } else if (!ReadShow(file, true, !patchOnly, message)) {
        // A failed ReadShow may have added part of the project already, so the show is restored
        // before the failure is reported.
        RollBackImport();
        ShowImportSteps::ShowReadFailure(links.mainWnd, mainWndFlags.universeWarning, message);
    } else if (patchOnly) {
        ImportPatch();
    } else {
        ImportScenes();
    }
    // This drops the pointers and deletes nothing: what was kept now belongs to the show, and a
    // later import must start with empty lists.
    importFixtures.clear();
    importScenes.clear();
    importMatrices.clear();
    importProfiles.clear();
}

void CShow::ImportPatch()
{
    // A project without fixtures ends here with no message, but the roll back still removes the
    // profiles and matrices that came with it.
    if (importFixtures.isEmpty()) {
        RollBackImport();
        return;
    }
    // Each imported fixture, taken out from the last to the first, must find every channel
    // it uses free among the fixtures left: the show's and the imported ones before it.
    for (int k = importFixtures.size() - 1; k >= 0; --k) {
        const CFixture* fixture = importFixtures.at(k);
        // The fixture leaves the show's list first so that it does not collide with itself. After
        // a full pass no imported fixture is left in fixtArray, which is why they are appended
        // again below.
        fixtArray.removeOne(importFixtures.at(k));
        // A fixture without a profile, or with an empty one, still has its start address tested.
        const int n = std::max(1, fixture->profile ? fixture->profile->GetNbChannels() : 1);
        bool free = true;
        for (int c = 0; c < n && free; ++c)
            free = IsAddrFree(fixture->universe, fixture->address + c);
        if (!free) {
            // The fixtures from k on are out of the list by now and go back so that RollBackImport
            // finds them all. With three imported fixtures and a clash at k = 1, numbers 1 and 2
            // are put back and 0 never left.
            fixtArray.append(importFixtures.mid(k));
            RollBackImport();
            ShowImportFailure(ShowImportSteps::AddressUsedMessage());
            return;
        }
    }

    // Runs while fixtArray holds the show's own fixtures without the imported ones.
    ShowImportSteps::Renumber(fixtArray, importFixtures, matrices, importMatrices);
    fixtArray.append(importFixtures);
    PatchFixturesOnFreeSpaces(importFixtures);
    UpdateShow(true);
    if (links.mainWnd)
        links.mainWnd->UpdateShow();
    if (links.fixturesView)
        links.fixturesView->CheckSceneSize();
    if (links.mainWnd && !mainWndFlags.universeWarning)
        links.mainWnd->Send3DPatch();
    mainWndFlags.modified = true;
}

void CShow::ImportScenes()
{
    // The other project's fixtures only served to place its levels: the scenes hold them
    // on raw channels now.
    RemoveFixtures(importFixtures, false);
    importFixtures.clear();
    // Must follow the removal of the fixtures, because a profile that a fixture in fixtArray still
    // uses is kept.
    DropImportedProfiles();
    if (links.mainWnd)
        links.mainWnd->RestoreSplashScreen();

    QStringList names;
    for (const CScene* scene : qAsConst(importScenes))
        names.append(scene->name);
    // The dialog exists only when a factory is installed and there is at least one scene to choose
    // from.
    std::unique_ptr<IShowImportDlg> dialog =
        hooks.importDlg && !importScenes.isEmpty() ? hooks.importDlg(GetOBWord(WORD_SCENES), false) : nullptr;
    // Cancelled, or nobody to ask: every imported scene stays.
    if (dialog) {
        dialog->InitTable(names);
        const bool accepted = dialog->Exec();
        // The ticks are copied out before the dialog is destroyed on the next line.
        const QList<bool> ticked = dialog->Checked();
        dialog.reset();
        if (accepted) {
            if (links.mainWnd)
                links.mainWnd->ShowSplashScreen(QStringLiteral("Loading..."));
            // Going from last to first keeps the rows still to visit in step with the list: taking
            // out scene 2 of 4 leaves 0 and 1 where they were.
            for (int i = importScenes.size() - 1; i >= 0; --i) {
                // A row with no entry in the answer counts as ticked, so its scene stays.
                if (ticked.value(i, true))
                    continue;
                CScene* scene = importScenes.takeAt(i);
                // Each scene is looked up among the programs first and then area by area, since
                // the two kinds are removed by different calls.
                const int program = programs.indexOf(scene);
                if (program >= 0) {
                    RemoveProgram(program, true);
                    continue;
                }
                for (int a = 0; a < areas.size(); ++a) {
                    const int index = areas.at(a).indexOf(scene);
                    if (index < 0)
                        continue;
                    bool jumpsReset = false;
                    RemoveScene(a, index, jumpsReset, true);
                    break;
                }
            }
        }
    }
    PatchFixturesOnFreeSpaces(fixtArray);
    UpdateShow(true);
    if (links.mainWnd)
        links.mainWnd->UpdateShow();
    mainWndFlags.modified = true;
}

void CShow::ShowImportFailure(const QString& message)
{
    ShowImportSteps::ShowFailure(links.mainWnd, message);
}

// Undoes a read, complete or partial, in the order scenes, fixtures, matrices, profiles. Profiles
// come last because they can go only when no fixture refers to them.
void CShow::RollBackImport()
{
    // The scenes read so far leave with the fixtures' levels turned into raw channels.
    for (CScene* scene : qAsConst(importScenes)) {
        const int program = programs.indexOf(scene);
        if (program >= 0) {
            RemoveProgram(program, true);
            continue;
        }
        for (int a = 0; a < areas.size(); ++a) {
            const int index = areas.at(a).indexOf(scene);
            if (index >= 0) {
                bool jumpsReset = false;
                RemoveScene(a, index, jumpsReset, true);
                break;
            }
        }
    }
    importScenes.clear();
    RemoveFixtures(importFixtures, true);
    importFixtures.clear();
    for (CMatrix* matrix : qAsConst(importMatrices)) {
        emptyMatrices.removeAll(matrix);
        // The matrix is deleted only if it was still in the show's list; one already taken out is
        // left alone.
        if (matrices.removeAll(matrix) > 0)
            delete matrix;
    }
    importMatrices.clear();
    DropImportedProfiles();
}

// Deletes the imported profiles that no fixture of the show uses. One still in use stays in
// profiles and just loses its mark as imported.
void CShow::DropImportedProfiles()
{
    for (CFixtureProfile* profile : qAsConst(importProfiles)) {
        const bool used = std::any_of(fixtArray.cbegin(), fixtArray.cend(),
                                      [profile](const CFixture* f) { return f->profile == profile; });
        if (!used && profiles.removeAll(profile) > 0)
            delete profile;
    }
    importProfiles.clear();
}

} // namespace orbena
