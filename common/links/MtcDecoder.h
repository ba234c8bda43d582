#ifndef MTCDECODER_H
#define MTCDECODER_H

#include <QtGlobal>

// One time-code position.
struct CMtcTime
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int frames = 0;
};

// Assembles MIDI time-code quarter frames into the time of day.
//
// Eight pieces in a row (0 to 7) carry one time; they take two frames to arrive, so the
// time they carry is two frames old once the last one is in. The decoder reports only a
// time that a complete, in-order sequence vouched for: after that it runs on one frame at
// each frame boundary (pieces 0 and 4) and takes the time again from each new sequence. A
// lost or out-of-order piece, a sequence carrying an impossible time, or one that does not
// follow on from the running time (a locate: its first pieces may still carry the old
// time) stops the reports until the next complete sequence, so a receiver never sees a time
// assembled from pieces of two different times.
//
// A pause in the pieces (a stop, then perhaps a locate) drops what was collected before it,
// so that the next run's first pieces are never read as the old time going on; so does a
// frame boundary whose pieces disagree with the running time (a locate without a pause).
//
// Not thread-safe: the caller serialises quarter frames.
class CMtcDecoder
{
public:
    // The data byte of a quarter-frame message (the byte after 0xF1). True when this piece
    // starts a frame of a known time, which is then in `time` with the frame rate in `rate`.
    bool QuarterFrame(unsigned char data, CMtcTime& time, int& rate);

    // Frames per second of the last complete sequence, -1 before the first one.
    int GetFrameRate() const { return m_rate; }
    // 0 24 fps, 1 25 fps, 2 30 fps drop-frame, 3 30 fps; -1 before the first sequence.
    int GetRateCode() const { return m_rateCode; }
    bool IsLocked() const { return m_locked; }
    void Reset();

    // Frames per second of a rate code (the two rate bits of piece 7).
    static int FrameRate(int rateCode);

private:
    void Complete();
    // Whether the pieces up to `piece` (0 or 4) agree with the running time.
    bool CarriesRunningTime(int piece) const;
    // One frame on, counted at `rate` (`rateCode` 2 drops frames as drop-frame counting does).
    static void NextFrame(CMtcTime& time, int rate, int rateCode);

    int m_pieces[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int m_expected = -1;  // the piece the running sequence needs next, 8 once complete
    bool m_locked = false;
    CMtcTime m_time;      // the frame running now, while locked
    int m_rate = -1;
    int m_rateCode = -1;
    qint64 m_lastPieceMs = -1;  // when the last piece came (injected clock)
};

#endif
