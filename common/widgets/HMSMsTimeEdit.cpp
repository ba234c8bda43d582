/*
 * Sets the base editor's units in milliseconds, with 86400000 for a day.
 */
#include "widgets/HMSMsTimeEdit.h"

CHMSMsTimeEdit::CHMSMsTimeEdit(QWidget* parent) : CCompactTimeEdit({3600000, 60000, 1000}, 24, 86400000, parent)
{
}
