#include "standalone/standins/SaButtonsStandIn.h"

// Word 194, "Buttons".
CSaButtonsStandIn::CSaButtonsStandIn(QWidget* parent) : CSaPaneStandIn(194, parent) {}
