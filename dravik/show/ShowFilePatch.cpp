/*
 * Saves and loads the patch section of a show: fixtures gathered into libraries that share a
 * profile, and the matrices laid out from them. WritePatch takes the first fixture not yet
 * written, opens a library for it and moves the fixtures that belong there out of its working
 * list, through WriteFixture. ReadPatch finds the section and gives ReadPatchLibraries a callback
 * around ReadFixture: the loop walks the libraries, range-checks and registers the fixtures, while
 * the callback builds one fixture from the current element. The readers depend on the file's
 * current element, so the order of seeks and parameter reads matters.
 */
#include "show/Show.h"

#include <QSize>
#include <QStringList>
#include <QVector>

#include <algorithm>

#include "fixtures/DravikFile.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/IniFile.h"
#include "fixtures/Matrix.h"
#include "fixtures/OBMode.h"
#include "fixtures/OrbenaRecords.h"
#include "fixtures/PatchNotes.h"
#include "fixtures/PatchSection.h"
#include "show/Group.h"

namespace {
const QString kFixtures = QStringLiteral("OBFixtures");
const QString kFixture = QStringLiteral("OBFixture");
const QString kGroupParams = QStringLiteral("OBGroupParams");
const QString kDrawType = QStringLiteral("OBDrawType");
const QString kPosition = QStringLiteral("OBPosition");
const int kBeamCell = 20;   // plan units per beam of a fixture's cell
const int kChannels = 512;

// "|"-separated entries of exactly `count` ";"-separated integers; other entries are skipped.
QList<QList<int>> NumberEntries(const QString& text, int count)
{
    QList<QList<int>> entries;
    for (const QString& entry : text.split(QLatin1Char('|'))) {
        const QStringList parts = entry.split(QLatin1Char(';'));
        // Splitting an empty text still yields one entry with one empty part; this test drops it,
        // as the callers ask for 3 or 4 numbers.
        if (parts.size() != count)
            continue;
        QList<int> values;
        bool ok = true;
        // A part that is no number clears `ok` and ends the loop, so the entry is dropped whole:
        // with a count of 3, "10;20;2" gives {10, 20, 2} and "10;x;2" gives nothing.
        for (int i = 0; i < count && ok; ++i)
            values.append(parts.at(i).toInt(&ok));
        if (ok)
            entries.append(values);
    }
    return entries;
}

// The oldest plan form: "x;y" entries whose ";" follows at least one character.
QList<QPoint> PositionEntries(const QString& text)
{
    QList<QPoint> points;
    for (const QString& entry : text.split(QLatin1Char('|'))) {
        // Only the first ";" splits, and text that is no number reads 0. "120;80|;5|7" gives the
        // single point (120, 80): the second entry has its ";" at index 0, the third has none.
        const int split = entry.indexOf(QLatin1Char(';'));
        if (split >= 1)
            points.append(QPoint(entry.left(split).toInt(), entry.mid(split + 1).toInt()));
    }
    return points;
}

// One "x;y;zoom;drawType" entry per plan group, the zoom cut to a whole percent. A group at (40,
// 60) with zoom 1.5 and draw type 2 becomes "40;60;150;2"; ReadPlanGroups divides the percent by
// 100 again.
QString FixtureGroupParams(const CFixture* fixture)
{
    QStringList entries;
    for (int g = 0; g < fixture->GetNbGroups(); ++g) {
        const QPoint pos = fixture->GetGroupPos(g);
        entries << QStringLiteral("%1;%2;%3;%4")
                       .arg(pos.x())
                       .arg(pos.y())
                       .arg(static_cast<int>(fixture->GetGroupZoom(g) * 100.0f))
                       .arg(static_cast<int>(fixture->GetGroupDrawType(g)));
    }
    return entries.join(QLatin1Char('|'));
}

// Three fields per group, without the zoom that a fixture's entry has. ReadMatrixRecord therefore
// asks NumberEntries for 3 numbers; four-field entries would be skipped there.
QString MatrixGroupParams(const CMatrix* matrix)
{
    QStringList entries;
    for (int g = 0; g < matrix->GetNbGroups(); ++g) {
        const QPoint pos = matrix->GetGroupPos(g);
        entries << QStringLiteral("%1;%2;%3").arg(pos.x()).arg(pos.y()).arg(static_cast<int>(matrix->GetGroupDrawType(g)));
    }
    return entries.join(QLatin1Char('|'));
}

// A fixture's cell in a matrix: its profile's drawing rectangle at 20 x 20 per beam.
QSize FixtureCell(const CFixtureProfile* profile)
{
    // Without a profile the cell is that of a single beam.
    return profile ? profile->GetBoundingRect(kBeamCell, kBeamCell).size() : QSize(kBeamCell, kBeamCell);
}

// A matrix as its library stores it.
struct SMatrixRecord
{
    int columns = 0;
    int rows = 0;
    // The two lists run in parallel: index g in both describes plan group g, so whatever adds to
    // one must add to the other. ReadPatchLibraries walks the positions and uses the same index
    // for the draw types.
    QList<QPoint> positions;
    QList<int> drawTypes;
};

// From the "OBMatrix" under the current library; false when there is none. An Orbena
// matrix has exactly one plan group, at its own position.
bool ReadMatrixRecord(COBFile& file, SMatrixRecord& record, bool orbena)
{
    if (orbena) {
        OrbenaRecords::SMatrix matrix;
        if (!matrix.Read(file))
            return false;
        record.columns = matrix.columns;
        record.rows = matrix.rows;
        record.positions.append(matrix.position);
        record.drawTypes.append(0);
        return true;
    }
    // From here on the parameters come from the "OBMatrix" element, until the step back up at the
    // end.
    if (!file.Seek(QStringLiteral("OBMatrix")))
        return false;
    int drawType = 0;
    file.GetParam(kDrawType, drawType);
    file.GetParam(QStringLiteral("OBMatrixSizeX"), record.columns);
    file.GetParam(QStringLiteral("OBMatrixSizeY"), record.rows);
    // A matrix holds at most one fixture per cell, and no patch holds more fixtures than
    // addresses: a larger size is no usable size.
    if (qint64(record.columns) * record.rows > qint64(CIniFile::MAX_UNIVERSES) * 512 || record.columns < 0
        || record.rows < 0)
        record.columns = record.rows = 0;
    QString text;
    // The newer form has a draw type in each entry. The older one has bare positions, which all
    // take the single draw type read above.
    if (file.GetParam(kGroupParams, text)) {
        for (const QList<int>& e : NumberEntries(text, 3)) {
            record.positions.append(QPoint(e.at(0), e.at(1)));
            record.drawTypes.append(e.at(2));
        }
    } else if (file.GetParam(kPosition, text)) {
        for (const QPoint& pos : PositionEntries(text)) {
            record.positions.append(pos);
            record.drawTypes.append(drawType);
        }
    }
    // Back to the parent element, where the caller goes on to read the profile.
    file.Seek(QStringLiteral(".."));
    return true;
}

// The plan groups of the current "OBFixture", in the newest form it holds.
void ReadPlanGroups(const COBFile& file, CFixture* fixture)
{
    // The first form found ends the search, so a file that holds an older form beside a newer one
    // does not get its groups twice. The older the form, the more its groups share: first the draw
    // type, then the zoom as well.
    QString text;
    if (file.GetParam(kGroupParams, text)) {
        // "40;60;150;2" adds a group at (40, 60) with zoom 1.5 and draw type 2.
        for (const QList<int>& e : NumberEntries(text, 4))
            fixture->AddGroup(e.at(0), e.at(1), static_cast<float>(e.at(2)) / 100.0f, DrawTypeOf(e.at(3)));
        return;
    }
    int drawType = 0;
    file.GetParam(kDrawType, drawType);
    if (file.GetParam(QStringLiteral("OBGroupPos"), text)) {
        for (const QList<int>& e : NumberEntries(text, 3))
            fixture->AddGroup(e.at(0), e.at(1), static_cast<float>(e.at(2)) / 100.0f, DrawTypeOf(drawType));
        return;
    }
    if (file.GetParam(kPosition, text)) {
        // This form has one zoom for all its positions, in percent; 100 stands for 1.0 when the
        // file names none.
        int zoom = 100;
        file.GetParam(QStringLiteral("OBZoom"), zoom);
        for (const QPoint& pos : PositionEntries(text))
            fixture->AddGroup(pos.x(), pos.y(), static_cast<float>(zoom) / 100.0f, DrawTypeOf(drawType));
    }
}

// Where a fixture may be patched: the levels are indexed by universe and address.
bool InDmxRange(const CFixture* fixture)
{
    // Address 511 passes and 512 does not. The universe has no upper limit here:
    // ReadPatchLibraries collects the highest one and leaves that question to
    // PatchSection::UniversesFit.
    return fixture->universe >= 0 && fixture->address >= 0 && fixture->address < kChannels;
}
}

