#include "widgets/MSMsTimeEdit.h"

CMSMsTimeEdit::CMSMsTimeEdit(QWidget* parent) : CCompactTimeEdit({60000, 1000}, 59, 3600000, parent)
{
}
