#ifndef TIMEBLOCK_H
#define TIMEBLOCK_H

#include <QRect>
#include <QString>

class CTimeMarker;

// A block of a live time line. The block editor owns the live lines while a tab is shown;
// the show keeps the stored form (TimeShowData.h). Times are ms; a stop or length of 0 or
// less means open-ended or the natural length.
class CTimeBlock
{
public:
    enum eKind { KIND_SCENE = 0, KIND_MEDIA = 1 };

    virtual ~CTimeBlock() = default;
    // Recomputes the text drawn on the block.
    virtual void UpdateTitle() {}

    // Plays at `t` (before `tEnd`, unless that is -1).
    bool InRange(int t, int tEnd) const;
    // `t` lies before the block or at or after its end.
    bool OutRange(int t) const;
    bool IsOpenEnded() const { return stop <= 0; }

    int kind = KIND_SCENE;
    CTimeMarker* startMarker = nullptr;     // the marker the start follows
    QRect rect;                             // area on the editor; null while out of view
    int start = 0;
    int stop = -1;
    int length = -1;
    bool playing = false;                   // its scene was started by the playback
    QString title;

protected:
    CTimeBlock() = default;
    CTimeBlock(const CTimeBlock&) = default;
    CTimeBlock& operator=(const CTimeBlock&) = default;
};

#endif
