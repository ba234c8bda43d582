#ifndef TIMETRIGGERSUMMARY_H
#define TIMETRIGGERSUMMARY_H

#include <QString>

class CTimeTrigger;
class QLabel;

// A schedule said back in five short rows: the dates, the start time, the end, the days of
// the month with the months, and the week days. A row that does not apply is hidden.
struct STimeTriggerSummary {
    enum { ROWS = 5 };
    QString texts[ROWS];
    bool shown[ROWS] = {false, false, false, false, false};
};

// The date form of the schedule's buttons and rows.
QString TimeTriggerDate(const class QDate& date);

STimeTriggerSummary SummarizeTimeTrigger(const CTimeTrigger& schedule);

// Fills rows of a picture and a text each, showing only the rows that apply.
void ShowTimeTriggerSummary(const CTimeTrigger& schedule, QLabel* const pictures[], QLabel* const texts[]);

#endif
