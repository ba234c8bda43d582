#ifndef OBRESOURCES_H
#define OBRESOURCES_H

// Registers the pictures and tables compiled into the engine library (a static library
// needs it done by name). Calling it again does no harm.
void InitOBResources();

#endif
