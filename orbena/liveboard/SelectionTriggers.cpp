/*
 * Edits one trigger for a channel of the whole selection. BindSelectionTrigger collects the target
 * channels from the selected fixtures, EditSelectionTrigger opens the dialog on the first
 * fixture's trigger, and the two apply passes then copy its MIDI and DMX parts to the targets or
 * remove them there. The trigger records live in the show; nothing is kept here between calls.
 */
#include "liveboard/SelectionTriggers.h"

#include "engine/Show.h"
#include "fixtures/Fixture.h"
#include "fixtures/OBChannel.h"
#include "frame/ChannelTrigger.h"
#include "frame/MainWndHost.h"
#include "frame/OBTrigger.h"
#include "widgets/SliderTriggerCtrl.h"

namespace orbena {

namespace {

// A trigger already on the channel is reused, so copying one input part leaves its other part in
// place for the other pass.
COBTrigger* TakeTrigger(CShow& show, const SChannelTarget& target)
{
    if (COBTrigger* trigger = show.GetChannelTrigger(target.address, target.universe))
        return trigger;
    return &show.AddChannelTrigger(target.address, target.universe)->trigger;
}

void ShowMarks(CShow& show, const SChannelTarget& target, bool hasMidi, bool hasDmx)
{
    if (IDmxChannelsWnd* faders = show.links.dmxChannelsWnd)
        faders->SetTriggerMarks(target.universe, target.address, hasMidi, hasDmx);
}

// The copies are the faders' with no further channels to follow: every target gets the
// part as it stands.
void ApplyMidiTriggers(CShow& show, const COBTrigger* trigger, const QList<SChannelTarget>& targets, bool hasMidi,
                       bool hasDmx)
{
    for (const SChannelTarget& target : targets) {
        if (hasMidi && trigger)
            CopyMidiTrigger(trigger->midiTrigger, TakeTrigger(show, target)->midiTrigger, 0, false, false);
        else
            show.RemoveMidiChannelTrigger(target.address, target.universe);
        ShowMarks(show, target, hasMidi, hasDmx);
    }
}

void ApplyDmxTriggers(CShow& show, const COBTrigger* trigger, const QList<SChannelTarget>& targets, bool hasMidi,
                      bool hasDmx)
{
    for (const SChannelTarget& target : targets) {
        // With `hasDmx` false the record behind `trigger` may already be gone, removed in the MIDI
        // pass, so it is read only under this test.
        if (hasDmx && trigger)
            CopyDmxTrigger(trigger->dmxTrigger, TakeTrigger(show, target)->dmxTrigger, 0, false);
        else
            show.RemoveDmxChannelTrigger(target.address, target.universe);
        ShowMarks(show, target, hasMidi, hasDmx);
    }
}

} // namespace

bool EditSelectionTrigger(CShow& show, const SChannelTarget& edited, const QList<SChannelTarget>& targets,
                          QWidget* parent, bool& hasMidi, bool& hasDmx)
{
    COBTrigger* trigger = show.GetChannelTrigger(edited.address, edited.universe);
    // Remembered so that a cancelled dialog removes only a trigger made for this edit, never one
    // that was there before.
    const bool created = !trigger;
    if (created)
        trigger = &show.AddChannelTrigger(edited.address, edited.universe)->trigger;
    if (!MainWndHost().EditTrigger(*trigger, parent)) {
        if (created)
            show.RemoveChannelTrigger(edited.address, edited.universe);
        return false;
    }
    // Read while the record surely exists, as the next step may remove it.
    hasMidi = trigger->midiTrigger.IsBound();
    hasDmx = trigger->dmxTrigger.IsBound();
    // With nothing bound at all, the null pointer and the cleared flags turn both passes below
    // into plain removals on every target.
    if (!trigger->HasTrigger()) {
        show.RemoveChannelTrigger(edited.address, edited.universe);
        trigger = nullptr;
        hasMidi = hasDmx = false;
    }
    // A part left unbound is taken off the edited channel too: its record, key and all,
    // goes once neither input part is left (the show's rule for channel bindings).
    ApplyMidiTriggers(show, trigger, targets, hasMidi, hasDmx);
    ApplyDmxTriggers(show, trigger, targets, hasMidi, hasDmx);
    show.UpdateChannelTriggers();
    MainWndHost().SetTriggersModified();
    return true;
}

void BindSelectionTrigger(CShow& show, const std::function<QList<const COBChannel*>(const CFixtureProfile*)>& channelsOf,
                          CSliderTriggerCtrl* button)
{
    if (show.selFixtures.isEmpty())
        return;
    const CFixture* first = show.selFixtures.first();
    // Null when `channelsOf` gives an empty list for the first fixture; there is then no trigger
    // to edit.
    const COBChannel* channel = channelsOf(first->profile).value(0);
    if (!channel)
        return;
    QList<SChannelTarget> targets;
    // Each fixture is asked through its own profile, so the selection may mix profiles, and one
    // without such a channel adds no target. Fixtures at 1 and 17 with index 2 give the addresses
    // 3 and 19.
    for (const CFixture* fixture : qAsConst(show.selFixtures))
        for (const COBChannel* c : channelsOf(fixture->profile))
            targets << SChannelTarget{fixture->universe, fixture->address + c->index};
    bool midi = false;
    bool dmx = false;
    // After a cancelled edit the button keeps its marks.
    if (!EditSelectionTrigger(show, {first->universe, first->address + channel->index}, targets, button, midi, dmx))
        return;
    button->SetMarks(midi, dmx);
}

} // namespace orbena
