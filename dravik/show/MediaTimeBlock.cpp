/*
 * Copies media blocks, waveform included, through the implicit copy constructor, then resets what
 * belongs to one placed block: rectangle and playing state.
 */
#include "show/MediaTimeBlock.h"

#include <QFileInfo>

CMediaTimeBlock::CMediaTimeBlock(const CMediaTimeBlock* other) : CMediaTimeBlock(*other)
{
    rect = QRect();
    playing = false;
    UpdateTitle();
}

void CMediaTimeBlock::UpdateTitle()
{
    title = QFileInfo(file).fileName();
}

void CMediaTimeBlock::ClearWave()
{
    for (int c = 0; c < 2; ++c) {
        samples[c].clear();
        filteredSamples[c].clear();
        peak[c] = filteredPeak[c] = 0;
    }
}
