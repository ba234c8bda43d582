#ifndef TASMORESOURCES_H
#define TASMORESOURCES_H

namespace tasmo {

// Registers Tasmo's pictures (a static library needs it done by name). Calling it again
// does no harm.
void InitTasmoResources();

} // namespace tasmo

#endif
