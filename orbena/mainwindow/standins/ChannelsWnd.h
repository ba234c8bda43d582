#ifndef ORBENA_CHANNELSWND_H
#define ORBENA_CHANNELSWND_H

#include "engine/Show.h"
#include "mainwindow/standins/StandInWnd.h"

namespace orbena {

// Stand-in for the channels window: it shows no fader, so none moves.
class CChannelsWnd : public CStandInWnd, public IDmxChannelsWnd
{
public:
    CChannelsWnd(CShow& show, QWidget* parent) : CStandInWnd("ChannelsWnd", parent)
    {
        m_link.Install(show.links.lifetime, show.links.dmxChannelsWnd, static_cast<IDmxChannelsWnd*>(this));
    }
    void UpdateShow() override {}
    // The faders' levels and activ marks.
    virtual void UpdateDmxLevels() {}
    virtual void UpdateActivChannels() {}
    bool SetFaderValue(int, int, unsigned char) override { return false; }

private:
    CWindowLink<IDmxChannelsWnd> m_link;
};

} // namespace orbena

#endif
