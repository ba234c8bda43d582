/*
 * Sets up the compact time editor for seconds and milliseconds.
 */
#include "widgets/SMsTimeEdit.h"

CSMsTimeEdit::CSMsTimeEdit(QWidget* parent) : CCompactTimeEdit({1000}, 3600, 3600000, parent)
{
}
