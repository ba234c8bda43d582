/*
 * Saves and restores the groups, their sub-groups and the preset configs held by the global group.
 * The global group has an element of its own and is updated in place, while each ordinary group is
 * created anew and finds its fixtures and matrices by id in the global group, which must already
 * hold them. Sub-groups look up fixtures in their own group, so a group's members are read before
 * its sub-groups. Page indexes are taken as stored, and InitGroupPages checks them once the pages
 * exist.
 */
#include "show/Show.h"

#include <algorithm>

#include "fixtures/DravikFile.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "show/Group.h"
#include "show/ShowFileText.h"

using namespace ShowFile;

namespace {
// A sub-group keeps at most this many beam flags per fixture, whatever the file says.
enum { MAX_BEAM_FLAGS = 512 };
}

// Writing.

void CShow::WriteGroups(CDravikFile& file)
{
    file.InsertGroups(groups.size());
    // The global group first, whatever its place in the list; then the others in order.
    QList<CGroup*> ordered = groups;
    if (globalGroup) {
        // Removing it first keeps the global group from being written twice. This works on a copy,
        // so groups keeps its order: with A, G, B in the list and G global, the file gets G, A, B.
        ordered.removeAll(globalGroup);
        ordered.prepend(globalGroup);
    }
    for (CGroup* group : qAsConst(ordered)) {
        const bool global = group == globalGroup;
        // The global group's fixtures and matrices are not listed here. ReadGroups relies on it
        // being filled already and uses it to resolve the ids of the others.
        if (global) {
            file.InsertGlobalGroup(group->name);
        } else {
            file.InsertGroup(group->name);
            // An empty list writes no key, and the reader takes an absent key as no members.
            if (!group->fixtures.isEmpty())
                file.AddParam(QStringLiteral("OBFixtures"), WriteList(Ids(group->fixtures)));
            if (!group->matrices.isEmpty())
                file.AddParam(QStringLiteral("OBMatrix"), WriteList(Ids(group->matrices)));
        }
        file.AddParam(QStringLiteral("OBPage"), group->page);
        group->trigger.WriteTrigger(file);
        WriteViewParams(file, group);
        WriteSubGroups(file, group);
        // The configs belong to the global group alone and go inside its element, where
        // ReadPresetConfigs looks for them.
        if (global)
            WritePresetConfigs(file);
    }
}

void CShow::WriteSubGroups(CDravikFile& file, CGroup* group)
{
    if (!group || group->subGroups.isEmpty())
        return;
    file.InsertSubGroups(group->subGroups.size());
    for (const CSubGroup* subGroup : qAsConst(group->subGroups)) {
        QStringList entries;
        // Each entry is the fixture's id followed by its beam flags. If beams is shorter than
        // fixtures, value(i) supplies a default selection, so every fixture still gets an entry.
        for (int i = 0; i < subGroup->fixtures.size(); ++i)
            entries.append(BeamsEntry(subGroup->fixtures.at(i)->id, subGroup->beams.value(i)));
        file.InsertSubGroup(subGroup->name);
        file.AddParam(QStringLiteral("OBPosX"), subGroup->column);
        file.AddParam(QStringLiteral("OBPosY"), subGroup->row);
        file.AddParam(QStringLiteral("OBColor"), subGroup->color);
        file.AddParam(QStringLiteral("OBBeams"), entries.join(QLatin1Char('|')));
        subGroup->trigger.WriteTrigger(file);
    }
}

