/*
 * Saves and restores the masks, the layout of the live commands and the custom channels. A custom
 * channel has one of two layouts, chosen by its kind: speed and dimmer list scenes, the other
 * kinds list addresses per universe. Scenes are stored as page and scene indexes, which reading
 * only parks in readPages and readScenes for InitCustomChannels to resolve against the pages.
 * Masks and addresses are checked against the number of universes while reading, so that number
 * must be settled first.
 */
#include "show/Show.h"

#include <algorithm>

#include "fixtures/DravikFile.h"
#include "show/CustomChannel.h"
#include "show/Mask.h"
#include "show/Page.h"
#include "show/ShowFileText.h"

using namespace ShowFile;

namespace {
// CC_KINDS bounds a stored kind before it is cast to eCCType, so it has to grow along with that
// enum.
enum { CHANNELS = 512, CC_KINDS = 4 };

// Picks the layout for both writing and reading. The two must agree, or a channel's scenes or
// addresses would be looked for under the wrong keys.
bool DrivesScenes(eCCType kind) { return kind == CC_SPEED || kind == CC_DIMMER; }

// Turns flags into 1 and 0 so that they can go through WriteList; the reader takes exactly 1 as
// set.
QList<int> Flags(const QList<bool>& flags)
{
    QList<int> values;
    for (bool flag : flags)
        values.append(flag ? 1 : 0);
    return values;
}

// The values of a "|" list when it is present and holds exactly `count` of them.
bool ReadListOf(COBFile& file, const QString& key, int count, QList<int>& values)
{
    QString text;
    if (!file.GetParam(key, text))
        return false;
    // The values are filled in even when their number is wrong, so callers must go by the result
    // and not by the list.
    values = ReadList(text);
    return values.size() == count;
}
}

// Masks.

void CShow::WriteMasks(CDravikFile& file)
{
    if (masks.isEmpty())
        return;
    file.InsertMasks(masks.size());
    for (const CMask* mask : qAsConst(masks)) {
        file.InsertMask(mask->name);
        for (const channelLevel& level : mask->levels)
            file.InsertMaskLevel(level.universe, level.address, level.level);
    }
}

void CShow::ReadMasks(CDravikFile& file)
{
    if (!file.SeekMasks())
        return;
    const QDomElement section = file.GetCurrent();
    ForEachChild(file, section, QStringLiteral("OBMask"), [&](const QDomElement& element) {
        QString name;
        file.GetParam(QStringLiteral("OBName"), name);
        // The mask is added before its levels are read, so it stays in the show even if all of
        // them are refused.
        CMask* mask = AddMask(name);
        ForEachChild(file, element, QStringLiteral("OBMaskLevel"), [&](const QDomElement&) {
            channelLevel level;
            // A level needs all three keys; one that lacks any of them is skipped and the rest of
            // the mask is still read.
            if (!file.GetParam(QStringLiteral("OBUniverse"), level.universe)
                || !file.GetParam(QStringLiteral("OBChannel"), level.address)
                || !file.GetParam(QStringLiteral("OBLevel"), level.level))
                return;
            // The level lands in the per-universe layers.
            if (IsIndex(level.universe, GetNbUniverses()) && IsIndex(level.address, CHANNELS))
                mask->levels.append(level);
        });
    });
    file.SetCurrent(section);
}

// Commands.

void CShow::WriteCommands(CDravikFile& file)
{
    // If the live commands window exists, its present positions are saved. Otherwise the text in
    // liveCommandsLayout is written, which ReadCommands fills.
    file.InsertCommands(links.liveCommandsWnd ? links.liveCommandsWnd->SaveWidgetPositions() : liveCommandsLayout);
    if (customChannels.isEmpty())
        return;
    file.InsertCustomChannels();
    for (const CCustomChannel* channel : qAsConst(customChannels)) {
        file.InsertCustomChannel(channel->name);
        file.AddParam(QStringLiteral("OBCustomType"), static_cast<int>(channel->kind));
        file.AddParam(QStringLiteral("OBIcon"), channel->icon);
        file.AddParam(QStringLiteral("OBColor"), channel->color);
        file.AddParam(QStringLiteral("OBCustomMin"), channel->minimum);
        file.AddParam(QStringLiteral("OBCustomMax"), channel->maximum);
        file.AddParam(QStringLiteral("OBCustomValue"), channel->value);
        file.AddParam(QStringLiteral("OBCustomNoOverD"), channel->noOverDimming);
        channel->trigger.WriteTrigger(file);

        if (!DrivesScenes(channel->kind)) {
            for (int i = 0; i < channel->universes.size(); ++i) {
                // A universe without addresses is left out, as ReadCommands would skip it anyway.
                const QList<int> addresses = channel->addresses.value(i);
                if (!addresses.isEmpty())
                    file.InsertCustomUniverse(channel->universes.at(i), WriteList(addresses));
            }
            continue;
        }
        if (channel->scenes.isEmpty())
            continue;
        QList<int> pageIndexes;
        QList<int> sceneIndexes;
        for (int i = 0; i < channel->scenes.size(); ++i) {
            // A missing page is written as -1 for both page and scene instead of dropping the
            // entry, which keeps the lists equally long. Three scenes of which the middle one has
            // no page might give the pages 0, -1, 2.
            CPage* page = channel->pages.value(i, nullptr);
            pageIndexes.append(pages.indexOf(page));
            sceneIndexes.append(page ? page->scenes.indexOf(channel->scenes.at(i)) : -1);
        }
        // Cuts the flags and levels to the number of scenes. A list that is too short isn't
        // padded, and the reader then falls back to its defaults for all three.
        const int n = channel->scenes.size();
        file.AddParam(QStringLiteral("OBPages"), WriteList(pageIndexes));
        file.AddParam(QStringLiteral("OBScenes"), WriteList(sceneIndexes));
        file.AddParam(QStringLiteral("OBStart"), WriteList(Flags(channel->startFlags.mid(0, n))));
        file.AddParam(QStringLiteral("OBStop"), WriteList(Flags(channel->stopFlags.mid(0, n))));
        file.AddParam(QStringLiteral("OBLevel"), WriteList(channel->levels.mid(0, n)));
    }
}

