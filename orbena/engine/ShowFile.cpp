// The project file's frame: saving, opening and the order of the sections.

#include "engine/Show.h"

#include "engine/Scene.h"
#include "fixtures/Fixture.h"
#include "fixtures/OrbenaFile.h"

namespace orbena {

namespace {
const QString kBadFormat = QStringLiteral("Bad file format.");
// Saves stay compressed while every fixture lies in the first this many universes; beyond,
// the project is written as plain text.
const int kCompressedUniverses = 16;
} // namespace

bool CShow::Save(const QString& path, QString& message)
{
    message.clear();
    COrbenaFile file;
    file.Init();
    WriteShow(file);
    if (file.Write(path, GetMaxUniverseUsed() <= kCompressedUniverses, &message))
        return true;
    if (message.isEmpty())
        message = QStringLiteral("Cannot write %1.").arg(path);
    return false;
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
    // The project opened; a triggers file it names that has moved is said, not fatal.
    QString triggers;
    if (!mainWndFlags.triggersFile.isEmpty() && !OpenTriggers(mainWndFlags.triggersFile, triggers))
        message += (message.isEmpty() ? QString() : QStringLiteral("\n"))
                   + QStringLiteral("Triggers file not opened: %1").arg(triggers);
    return true;
}

bool CShow::ReadShow(COrbenaFile& file, bool importPatch, bool importScenes, QString& message)
{
    const bool import = importPatch || importScenes;
    // Each section reader starts from its own element: the file's section order does not
    // matter, and a missing section reads as empty.
    try {
        file.InitShowNodes();
        if (!import)
            ReadParams(file);
        if (!import || importPatch) {
            if (!ReadPatch(file, importPatch, importPatch && !importScenes, message))
                return false;
            if (import && !importScenes)
                return true;
        }
        ReadScenes(file, false, importScenes);
        ReadScenes(file, true, importScenes);
        if (import)
            return true;
        ReadGroups(file);
        // Positions read from the file become scenes once the scenes are read.
        for (int i = 0; i < MAX_AREAS && i < NbAreasInUse(); ++i) {
            const int index = defaultStartIndexes[i];
            if (index >= 0 && index < areas.at(i).size())
                defaultStartScenes[i] = areas.at(i).at(index);
        }
        return true;
    } catch (...) {
        message = kBadFormat;
        return false;
    }
}

} // namespace orbena
