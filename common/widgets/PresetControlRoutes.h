#ifndef PRESETCONTROLROUTES_H
#define PRESETCONTROLROUTES_H

#include <QObject>

// How a presets panel of either program hears a colour or pan/tilt control: the control's
// whole value (`whole`: the colour or the position), one of its channels and a mode button,
// each to one of a pair of the panel's slots (the master slot for a master control, the
// beam slot otherwise).
template <typename Ctrl, typename Whole, typename Panel, typename WholeSlot, typename ChannelSlot, typename ModeSlot>
void ConnectPresetControl(Ctrl* ctrl, Whole whole, Panel* panel, bool master, WholeSlot masterWhole,
                          WholeSlot beamWhole, ChannelSlot masterChannel, ChannelSlot beamChannel, ModeSlot masterMode,
                          ModeSlot beamMode)
{
    QObject::connect(ctrl, whole, panel, master ? masterWhole : beamWhole);
    QObject::connect(ctrl, &Ctrl::channelChanged, panel, master ? masterChannel : beamChannel);
    QObject::connect(ctrl, &Ctrl::modeChanged, panel, master ? masterMode : beamMode);
}

#endif
