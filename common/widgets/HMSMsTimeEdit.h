#ifndef HMSMSTIMEEDIT_H
#define HMSMSTIMEEDIT_H

#include "widgets/CompactTimeEdit.h"

// The compact time editor of hours, minutes, seconds and milliseconds, up to a day.
class CHMSMsTimeEdit : public CCompactTimeEdit
{
    Q_OBJECT
public:
    explicit CHMSMsTimeEdit(QWidget* parent = nullptr);
};

#endif
