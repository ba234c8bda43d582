/*
 * Saves and restores the show's general parameters and the view settings of its groups. Other
 * sections build on what ReadParams leaves behind: the version decides which trigger form is read
 * later, and start scenes and pan/tilt memories hold bare indexes and ids until pages and patch
 * are there to resolve them. Lists travel as text with separators, and numbers that serve as array
 * positions or levels are checked or bounded on the way in. AddParam writes to the file's current
 * node, so after nested nodes the cursor has to return to the parameter section.
 */
#include "show/Show.h"

#include <QFileInfo>
#include <QPoint>
#include <QRect>

#include <algorithm>

#include "fixtures/ArtNetNodesSection.h"
#include "fixtures/DravikFile.h"
#include "fixtures/Fixture.h"
#include "fixtures/Matrix.h"
#include "programmer/PanTiltPos.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/ShowFileText.h"

using namespace ShowFile;

namespace {

// Limits plan sizes and crop values alike, so sums such as left plus width stay far inside an int.
const int kMaxPlanPixels = 1000000;

// The version of the show format this program writes.
enum { SHOW_VERSION_MAJOR = 1, SHOW_VERSION_MINOR = 6, SHOW_VERSION_BUILD = 2 };
enum { CHANNELS = 512 };

// The outer separator parts list entries and the inner one parts the fields of an entry; both
// belong to the file format.
const QChar kList('|');
const QChar kField(';');

// A project may name a triggers file; only a triggers document is ever loaded from it.
bool IsTriggersFile(const QString& path)
{
    // Only the part after the last dot counts, in any case: "a.XKT" passes and "a.xkt.bak" does
    // not.
    return !path.isEmpty() && QFileInfo(path).suffix().compare(QLatin1String("xkt"), Qt::CaseInsensitive) == 0;
}

// The zoom as a whole percentage, truncated. The small allowance keeps a zoom such as 0.7,
// stored in single precision just below it, at 70 instead of 69.
int ZoomPercent(float zoom) { return static_cast<int>(static_cast<double>(zoom) * 100.0 + 1e-3); }
}

// Parameters.

void CShow::WriteParams(CDravikFile& file)
{
    file.InsertParams();
    file.AddParam(QStringLiteral("ShowVersion"), QStringLiteral("%1.%2.%3")
                                                     .arg(SHOW_VERSION_MAJOR)
                                                     .arg(SHOW_VERSION_MINOR)
                                                     .arg(SHOW_VERSION_BUILD));
    // The key is left out when no triggers file is set, and the reader then leaves its own setting
    // alone.
    if (!mainWndFlags.triggersFile.isEmpty())
        file.AddParam(QStringLiteral("OBTriggersCfg"), mainWndFlags.triggersFile);
    if (links.fixturesView)
        file.AddParam(QStringLiteral("OBSceneMoveLocked"), links.fixturesView->GetSceneMoveLock());
    file.AddParam(QStringLiteral("OBDrawPicture"), drawEffectsPicture);
    file.AddParam(QStringLiteral("OBPicture"), effectsPicturePath);
    file.AddParam(QStringLiteral("OBDisplayMode"), effectsPictureMode);

    file.AddParam(QStringLiteral("OBSAAreas"), WriteList(QList<int>(std::begin(saAreaBounds), std::end(saAreaBounds))));
    QList<int> starts;
    // Slot i belongs to page i. The stored number is the scene's position on that page, or -1 if
    // the page or scene is missing or the scene is no longer on that page.
    for (int i = 0; i < NB_START_SCENES; ++i) {
        const CPage* page = pages.value(i, nullptr);
        const CScene* scene = startScenes[i].scene;
        starts.append(page && scene ? page->scenes.indexOf(const_cast<CScene*>(scene)) : -1);
    }
    file.AddParam(QStringLiteral("OBDefaultStartScenes"), WriteList(starts));

    QString live;
    // The smallest of the three sizes bounds the loop, so no table is indexed past its end when
    // they differ.
    const int universes = std::min({GetNbUniverses(), static_cast<int>(universeUsed.size()), liveFlags.Count()});
    for (int u = 0; u < universes; ++u) {
        // Passes over a universe that is unused or has no live channel before its 512 channels are
        // looked at.
        if (!universeUsed[static_cast<size_t>(u)] || !liveFlags.Any(u))
            continue;
        for (int c = 0; c < CHANNELS; ++c)
            if (liveFlags[u][c])
                live += QStringLiteral("|%1|%2|%3").arg(u).arg(c).arg(liveLevels[u][c]);
    }
    // Each live channel adds universe, channel and level with a leading bar. Level 200 on universe
    // 0, channel 5 gives "|0|5|200", and mid(1) drops the first bar to leave "0|5|200".
    if (!live.isEmpty())
        file.AddParam(QStringLiteral("OBLiveLevels"), live.mid(1));

    // Keeps a handle on the section, since AddNode makes the new node current and the parameters
    // after it go there.
    QDomElement params = file.GetCurrent();
    if (!panTiltPos.isEmpty()) {
        QDomElement memories = file.AddNode(params, QStringLiteral("OBPanTiltPositions"));
        file.AddParam(QStringLiteral("OBNumber"), panTiltPos.size());
        for (const CPanTiltPos* memory : qAsConst(panTiltPos)) {
            QDomElement entry = file.AddNode(memories, QStringLiteral("OBPanTiltPos"));
            for (int i = 0; i < memory->fixtureIds.size(); ++i) {
                // The lists are read by value(), so a shorter fixture or position list yields null
                // or a zero point instead of running past its end.
                const CFixture* fixture = memory->fixtures.value(i, nullptr);
                const QPoint pos = memory->positions.value(i);
                file.AddNode(entry, QStringLiteral("OBPanTiltFixt"));
                // A resolved fixture gives its present id. One that was not found keeps the id it
                // was stored with, so the entry survives another save.
                file.AddParam(QStringLiteral("OBId"), fixture ? fixture->id : memory->fixtureIds.at(i));
                file.AddParam(QStringLiteral("OBPosX"), pos.x());
                file.AddParam(QStringLiteral("OBPosY"), pos.y());
            }
        }
        // Leads the cursor from the last nested node back to the parameter section for what
        // follows.
        file.SeekParams();
    }

    ArtNetNodesSection::Write(file, links.mainWnd ? links.mainWnd->GetArtNetManager() : nullptr);

    file.AddNode(params, QStringLiteral("OBEffectsTrigger"));
    effectsTrigger.WriteTrigger(file);
    file.SeekParams();
}

