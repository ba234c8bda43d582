// The project's parameters (the 2D view, the areas, the default start scenes, the Art-Net
// nodes) and its group shortcuts.

#include "engine/Show.h"

#include <algorithm>


#include "engine/GroupShortCut.h"
#include "fixtures/ArtNetNodesSection.h"
#include "fixtures/Fixture.h"
#include "fixtures/OrbenaFile.h"
#include "fixtures/OrbenaRecords.h"
#include "frame/OBVersion.h"

namespace orbena {

namespace {

// The view settings as the file's record holds them. A read starts from them, so a key the
// file lacks keeps its value (but the size, which the record reads as 0 when absent).
OrbenaRecords::SView ViewRecord(const CShow& show)
{
    OrbenaRecords::SView view;
    view.width = show.viewSceneRect.width();
    view.height = show.viewSceneRect.height();
    view.moveLocked = show.viewMoveLocked;
    view.drawGrid = show.viewDrawGrid;
    view.magnetGrid = show.viewMagnetGrid;
    view.colorBack = show.viewColorBack;
    view.drawImageBack = show.viewDrawImageBack;
    view.imageBack = show.viewImageBack;
    view.imageMode = show.viewImageMode;
    view.zoom = show.viewZoom;
    return view;
}

} // namespace

// Called from WriteShow ahead of the patch and the scenes. A triggers file is named only if there
// is one.
void CShow::WriteParams(COrbenaFile& file)
{
    file.InsertParams();
    file.AddParam(QStringLiteral("ShowVersion"), GetProgramVersion());
    if (!mainWndFlags.triggersFile.isEmpty())
        file.AddParam(QStringLiteral("OBTriggersCfg"), mainWndFlags.triggersFile);
    WriteViewParams(file);
    file.AddParam(QStringLiteral("OBSAAreas"), OrbenaRecords::WriteBarList(saAreaEnds, MAX_AREAS));
    int positions[MAX_AREAS];
    // Start scenes are held as pointers but saved as positions within their area: the third scene
    // is saved as 2, and no scene as -1. The size test comes first because there may be fewer
    // areas than MAX_AREAS.
    for (int i = 0; i < MAX_AREAS; ++i)
        positions[i] = i < areas.size() && defaultStartScenes[i] ? areas.at(i).indexOf(defaultStartScenes[i]) : -1;
    file.AddParam(QStringLiteral("OBDefaultStartScenes"), OrbenaRecords::WriteBarList(positions, MAX_AREAS));

    ArtNetNodesSection::Write(file, links.mainWnd ? links.mainWnd->GetArtNetManager() : nullptr);
}

// Writes the same record that ReadViewParams starts from, so a new setting has to go into
// ViewRecord and into the copy back in that method.
void CShow::WriteViewParams(COrbenaFile& file)
{
    ViewRecord(*this).Write(file);
}

// When a project is opened this section is read before the scenes, since ReadScene tests
// showVersion while reading a scene's saTrigger.
void CShow::ReadParams(COrbenaFile& file)
{
    if (!file.SeekParams())
        return;
    const QDomElement params = file.GetCurrent();
    file.GetParam(QStringLiteral("ShowVersion"), showVersion);
    file.GetParam(QStringLiteral("OBTriggersCfg"), mainWndFlags.triggersFile);
    ReadViewParams(file);
    QString text;
    if (file.GetParam(QStringLiteral("OBSAAreas"), text))
        OrbenaRecords::ReadBarList(text, saAreaEnds, MAX_AREAS);
    // No scene has been read yet, so only the positions are kept; ReadShow turns them into
    // defaultStartScenes after both scene sections.
    if (file.GetParam(QStringLiteral("OBDefaultStartScenes"), text))
        OrbenaRecords::ReadBarList(text, defaultStartIndexes, MAX_AREAS);

    ArtNetNodesSection::Read(file, params, links.mainWnd);
}

void CShow::ReadViewParams(COrbenaFile& file)
{
    OrbenaRecords::SView view = ViewRecord(*this);
    view.Read(file);
    // A size missing from the file gives an empty rectangle, and sides above kMaxViewSide are cut
    // to it.
    viewSceneRect = QRect(0, 0, std::min<int>(view.width, kMaxViewSide), std::min<int>(view.height, kMaxViewSide));
    viewMoveLocked = view.moveLocked;
    viewDrawGrid = view.drawGrid;
    viewMagnetGrid = view.magnetGrid;
    viewColorBack = view.colorBack;
    viewDrawImageBack = view.drawImageBack;
    viewImageBack = view.imageBack;
    viewImageMode = view.imageMode;
    viewZoom = std::clamp<int>(view.zoom, kMinViewZoom, kMaxViewZoom);
}

// Each group is saved as a name and one text, with a bar between fixtures and a flag after the id
// for each beam. Fixture 12 with its first beam on and second off, then fixture 15 with its single
// beam on, gives 12;1;0|15;1.
void CShow::WriteGroups(COrbenaFile& file)
{
    if (groupShortCuts.isEmpty())
        return;
    file.InsertGroups(groupShortCuts.size());
    for (const CGroupShortCut* group : qAsConst(groupShortCuts)) {
        QString beams;
        // The lists of fixtures and beams run in parallel, joined by index.
        for (int i = 0; i < group->fixtures.size(); ++i) {
            if (i > 0)
                beams += QLatin1Char('|');
            beams += QString::number(group->fixtures.at(i)->id);
            // Held here: the flags belong to the selection, which a temporary would take with it.
            const CSelectedBeam selected = group->beams.value(i);
            for (bool flag : selected.Beams())
                beams += flag ? QLatin1String(";1") : QLatin1String(";0");
        }
        file.InsertGroup(group->name, beams);
    }
}

// Fixtures are looked up by id, so the patch must have been read.
void CShow::ReadGroups(COrbenaFile& file)
{
    if (!file.SeekGroups())
        return;
    const QDomElement section = file.GetCurrent();
    const QString tag = QStringLiteral("OBGroup");
    for (QDomElement e = section.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag)) {
        file.SetCurrent(e);
        QString name, beams;
        // Tested before the group is allocated, so skipping leaves nothing to free.
        if (!file.GetParam(QStringLiteral("OBShortCut"), name) || !file.GetParam(QStringLiteral("OBBeams"), beams))
            continue;
        auto* group = new CGroupShortCut;
        SetGroupShortCut(group, name);
        for (const QString& entry : beams.split(QLatin1Char('|'))) {
            const QStringList parts = entry.split(QLatin1Char(';'));
            // An entry needs an id and at least one flag. An empty text splits into one empty part
            // and ends here too.
            if (parts.size() < 2)
                continue;
            CFixture* fixture = GetFixtureFromID(parts.at(0).toInt());
            if (!fixture)
                continue;
            QList<bool> selected;
            for (int i = 1; i < parts.size(); ++i)
                selected.append(parts.at(i).toInt() != 0);
            // Both lists grow together, after the fixture has been found, which keeps their
            // indexes matched when an entry is dropped.
            group->fixtures.append(fixture);
            group->beams.append(CSelectedBeam(selected));
        }
        // If none of its fixtures is in the patch, the group would select nothing and is not kept.
        if (group->fixtures.isEmpty())
            delete group;
        else
            groupShortCuts.append(group);
    }
    // The loop left the current element on the last group.
    file.SetCurrent(section);
}

} // namespace orbena
