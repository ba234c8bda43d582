#ifndef TIMEEVENTS_H
#define TIMEEVENTS_H

#include <QList>

class CTimeBlock;

// The rows of the time line's event list, in time order: the kind (0 the block's start,
// 1 its stop) and the live block (not owned). Kept parallel; cleared before any of their
// blocks is deleted.
extern QList<int> timeEventTypeList;
extern QList<CTimeBlock*> timeEventBlockList;

#endif