void CShow::ReadParams(CDravikFile& file, QString* notes)
{
    if (!file.SeekParams())
        return;
    const QDomElement params = file.GetCurrent();

    // ReadScenes and the Orbena reader test this for being empty to pick the trigger form, so the
    // parameters have to be read before the scenes.
    file.GetParam(QStringLiteral("ShowVersion"), version);
    QString triggers;
    if (file.GetParam(QStringLiteral("OBTriggersCfg"), triggers) && !triggers.isEmpty()) {
        // The path comes from the project: the user sees what it makes the program load.
        const bool taken = IsTriggersFile(triggers);
        if (taken)
            mainWndFlags.triggersFile = triggers;
        // The caller may pass null if it does not want the message; whether the file is taken does
        // not depend on it.
        if (notes)
            *notes = (taken ? QStringLiteral("Triggers file of the project: %1")
                            : QStringLiteral("Triggers file ignored, not a \".xkt\" file: %1"))
                         .arg(triggers);
    }
    bool locked = false;
    if (links.fixturesView && file.GetParam(QStringLiteral("OBSceneMoveLocked"), locked))
        links.fixturesView->SetSceneMoveLock(locked);
    file.GetParam(QStringLiteral("OBDrawPicture"), drawEffectsPicture);
    file.GetParam(QStringLiteral("OBPicture"), effectsPicturePath);
    file.GetParam(QStringLiteral("OBDisplayMode"), effectsPictureMode);

    QString text;
    if (file.GetParam(QStringLiteral("OBSAAreas"), text)) {
        const QList<int> values = ReadList(text);
        // A short list changes only the first bounds and leaves the others as they were; surplus
        // values are ignored.
        for (int i = 0; i < NB_SA_AREAS && i < values.size(); ++i)
            saAreaBounds[i] = values.at(i);
    }
    if (file.GetParam(QStringLiteral("OBDefaultStartScenes"), text)) {
        // Resolved against the pages once they are read (InitDefaultStartScenes).
        const QList<int> values = ReadList(text);
        // Only the index is known at this point, so the scene pointer stays null until the pages
        // exist.
        for (int i = 0; i < NB_START_SCENES && i < values.size(); ++i)
            startScenes[i] = SStartScene{values.at(i), nullptr};
    }
    if (file.GetParam(QStringLiteral("OBLiveLevels"), text)) {
        const QList<int> values = ReadList(text);
        // The loop writes to three tables, so the smallest of them and the show's universe count
        // set the limit.
        const int universes = std::min({GetNbUniverses(), liveFlags.Count(), liveLevels.Count(), outputLevels.Count()});
        // Values come in threes of universe, channel and level, and an incomplete group at the end
        // is dropped: 7 values give two groups, starting at 0 and 3.
        for (int i = 0; i + 2 < values.size(); i += 3) {
            const int u = values.at(i);
            const int c = values.at(i + 1);
            // A group with an index out of range is skipped without disturbing the ones after it.
            if (!IsIndex(u, universes) || !IsIndex(c, CHANNELS))
                continue;
            // Clamping comes before the cast, which would wrap round otherwise: 300 becomes 255
            // instead of 44.
            const auto level = static_cast<unsigned char>(std::clamp(values.at(i + 2), 0, 255));
            liveFlags.Set(u, c);
            liveLevels[u][c] = level;
            // The output gets the same level as the live table, so the two agree as soon as the
            // parameters are loaded.
            outputLevels[u][c] = level;
        }
        if (links.mainWnd)
            links.mainWnd->UpdateReleaseCommands(true);
    }

    ForEachChild(file, params.firstChildElement(QStringLiteral("OBPanTiltPositions")), QStringLiteral("OBPanTiltPos"),
                 [&](const QDomElement& memoryElement) {
                     auto* memory = new CPanTiltPos;
                     panTiltPos.append(memory);
                     ForEachChild(file, memoryElement, QStringLiteral("OBPanTiltFixt"), [&](const QDomElement&) {
                         int id = 0;
                         // An entry without an id cannot be matched to a fixture and is left out,
                         // while a missing position counts as 0. The three lists below grow
                         // together, so one index describes one fixture.
                         if (!file.GetParam(QStringLiteral("OBId"), id))
                             return;
                         int x = 0;
                         int y = 0;
                         file.GetParam(QStringLiteral("OBPosX"), x);
                         file.GetParam(QStringLiteral("OBPosY"), y);
                         // The fixture is resolved from its id once the patch is read.
                         memory->fixtures.append(nullptr);
                         memory->fixtureIds.append(id);
                         memory->positions.append(QPoint(x, y));
                     });
                 });

    ArtNetNodesSection::Read(file, params, links.mainWnd);

    const QDomElement trigger = params.firstChildElement(QStringLiteral("OBEffectsTrigger"));
    if (!trigger.isNull()) {
        file.SetCurrent(trigger);
        effectsTrigger.ReadTrigger(file);
    }
    // The trigger and node readers moved the cursor, so it goes back to the section before
    // returning.
    file.SetCurrent(params);
    UpdateEffectsPicture();
}

