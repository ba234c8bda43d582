#ifndef TIMETRIGGER_H
#define TIMETRIGGER_H

#include <QDate>
#include <QTime>

class COBFile;

// Calendar schedule of a trigger button.
class CTimeTrigger
{
public:
    unsigned char bRepeat = 0;          // yearly mode
    unsigned char bStart = 0;           // start on (the schedule is active)
    unsigned char bStop = 0;            // end on
    unsigned char bReleaseTime = 0;     // release time on (yearly mode)
    unsigned char ucDayStart = 0;       // first day of the month minus 1 (0..30)
    unsigned char ucDayStop = 30;
    QDate dateStart;
    QDate dateStop;
    QTime timeStart;
    QTime timeStop;
    unsigned char bMonths[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};   // January first
    unsigned char bDaysOfWeek[7] = {1, 1, 1, 1, 1, 1, 1};               // Monday first

    CTimeTrigger() = default;
    CTimeTrigger(const CTimeTrigger& other) = default;
    CTimeTrigger& operator=(const CTimeTrigger& other) = default;
    void Copy(const CTimeTrigger& other) { *this = other; }

    // Document form: a child "OBTrigger" of the current element, left current.
    void WriteTrigger(COBFile& file) const;
    bool ReadTrigger(COBFile& file);
};

#endif
