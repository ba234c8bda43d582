// The bench wizard's meta-object (its signals are connected by name).
#include "BenchWizard.h"