void CShow::ReadCommands(CDravikFile& file)
{
    if (!file.SeekCommands())
        return;
    const QDomElement section = file.GetCurrent();
    file.GetParam(QStringLiteral("OBCmdPos"), liveCommandsLayout);

    ForEachChild(file, section.firstChildElement(QStringLiteral("OBCustomChannels")),
                 QStringLiteral("OBCustomChannel"), [&](const QDomElement& element) {
                     int kind = 0;
                     // Without a valid kind there is no telling which layout follows, so the
                     // channel is skipped before it is created.
                     if (!file.GetParam(QStringLiteral("OBCustomType"), kind) || !IsIndex(kind, CC_KINDS))
                         return;
                     auto* channel = new CCustomChannel(static_cast<eCCType>(kind));
                     file.GetParam(QStringLiteral("OBName"), channel->name);
                     file.GetParam(QStringLiteral("OBIcon"), channel->icon);
                     file.GetParam(QStringLiteral("OBColor"), channel->color);
                     file.GetParam(QStringLiteral("OBCustomMin"), channel->minimum);
                     file.GetParam(QStringLiteral("OBCustomMax"), channel->maximum);
                     file.GetParam(QStringLiteral("OBCustomValue"), channel->value);
                     file.GetParam(QStringLiteral("OBCustomNoOverD"), channel->noOverDimming);
                     channel->trigger.ReadTrigger(file);
                     // Added before its scenes or addresses are read, so the early returns below
                     // still leave the channel in the show, just without them.
                     customChannels.append(channel);

                     if (DrivesScenes(channel->kind)) {
                         QString text;
                         if (!file.GetParam(QStringLiteral("OBPages"), text))
                             return;
                         const QList<int> pageIndexes = ReadList(text);
                         // The page list sets the length that the other four lists must match.
                         const int n = pageIndexes.size();
                         QList<int> sceneIndexes;
                         // Page and scene indexes are useful only as pairs, so if the counts
                         // differ neither list is taken.
                         if (!ReadListOf(file, QStringLiteral("OBScenes"), n, sceneIndexes))
                             return;
                         // Resolved, and checked against the pages, by InitCustomChannels.
                         channel->readPages.append(pageIndexes);
                         channel->readScenes.append(sceneIndexes);
                         QList<int> starts;
                         QList<int> stops;
                         QList<int> levels;
                         // All three lists must be present with n values each. If one fails none
                         // is used, so the flags and levels stay aligned with the scenes.
                         if (ReadListOf(file, QStringLiteral("OBStart"), n, starts)
                             && ReadListOf(file, QStringLiteral("OBStop"), n, stops)
                             && ReadListOf(file, QStringLiteral("OBLevel"), n, levels)) {
                             for (int i = 0; i < n; ++i) {
                                 channel->startFlags.append(starts.at(i) == 1);
                                 channel->stopFlags.append(stops.at(i) == 1);
                                 channel->levels.append(levels.at(i));
                             }
                         } else {
                             // Gives each scene cleared flags and the middle of the channel's
                             // range: from 0 to 255 that is 127, as the division drops the
                             // remainder.
                             for (int i = 0; i < n; ++i) {
                                 channel->startFlags.append(false);
                                 channel->stopFlags.append(false);
                                 channel->levels.append((channel->minimum + channel->maximum) / 2);
                             }
                         }
                         // Ends only this channel; the kinds that drive scenes have no universe
                         // entries.
                         return;
                     }

                     ForEachChild(file, element, QStringLiteral("OBCustomUniv"), [&](const QDomElement&) {
                         int universe = 0;
                         QString text;
                         // Skips an entry for a universe the show doesn't have, as well as one
                         // without addresses.
                         if (!file.GetParam(QStringLiteral("OBUniverse"), universe)
                             || !file.GetParam(QStringLiteral("OBCustomAddr"), text)
                             || !IsIndex(universe, GetNbUniverses()) || text.isEmpty())
                             return;
                         // The addresses index a universe's 512 channels: one entry each at most.
                         QList<int> addresses;
                         // Addresses outside 0 to 511 are dropped one by one: from 5, 600 and 7,
                         // the numbers 5 and 7 remain.
                         for (int address : ReadList(text))
                             if (IsIndex(address, CHANNELS) && addresses.size() < CHANNELS)
                                 addresses.append(address);
                         if (addresses.isEmpty())
                             return;
                         // Added as a pair, because WriteCommands matches universes and addresses
                         // by index.
                         channel->universes.append(universe);
                         channel->addresses.append(addresses);
                     });
                 });
    file.SetCurrent(section);
}
