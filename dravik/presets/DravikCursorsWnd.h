#ifndef DRAVIKCURSORSWND_H
#define DRAVIKCURSORSWND_H

#include <memory>

#include "widgets/CursorsWnd.h"

class CDmxChannelsWnd;
class CShow;

// Dravik's faders window: the shared frame over a page of its show's channels.
class CDravikCursorsWnd : public CCursorsWnd
{
    Q_OBJECT

public:
    CDravikCursorsWnd(CShow& show, std::unique_ptr<IFadersHost> host, QWidget* parent);

    CDmxChannelsWnd* Page() const { return m_pDmxChannelsWnd; }

private:
    CDmxChannelsWnd* m_pDmxChannelsWnd;
};

#endif