// Each round of the outer loop writes one library. The loop ends only if the round's first fixture
// counts as a member of its own library, so SameLibrary has to hold for a profile compared with
// itself, null included.
void CShow::WritePatch(CDravikFile& file, bool for3D)
{
    if (!globalGroup || globalGroup->fixtures.isEmpty())
        return;
    // A copy of the list, so that erasing from it leaves the group's own list alone. The fixtures
    // behind the pointers are still the live ones.
    QList<CFixture*> left = globalGroup->fixtures;
    file.InsertPatch(left.size());
    // A fixture whose matrix id names no matrix is written as a plain fixture, so that the
    // libraries still take every fixture out of the list exactly once.
    const auto matrixOf = [this](const CFixture* fixture) {
        return fixture->matrixId >= 0 ? globalGroup->GetMatrixFromID(fixture->matrixId) : nullptr;
    };

    while (!left.isEmpty()) {
        CFixture* first = left.first();
        CMatrix* matrix = matrixOf(first);
        // A plain library gets the matrix id -1. With fixtures A and C in matrix 2 and a plain B
        // between them, the first library takes A and C and the second takes B, so the file's
        // order can differ from the group's.
        file.InsertLibrary(first->profile ? first->profile->path : QString(), matrix ? matrix->id : -1);
        file.WriteProfile(first->profile, false);
        if (matrix) {
            file.WriteMatrix(matrix->width, matrix->height);
            if (!for3D)
                file.AddParam(kGroupParams, MatrixGroupParams(matrix));
        }

        for (auto it = left.begin(); it != left.end();) {
            CFixture* fixture = *it;
            // A matrix collects its fixtures by id alone, whatever their profile. A plain library
            // takes those with a matching profile that belong to no existing matrix; without that
            // check it would also take members of a matrix whose own library comes later.
            const bool member = matrix ? fixture->matrixId == matrix->id
                                       : !matrixOf(fixture) && OrbenaRecords::SameLibrary(fixture->profile, first->profile);
            if (!member) {
                ++it;
                continue;
            }
            // `erase` returns the iterator to the next fixture, which is why the loop header has
            // no increment.
            it = left.erase(it);
            if (matrix) {
                QPoint pos = matrix->GetFixturePos(fixture);
                // The 3D form wants column and row instead of plan units: with a cell of 40 x 20,
                // the position (80, 60) becomes (2, 3).
                if (for3D) {
                    const QSize cell = FixtureCell(fixture->profile);
                    pos = QPoint(pos.x() / cell.width(), pos.y() / cell.height());
                }
                // WriteFixture takes the position from the fixture's groups, so group 0 of the
                // live fixture is overwritten before the call.
                fixture->SetGroup(0, pos, 1.0f, matrix->GetGroupDrawType(0));
            }
            WriteFixture(file, fixture, for3D);
        }
    }
}

