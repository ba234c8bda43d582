/*
 * Brings the patch, scenes or time lines of another project into the open show. Patch and scene
 * imports take two steps: the file is read into the show with the new items noted in the import
 * lists, then a second step checks them and keeps them or takes them out. After a failed read or a
 * refused patch, RollBackImport removes what was added. The lists only track items during one
 * import and are emptied at its end. Time lines are read directly, without the lists.
 */
#include "show/Show.h"

#include <QFileInfo>

#include <algorithm>

#include "fixtures/DravikFile.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "fixtures/OrbenaFile.h"
#include "fixtures/ShowFileFrame.h"
#include "fixtures/ShowImportSteps.h"
#include "frame/OBTranslate.h"
#include "playback/Scene.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/ShowCounts.h"
#include "frame/ShowImportDlg.h"

namespace {
const QString kOwnSuffix = QStringLiteral("xk3");
enum { WORD_SCENES = 27 };

// Reads the other project in the patch-import or scene-import mode; false with `message`.
bool ReadOtherProject(CShow& show, const QString& path, bool scenes, QString& message)
{
    // The suffix alone, in upper or lower case, picks the reader; any other suffix is read as an
    // Orbena project. The show is touched only after the file itself has been read.
    if (QFileInfo(path).suffix().toLower() == kOwnSuffix) {
        CDravikFile file;
        return file.Read(path, message, ShowCounts::TextTooLarge) && show.ReadShow(file, true, scenes, message);
    }
    COrbenaFile file;
    return file.Read(path, message, ShowCounts::TextTooLarge) && show.ReadOrbenaShow(file, true, scenes, message);
}

int Channels(const CFixture* fixture)
{
    return fixture->profile ? fixture->profile->GetNbChannels() : 0;
}

// Whether `a` uses a channel that `b` uses; a fixture without profile still takes its
// start address.
bool Overlap(const CFixture* a, const CFixture* b)
{
    if (a->universe != b->universe)
        return false;
    // The end is one past the last channel. Address 10 with 4 channels ends at 14, so a fixture
    // starting at 13 overlaps and one starting at 14 does not.
    const int endA = a->address + std::max(1, Channels(a));
    const int endB = b->address + std::max(1, Channels(b));
    return a->address < endB && b->address < endA;
}
}

bool CShow::ImportPatch(const QString& path)
{
    // ImportPatch is overloaded; the parameter type of ImportFromFile selects the version without
    // arguments, which is the second step.
    return ImportFromFile(path, false, &CShow::ImportPatch);
}

bool CShow::ImportFromFile(const QString& path, bool scenes, bool (CShow::*secondStep)())
{
    QString message;
    bool imported = false;
    if (ReadOtherProject(*this, path, scenes, message)) {
        imported = (this->*secondStep)();
    } else {
        // A read can fail halfway, with some items already added to the show.
        RollBackImport();
        ShowImportSteps::ShowReadFailure(links.mainWnd, mainWndFlags.universeWarning, message);
    }
    // Only the pointers go: items that were kept stay in the show, and the next import starts with
    // empty lists.
    ClearImportLists();
    return imported;
}

bool CShow::ImportPatch()
{
    if (!globalGroup || importFixtures.isEmpty()) {
        RollBackImport();
        return false;
    }

    // Each imported fixture is checked against the show's fixtures and the imported ones
    // before it, over every channel it uses.
    const QList<CFixture*>& fixtures = globalGroup->fixtures;
    // The imported fixtures are in the global group's list too. Index -1 marks one of the show's
    // own, and `index < k` leaves out the fixture itself and compares each imported pair once: of
    // three imports, k = 2 is checked against 0 and 1, k = 0 against the show's own only.
    for (int k = importFixtures.size() - 1; k >= 0; --k) {
        const CFixture* fixture = importFixtures.at(k);
        const bool used = std::any_of(fixtures.cbegin(), fixtures.cend(), [&](const CFixture* other) {
            const int index = importFixtures.indexOf(const_cast<CFixture*>(other));
            return (index < 0 || index < k) && Overlap(fixture, other);
        });
        if (used) {
            // This changes the list that `fixtures` refers to, so the loop must not go on after
            // it.
            RollBackImport();
            ShowImportFailure(ShowImportSteps::AddressUsedMessage());
            return false;
        }
    }

    ShowImportSteps::Renumber(globalGroup->fixtures, importFixtures, globalGroup->matrices, importMatrices);

    PatchFixturesOnFreeSpaces(importFixtures);
    UpdateShow(true, false);
    mainWndFlags.fileBusy = false;
    if (links.fixturesWnd)
        links.fixturesWnd->UpdateShow();
    if (links.fixturesView)
        links.fixturesView->CheckSceneSize();
    if (links.mainWnd && !mainWndFlags.universeWarning) {
        links.mainWnd->RestoreSplashScreen();
        // The first imported matrix, or null when the import brought none.
        links.mainWnd->CreateEffects(importProfiles, importMatrices.value(0, nullptr), true);
        links.mainWnd->Send3DPatch();
    }
    mainWndFlags.modified = true;
    return true;
}

bool CShow::ImportScenes(const QString& path)
{
    return ImportFromFile(path, true, &CShow::ImportScenes);
}

