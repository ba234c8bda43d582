// The project file's frame: saving, opening and the order of the sections.

#include "engine/Show.h"

#include <algorithm>

#include "engine/Scene.h"
#include "fixtures/Fixture.h"
#include "fixtures/OrbenaFile.h"

namespace orbena {

namespace {
const QString kBadFormat = QStringLiteral("Bad file format.");
// Saves stay compressed while every fixture lies in the first this many universes; beyond,
// the project is written as plain text.
const int kCompressedUniverses = 16;

// Each scene and program holds two tables of every universe's channels (128 KB on a show of
// 128 universes), so a small file listing thousands of them would take gigabytes: their
// count is bounded by what those tables may take together, and never above the scenes a
// Dravik project may hold. Empty when the document is within the bound, else the message.
QString ScenesTooMany(const QDomElement& root, int universes)
{
    const qint64 perScene = qint64(std::max(universes, 1)) * 2 * 512;
    const qint64 limit = std::min<qint64>(20000, 256LL * 1024 * 1024 / perScene);
    const qint64 count = root.elementsByTagName(QStringLiteral("OBScene")).count();
    if (count <= limit)
        return QString();
    return QStringLiteral("The project holds %1 scenes and programs: at most %2 can be opened.").arg(count).arg(limit);
}
} // namespace

bool CShow::Save(const QString& path, QString& message)
{
    message.clear();
    COrbenaFile file;
    file.Init();
    WriteShow(file);
    // A show that grew past what Open takes would be saved into a file that no longer
    // opens: the file on disk is kept instead (Write checks the document's text likewise).
    QString tooMany = ScenesTooMany(file.GetRoot(), nbUniverses);
    if (tooMany.isEmpty() && file.RecordBudgetSpent())
        tooMany = COBFile::RecordBudgetMessage();
    if (!tooMany.isEmpty()) {
        message = COBFile::NotReopenableMessage(tooMany);
        return false;
    }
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
        const QString tooMany = ScenesTooMany(file.GetRoot(), nbUniverses);
        if (!tooMany.isEmpty()) {
            message = tooMany;
            return false;
        }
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
        if (file.RecordBudgetSpent()) {
            message = COBFile::RecordBudgetMessage();
            return false;
        }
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
