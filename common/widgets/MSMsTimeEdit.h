#ifndef MSMSTIMEEDIT_H
#define MSMSTIMEEDIT_H

#include "widgets/CompactTimeEdit.h"

// The compact time editor of minutes, seconds and milliseconds, up to an hour; with
// `maxMinutes43` the minutes stop at 43 (an effect's step times, which the stand-alone
// memory stores in 40 ms units of 16 bits).
class CMSMsTimeEdit : public CCompactTimeEdit
{
    Q_OBJECT
public:
    explicit CMSMsTimeEdit(QWidget* parent = nullptr, bool maxMinutes43 = false);
};

#endif