void CShow::WriteFixture(CDravikFile& file, CFixture* fixture, bool for3D)
{
    file.InsertFixture(fixture->name);
    PatchSection::WriteFixtureStart(file, fixture);
    // The 3D form stops after the position and the change flag. Clearing the flag once it is
    // written makes the next 3D write report only later changes, and is one reason why the fixture
    // is not const.
    if (for3D) {
        const QPoint pos = fixture->GetGroupPos(0);
        file.AddParam(QStringLiteral("OBPosX"), pos.x());
        file.AddParam(QStringLiteral("OBPosY"), pos.y());
        file.AddParam(QStringLiteral("OBUpdated"), fixture->changed3D);
        fixture->changed3D = false;
        return;
    }
    file.AddParam(QStringLiteral("OBAngle"), fixture->angle);
    // The colour goes out only along with the name flag, and ReadFixture looks for it only when
    // that flag is present. The picture path below depends on its own flag in the same way.
    if (fixture->showName) {
        file.AddParam(QStringLiteral("OBDisplayName"), true);
        file.AddParam(QStringLiteral("OBClrName"), fixture->nameColor);
    }
    if (!fixture->defaultPicture) {
        file.AddParam(QStringLiteral("OBDefaultPic"), false);
        file.AddParam(QStringLiteral("OBPicture"), fixture->picturePath);
    }
    file.AddParam(kGroupParams, FixtureGroupParams(fixture));
    // The flags are written only when there are levels; a fixture without default levels stores
    // neither.
    if (!fixture->defaultLevels.isEmpty()) {
        QString levels;
        COBFile::WriteDmxBuffer(fixture->defaultLevels, levels);
        file.AddParam(QStringLiteral("OBDefaultPresetsValue"), levels);
        // WriteBoolBuffer takes a pointer to consecutive bools, hence the copy from the list into
        // a vector.
        const QVector<bool> flags = fixture->defaultFlags.toVector();
        QString states;
        COBFile::WriteBoolBuffer(flags.constData(), states, flags.size());
        file.AddParam(QStringLiteral("OBDefaultPresetsState"), states);
    }
}

