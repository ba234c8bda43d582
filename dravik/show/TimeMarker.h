#ifndef TIMEMARKER_H
#define TIMEMARKER_H

#include <QRect>
#include <QString>

#include "frame/OBTrigger.h"

// A marker of the time line shown, owned by the ruler. Page trigger buttons and blocks
// hold markers by pointer; the ruler tells the show before it deletes one.
class CTimeMarker
{
public:
    CTimeMarker(int time, int x) : time(time), x(x) {}
    explicit CTimeMarker(const CTimeMarker* other) : CTimeMarker(*other) {}

    // The name, or the time as "1h 2m 3s 456".
    QString GetDescription() const;

    int time = -1;              // ms
    int x = -1;                 // on the ruler; -1 out of view
    bool pause = false;         // playback pauses here
    QString name;
    QRect glyphRect;            // the glyph's 16 x 16 area on the ruler
    COBTrigger trigger;
};

#endif
