#include "frame/TickClock.h"

#include "frame/OBClock.h"

void CTickClock::Start()
{
    m_us = OBClock().NowUs();
}

int CTickClock::Tick()
{
    const qint64 now = OBClock().NowUs();
    // A clock never started, or one behind the time it stands at (another program clock
    // came in, as a test installs its own): it counts from now.
    if (m_us < 0 || now < m_us)
        m_us = now;
    const qint64 elapsed = (now - m_us) / 1000;
    m_us += elapsed * 1000;
    return int(elapsed);
}
