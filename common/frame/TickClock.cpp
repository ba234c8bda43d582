#include "frame/TickClock.h"

#include "frame/OBClock.h"

void CTickClock::Start()
{
    m_us = OBClock().NowUs();
}

int CTickClock::Tick()
{
    const qint64 now = OBClock().NowUs();
    if (m_us < 0)
        m_us = now;
    const qint64 elapsed = (now - m_us) / 1000;
    m_us += elapsed * 1000;
    return int(elapsed);
}
