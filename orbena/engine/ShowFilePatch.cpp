// The project's patch: one library per profile and mode, or per matrix, with its fixtures.

#include "engine/Show.h"

#include <QStringList>

#include <algorithm>

#include "fixtures/ShowFileFrame.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "fixtures/OrbenaFile.h"
#include "fixtures/OrbenaRecords.h"
#include "fixtures/PatchNotes.h"
#include "fixtures/PatchSection.h"
#include "frame/IniFile.h"

namespace orbena {

namespace {
// Saves the show's fixtures sorted into libraries and rebuilds profiles, matrices and fixtures
// from them. WritePatch opens a library for the first fixture still waiting and moves the others
// that belong with it there, until none waits. ReadPatch makes one profile for each library that
// has an OBLibrary element and builds its fixtures on it; an import also enters them in the import
// lists and shifts their ids by a fixed offset. Steps and groups find fixtures by id, so the patch
// has to be read before them.
const QString kFixtures = QStringLiteral("OBFixtures");
const QString kFixture = QStringLiteral("OBFixture");
using ShowFileFrame::kImportIdOffset;
const int kChannels = 512;

// Every level table is indexed by universe and address: a fixture must lie inside them
// with all its channels.
bool InDmxRange(const CFixture* fixture)
{
    // A missing or empty profile still takes one channel. With 16 channels the highest address
    // that passes is 496, filling 496 to 511. The universe has no upper bound here; ReadPatch
    // compares the highest one with the show's count at its end.
    const int n = std::max(1, fixture->profile ? fixture->profile->GetNbChannels() : 1);
    return fixture->universe >= 0 && fixture->address >= 0 && fixture->address <= kChannels - n;
}
} // namespace

// With b3D the matrix position and draw type are left out, and WriteFixture replaces the drawing
// settings with the OBUpdated flag.
void CShow::WritePatch(COrbenaFile& file, bool b3D)
{
    if (fixtArray.isEmpty())
        return;
    file.InsertPatch(fixtArray.size());
    // A working copy: fixtures are erased from it as they are written, while the show's own list
    // stays whole.
    QList<CFixture*> left = fixtArray;
    const auto matrixOf = [this](const CFixture* fixture) {
        return fixture->matrixId >= 0 ? GetMatrixFromID(fixture->matrixId) : nullptr;
    };

    while (!left.isEmpty()) {
        CFixture* first = left.first();
        CMatrix* matrix = matrixOf(first);
        // A matrix id that names no matrix: the fixture goes alone, as a plain fixture, so
        // that every fixture is written once.
        const bool orphan = !matrix && first->matrixId >= 0;
        file.InsertLibrary(first->profile ? first->profile->path : QString(), matrix ? matrix->id : -1);
        file.WriteProfile(first->profile, false);
        if (matrix) {
            file.WriteMatrix(matrix->width, matrix->height);
            if (!b3D) {
                file.AddParam(QStringLiteral("OBMatrixPosX"), matrix->position.x());
                file.AddParam(QStringLiteral("OBMatrixPosY"), matrix->position.y());
                file.AddParam(QStringLiteral("OBDrawType"), static_cast<int>(matrix->drawType));
            }
        }
        // The outer loop ends only because this pass takes at least the first fixture; a
        // membership test that refused it would repeat for ever. Erasing returns the next
        // position, so only the skipping branch advances.
        for (auto it = left.begin(); it != left.end();) {
            CFixture* fixture = *it;
            // A matrix takes its members whatever their profile, an orphan only itself, and a
            // plain library the fixtures outside matrices that share it. Plain fixtures 1, 2 and
            // 3, where only 1 and 3 share a library, give one library with 1 and 3 and another
            // with 2.
            const bool member = matrix   ? fixture->matrixId == matrix->id
                                : orphan ? fixture == first
                                         : fixture->matrixId < 0
                                               && OrbenaRecords::SameLibrary(fixture->profile, first->profile);
            if (!member) {
                ++it;
                continue;
            }
            it = left.erase(it);
            WriteFixture(file, fixture, b3D);
        }
    }
}

void CShow::WriteFixture(COrbenaFile& file, CFixture* fixture, bool b3D)
{
    file.InsertFixture(fixture->name);
    PatchSection::WriteFixtureStart(file, fixture);
    file.AddParam(QStringLiteral("OBPosX"), fixture->position.x());
    file.AddParam(QStringLiteral("OBPosY"), fixture->position.y());
    if (b3D) {
        file.AddParam(QStringLiteral("OBUpdated"), fixture->profileUpdated);
        // Writing uses the flag up, so the next b3D write reports false unless it has been set
        // again.
        fixture->profileUpdated = false;
        return;
    }
    file.AddParam(QStringLiteral("OBDrawType"), static_cast<int>(fixture->drawType));
    file.AddParam(QStringLiteral("OBAngle"), fixture->angle);
    // Saved as a whole percentage: a zoom of 1.5 becomes 150, which ReadFixture divides by 100
    // again.
    file.AddParam(QStringLiteral("OBZoom"), static_cast<int>(fixture->zoom * 100.0f));
}

// Returns false only when the universes do not fit; fixtures left out merely give a note, so
// message can hold text on success too. importPatch without patchOnly means that scenes are
// imported along with the patch. What was read stays in the show's lists in both cases.
bool CShow::ReadPatch(COrbenaFile& file, bool importPatch, bool patchOnly, QString& message)
{
    // WritePatch writes no section for a show without fixtures, so its absence is no error.
    if (!file.SeekPatch())
        return true;
    const QDomElement patch = file.GetCurrent();
    int maxUniverse = 0;
    int leftOut = 0;
    int withoutProfile = 0;
    int matrixId = -1;   // a library without one takes the previous library's

    for (QDomElement library = patch.firstChildElement(kFixtures); !library.isNull();
         library = library.nextSiblingElement(kFixtures)) {
        file.SetCurrent(library);
        if (!file.Seek(QStringLiteral("OBLibrary"))) {
            // Nothing can play or save a fixture without its profile: say so, or the next
            // save loses them without a word.
            for (QDomElement e = library.firstChildElement(kFixture); !e.isNull(); e = e.nextSiblingElement(kFixture))
                ++withoutProfile;
            continue;
        }
        const QDomElement libraryElement = file.GetCurrent();
        file.GetParam(QStringLiteral("OBMatrixId"), matrixId);
        OrbenaRecords::SMatrix record;
        const bool hasMatrix = matrixId >= 0 && record.Read(file);

        auto* profile = new CFixtureProfile();
        file.ReadProfile(profile);
        file.SetCurrent(libraryElement);
        profile->Update();
        for (const QString& note : qAsConst(profile->pictureNotes))
            NotePicture(note);
        profiles.append(profile);
        if (importPatch)
            importProfiles.append(profile);

        // A scene import only needs the fixtures' addresses, not their matrices.
        CMatrix* matrix = nullptr;
        // A matrix needs at least one column and one row. On a patch import its id is shifted like
        // the fixtures' ids, and its members take the shifted id below.
        if (hasMatrix && record.columns >= 1 && record.rows >= 1 && (!importPatch || patchOnly))
            matrix = new CMatrix(profile, patchOnly ? matrixId + kImportIdOffset : matrixId, record.columns,
                                 record.rows, DrawTypeOf(record.drawType), record.position);
        const QSize cell = GetMatrixCell(profile);

        for (QDomElement e = library.firstChildElement(kFixture); !e.isNull(); e = e.nextSiblingElement(kFixture)) {
            file.SetCurrent(e);
            CFixture* fixture = ReadFixture(file, profile);
            if (!InDmxRange(fixture)) {
                // ReadFixture has already listed an inverted fixture, so it must leave that list
                // before the delete or a dangling pointer would stay there.
                if (invPanTiltFixtures.removeAll(fixture) > 0)
                    hasInvPanTilt = !invPanTiltFixtures.isEmpty();
                delete fixture;
                ++leftOut;
                continue;
            }
            maxUniverse = std::max(maxUniverse, static_cast<int>(fixture->universe));
            if (importPatch) {
                // ReadStep adds the same offset when it looks up the fixtures of an imported step;
                // the two must stay equal.
                fixture->id += kImportIdOffset;
                importFixtures.append(fixture);
            }
            fixtArray.append(fixture);
            if (matrix) {
                fixture->matrixId = matrix->id;
                matrix->AddFixture(fixture, QRect(fixture->position, cell));
            }
        }
        if (matrix) {
            matrix->SortFixtArray();
            matrices.append(matrix);
            if (patchOnly)
                importMatrices.append(matrix);
        }
    }
    file.SetCurrent(patch);

    const QString leftOutNote = LeftOutFixturesNote(leftOut, withoutProfile);
    if (!leftOutNote.isEmpty())
        message = leftOutNote;
    QString universes;
    bool raised = false;
    if (PatchSection::UniversesFit(maxUniverse, nbUniverses, universes, raised))
        return true;
    // A warning that is already set is kept, even if this patch raises none.
    mainWndFlags.universeWarning = mainWndFlags.universeWarning || raised;
    // The left-out note stays beside the universe note (Dravik's reader says only the latter).
    QStringList notes;
    if (!message.isEmpty())
        notes << message;
    notes << universes;
    message = notes.join(QLatin1Char('\n'));
    return false;
}

// The fixture starts outside any matrix, hence the -1, and ReadPatch joins it to one later. The
// caller must store it or delete it.
CFixture* CShow::ReadFixture(COrbenaFile& file, CFixtureProfile* profile)
{
    OrbenaRecords::SFixture record;
    record.Read(file);
    auto* fixture = new CFixture(record.address, record.universe, record.id, -1, record.name, profile,
                                 record.invertPan, record.invertTilt, DrawTypeOf(record.drawType), record.position,
                                 record.angle, static_cast<float>(record.zoom) / 100.0f);
    if (record.invertPan || record.invertTilt) {
        invPanTiltFixtures.append(fixture);
        hasInvPanTilt = true;
    }
    return fixture;
}

} // namespace orbena