// View parameters.

void CShow::WriteViewParams(COBFile& file, CGroup* group)
{
    if (!group)
        return;
    file.AddParam(QStringLiteral("OBScrollX"), group->scrollX);
    file.AddParam(QStringLiteral("OBScrollY"), group->scrollY);
    file.AddParam(QStringLiteral("OBSceneDrawGrid"), group->drawGrid);
    file.AddParam(QStringLiteral("OBSceneMagnetGrid"), group->magnetGrid);
    file.AddParam(QStringLiteral("OBSceneColorBack"), group->backColor);
    file.AddParam(QStringLiteral("OBSceneDrawImageBack"), group->drawImageBack);
    file.AddParam(QStringLiteral("OBSceneImageBack"), group->imageBack);
    file.AddParam(QStringLiteral("OBZoom"), ZoomPercent(group->zoom));
    file.AddParam(QStringLiteral("OBSceneImageMode"), group->imageMode);
    if (group == globalGroup) {
        // The size is stored, not the edge: a rectangle from 0 to 799 saves 800, and
        // ReadViewParams turns 800 back into a corner at 799.
        file.AddParam(QStringLiteral("OBSceneRectX"), group->sceneRect.width());
        file.AddParam(QStringLiteral("OBSceneRectY"), group->sceneRect.height());
    } else {
        file.AddParam(QStringLiteral("OBCommonPos"), group->commonPos);
        const QRect& crop = group->cropRect;
        // No crop is expressed by leaving the key out; the reader then does not touch the group's
        // rectangle.
        if (crop.isValid())
            file.AddParam(QStringLiteral("OBCropRect"), QStringLiteral("%1;%2;%3;%4")
                                                            .arg(crop.left())
                                                            .arg(crop.top())
                                                            .arg(crop.width())
                                                            .arg(crop.height()));
    }

    QStringList entries;
    for (int i = 0; i < group->fixtures.size(); ++i) {
        // Beam selections run parallel to the fixtures by index. A fixture without a selected beam
        // gets no entry, so the stored list names only the selected ones.
        const CSelectedBeam* beams = group->beamSelections.value(i, nullptr);
        if (!beams || !beams->IsSelected())
            continue;
        entries.append(BeamsEntry(group->fixtures.at(i)->id, *beams));
    }
    if (!entries.isEmpty())
        file.AddParam(QStringLiteral("OBGrpSel"), entries.join(kList));
}

