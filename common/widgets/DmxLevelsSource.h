#ifndef DMXLEVELSSOURCE_H
#define DMXLEVELSSOURCE_H

#include <QList>

#include <functional>

class CChannelTrigger;

// What the DMX levels monitor reads of its program's show, and the few things it changes
// there. A source answers "none" (null, empty, false) for what its program lacks.
class IDmxLevelsSource
{
public:
    // The further marks of a channel's number cell, beyond its trigger marks.
    enum eMark { MARK_ACTIVE = 0, MARK_MASK = 1, MARK_LIVE = 2 };

    virtual ~IDmxLevelsSource() = default;
    virtual int UniverseCount() const = 0;
    // The composed output of `universe`, 512 bytes; null for none.
    virtual const unsigned char* OutputLevels(int universe) const = 0;
    // The channel-enable flags of `universe` (0 disabled), 512 bytes; null for none.
    virtual const unsigned char* EnableFlags(int universe) const = 0;
    // Inverts a channel's enable flag and asks the show for a refresh.
    virtual void ToggleEnabled(int universe, int channel) = 0;
    // The channel bindings, for their MIDI-in and DMX-in marks.
    virtual const QList<CChannelTrigger*>& ChannelTriggers() const = 0;
    // Walks the further marks of the first `cells` channels of `universe` in drawing order.
    virtual void ForEachMark(int universe, int cells, const std::function<void(int channel, eMark mark)>& mark) const
    {
    }
    // The output's merged input of `universe` into `levels`; false when there is none.
    virtual bool CopyMergedInput(int universe, unsigned char* levels, int count) { return false; }
    // The switch that lets the live layer into the output.
    virtual bool LiveChannels() const { return false; }
    virtual void SetLiveChannels(bool on) {}
};

#endif
