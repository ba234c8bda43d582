/*
 * Only hands the base editor its units, minute limit and longest time in milliseconds, 2639960 or
 * 3600000.
 */
#include "widgets/MSMsTimeEdit.h"

CMSMsTimeEdit::CMSMsTimeEdit(QWidget* parent, bool maxMinutes43)
    : CCompactTimeEdit({60000, 1000}, maxMinutes43 ? 43 : 59, maxMinutes43 ? 43 * 60000 + 59 * 1000 + 960 : 3600000, parent)
{
}
