/*
 * Hands the parent to QScrollArea and changes nothing else.
 */
#include "widgets/ScrollButtonsArea.h"

CScrollButtonsArea::CScrollButtonsArea(QWidget* pParent) : QScrollArea(pParent) {}
