#ifndef MSMSTIMEEDIT_H
#define MSMSTIMEEDIT_H

#include "widgets/CompactTimeEdit.h"

// The compact time editor of minutes, seconds and milliseconds, up to an hour.
class CMSMsTimeEdit : public CCompactTimeEdit
{
    Q_OBJECT
public:
    explicit CMSMsTimeEdit(QWidget* parent = nullptr);
};

#endif
