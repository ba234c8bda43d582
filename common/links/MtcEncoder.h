#ifndef MTCENCODER_H
#define MTCENCODER_H

#include "links/MtcDecoder.h"

#include <QtGlobal>

#include <vector>

// Turns a play position into MIDI time-code quarter frames.
//
// The MIDI standard sends four quarter frames per frame, eight (two frames) for one whole
// time. The encoder follows the position it is given rather than the number of calls: each
// call sends the quarter frames that fell due since the last one, so a caller that asks
// once per frame sends about four per call and receivers run at the right speed even when
// the caller's timer drifts. A jump (a locate, a new start, a stall of more than one whole
// time) starts again with the quarter frame due at the new position.
class CMtcEncoder
{
public:
    // 0 24 fps, 1 25 fps, anything else 30 fps (rate code 3).
    void SetFrameRate(int rate);
    int GetRateCode() const { return m_rateCode; }
    int GetFrameRate() const { return m_rate; }

    // Appends the data bytes (the byte after 0xF1) of the quarter frames due at `ms`.
    void QuarterFrames(qint64 ms, std::vector<unsigned char>& data);

    // The time quarter-frame sequence `sequence` carries, counted from position 0.
    CMtcTime SequenceTime(qint64 sequence) const;
    // The data byte of quarter frame `quarter` (counted from position 0).
    unsigned char QuarterFrameByte(qint64 quarter) const;

private:
    int m_rateCode = 1;
    int m_rate = 25;
    qint64 m_lastQuarter = -1;  // the last quarter frame sent, -1 none
};

#endif
