#include "links/MtcDecoder.h"

#include "frame/OBClock.h"

namespace {
const qint64 MAX_PIECE_GAP_MS = 100;
}

int CMtcDecoder::FrameRate(int rateCode)
{
    switch (rateCode) {
    case 0: return 24;
    case 1: return 25;
    case 2:
    case 3: return 30;
    default: return -1;
    }
}

void CMtcDecoder::Reset()
{
    *this = CMtcDecoder();
}

bool CMtcDecoder::QuarterFrame(unsigned char data, CMtcTime& time, int& rate)
{
    if (data >= 0x80)
        return false;
    const int piece = data >> 4;
    const int value = data & 0x0F;
    // Pieces come every 8 to 10 ms while time code runs; a pause of several frames is a stop.
    const qint64 now = OBClock().NowMs();
    if (m_lastPieceMs >= 0 && now - m_lastPieceMs > MAX_PIECE_GAP_MS) {
        m_expected = -1;
        m_locked = false;
    }
    m_lastPieceMs = now;

    if (piece == 0) {
        // A new sequence; when the last one did not end with piece 7, a piece was lost.
        if (m_expected != 8)
            m_locked = false;
        m_expected = 1;
    } else if (piece == m_expected) {
        ++m_expected;
    } else {
        m_expected = -1;
        m_locked = false;
        return false;
    }
    m_pieces[piece] = value;
    if (piece == 7) {
        Complete();
        return false;
    }
    if ((piece == 0 || piece == 4) && m_locked) {
        if (!CarriesRunningTime(piece)) {
            // A locate while the pieces run on. Piece 0 came after it and starts a sequence
            // of the new time; by piece 4 the pieces before it carry the old time.
            m_locked = false;
            if (piece == 4)
                m_expected = -1;
            return false;
        }
        NextFrame(m_time, m_rate, m_rateCode);
        time = m_time;
        rate = m_rate;
        return true;
    }
    return false;
}

bool CMtcDecoder::CarriesRunningTime(int piece) const
{
    // A running sequence carries the frame its piece 0 starts: the frame to come at piece 0,
    // the running one at piece 4.
    CMtcTime expected = m_time;
    if (piece == 0) {
        NextFrame(expected, m_rate, m_rateCode);
        return m_pieces[0] == (expected.frames & 0x0F);
    }
    return (m_pieces[0] | m_pieces[1] << 4) == expected.frames && (m_pieces[2] | m_pieces[3] << 4) == expected.seconds
           && m_pieces[4] == (expected.minutes & 0x0F);
}

void CMtcDecoder::Complete()
{
    CMtcTime t;
    t.frames = m_pieces[0] | (m_pieces[1] << 4);
    t.seconds = m_pieces[2] | (m_pieces[3] << 4);
    t.minutes = m_pieces[4] | (m_pieces[5] << 4);
    t.hours = m_pieces[6] | ((m_pieces[7] & 1) << 4);
    const int rateCode = (m_pieces[7] >> 1) & 3;
    const int rate = FrameRate(rateCode);
    if (t.frames >= rate || t.seconds > 59 || t.minutes > 59 || t.hours > 23) {
        m_locked = false;
        return;
    }
    // The last four pieces came during the frame after the one they carry.
    NextFrame(t, rate, rateCode);
    const bool follows = rate == m_rate && t.hours == m_time.hours && t.minutes == m_time.minutes
                         && t.seconds == m_time.seconds && t.frames == m_time.frames;
    if (m_locked && !follows) {
        // A jump: wait for a sequence that lies wholly after it.
        m_locked = false;
        return;
    }
    m_rateCode = rateCode;
    m_rate = rate;
    m_time = t;
    m_locked = true;
}

void CMtcDecoder::NextFrame(CMtcTime& time, int rate, int rateCode)
{
    if (++time.frames < rate)
        return;
    time.frames = 0;
    if (++time.seconds < 60)
        return;
    time.seconds = 0;
    if (++time.minutes == 60) {
        time.minutes = 0;
        time.hours = (time.hours + 1) % 24;
    }
    // Drop-frame counting skips frames 0 and 1 at each minute but every tenth.
    if (rateCode == 2 && time.minutes % 10 != 0)
        time.frames = 2;
}
