#ifndef TIMEEVENTTABLE_H
#define TIMEEVENTTABLE_H

#include <QTableWidget>

class CTimeBlock;

// The rows of the event list (timeEventTypeList, timeEventBlockList) as a table: the kind's
// icon, the block's title on its scene's colour, the time.
class CTimeEventTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit CTimeEventTable(QWidget* parent = nullptr);

    // A start (0), stop (1) or move (2) of a block: while recording a start or stop gets a
    // row in time order; otherwise the block's rows are put back in order.
    void AddEvent(int nType, CTimeBlock* pBlock, bool recording);
    void UpdateTable(bool bResize);
    void Refresh(bool bResize);
    void RemoveBlock(CTimeBlock* pBlock);
    void Clear();

    // The time of row `row` and its text ("1h 2m 3s 456").
    static int RowTime(int row);
    static QString TimeText(int ms);

private:
    void SetEventData(int row);
};

#endif