void CShow::WritePresetConfigs(CDravikFile& file)
{
    // The element is created even when no config follows.
    file.InsertPresetConfigs();
    if (!globalGroup)
        return;
    for (int i = 0; i < globalGroup->configProfiles.size(); ++i) {
        // A profile without configs is left out, and so is one that has no matching entry in
        // presetConfigs.
        const QList<CPresetConfig*> configs = globalGroup->presetConfigs.value(i);
        if (configs.isEmpty())
            continue;
        const CFixtureProfile* profile = globalGroup->configProfiles.at(i);
        // A null profile is written with an empty path. On reading, a path that matches none of
        // the loaded profiles gives a null profile again.
        file.InsertProfileConfig(profile ? profile->path : QString());
        for (const CPresetConfig* config : configs) {
            file.InsertPresetConfig();
            file.AddParam(QStringLiteral("OBChannel"), config->channelType);
            file.AddParam(QStringLiteral("OBChanIndType"), config->channelIndexType);
            file.AddParam(QStringLiteral("OBPosX"), config->posX);
            file.AddParam(QStringLiteral("OBPosY"), config->posY);
            file.AddParam(QStringLiteral("OBDisplayType"), config->displayType);
            file.AddParam(QStringLiteral("OBDisplaySize"), config->displaySize);
            file.AddParam(QStringLiteral("OBPrDisplayType"), config->presetDisplayType);
        }
    }
}

// Reading.

void CShow::ReadGroups(CDravikFile& file)
{
    // Without the global group no id could be resolved, so nothing is read.
    if (!globalGroup || !file.SeekGroups())
        return;
    const QDomElement section = file.GetCurrent();
    // The keys every group element carries after its own.
    const auto readCommon = [&](CGroup* group, const QDomElement& element) {
        file.GetParam(QStringLiteral("OBPage"), group->page);
        group->trigger.ReadTrigger(file);
        ReadViewParams(file, group);
        // Must come after the group's fixtures are added, because a sub-group accepts only
        // fixtures that its group can find.
        ReadSubGroups(file, group);
        // ReadPresetConfigs runs next for the global group and starts from the current element.
        file.SetCurrent(element);
    };

    const QDomElement global = section.firstChildElement(QStringLiteral("OBGlobalGroup"));
    if (!global.isNull()) {
        file.SetCurrent(global);
        file.GetParam(QStringLiteral("OBName"), globalGroup->name);
        readCommon(globalGroup, global);
        ReadPresetConfigs(file);
    }

    ForEachChild(file, section, QStringLiteral("OBGroup"), [&](const QDomElement& element) {
        QString name;
        file.GetParam(QStringLiteral("OBName"), name);
        auto* group = new CGroup(name);
        QString text;
        if (file.GetParam(QStringLiteral("OBFixtures"), text))
            for (int id : ReadList(text)) {
                // Unknown and repeated ids are skipped: with ids 7, 7 and 9, and no fixture 9 in
                // the show, the group gets fixture 7 once.
                CFixture* fixture = globalGroup->GetFixtureFromID(id);
                if (fixture && !group->fixtures.contains(fixture))
                    group->AddFixture(fixture);
            }
        if (file.GetParam(QStringLiteral("OBMatrix"), text))
            for (int id : ReadList(text)) {
                CMatrix* matrix = globalGroup->GetMatrixFromID(id);
                if (matrix && !group->matrices.contains(matrix))
                    group->AddMatrix(matrix);
            }
        readCommon(group, element);
        groups.append(group);
    });

    savedFixtures = globalGroup->selectedFixtures;
    savedMatrices = globalGroup->selectedMatrices;
    file.SetCurrent(section);
}

