#ifndef SHOWCOUNTS_H
#define SHOWCOUNTS_H

#include <QByteArray>
#include <QString>

#include "fixtures/ShowFileFrame.h"

namespace ShowCounts {

// What a project may hold, far beyond any real show: each scene costs its flag tables on
// every universe and each binding its trigger record, so a small file that lists hundreds of
// thousands of them would take gigabytes to build. Refused before anything is built.
// Empty when the document is within every limit, else what is too large. Of a document, or
// of its text before it is parsed.
template <typename Document>
QString TooLarge(const Document& file)
{
    return ShowFileFrame::CountsTooLarge(file, {
                                                   {{"OBPage", nullptr}, 1000, "pages"},
                                                   {{"OBScene", "OBEffScene"}, 20000, "scenes"},
                                                   {{"OBTriggerButton", nullptr}, 20000, "trigger buttons"},
                                                   {{"PrTrig", "ChTrig"}, 100000, "preset and channel triggers"},
                                                   // Empty tabs and lines cost as much to build and save as
                                                   // full ones: all are counted.
                                                   {{"OBTimeLines", nullptr}, 1000, "time-line tabs"},
                                                   {{"OBTimeLine", nullptr}, 10000, "time lines"},
                                                   {{"OBTimeBlock", nullptr}, 100000, "time-line blocks"},
                                                   {{"OBTimeMarker", nullptr}, 20000, "time-line markers"},
                                               });
}

// The same of a document's text, for the reader to refuse it before its tree is built.
inline QString TextTooLarge(const QByteArray& text) { return TooLarge(text); }

} // namespace ShowCounts

#endif
