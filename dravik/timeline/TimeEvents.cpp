/*
 * Defines the two shared row lists, both empty at program start.
 */
#include "timeline/TimeEvents.h"

QList<int> timeEventTypeList;
QList<CTimeBlock*> timeEventBlockList;
