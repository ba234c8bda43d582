#include "links/MtcEncoder.h"

namespace {
const int QUARTERS_PER_FRAME = 4;
const int PIECES = 8;
}

void CMtcEncoder::SetFrameRate(int rate)
{
    m_rateCode = rate == 0 ? 0 : rate == 1 ? 1 : 3;
    m_rate = CMtcDecoder::FrameRate(m_rateCode);
    // Quarter frames of another rate are numbered differently.
    m_lastQuarter = -1;
}

CMtcTime CMtcEncoder::SequenceTime(qint64 sequence) const
{
    const qint64 frame = sequence * (PIECES / QUARTERS_PER_FRAME);
    const qint64 second = frame / m_rate;
    CMtcTime t;
    t.frames = int(frame % m_rate);
    t.seconds = int(second % 60);
    t.minutes = int(second / 60 % 60);
    // Time code counts the hours of a day.
    t.hours = int(second / 3600 % 24);
    return t;
}

unsigned char CMtcEncoder::QuarterFrameByte(qint64 quarter) const
{
    const int piece = int(quarter % PIECES);
    const CMtcTime t = SequenceTime(quarter / PIECES);
    const int fields[4] = {t.frames, t.seconds, t.minutes, t.hours};
    int value = fields[piece / 2];
    if (piece % 2 == 1)
        value >>= 4;
    value &= 0x0F;
    if (piece == 7)
        value = (value & 1) | (m_rateCode << 1);
    return static_cast<unsigned char>(piece << 4 | value);
}

void CMtcEncoder::QuarterFrames(qint64 ms, std::vector<unsigned char>& data)
{
    if (ms < 0)
        return;
    const qint64 quarter = ms * m_rate * QUARTERS_PER_FRAME / 1000;
    if (quarter == m_lastQuarter)
        return;
    // On time (at most one whole time since the last call) the pieces in between follow on.
    // After a gap, a locate or at the start a receiver must never join pieces of two times:
    // a new sequence starts at its piece 0, all of it carrying the current time.
    qint64 first = quarter - quarter % PIECES;
    if (m_lastQuarter >= 0 && quarter > m_lastQuarter && quarter - m_lastQuarter <= PIECES)
        first = m_lastQuarter + 1;
    for (qint64 q = first; q <= quarter; ++q)
        data.push_back(QuarterFrameByte(q));
    m_lastQuarter = quarter;
}