// A show without a group or a file without a patch counts as success and leaves the message alone.
// Otherwise the result is that of ReadPatchLibraries.
bool CShow::ReadPatch(CDravikFile& file, bool import, bool patchImport, QString& message)
{
    if (!globalGroup || !file.SeekPatch())
        return true;
    return ReadPatchLibraries(
        file, import, patchImport, false, [this, &file](CFixtureProfile* profile) { return ReadFixture(file, profile); },
        message);
}

// False means that the universes do not fit, with the reason in `message`. True can still come
// with a note about left-out fixtures, so callers have to look at the message in both cases.
bool CShow::ReadPatchLibraries(COBFile& file, bool import, bool patchImport, bool orbena,
                               const std::function<CFixture*(CFixtureProfile*)>& readFixture, QString& message)
{
    const QDomElement patch = file.GetCurrent();
    int highest = -1;
    int leftOut = 0;
    int withoutProfile = 0;

    for (QDomElement library = patch.firstChildElement(kFixtures); !library.isNull();
         library = library.nextSiblingElement(kFixtures)) {
        // Marks the library element, so that SeekMemory can return to it after the seeks into
        // "OBLibrary" and the matrix.
        file.SetCurrent(library);
        file.Remember();
        if (!file.Seek(QStringLiteral("OBLibrary"))) {
            // Nothing can play or save a fixture without its profile: say so, or the next
            // save loses them without a word.
            for (QDomElement element = library.firstChildElement(kFixture); !element.isNull();
                 element = element.nextSiblingElement(kFixture))
                ++withoutProfile;
            continue;
        }
        int matrixId = -1;
        file.GetParam(QStringLiteral("OBMatrixId"), matrixId);
        SMatrixRecord record;
        const bool hasMatrix = matrixId >= 0 && ReadMatrixRecord(file, record, orbena);

        // One profile object serves the matrix and all fixtures of this library. It joins the
        // show's list before any fixture is read and stays there even if none of them is kept.
        auto* profile = new CFixtureProfile();
        file.ReadProfile(profile);
        profile->Update();
        profiles.append(profile);
        if (import)
            importProfiles.append(profile);
        file.SeekMemory();

        // A scene import only needs the fixtures' addresses, not their matrices.
        CMatrix* matrix = nullptr;
        if (hasMatrix && record.columns >= 1 && record.rows >= 1 && (!import || patchImport)) {
            // A patch import shifts the matrix id by IMPORT_ID_OFFSET. The fixtures below copy
            // their id from the matrix object and not from the file, so both sides carry the
            // shifted number.
            matrix = new CMatrix(profile, patchImport ? matrixId + IMPORT_ID_OFFSET : matrixId, record.columns,
                                 record.rows);
            for (int g = 0; g < record.positions.size(); ++g)
                matrix->AddGroup(record.positions.at(g), DrawTypeOf(record.drawTypes.at(g)));
        }
        const QSize cell = FixtureCell(profile);

        for (QDomElement element = library.firstChildElement(kFixture); !element.isNull();
             element = element.nextSiblingElement(kFixture)) {
            file.SetCurrent(element);
            // The callback must return a fixture, never null: the result is used at once, and from
            // here on this loop either deletes it or hands it to the group.
            CFixture* fixture = readFixture(profile);
            // Every level table is indexed by universe and address: a fixture outside them
            // cannot be played, and would be written out of bounds.
            if (!InDmxRange(fixture)) {
                // ReadFixture has already listed a fixture with inverted pan or tilt. Its pointer
                // has to leave that list before the delete, and the overall flag stays set only
                // while other inverting fixtures remain.
                if (invertingFixtures.removeAll(fixture) > 0)
                    inverting = !invertingFixtures.isEmpty();
                delete fixture;
                ++leftOut;
                continue;
            }
            highest = std::max<int>(highest, fixture->universe);
            if (import) {
                // ReadStep adds the same offset when it looks up the fixtures of an imported step,
                // so the two places must agree.
                fixture->id += IMPORT_ID_OFFSET;
                importFixtures.append(fixture);
            }
            globalGroup->AddFixture(fixture);
            // Without a matrix object the fixture keeps the matrix id it was built with, which
            // ReadFixture sets to -1. That also covers a scene import, where the stored matrix is
            // ignored.
            if (matrix) {
                fixture->matrixId = matrix->id;
                matrix->AddFixture(fixture, QRect(fixture->GetGroupPos(0), cell));
            }
        }

        if (matrix) {
            // Sorting waits until the library's last fixture is in. The matrix joins the group
            // even when no fixture was kept.
            matrix->SortFixtArray();
            globalGroup->AddMatrix(matrix);
            if (patchImport)
                importMatrices.append(matrix);
        }
    }

    // The message is replaced only when there is something to report, so text the caller put there
    // survives a clean read.
    const QString leftOutNote = LeftOutFixturesNote(leftOut, withoutProfile);
    if (!leftOutNote.isEmpty())
        message = leftOutNote;
    QString universes;
    bool raised = false;
    // `highest` is still -1 when no fixture was kept. The fixtures are already in the group at
    // this point: a false result reports the problem but takes nothing back.
    if (PatchSection::UniversesFit(highest, GetNbUniverses(), universes, raised))
        return true;
    mainWndFlags.universeWarning = mainWndFlags.universeWarning || raised;
    // The universe note alone (Orbena's reader keeps the left-out note beside it).
    message = universes;
    return false;
}