// Expects the cursor on the group's element and leaves it there.
void CShow::ReadSubGroups(CDravikFile& file, CGroup* group)
{
    if (!group)
        return;
    const QDomElement element = file.GetCurrent();
    ForEachChild(file, element.firstChildElement(QStringLiteral("OBSubGroups")), QStringLiteral("OBSubGroup"),
                 [&](const QDomElement&) {
                     QString text;
                     // Tested before the allocation, so a sub-group without beams leaves nothing
                     // to free.
                     if (!file.GetParam(QStringLiteral("OBBeams"), text))
                         return;
                     auto* subGroup = new CSubGroup;
                     file.GetParam(QStringLiteral("OBName"), subGroup->name);
                     file.GetParam(QStringLiteral("OBPosX"), subGroup->column);
                     file.GetParam(QStringLiteral("OBPosY"), subGroup->row);
                     file.GetParam(QStringLiteral("OBColor"), subGroup->color);
                     subGroup->trigger.ReadTrigger(file);
                     for (const QString& entry : text.split(QLatin1Char('|'))) {
                         const QList<int> values = ReadFields(entry);
                         // An entry needs an id and at least one flag; a shorter one, or one whose
                         // fixture isn't found through this group, is passed over.
                         CFixture* fixture = values.size() >= 2 ? group->GetFixtureFromID(values.first()) : nullptr;
                         if (!fixture)
                             continue;
                         QList<bool> flags;
                         // The first value is the id, so the flags start at index 1. The values
                         // 12, 1, 0, 1 give fixture 12 with the flags true, false, true; with 600
                         // flags the first 512 are kept.
                         const int count = std::min(static_cast<int>(values.size()) - 1, int(MAX_BEAM_FLAGS));
                         for (int b = 1; b <= count; ++b)
                             flags.append(values.at(b) != 0);
                         // Both lists grow together, since WriteSubGroups pairs them by index.
                         subGroup->fixtures.append(fixture);
                         subGroup->beams.append(CSelectedBeam(flags));
                     }
                     // If no fixture was found the sub-group is freed here; otherwise the group's
                     // list takes it.
                     if (subGroup->fixtures.isEmpty())
                         delete subGroup;
                     else
                         group->subGroups.append(subGroup);
                 });
    file.SetCurrent(element);
}

// Expects the cursor on the global group's element.
void CShow::ReadPresetConfigs(CDravikFile& file)
{
    if (!globalGroup)
        return;
    const QDomElement element = file.GetCurrent();
    ForEachChild(
        file, element.firstChildElement(QStringLiteral("OBPresetConfigs")), QStringLiteral("OBProfileConfig"),
        [&](const QDomElement& profileElement) {
            QString path;
            if (!file.GetParam(QStringLiteral("OBFixtPath"), path))
                return;
            const auto found = std::find_if(profiles.cbegin(), profiles.cend(),
                                            [&path](const CFixtureProfile* p) { return p->path == path; });
            // A profile that isn't loaded doesn't end the reading: its configs are still
            // requested, with a null profile.
            CFixtureProfile* profile = found == profiles.cend() ? nullptr : *found;
            ForEachChild(file, profileElement, QStringLiteral("OBPresetConfig"), [&](const QDomElement&) {
                int type = 0;
                int index = 0;
                if (!file.GetParam(QStringLiteral("OBChannel"), type)
                    || !file.GetParam(QStringLiteral("OBChanIndType"), index))
                    return;
                // The channel type indexes per-type tables; the index counts channels of one
                // profile, numbered as a byte, or, below 0, a master colour or pan/tilt
                // control's (CGroup::GetMasterPresetConfig).
                const bool master = (type == CHANNEL_RED || type == CHANNEL_PAN) && index < 0
                                    && index >= CGroup::MasterConfigIndex(255);
                // Both numbers are checked before the cast and the lookup. An index from 0 to 255
                // passes with any valid type, while a negative one passes only for red or pan and
                // no lower than MasterConfigIndex(255). A refused config is skipped and the next
                // one is still read.
                if (!IsIndex(type, OB_CHANNEL_TYPE_SLOTS) || !(IsIndex(index, 256) || master))
                    return;
                // The returned config is filled in place, so a key absent from the file keeps the
                // value it already has.
                CPresetConfig* config =
                    globalGroup->GetPresetConfig(profile, static_cast<obChannelType>(type), index);
                if (!config)
                    return;
                file.GetParam(QStringLiteral("OBPosX"), config->posX);
                file.GetParam(QStringLiteral("OBPosY"), config->posY);
                file.GetParam(QStringLiteral("OBDisplayType"), config->displayType);
                file.GetParam(QStringLiteral("OBDisplaySize"), config->displaySize);
                file.GetParam(QStringLiteral("OBPrDisplayType"), config->presetDisplayType);
            });
        });
    file.SetCurrent(element);
}

// Call this after the pages are loaded. With three pages, the indexes 0 to 2 stay and a stored 3
// becomes -1, which stands for no page.
void CShow::InitGroupPages()
{
    for (CGroup* group : qAsConst(groups))
        if (!IsIndex(group->page, pages.size()))
            group->page = -1;
}