void CShow::ReadViewParams(COBFile& file, CGroup* group)
{
    if (!group)
        return;
    // A key that is missing from the file leaves the group's value as it is, and this holds for
    // the plain settings below too.
    file.GetParam(QStringLiteral("OBScrollX"), group->scrollX);
    file.GetParam(QStringLiteral("OBScrollY"), group->scrollY);
    file.GetParam(QStringLiteral("OBSceneDrawGrid"), group->drawGrid);
    file.GetParam(QStringLiteral("OBSceneMagnetGrid"), group->magnetGrid);
    file.GetParam(QStringLiteral("OBSceneColorBack"), group->backColor);
    file.GetParam(QStringLiteral("OBSceneDrawImageBack"), group->drawImageBack);
    file.GetParam(QStringLiteral("OBSceneImageBack"), group->imageBack);
    int zoom = 0;
    // The file holds whole percent, so 70 becomes 0.7.
    if (file.GetParam(QStringLiteral("OBZoom"), zoom))
        group->zoom = static_cast<float>(zoom) / 100.0f;
    file.GetParam(QStringLiteral("OBSceneImageMode"), group->imageMode);

    if (group == globalGroup) {
        int width = 0;
        int height = 0;
        file.GetParam(QStringLiteral("OBSceneRectX"), width);
        file.GetParam(QStringLiteral("OBSceneRectY"), height);
        // Plan sizes are pixels of a drawing: the bound keeps every corner within an int.
        width = qBound(0, width, kMaxPlanPixels);
        height = qBound(0, height, kMaxPlanPixels);
        // A size of 0 puts the corner at -1, which Qt treats as an empty rectangle.
        group->sceneRect = QRect(QPoint(0, 0), QPoint(width - 1, height - 1));
    } else {
        file.GetParam(QStringLiteral("OBCommonPos"), group->commonPos);
        QString text;
        if (file.GetParam(QStringLiteral("OBCropRect"), text)) {
            const QStringList parts = text.split(kField);
            int values[4] = {};
            // It takes exactly four fields, each of them a number. toInt clears the flag at the
            // first bad one, which ends the loop and leaves the old crop in place. "10;20;300;200"
            // gives left 10, top 20, width 300 and height 200.
            bool numbers = parts.size() == 4;
            for (int i = 0; numbers && i < 4; ++i)
                values[i] = qBound(-kMaxPlanPixels, parts.at(i).toInt(&numbers), kMaxPlanPixels);
            if (numbers)
                group->cropRect = QRect(values[0], values[1], values[2], values[3]);
        }
    }
    // Needs the image path read above: without an image there is nothing to draw, whatever the
    // stored flag says.
    if (group->imageBack.isEmpty())
        group->drawImageBack = false;

    QString selection;
    if (!file.GetParam(QStringLiteral("OBGrpSel"), selection))
        return;
    for (const QString& entry : selection.split(kList)) {
        // The first value is the fixture id and the rest are one flag per beam. Id 12 followed by
        // 1, 0, 1 fits a fixture with three beams and selects beams 0 and 2.
        const QList<int> values = ReadFields(entry);
        CFixture* fixture = group->GetFixtureFromID(values.first());
        // An unknown id gives a null fixture, for which indexOf returns -1 and value() the null
        // default, so the test below rejects the entry.
        CSelectedBeam* beams = group->beamSelections.value(group->fixtures.indexOf(fixture), nullptr);
        // An entry that does not fit the fixture's beams belongs to another patch.
        if (!fixture || !beams || values.size() - 1 != beams->Count())
            continue;
        for (int b = 0; b < beams->Count(); ++b)
            beams->SetBeam(b, values.at(b + 1) == 1);
        // The test keeps a fixture from being selected twice, for instance when the group already
        // has a selection.
        if (!group->selectedFixtures.contains(fixture))
            group->selectedFixtures.append(fixture);
        // A negative id means the fixture is in no matrix. Otherwise its matrix is selected with
        // it, and only once even if several of its fixtures are listed.
        if (fixture->matrixId < 0)
            continue;
        CMatrix* matrix = group->GetMatrixFromID(fixture->matrixId);
        if (matrix && !group->selectedMatrices.contains(matrix))
            group->selectedMatrices.append(matrix);
    }
}
