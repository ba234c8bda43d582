#ifndef MEDIATIMEBLOCK_H
#define MEDIATIMEBLOCK_H

#include <QVector>

#include "show/TimeBlock.h"

// A block of the music or the video line. The program decodes no media: the waveform stays
// empty and the media length -1 unless something fills them, and whatever reads them works
// on what they hold.
class CMediaTimeBlock : public CTimeBlock
{
public:
    CMediaTimeBlock() { kind = KIND_MEDIA; }
    // Every field, the waveform included; not playing, title again.
    explicit CMediaTimeBlock(const CMediaTimeBlock* other);

    void UpdateTitle() override;
    // Forgets the decoded sound (file or stereo changed).
    void ClearWave();

    QString file;
    bool loop = true;
    int mediaLength = -1;
    bool stereo = false;
    bool filter = false;
    int filterFc = 4000;
    int filterFz = 0;

    // Decoded sound, per channel: the samples and their peak, plain and filtered.
    QVector<float> samples[2];
    QVector<float> filteredSamples[2];
    float peak[2] = {0, 0};
    float filteredPeak[2] = {0, 0};
};

#endif
