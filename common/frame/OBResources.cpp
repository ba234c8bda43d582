/*
 * Registers the compiled-in resources; Q_INIT_RESOURCE must be used outside any namespace.
 */
#include "frame/OBResources.h"

#include <QtGlobal>

void InitOBResources() { Q_INIT_RESOURCE(resources); }
