#ifndef TIMELINE_H
#define TIMELINE_H

#include <QList>
#include <QRect>
#include <QString>

class CTimeBlock;

enum eLineType { LINE_SCENE = 0, LINE_MUSIC = 1, LINE_VIDEO = 2 };

// A live line of the time line shown: it owns its blocks, kept in insertion order.
class CTimeLine
{
public:
    CTimeLine(const QString& name, eLineType type) : name(name), type(type) {}
    // A deep copy, block by block by their kind; no rectangle, titles again.
    explicit CTimeLine(const CTimeLine* other);
    virtual ~CTimeLine();
    CTimeLine(const CTimeLine&) = delete;
    CTimeLine& operator=(const CTimeLine&) = delete;

    // Deletes every block.
    void Release();
    // Room after `t`: `free` is set when every block ends before `t`; the answer is then the
    // block that ends last (null for an empty line). Null and not free otherwise.
    CTimeBlock* IsSpaceFreeAfter(int t, bool& free) const;
    bool IsMedia() const { return type != LINE_SCENE; }

    QString name;
    eLineType type;
    QRect rect;                     // band on the editor; null until laid out
    QList<CTimeBlock*> blocks;
};

// The tab's music or video line.
class CMediaTimeLine : public CTimeLine
{
public:
    CMediaTimeLine(const QString& name, eLineType type) : CTimeLine(name, type) {}
    explicit CMediaTimeLine(const CMediaTimeLine* other);

    bool sound = false;
    bool wave = false;
    int display = 1;
};

#endif
