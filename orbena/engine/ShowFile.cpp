// The project file's frame: saving, opening and the order of the sections.

#include "engine/Show.h"

#include <algorithm>

#include "engine/Scene.h"
#include "fixtures/Fixture.h"
#include "fixtures/OrbenaFile.h"
#include "fixtures/ShowFileFrame.h"

namespace orbena {

namespace {
// Each scene and program holds two tables of every universe's channels (128 KB on a show of
// 128 universes), so a small file listing thousands of them would take gigabytes: their
// count is bounded by what those tables may take together, and never above the scenes a
// Dravik project may hold. Empty when the document is within the bound, else the message.
QString ScenesTooMany(const QDomElement& root, int universes)
{
    const qint64 perScene = qint64(std::max(universes, 1)) * 2 * 512;
    const qint64 limit = std::min<qint64>(20000, 256LL * 1024 * 1024 / perScene);
    return ShowFileFrame::CountsTooLarge(root, {{{"OBScene", nullptr}, limit, "scenes and programs"}});
}
} // namespace

bool CShow::Save(const QString& path, QString& message)
{
    message.clear();
    COrbenaFile file;
    file.Init();
    WriteShow(file);
    return ShowFileFrame::Save(file, path, GetMaxUniverseUsed(), ScenesTooMany(file.GetRoot(), nbUniverses), message);
}

void CShow::WriteShow(COrbenaFile& file)
{
    GetFixtViewParams();
    UpdateScenesIndexes();
    WriteParams(file);
    WritePatch(file, false);
    WriteScenes(file, false);
    WriteScenes(file, true);
    WriteGroups(file);
}

bool CShow::Open(const QString& path, QString& message)
{
    message.clear();
    DeleteContent();
    CreateArea();
    // The project names its own triggers file, or none.
    mainWndFlags.triggersFile.clear();
    COrbenaFile file;
    if (!file.Read(path, message) || !ReadShow(file, false, false, message))
        return false;
    UpdateShow(true);
    if (links.mainWnd)
        links.mainWnd->UpdateShow();
    ShowFileFrame::OpenNamedTriggers(
        mainWndFlags.triggersFile, [this](const QString& path, QString& why) { return OpenTriggers(path, why); },
        message);
    return true;
}

void CShow::NotePicture(const QString& why)
{
    if (!why.isEmpty())
        pictureNotes << why;
}

bool CShow::ReadShow(COrbenaFile& file, bool importPatch, bool importScenes, QString& message)
{
    const bool import = importPatch || importScenes;
    // Each section reader starts from its own element: the file's section order does not
    // matter, and a missing section reads as empty.
    try {
        const QString tooMany = ScenesTooMany(file.GetRoot(), nbUniverses);
        if (!tooMany.isEmpty()) {
            message = tooMany;
            return false;
        }
        file.InitShowNodes();
        pictureNotes.clear();
        // Each picture once, though every scene or profile may name the same.
        const auto opened = [this, &message]() {
            pictureNotes.removeDuplicates();
            for (const QString& note : qAsConst(pictureNotes))
                ShowFileFrame::AddNote(message, note);
            return true;
        };
        if (!import)
            ReadParams(file);
        if (!import || importPatch) {
            if (!ReadPatch(file, importPatch, importPatch && !importScenes, message))
                return false;
            if (import && !importScenes)
                return opened();
        }
        ReadScenes(file, false, importScenes);
        ReadScenes(file, true, importScenes);
        if (ShowFileFrame::RecordBudgetSpent(file, message))
            return false;
        if (import)
            return opened();
        ReadGroups(file);
        // Positions read from the file become scenes once the scenes are read.
        for (int i = 0; i < MAX_AREAS && i < NbAreasInUse(); ++i) {
            const int index = defaultStartIndexes[i];
            if (index >= 0 && index < areas.at(i).size())
                defaultStartScenes[i] = areas.at(i).at(index);
        }
        return opened();
    } catch (...) {
        message = ShowFileFrame::BadFormatMessage();
        return false;
    }
}

} // namespace orbena
