#ifndef SMSTIMEEDIT_H
#define SMSTIMEEDIT_H

#include "widgets/CompactTimeEdit.h"

// The compact time editor of seconds and milliseconds, up to an hour.
class CSMsTimeEdit : public CCompactTimeEdit
{
    Q_OBJECT
public:
    explicit CSMsTimeEdit(QWidget* parent = nullptr);
};

#endif
