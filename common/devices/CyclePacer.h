#ifndef CYCLEPACER_H
#define CYCLEPACER_H

#include <QtGlobal>

// Wake-up times of a loop that must run at an exact rate. Sleeping "period less the time the
// cycle took" from each late wake-up adds every scheduling delay to the period (40 Hz became
// 39.7 Hz); deadlines on a fixed grid keep the long-run rate exact. After a stall longer than
// a period the missed deadlines are dropped, not caught up in a burst: the next wake-up is
// the first grid point still ahead, so there is always a wait between two cycles. A clock that
// stood still (a test's time that only the test moves) or went back starts the grid again
// from now: the next wake-up is never more than a period ahead, so the loop keeps looking at
// its stop flag every period instead of sleeping longer on each cycle.
class CCyclePacer
{
public:
    CCyclePacer(qint64 periodUs, qint64 startUs) : m_periodUs(qMax<qint64>(periodUs, 1)), m_originUs(startUs), m_deadlineUs(startUs) {}

    // The time to wake up at for the next cycle, given the time now (after this cycle's work).
    qint64 NextWakeUs(qint64 nowUs)
    {
        m_deadlineUs += m_periodUs;
        if (m_deadlineUs <= nowUs) {
            const qint64 periods = (nowUs - m_originUs) / m_periodUs + 1;
            m_deadlineUs = m_originUs + periods * m_periodUs;
        } else if (m_deadlineUs - nowUs > m_periodUs) {
            m_originUs = nowUs;
            m_deadlineUs = nowUs + m_periodUs;
        }
        return m_deadlineUs;
    }

private:
    qint64 m_periodUs;
    qint64 m_originUs;
    qint64 m_deadlineUs;
};

#endif
