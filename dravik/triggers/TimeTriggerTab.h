#ifndef TIMETRIGGERTAB_H
#define TIMETRIGGERTAB_H

#include <QWidget>

#include "frame/OBTrigger.h"

// The trigger dialog's "Time" tab: edits a copy of a binding's schedule, which the code
// that opened the dialog copies back after OK.
class CTimeTriggerTab : public QWidget
{
    Q_OBJECT

public:
    CTimeTriggerTab(const CTimeTrigger& schedule, QWidget* parent);

    // Writes nothing: the schedule is copied back by the caller.
    void Apply() {}

    CTimeTrigger timeTrigger;
};

#endif