// Builds one fixture from the current "OBFixture" and hands it to the caller, who owns it. Address
// and universe are not checked here, and the matrix id is left at -1 for ReadPatchLibraries to
// fill in.
CFixture* CShow::ReadFixture(CDravikFile& file, CFixtureProfile* profile)
{
    QString name;
    int address = 0;
    int universe = 0;
    int id = 0;
    int angle = 0;
    bool invertPan = false;
    bool invertTilt = false;
    file.GetParam(QStringLiteral("OBName"), name);
    file.GetParam(QStringLiteral("OBAddress"), address);
    file.GetParam(QStringLiteral("OBUniverse"), universe);
    file.GetParam(QStringLiteral("OBId"), id);
    file.GetParam(QStringLiteral("OBInvPan"), invertPan);
    file.GetParam(QStringLiteral("OBInvTilt"), invertTilt);
    file.GetParam(QStringLiteral("OBAngle"), angle);
    auto* fixture = new CFixture(address, universe, id, -1, name, profile, invertPan, invertTilt, angle);

    if (file.GetParam(QStringLiteral("OBDisplayName"), fixture->showName))
        file.GetParam(QStringLiteral("OBClrName"), fixture->nameColor);
    if (file.GetParam(QStringLiteral("OBDefaultPic"), fixture->defaultPicture))
        file.GetParam(QStringLiteral("OBPicture"), fixture->picturePath);
    // The picture is updated only after the path has been read, as it is the fixture's own picture
    // that has to be loaded.
    if (!fixture->defaultPicture)
        NotePicture(fixture->UpdatePicture());
    ReadPlanGroups(file, fixture);

    QString levels;
    if (file.GetParam(QStringLiteral("OBDefaultPresetsValue"), levels))
        COBFile::ReadDmxBuffer(fixture->defaultLevels, levels);
    QString states;
    if (file.GetParam(QStringLiteral("OBDefaultPresetsState"), states)) {
        // The vector gets one flag per character of the text, so its length follows the file and
        // not the number of levels read above.
        QVector<bool> flags(states.size());
        COBFile::ReadBoolBuffer(flags.data(), states, flags.size());
        fixture->defaultFlags = flags.toList();
    }

    // Both the list and the overall flag are set here; a caller that discards the fixture has to
    // undo them.
    if (invertPan || invertTilt) {
        invertingFixtures.append(fixture);
        inverting = true;
    }
    return fixture;
}
