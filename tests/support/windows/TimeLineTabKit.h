#ifndef TIMELINETABKIT_H
#define TIMELINETABKIT_H

#include <QString>

#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "show/TimeShowData.h"

// A time-line tab of evenly spread blocks over a page's scenes and evenly spread markers,
// as the time line's look tests and its benchmark fill it.
struct STabShape
{
    int length = 120000;
    int lines = 3;
    int blocks = 6;          // per line
    int blockEvery = 20000;  // from one block's start to the next
    int lineShift = 3000;    // each line starts this much after the one above
    int blockLength = 12000;
    int lengthStep = 0;      // blocks grow by this, five sizes in turn
    int sceneStride = 1;     // line l's block b plays scene (l * stride + b)
    int markers = 12;
    int markerEvery = 10000;
    int markerOffset = 4000;
};

inline CTimeLinesData EvenTab(CPage* page, const STabShape& shape)
{
    CTimeLinesData tab;
    tab.length = shape.length;
    tab.zoom = 0;
    for (int l = 0; l < shape.lines; ++l) {
        CTimeLineData line;
        line.name = QStringLiteral("Line %1").arg(l + 1);
        for (int b = 0; b < shape.blocks; ++b) {
            CTimeBlockData block;
            block.start = b * shape.blockEvery + l * shape.lineShift;
            block.length = shape.blockLength + (b % 5) * shape.lengthStep;
            block.page = page;
            block.scene = page->scenes.at((l * shape.sceneStride + b) % page->scenes.size());
            line.blocks.append(block);
        }
        tab.lines.append(line);
    }
    for (int m = 0; m < shape.markers; ++m) {
        CTimeMarkerData marker;
        marker.time = m * shape.markerEvery + shape.markerOffset;
        tab.markers.append(marker);
    }
    return tab;
}

#endif
