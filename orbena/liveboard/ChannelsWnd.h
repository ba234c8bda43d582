#ifndef ORBENA_CHANNELSWND_H
#define ORBENA_CHANNELSWND_H

#include <memory>

#include "widgets/CursorsWnd.h"
#include "widgets/FadersHost.h"

namespace orbena {

class CDmxChannelsWnd;
class CShow;

// Orbena's channel faders window, the level area's second tab: the shared frame (the
// universe and page pickers beside a scrolled page) over a page of the show's channels.
// `host` (null: no trigger dialog, no options) is the main window as the faders see it.
class CChannelsWnd : public CCursorsWnd
{
    Q_OBJECT

public:
    CChannelsWnd(CShow& show, QWidget* parent, std::unique_ptr<IFadersHost> host = nullptr);

    CDmxChannelsWnd* Page() const { return m_pDmxChannelsWnd; }

    // The page rebuilt from the patch and the triggers; its levels and 'activ' marks.
    virtual void UpdateShow();
    virtual void UpdateDmxLevels();
    virtual void UpdateActivChannels();
    void UpdateDisplayMode();
    // The 'activ' buttons, shown while the programs tab is current.
    virtual void ShowActivMode();
    virtual void HideActivMode();

private:
    CDmxChannelsWnd* m_pDmxChannelsWnd;
};

} // namespace orbena

#endif
