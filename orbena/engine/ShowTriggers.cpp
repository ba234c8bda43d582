// Channel triggers, their triggers file, and the group shortcuts.

#include "engine/Show.h"

#include "engine/GroupShortCut.h"
#include "fixtures/ChannelTriggersSection.h"
#include "fixtures/Fixture.h"
#include "fixtures/TriggersFile.h"
#include "frame/ChannelTrigger.h"
#include "frame/ChannelTriggerEvents.h"
#include "frame/OBKeyMap.h"

namespace orbena {

// Appends without looking for an existing record, so calling it twice with one address and
// universe leaves two. The list owns the record, and the caller gets the pointer to fill in its
// inputs.
CChannelTrigger* CShow::AddChannelTrigger(int address, int universe)
{
    auto* record = new CChannelTrigger(address, universe);
    channelTriggers.append(record);
    return record;
}

COBTrigger* CShow::GetChannelTrigger(int address, int universe)
{
    return ChannelTriggerEvents::Find(channelTriggers, address, universe);
}

void CShow::RemoveChannelTrigger(int address, int universe)
{
    ChannelTriggerEvents::Remove(channelTriggers, address, universe);
}

// Orbena's record goes as a whole, key included, once neither input part is left.
void CShow::RemoveMidiChannelTrigger(int address, int universe)
{
    const int i = IndexOfChannelTrigger(channelTriggers, address, universe);
    if (i < 0)
        return;
    CChannelTrigger* record = channelTriggers.at(i);
    // With a DMX input still bound, only the MIDI part is reset and the record stays in the list.
    if (record->trigger.dmxTrigger.IsBound())
        record->trigger.midiTrigger = CMidiTrigger();
    else
        delete channelTriggers.takeAt(i);
}

// Mirror of the MIDI removal: a record bound to both inputs keeps MIDI and its key, while one with
// only DMX and a key is deleted.
void CShow::RemoveDmxChannelTrigger(int address, int universe)
{
    const int i = IndexOfChannelTrigger(channelTriggers, address, universe);
    if (i < 0)
        return;
    CChannelTrigger* record = channelTriggers.at(i);
    if (record->trigger.midiTrigger.IsBound())
        record->trigger.dmxTrigger = CDmxTrigger();
    else
        delete channelTriggers.takeAt(i);
}

// Recomputes the two flags that let MidiEvent and CheckDmxTriggers return early. Adding or
// removing a record here does not touch them, so call this after bindings change, or a new input
// may stay ignored.
void CShow::UpdateChannelTriggers()
{
    ChannelTriggerEvents::BoundInputs(channelTriggers, hasMidiChannelTriggers, hasDmxChannelTriggers);
}

void CShow::KeyPressEvent(int key, const QString& text)
{
    // The callbacks below read outDmxLevels, so nothing may run before the arrays are ready.
    if (!arraysReady)
        return;
    ChannelTriggerEvents::Key(
        channelTriggers, key, text, [this](int u, int a) { return HasSlot(u, a); },
        [this](int u, int a) { return int(outDmxLevels[u][a]); },
        [this](int u, int a, int level) { SetChannelTriggerValue(u, a, level); });
}

void CShow::MidiEvent(int type, int channel, int number, int value)
{
    if (!hasMidiChannelTriggers || !arraysReady)
        return;
    ChannelTriggerEvents::Midi(
        channelTriggers, type, channel, number, value, [this](int u, int a) { return HasSlot(u, a); },
        [this](int u, int a) { return int(outDmxLevels[u][a]); },
        [this](int u, int a, int level) { SetChannelTriggerValue(u, a, level); });
}

void CShow::CheckDmxTriggers(int universe)
{
    // This universe comes from the caller and is checked here, before it is handed on with the
    // input levels.
    if (!hasDmxChannelTriggers || !arraysReady || universe < 0 || universe >= nbUniverses)
        return;
    ChannelTriggerEvents::Dmx(channelTriggers, universe, inDmxLevels.Data(),
                              [this](int u, int a, int level) { SetChannelTriggerValue(u, a, level); });
}

// Common end of the key, MIDI and DMX triggers. The level goes through the channels window's fader
// if that shows the channel, else to the patched fixture channel, else to the raw address.
void CShow::SetChannelTriggerValue(int universe, int address, int level)
{
    // Has to precede the indexing of addrFixtures and addrChannels below.
    if (!HasSlot(universe, address))
        return;
    // Out-of-range levels are clamped before the cast, which would otherwise wrap them: 300
    // becomes 255 rather than 44, and -5 becomes 0.
    const auto value = static_cast<unsigned char>(qBound(0, level, 255));
    // The live board bypasses the faders. A false answer means nothing was moved, so the level
    // still has to be set below.
    if (!mainWndFlags.liveBoard && links.dmxChannelsWnd
        && links.dmxChannelsWnd->SetFaderValue(universe, address, value))
        return;
    CFixture* fixture = addrFixtures[universe][address];
    COBChannel* channel = addrChannels[universe][address];
    if (fixture && channel)
        UpdateFixtChannelLevel(fixture, channel, value);
    else
        UpdateChannelLevel(universe, address, value);
}

bool CShow::WriteChannelsTriggers(CTriggersFile& file)
{
    return ChannelTriggersSection::Write(file, channelTriggers);
}

bool CShow::ReadChannelsTriggers(CTriggersFile& file)
{
    // The reader passes address before universe, the reverse of the trigger event callbacks; both
    // are int, so the compiler will not catch a swap.
    return ChannelTriggersSection::Read(file, [this](int address, int universe) {
        return AddChannelTrigger(address, universe);
    });
}

bool CShow::SaveTriggers(const QString& path, QString& message)
{
    return ChannelTriggersSection::SaveFile(path, message,
                                            [this](CTriggersFile& file) { WriteChannelsTriggers(file); });
}

bool CShow::OpenTriggers(const QString& path, QString& message)
{
    return ChannelTriggersSection::OpenFile(path, message, [this](CTriggersFile& file) {
        // Reading appends to the list, so the old records must go first. The input flags are then
        // renewed before the faders are rebuilt.
        ReleaseChannelsTriggers();
        // A file of preset triggers only (Dravik's) has no channel trigger for Orbena.
        if (!ReadChannelsTriggers(file))
            return;
        UpdateChannelTriggers();
        ChannelTriggerEvents::RebuildFaders(links.dmxChannelsWnd, locked);
    });
}

void CShow::SetGroupShortCut(CGroupShortCut* group, const QString& name)
{
    // A name without a key code leaves a negative key and an empty name.
    group->key = GetKeyCode(name);
    group->name = group->key >= 0 ? name : QString();
}

// Stores the current selection under a key name. An existing group of that name keeps its object
// and place and only has its contents replaced.
void CShow::AddGroupShortCut(const QString& name)
{
    if (selFixtures.isEmpty() || GetKeyCode(name) < 0)
        return;
    CGroupShortCut* group = nullptr;
    for (CGroupShortCut* g : qAsConst(groupShortCuts))
        if (g->name == name) {
            group = g;
            break;
        }
    if (group) {
        group->fixtures.clear();
        group->beams.clear();
    } else {
        group = new CGroupShortCut;
        SetGroupShortCut(group, name);
        int at = 0;
        // Keeps the list sorted by name: adding B to A, C passes A, stops at C and inserts at 1.
        while (at < groupShortCuts.size() && groupShortCuts.at(at)->name <= name)
            ++at;
        groupShortCuts.insert(at, group);
    }
    // Both lists grow together, so beam entry i belongs to fixture i, the pairing AllSelected
    // relies on.
    for (CFixture* fixture : qAsConst(selFixtures)) {
        group->fixtures.append(fixture);
        group->beams.append(fixture->selectedBeam);
    }
}

void CShow::RemoveGroupShortCut(const QString& name)
{
    for (int i = 0; i < groupShortCuts.size(); ++i) {
        if (groupShortCuts.at(i)->name == name) {
            delete groupShortCuts.takeAt(i);
            // One match is enough, since AddGroupShortCut reuses a group of the same name instead
            // of adding another.
            return;
        }
    }
}

} // namespace orbena