bool CShow::ImportScenes()
{
    // The other project's fixtures only served to place its levels: the scenes hold them
    // on raw channels already.
    RemoveFixtures(importFixtures, false);
    importFixtures.clear();
    // Has to follow the removal of the fixtures, since a profile the global group still contains
    // is skipped.
    DropImportedProfiles();
    if (links.mainWnd)
        links.mainWnd->RestoreSplashScreen();
    if (importScenes.isEmpty() || !effectsPage)
        return false;

    QStringList names;
    for (const CScene* scene : qAsConst(importScenes))
        names.append(scene->name);
    bool accepted = true;
    QList<bool> ticked;
    bool displayAll = true;
    // Without a dialog the defaults above hold: accepted, an empty tick list and displayAll set,
    // so all scenes go to the new page.
    std::unique_ptr<IShowImportDlg> dialog = hooks.importDlg ? hooks.importDlg(GetOBWord(WORD_SCENES), true) : nullptr;
    if (dialog) {
        dialog->InitTable(names);
        accepted = dialog->Exec();
        ticked = dialog->Checked();
        displayAll = dialog->DisplayAll();
        dialog.reset();
    }
    // Cancelled, the scenes stay where the reading put them, on the effects page.
    if (!accepted) {
        if (links.pagesWnd)
            links.pagesWnd->UpdateShow();
        mainWndFlags.modified = true;
        return true;
    }

    if (links.mainWnd)
        links.mainWnd->ShowSplashScreen(QStringLiteral("Loading..."));
    // Backwards, so that removeAt does not shift the scenes still to be visited. A scene without
    // an entry in `ticked` counts as ticked.
    for (int i = importScenes.size() - 1; i >= 0; --i) {
        if (ticked.value(i, true))
            continue;
        CScene* scene = importScenes.at(i);
        effectsPage->RemoveScene(scene, false);
        // The scene leaves the import list only if the page really let it go; otherwise it is
        // handled like a kept one.
        if (!effectsPage->scenes.contains(scene))
            importScenes.removeAt(i);
    }
    // A page "New" for no scene at all would only be an empty tab.
    CPage* newPage = nullptr;
    if (displayAll && !importScenes.isEmpty()) {
        newPage = AddPage(QStringLiteral("New"));
        for (CScene* scene : qAsConst(importScenes)) {
            // Moves the pointer from one page to the other, so the scene stays on a single page.
            effectsPage->scenes.removeOne(scene);
            newPage->scenes.append(scene);
        }
    }

    // A copy, because the call takes a modifiable list. It holds all fixtures of the show, as the
    // imported ones are gone by now.
    QList<CFixture*> patched = globalGroup ? globalGroup->fixtures : QList<CFixture*>();
    PatchFixturesOnFreeSpaces(patched);
    UpdateShow(true, false);
    if (links.pagesWnd) {
        links.pagesWnd->UpdateShow();
        if (newPage)
            links.pagesWnd->SetCurTab(pages.size());
    }
    if (links.mainWnd)
        links.mainWnd->RestoreSplashScreen();
    mainWndFlags.modified = true;
    // False when every scene was unticked and removed.
    return !importScenes.isEmpty();
}

bool CShow::ImportTimeLine(const QString& path, bool merge)
{
    // Only an own project holds time lines, whatever its name.
    CDravikFile file;
    QString message;
    if (!file.Read(path, message, ShowCounts::TextTooLarge)) {
        ShowImportFailure(message);
        return false;
    }
    // Any exception raised while reading becomes the bad-format message, and the show is then not
    // marked as modified.
    try {
        file.InitShowNodes();
        ReadTimeShow(file, true, merge);
    } catch (...) {
        ShowImportFailure(ShowFileFrame::BadFormatMessage());
        return false;
    }
    mainWndFlags.modified = true;
    return true;
}

// Undoes a reading in order of dependence: scenes, fixtures, matrices, then profiles.
void CShow::RollBackImport()
{
    // The scenes first: they hold levels of the imported fixtures.
    for (CScene* scene : qAsConst(importScenes)) {
        // Every page that lists the scene drops its links and its entry before the delete, so none
        // keeps a dangling pointer.
        for (CPage* page : qAsConst(pages)) {
            if (!page->scenes.contains(scene))
                continue;
            page->RemoveSceneLinks(scene);
            page->scenes.removeOne(scene);
        }
        delete scene;
    }
    importScenes.clear();
    RemoveFixtures(importFixtures, true);
    importFixtures.clear();
    for (CMatrix* matrix : qAsConst(importMatrices))
        RemoveMatrix(matrix);
    importMatrices.clear();
    DropImportedProfiles();
}

void CShow::DropImportedProfiles()
{
    // Every imported library came with its own profile, which only the imported fixtures used.
    for (CFixtureProfile* profile : qAsConst(importProfiles)) {
        // A profile still in use by the global group stays alive; only its entry in the import
        // list goes.
        if (globalGroup && globalGroup->Contains(profile))
            continue;
        // Groups and both profile lists must forget the pointer before it is deleted.
        for (CGroup* group : qAsConst(groups))
            group->RemoveProfile(profile);
        profiles.removeAll(profile);
        newProfiles.removeAll(profile);
        delete profile;
    }
    importProfiles.clear();
}

void CShow::ShowImportFailure(const QString& message)
{
    ShowImportSteps::ShowFailure(links.mainWnd, message);
}

void CShow::ClearImportLists()
{
    importFixtures.clear();
    importMatrices.clear();
    importProfiles.clear();
    importScenes.clear();
}
