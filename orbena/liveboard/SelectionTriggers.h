#ifndef ORBENA_SELECTIONTRIGGERS_H
#define ORBENA_SELECTIONTRIGGERS_H

#include <QList>

#include <functional>

class CFixtureProfile;
class COBChannel;
class CSliderTriggerCtrl;
class QWidget;

namespace orbena {

class CShow;

// One DMX channel a level control of the selection binds.
struct SChannelTarget
{
    int universe;
    int address;
};

// The binding edit of the selection's level controls: the trigger of `edited` (the first
// selected fixture's channel, made when it has none) is edited in the trigger dialog over
// `parent`; its MIDI and DMX input parts are then copied onto every channel of `targets`,
// or taken off them when the edit left that part unbound, and each channel's fader in the
// faders window shows the new marks. A binding left with nothing bound goes. False when the
// edit was cancelled (a trigger made for it is gone again); else `hasMidi` and `hasDmx` are
// the marks the control's trigger button takes.
bool EditSelectionTrigger(CShow& show, const SChannelTarget& edited, const QList<SChannelTarget>& targets,
                          QWidget* parent, bool& hasMidi, bool& hasDmx);

// The same edit for a level control of the selection: the channels `channelsOf` gives of
// each selected fixture's profile are the targets, the first of the first fixture the
// edited one; nothing without a selection or without that channel. The control's trigger
// `button` (over which the dialog opens) takes the marks, repainted when they change.
void BindSelectionTrigger(CShow& show, const std::function<QList<const COBChannel*>(const CFixtureProfile*)>& channelsOf,
                          CSliderTriggerCtrl* button);

} // namespace orbena

#endif
