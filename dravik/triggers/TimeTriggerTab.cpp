#include "triggers/TimeTriggerTab.h"

CTimeTriggerTab::CTimeTriggerTab(const CTimeTrigger& schedule, QWidget* parent) : QWidget(parent), timeTrigger(schedule)
{
    // SEAM(time tab): the schedule's controls come with the time trigger tab issue.
}
