#include "TasmoResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares a function of the global namespace: it cannot stand inside one.
static void InitTasmoQrc() { Q_INIT_RESOURCE(tasmo); }

namespace tasmo {

void InitTasmoResources() { InitTasmoQrc(); }

} // namespace tasmo
