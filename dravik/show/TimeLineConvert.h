#ifndef TIMELINECONVERT_H
#define TIMELINECONVERT_H

#include <QList>

class CTimeLine;
class CTimeMarker;
struct CTimeLinesData;

// The tab shown goes between the show's stored form and the window's live objects. What
// only the window needs (rectangles, titles, start markers, playing flags, the waveform)
// is not stored: the window lays it out and computes it again.
namespace TimeLineConvert {

// New live lines (music and video lines as CMediaTimeLine) and markers of a stored tab;
// the caller owns them.
QList<CTimeLine*> LinesFromData(const CTimeLinesData& tab);
QList<CTimeMarker*> MarkersFromData(const CTimeLinesData& tab);

// Replaces the stored tab's lines and markers by copies of the live ones.
void LinesToData(const QList<CTimeLine*>& lines, CTimeLinesData& tab);
void MarkersToData(const QList<CTimeMarker*>& markers, CTimeLinesData& tab);

}

#endif
